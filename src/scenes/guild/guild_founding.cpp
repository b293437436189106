/*
 * Draws the founding form or the id search into the shared list layer, and the logo grid into the
 * popup layer. Each of the two tabs empties the list layer first and leaves its text boxes in the
 * context. What the player enters lives in members: found() reads the boxes and the logo value
 * that placeLogo last stored, and search() fills the group that setSearchView made, so a tab has
 * to be drawn before its request can be sent. Answers are tied to the visit, except the one to
 * founding, which must update the wallet in any case.
 */
#include "scenes/guild/guild_founding.h"

#include <cmath>

#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/top_bar.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/wallet.h"
#include "platform/text_field.h"
#include "scenes/guild/guild_front.h"
#include "scenes/guild/guild_rules.h"

namespace hm {
namespace {

constexpr Color kLabelInk{240, 228, 200, 255};
constexpr double kFrameY = 246;
constexpr int kLogoColumns = 4;
constexpr double kLogoCell = 52;
constexpr double kLogoSize = 44;

void label(Toolkit& kit, Node parent, const std::string& words, double y) {
  drawText(kit, parent, words, {.size = 11, .color = kLabelInk, .outline = Outline::none}).anchor(0, 0.5).at(40, y);
}

}  // namespace

// Rebuilds the form from nothing, so a logo picked earlier gives way to kDefaultLogo each time the
// tab is drawn.
void GuildFounding::setEstablishView() {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.listGroup;
  if (!layer.live()) return;
  layer.allDelete();
  placeImage(kit, layer, "image/ui/guild/list_frame.png", 160, kFrameY);
  const LifetimeId visit = context_.visit();

  // The first row keeps clear of the frame's top rim.
  label(kit, layer, g.text(text::guildNameLabel), 147);
  name_ = GuildTextBox::make(g, layer, {.x = 190, .y = 147, .width = 190, .height = 24, .lifetime = visit});
  label(kit, layer, g.text(text::foundingManifestLabel), 192);
  manifest_ =
      GuildTextBox::make(g, layer, {.x = 190, .y = 192, .width = 190, .height = 44, .wraps = true, .lifetime = visit});
  context_.boxes = {name_, manifest_};

  label(kit, layer, g.text(text::logoLabel), 244);
  // The position has to be set before placeLogo runs, which reads it for the default picture here
  // and again for every picture chosen later.
  logoX_ = 130;
  logoY_ = 244;
  placeLogo(layer, std::string(kDefaultLogo));
  GeneralButton change =
      guildButton(kit, layer, "image/ui/general/button_102x60.png", 215, 244, g.text(text::changeChoice), 11, 0.5);
  push(kit, change.group,
       [this, layer] {
         context_.dropKeyboard();
         setLogoSelectView(layer);
       },
       {.lifetime = visit});

  label(kit, layer, g.text(text::costLabel), 296);
  placeImage(kit, layer, "image/ui/general/icon_gem.png", 122, 296, 0.35);
  drawText(kit, layer, std::to_string(kFoundingGems), {.size = 13, .outline = Outline::full})
      .anchor(0, 0.5)
      .at(138, 296);

  GeneralButton foundButton =
      guildButton(kit, layer, "image/ui/general/button_148x68.png", 160, 350, g.text(text::guildFound), 13, 0.5);
  push(kit, foundButton.group, [this] { found(); }, {.lifetime = visit});
}

// Swaps the picture shown and the value to be sent together, so the two cannot differ. logo_ holds
// what logoValue makes of the stem, not the stem itself.
void GuildFounding::placeLogo(Node layer, const std::string& stem) {
  if (est_icon_) est_icon_.remove();
  est_icon_ = setImage(context_.game.kit, guildLogoPicture(stem));
  layer.insert(est_icon_);
  est_icon_.at(logoX_, logoY_);
  fitLogo(est_icon_);
  logo_ = logoValue(stem);
}

void GuildFounding::found() {
  context_.dropKeyboard();
  Game& g = context_.game;
  const std::string name = name_.value(), manifest = manifest_.value();
  // The gems are read at the moment of the tap. A refusal ends here with its notice and nothing is
  // sent.
  if (const std::optional<TextId> refusal = foundingRefusal(name, manifest, playerWallet(g).gem)) {
    return context_.notice(*refusal);
  }
  // What it spends counts even when the player has left before the answer.
  g.asker.ask(GuildFoundAsk{.aid = playerAid(g), .name = name, .logo = logo_, .manifest = manifest}, kGameLifetime,
              [&g, alive = context_.visit(), &context = context_](long long gems) {
                // The answer carries the new balance, not the price, so it replaces the amount
                // held.
                playerWallet(g).gem = gems;
                const Wallet& w = playerWallet(g);
                drawTopValue(g.menu, w.money, w.gem, w.stamina, w.staminaMax, {TopValue::gem});
                // This request may outlive the guild scene, and context with it. The visit noted
                // at sending is therefore tested before context is touched; only g may be used
                // without that test.
                if (g.platform.lifetimes.alive(alive)) context.reloadGuild();
              });
}

void GuildFounding::setSearchView() {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.listGroup;
  if (!layer.live()) return;
  layer.allDelete();
  placeImage(kit, layer, "image/ui/guild/list_frame.png", 160, kFrameY);
  drawText(kit, layer, g.text(text::guildSearchPrompt), {.size = 12, .color = kLabelInk, .outline = Outline::none})
      .at(160, 134);
  searchId_ =
      GuildTextBox::make(g, layer, {.x = 130, .y = 162, .width = 150, .height = 24, .lifetime = context_.visit()});
  context_.boxes = {searchId_};
  GeneralButton go =
      guildButton(kit, layer, "image/ui/general/button_102x60.png", 250, 162, g.text(text::guildSearch), 11, 0.5);
  push(kit, go.group, [this] { search(); }, {.lifetime = context_.visit()});
  // The result has a group of its own, so a later search can empty it without removing the box and
  // the button.
  result_ = kit.display.group();
  layer.insert(result_);
}

void GuildFounding::search() {
  context_.dropKeyboard();
  Game& g = context_.game;
  const std::string id = searchId_.value();
  if (id.empty()) return context_.notice(text::guildSearchMissing);
  g.asker.ask(GuildSearchAsk{.aid = playerAid(g), .id = id}, context_.visit(),
              [this](std::optional<GuildListing> card) {
                // Nothing found keeps the last result.
                if (!card) return context_.notice(text::guildNotFound);
                if (!result_.live()) return;
                result_.allDelete();
                // The row found does not open its master's popup, but its join button works as in
                // the list.
                drawGuildRow(context_, result_, *card, {.top = 196, .nameBytes = 25, .opensMaster = false});
              });
}

void GuildFounding::setLogoSelectView(Node layer) {
  setLogoSelectView([this, layer](const std::string& stem) { placeLogo(layer, stem); });
}

// Lists the pictures in kLogoFolder, four to a row, and calls `chosen` once one is tapped. With no
// pictures the popup opens empty.
void GuildFounding::setLogoSelectView(std::function<void(const std::string& stem)> chosen) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node popups = context_.layers.popupGroup;
  popups.allDelete();
  const std::vector<std::string> stems = logoStems(g.platform.files.list(Folder::documents, kLogoFolder));
  Popup popup = openPopup(kit, popups,
                          {.centre = {160, 232},
                           .size = {250, 280},
                           .picture = "image/ui/guild/iconset.png",
                           .dimArea = DimArea::band,
                           .lifetime = context_.visit()});
  // Rounds up to whole rows: 9 pictures give (9 + 3) / 4 = 3. Four rows fill the 208 visible
  // points, so scrolling begins with the 17th picture, which makes a fifth row and 260 points.
  const std::size_t rows = (stems.size() + kLogoColumns - 1) / kLogoColumns;
  constexpr double top = 112, visible = 4 * kLogoCell;
  ScrollList list =
      makeScrollList(kit, popup.window(),
                     {.centreX = 160,
                      .centreY = top + visible / 2,
                      .width = 4 * kLogoCell,
                      .height = visible,
                      .scrollHeight = rows > 4 ? scrollReach(kLogoCell * static_cast<double>(rows), visible) : 0});
  for (std::size_t i = 0; i < stems.size(); ++i) {
    // The -1.5 centres four columns on x = 160: their centres fall at 82, 134, 186 and 238.
    const double x = 160 + (static_cast<double>(i % kLogoColumns) - 1.5) * kLogoCell;
    const double y = top + kLogoCell / 2 + kLogoCell * static_cast<double>(i / kLogoColumns);
    Node icon = setImage(kit, guildLogoPicture(stems[i]));
    list.content.insert(icon);
    icon.at(x, y);
    fitLogo(icon, kLogoSize);
    // The tap comes long after this method has returned, so the lambda keeps its own copies of the
    // callback, the popup handle and the stem.
    push(kit, icon,
         [chosen, popup, stem = stems[i]]() mutable {
           chosen(stem);
           popup.close();
         },
         {.lifetime = context_.visit()});
  }
}

}  // namespace hm
