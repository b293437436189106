// The three opponents: their panel with a refresh, one row each with the attack, and the profile of one with his
// three defence teams.
#include "core/game.h"
#include "core/ui/announcement.h"
#include "core/ui/digits.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/windows.h"
#include "rules/avatar.h"
#include "scenes/events/grand_arena_scene.h"
#include "scenes/events/grand_pieces.h"
#include "scenes/events/grand_requests.h"

namespace hm {
namespace {

constexpr double kRowTop = 138;
constexpr double kRowStep = 84;

}  // namespace

void GrandArenaScene::opponentListView() {
  Game& g = game();
  g.asker.ask(
      GrandOpponentsAsk{.aid = g.player.aid, .verb = "select"}, visit(),
      [this](std::optional<std::vector<GrandOpponent>> list) {
        if (!layers_.opponents.live()) return;
        Game& g = game();
        Toolkit& kit = g.kit;
        Node layer = layers_.opponents;
        layer.removeChildren();
        Node cover = grand::bandCover(kit, layer, 0.6);
        cover.onTap([layer](const TapEvent&) mutable {
          layer.removeChildren();
          return true;
        });
        Node panel = grand::image(kit, layer, "image/ui/grandArena/base.png", 160, 236);
        panel.onTap([](const TapEvent&) { return true; });
        panel.onTouch([](const TouchEvent&) { return true; });
        grand::image(kit, layer, "image/ui/grandArena/baseback.png", 160, 232);
        rows_ = kit.display.group();
        layer.insert(rows_);
        if (list) drawOpponentRows(*list);
        GeneralButton refresh = makeGeneralButton(kit, layer, "image/ui/general/button_120x40.png", {160, 378},
                                                  g.text(text::refreshButton), {.size = 12, .xScale = 0.7, .yScale = 0.6});
        push(kit, refresh.group, [this] {
          Game& g = game();
          g.asker.ask(GrandOpponentsAsk{.aid = g.player.aid, .verb = "refresh"}, visit(),
                      [this](std::optional<std::vector<GrandOpponent>> list) {
                        if (list && rows_.live()) drawOpponentRows(*list);
                      },
                      [this](Trouble trouble) {
                        if (trouble == Trouble::network) return game().asker.tell(trouble);
                        notice(game().text(text::requestFailed));
                      });
        }, {.lifetime = visit()});
        grand::image(kit, layer, "image/ui/grandArena/o_frame.png", 160, 82);
        Node close = grand::image(kit, layer, "image/ui/general/close_button_gold.png", 296, 88);
        push(kit, close, [layer]() mutable { layer.removeChildren(); }, {.lifetime = visit()});
      },
      [this](Trouble trouble) {
        if (trouble == Trouble::network) return game().asker.tell(trouble);
        notice(game().text(text::requestFailed));
      });
}

void GrandArenaScene::drawOpponentRows(const std::vector<GrandOpponent>& list) {
  Game& g = game();
  Toolkit& kit = g.kit;
  rows_.removeChildren();
  for (std::size_t k = 0; k < list.size() && k < 3; ++k) {
    const GrandOpponent& rival = list[k];
    const double y = kRowTop + kRowStep * static_cast<double>(k);
    grand::image(kit, rows_, "image/ui/grandArena/userbase.png", 160, y);
    Node avatar = makeAvatar(kit, rows_, rival.avatar, 58,
                             {.card = PlayerCard{.name = rival.name, .avatar = rival.avatar, .lv = rival.lv, .vip = rival.vip}});
    avatar.at(62, y);
    avatar.onTap([this, rival](const TapEvent&) {
      game().kit.play(kClickSound);
      opponentProfileView(rival);
      return true;
    });
    grand::image(kit, rows_, "image/ui/arena/name_bar.png", 172, y - 22, 0.5);
    drawText(kit, rows_, rival.name, {.size = 12, .outline = Outline::full}).at(172, y - 22);
    const TextOptions line{.size = 11, .color = color::yellow, .outline = Outline::full};
    drawText(kit, rows_, g.text(text::rankLabel) + "：" + rival.rank, line).anchor(0, 0.5).at(106, y + 2);
    drawText(kit, rows_, g.text(text::power) + "：" + rival.power.value_or("0"), line).anchor(0, 0.5).at(106, y + 22);
    GeneralButton attack = makeGeneralButton(kit, rows_, "image/ui/general/button_120x40.png", {250, y + 14},
                                             g.text(text::attackButton), {.size = 12, .xScale = 0.55, .yScale = 0.6});
    push(kit, attack.group, [this, mid = rival.mid] {
      game().scenes.setView(Route::mode_set_grandparty, GrandPartyPost{.type = "attack", .mid = mid}, Slide::left);
    }, {.lifetime = visit()});
  }
}

void GrandArenaScene::opponentProfileView(const GrandOpponent& rival) {
  if (!layers_.popup.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  layers_.popup.removeChildren();
  Popup popup = openPopup(kit, layers_.popup,
                          {.centre = {160, 236}, .size = {260, 260}, .dimArea = DimArea::band, .lifetime = visit()});
  Node window = popup.window();
  const double top = 126;
  Node avatar = makeAvatar(kit, window, rival.avatar, 50,
                           {.card = PlayerCard{.name = rival.name, .avatar = rival.avatar, .lv = rival.lv, .vip = rival.vip}});
  avatar.at(72, top + 14);
  const TextOptions line{.size = 11, .outline = Outline::full};
  drawText(kit, window, rival.name, {.size = 13, .outline = Outline::full}).anchor(0, 0.5).at(108, top);
  drawText(kit, window, g.text(text::levelLabel) + " : " + std::to_string(rival.lv), line).anchor(0, 0.5).at(108, top + 20);
  drawText(kit, window, g.text(text::rankLabel) + " : ", line).anchor(0, 0.5).at(108, top + 40);
  drawNumOld(kit, window, rival.rank, 185, top + 40, {.prefix = "class_", .spacing = 20, .scale = 0.5});
  double y = top + 60;
  if (rival.wins) {
    drawText(kit, window, g.text(text::winsLabel) + " : " + *rival.wins, line).anchor(0, 0.5).at(108, y);
    y += 20;
  }
  if (rival.power) {
    drawText(kit, window, g.text(text::power) + " : " + *rival.power, line).anchor(0, 0.5).at(108, y);
    y += 20;
  }
  if (!rival.teams) return;
  for (std::size_t n = 0; n < 3; ++n) {
    const double rowY = y + 20 + 40.0 * static_cast<double>(n);
    grand::image(kit, window, "image/ui/grandArena/team" + std::to_string(n + 1) + ".png", 52, rowY, 0.45);
    const std::vector<HeroFaceValues>& team = (*rival.teams)[n];
    for (std::size_t slot = 0; slot < 5; ++slot) {
      const double x = 92 + 38.0 * static_cast<double>(slot);
      if (slot >= team.size()) {
        grand::image(kit, window, "image/ui/hero/equip_100.png", x, rowY, 0.36);
        continue;
      }
      const HeroFaceValues& hero = team[slot];
      std::optional<int> type;
      if (kit.lookups.heroType) type = kit.lookups.heroType(hero.no);
      Thumbnail thumb = makeHeroThum(kit, window, hero.no,
                                     HeroThumbValues{.lv = hero.lv, .rank = hero.rank, .color = hero.color, .type = type});
      thumb.group.at(x, rowY).scale(36.0 / 50);
    }
  }
}

}  // namespace hm
