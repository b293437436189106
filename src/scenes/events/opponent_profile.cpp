/*
 * Draws an arena opponent's profile as a popup from the values handed in, without asking the
 * server for anything. The text runs down a column beside the avatar, and a running height skips
 * the optional lines, so the team rows below move up when wins or power are missing. Each team is
 * a row of five slots, filled with hero faces and then with empty frames.
 */
#include "scenes/events/opponent_profile.h"

#include "core/game.h"
#include "core/ui/digits.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit.h"
#include "rules/avatar.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::size_t kTeamSlots = 5;
constexpr double kSlotStep = 38;

}  // namespace

void openOpponentProfile(Game& g, Node layer, const OpponentProfile& rival, LifetimeId lifetime) {
  if (!layer.live()) return;
  Toolkit& kit = g.kit;
  // Clears what the layer held before the popup is opened in it, so opening a second profile
  // replaces the first instead of lying over it.
  layer.allDelete();
  Popup popup =
      openPopup(kit, layer, {.centre = {160, 236}, .size = {260, 260}, .dimArea = DimArea::band, .lifetime = lifetime});
  Node window = popup.window();
  const double top = 126;
  Node avatar =
      makeAvatar(kit, window, rival.avatar, 50,
                 {.card = PlayerCard{.name = rival.name, .avatar = rival.avatar, .lv = rival.lv, .vip = rival.vip}});
  avatar.at(72, top + 14);
  const TextOptions line{.size = 11, .outline = Outline::full};
  drawText(kit, window, rival.name, {.size = 13, .outline = Outline::full}).anchor(0, 0.5).at(108, top);
  drawText(kit, window, g.text(text::levelLabel) + " : " + std::to_string(rival.lv), line)
      .anchor(0, 0.5)
      .at(108, top + 20);
  drawText(kit, window, g.text(text::rankLabel) + " : ", line).anchor(0, 0.5).at(108, top + 40);
  drawNumOld(kit, window, rival.rank, 185, top + 40, {.prefix = "class_", .spacing = 20, .scale = 0.5});
  // Only lines that are drawn move `y`. With both wins and power it goes from 186 to 226 and the
  // first team row stands at 246; with neither, that row stands at 206.
  double y = top + 60;
  if (rival.wins) {
    drawText(kit, window, g.text(text::winsLabel) + " : " + *rival.wins, line).anchor(0, 0.5).at(108, y);
    y += 20;
  }
  if (rival.power) {
    drawText(kit, window, g.text(text::power) + " : " + *rival.power, line).anchor(0, 0.5).at(108, y);
    y += 20;
  }
  // Several teams stand behind their labels; a single one is centred.
  const bool labelled = rival.teams.size() > 1;
  // Centring five slots gives 160 - 38 * 4 / 2 = 84, so they stand at 84, 122, 160, 198 and 236.
  // Beside a label they start at 92 and end at 244.
  const double firstSlot = labelled ? 92 : 160 - kSlotStep * (kTeamSlots - 1) / 2;
  // Rows past the third are left out. With both optional lines the three stand at 246, 286 and
  // 326, within the box's lower edge at 366.
  for (std::size_t n = 0; n < rival.teams.size() && n < 3; ++n) {
    const double rowY = y + 20 + 40.0 * static_cast<double>(n);
    if (labelled) placeImage(kit, window, "image/ui/grandArena/team" + std::to_string(n + 1) + ".png", 52, rowY, 0.45);
    const std::vector<HeroFaceValues>& team = rival.teams[n];
    for (std::size_t slot = 0; slot < kTeamSlots; ++slot) {
      const double x = firstSlot + kSlotStep * static_cast<double>(slot);
      // A short team is filled up with empty frames, and this test must come before `team[slot]`
      // is read. Heroes past the fifth are not drawn.
      if (slot >= team.size()) {
        placeImage(kit, window, "image/ui/hero/equip_100.png", x, rowY, 0.36);
        continue;
      }
      const HeroFaceValues& hero = team[slot];
      std::optional<int> type;
      // The lookup may not be set, and calling it then would fail; the thumbnail is made with no
      // type instead.
      if (kit.lookups->heroType) type = kit.lookups->heroType(hero.no);
      Thumbnail thumb = makeHeroThum(
          kit, window, hero.no, HeroThumbValues{.lv = hero.lv, .rank = hero.rank, .color = hero.color, .type = type});
      // The factor is 0.72, which brings 50 points down to 36 and so under the slot step of 38.
      thumb.group.at(x, rowY).scale(36.0 / 50);
    }
  }
}

}  // namespace hm
