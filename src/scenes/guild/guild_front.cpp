/*
 * Draws the front's window and tabs in one layer and the chosen tab's content in another, so
 * changing tabs redraws only the content. context_.frontTab says which tab is open; pickTab
 * changes it, has the matching view drawn and then tints the buttons. Joining goes from a row's
 * button through a question to a request, and only a joined answer reloads the scene. The player's
 * guild id, where 0 means no guild, decides whether founding can be tapped and whether the window
 * can be closed.
 */
#include "scenes/guild/guild_front.h"

#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "rules/avatar.h"
#include "scenes/guild/guild_founding.h"
#include "scenes/guild/guild_rules.h"

namespace hm {
namespace {

constexpr double kRowGap = 116;
constexpr double kListTop = 122;
constexpr double kListHeight = 248;
constexpr Color kDarkInk{48, 30, 16, 255};

// Asks before joining. joinQuestion picks both the question and the caption of the OK button from
// the card, so the two always fit each other.
void askToJoin(GuildContext& context, const GuildListing& card) {
  Game& g = context.game;
  const JoinQuestion asked = joinQuestion(card);
  context.layers.popupGroup.allDelete();
  openConfirm(g.kit, context.layers.popupGroup,
              {.popup = {.size = {240, 140}, .dimArea = DimArea::band, .lifetime = context.visit()},
               .question = g.text(asked.question, {card.name}),
               .okText = g.text(asked.action),
               .cancelText = g.text(text::cancel),
               .onOk = [&context, id = card.id](Popup& popup) {
                 // The question goes as the request is sent, not when the answer comes, so a
                 // notice is not shown over it.
                 popup.close();
                 Game& g = context.game;
                 g.asker.ask(GuildJoinAsk{.aid = playerAid(g), .id = id}, context.visit(),
                             [&context](JoinAnswer answer) {
                               // Some answers may have no notice. Whether to reload is decided
                               // separately below, since a notice alone does not mean that the
                               // player joined.
                               if (const std::optional<TextId> notice = joinNotice(answer))
                                 context.notice(*notice, 240, 50);
                               if (answer == JoinAnswer::joined) context.reloadGuild();
                             });
               }});
}

// Nothing changes on the tap itself: the popup layer is emptied and filled only when the profile
// arrives. The id is copied into the callback because the popup prints it and the caller's string
// may be gone by then.
void setMasterInfoView(GuildContext& context, const std::string& guildId) {
  Game& g = context.game;
  g.asker.ask(
      GuildMasterAsk{.aid = playerAid(g), .id = guildId}, context.visit(),
      [&context, guildId](GuildMasterProfile master) {
        Node layer = context.layers.popupGroup;
        if (!layer.live()) return;
        layer.allDelete();
        Toolkit& kit = context.game.kit;
        Popup popup = openPopup(kit, layer,
                                {.centre = {160, 230},
                                 .size = {230, 150},
                                 .dimArea = DimArea::band,
                                 .closeOnWindow = true,
                                 .lifetime = context.visit()});
        Node w = popup.window();
        placeImage(kit, w, "image/ui/general/red_bar.png", 160, 170, 0.44);
        drawText(kit, w, context.game.text(text::guildMasterTitle), {.size = 12, .outline = Outline::full})
            .at(160, 170);
        placeImage(kit, w, "image/ui/crusade/name_bar.png", 185, 205);
        flexibleLengthText(kit, w, master.name, 40, {.size = 12, .outline = Outline::full}).at(185, 205);
        makeAvatar(
            kit, w, master.avatar, 50,
            {.card = PlayerCard{.name = master.name, .avatar = master.avatar, .lv = master.lv, .vip = master.vip}})
            .at(85, 225);
        drawText(kit, w, context.game.text(text::power) + "：" + master.power, {.size = 11})
            .anchor(0, 0.5)
            .at(125, 235);
        drawText(kit, w, context.game.text(text::guildIdLabel) + "：" + guildId, {.size = 11})
            .anchor(0, 0.5)
            .at(125, 257);
      });
}

}  // namespace

GeneralButton guildButton(Toolkit& kit, Node parent, std::string_view image, double x, double y,
                          const std::string& caption, double size, double scale) {
  GeneralButton button =
      makeGeneralButton(kit, parent, image, {0, 0}, caption, {.size = size, .xScale = scale, .yScale = scale});
  button.group.at(x, y);
  return button;
}

// width() does not include the scale, so fitting a picture twice gives the same result as once. A
// picture 200 wide fitted to 50 gets a scale of 0.25. One with no width keeps scale 1 instead of
// dividing by zero.
void fitLogo(Node picture, double size) {
  const double width = picture.width();
  picture.scale(width > 0 ? size / width : 1);
}

Node placeGuildLogo(Toolkit& kit, Node parent, const std::string& logo, double x, double y, double size) {
  Node picture = placeImage(kit, parent, guildLogoPicture(logo), x, y);
  fitLogo(picture, size);
  // The rim stands one point outside the logo on every side: a logo of 38 centred at x = 57 gets a
  // rim of 40 starting at 37. Its fill is transparent because it is inserted after the picture and
  // would otherwise cover it. It is a sibling of the picture, so moving the returned node leaves
  // the rim behind.
  Node rim = kit.display.roundedRect(x - size / 2 - 1, y - size / 2 - 1, size + 2, size + 2, 3);
  rim.color({0, 0, 0, 0}).stroke({201, 164, 86, 255}, 1.5);
  parent.insert(rim);
  return picture;
}

// All positions are offsets from options.top, so the same row can stand in the scroll list or
// alone under the search box.
void drawGuildRow(GuildContext& context, Node parent, const GuildListing& card, const GuildRowOptions& options) {
  Game& g = context.game;
  Toolkit& kit = g.kit;
  const double top = options.top;
  Node row = kit.display.group();
  parent.insert(row);
  Node base = placeImage(kit, row, "image/ui/general/base_5.png", 160, top + 54);
  if (options.opensMaster) {
    push(kit, base, [&context, id = card.id] { setMasterInfoView(context, id); },
         {.pressEffect = false, .lifetime = context.visit()});
  }
  placeImage(kit, row, "image/ui/guild/name_bar.png", 122, top + 14);
  flexibleLengthText(kit, row, card.name, options.nameBytes, {.size = 12, .outline = Outline::full}).at(122, top + 14);
  // Inside the card's parchment, clear of its frame and of the lines to its right.
  placeGuildLogo(kit, row, card.logo, 57, top + 52, 38);
  const std::vector<std::string> lines{g.text(text::stageLevel) + " : " + card.requestlv,
                                       g.text(text::guildMemberCount) + " : " + card.member + " / " + card.memberMax,
                                       g.text(text::rankLabel) + " : " + card.rankGvG};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    drawText(kit, row, lines[i], {.size = 10, .color = kDarkInk, .outline = Outline::none})
        .anchor(0, 0.5)
        .at(80, top + 36 + 14 * static_cast<double>(i));
  }
  placeImage(kit, row, "image/ui/guild/manifest_base.png", 160, top + 90, 0.42);
  flexibleLengthText(kit, row, card.manifest, 65, {.size = 9, .color = {240, 228, 200, 255}, .outline = Outline::none})
      .at(160, top + 90);

  // The verdict needs the player's own guild id as well as the card. It may come without a label,
  // and the button is then drawn blank.
  const JoinButton verdict = joinButton(card, playerGuildId(g));
  GeneralButton join = guildButton(kit, row, "image/ui/general/button_123x55.png", 245, top + 44,
                                   verdict.label ? g.text(*verdict.label) : std::string(), 11, 0.5);
  drawText(kit, row, g.text(verdict.note), {.size = 8, .color = kDarkInk, .outline = Outline::none}).at(245, top + 66);
  // A button that is not live is still drawn, with its note, but gets no tap handler.
  if (!verdict.live) {
    join.changeEffect();
    return;
  }
  // The card is copied whole, since the answer it came from is gone by the time of a tap.
  push(kit, join.group, [&context, card] { askToJoin(context, card); }, {.lifetime = context.visit()});
}

// Draws the window, the tabs and the corner buttons only; the list layer is left as it is.
void GuildFront::setFrontView() {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.contactGroup;
  if (!layer.live()) return;
  layer.allDelete();
  makeGeneralWindow(kit, layer, 160, 232, 306, 372, {.color = {24, 30, 44, 235}});
  placeImage(kit, layer, "image/ui/general/title_bar.png", 160, 62);
  drawText(kit, layer, g.text(text::guildWord), {.size = 14, .outline = Outline::full}).at(160, 62);

  const TextId captions[3] = {text::guildJoin, text::guildFound, text::guildSearch};
  // The loop index is cast to FrontTab, so the captions and tabs_ must keep the order of that
  // enum's values. The buttons stand at x = 70, 160 and 250.
  for (int i = 0; i < 3; ++i) {
    tabs_[i] =
        guildButton(kit, layer, "image/ui/general/button_162x60.png", 70.0 + 90 * i, 94, g.text(captions[i]), 12, 0.5);
    const FrontTab tab = static_cast<FrontTab>(i);
    // For a member the founding tab is drawn but takes no tap. The skip comes after the button is
    // stored, so tintTabs can still grey it.
    if (tab == FrontTab::estab && playerGuildId(g) != 0) continue;
    push(kit, tabs_[i].group, [this, tab] { pickTab(tab); }, {.lifetime = context_.visit()});
  }
  tintTabs();

  // A window that closes does so from its top right, as every other does; the help then takes the other end.
  const bool closes = playerGuildId(g) != 0;
  Node help = placeImage(kit, layer, "image/ui/general/help_button.png", closes ? 32 : 288, 62, 0.4);
  push(kit, help, [this] { context_.openHelp(); }, {.lifetime = context_.visit()});
  if (closes) {
    Node close = placeImage(kit, layer, "image/ui/general/close_button.png", 288, 62, 0.4);
    push(kit, close,
         [this] {
           context_.layers.contactGroup.allDelete();
           context_.layers.listGroup.allDelete();
           context_.reloadGuild();
         },
         {.lifetime = context_.visit()});
  }
}

// The open tab and a founding tab closed to members get the same look. Tabs whose picture is not
// live are passed over, so this may run when the window is not drawn.
void GuildFront::tintTabs() {
  const bool member = playerGuildId(context_.game) != 0;
  for (int i = 0; i < 3; ++i) {
    const FrontTab tab = static_cast<FrontTab>(i);
    if (!tabs_[i].picture.live()) continue;
    if (tab == context_.frontTab || (tab == FrontTab::estab && member))
      tabs_[i].changeEffect();
    else
      tabs_[i].cancelEffect();
  }
}

void GuildFront::pickTab(FrontTab tab) {
  // Tapping the open tab does nothing, so text already typed stays. The join list has its own
  // refresh button for asking again.
  if (tab == context_.frontTab) return;
  context_.dropKeyboard();
  // The next view empties the layer that holds these boxes, so the list must not keep them. The
  // founding and search views fill it again; the join list has none.
  context_.boxes.clear();
  context_.frontTab = tab;
  switch (tab) {
    case FrontTab::join: setJoinListView(); break;
    case FrontTab::estab: founding_.setEstablishView(); break;
    case FrontTab::search: founding_.setSearchView(); break;
  }
  tintTabs();
}

void GuildFront::setJoinListView() {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.listGroup;
  if (!layer.live()) return;
  layer.allDelete();
  GeneralButton reload =
      guildButton(kit, layer, "image/ui/general/button_120x40.png", 160, 400, g.text(text::refreshButton), 11, 0.6);
  // The button is there before the answer, so the player can ask again even if none comes. It runs
  // this whole method anew.
  push(kit, reload.group, [this] { setJoinListView(); }, {.lifetime = context_.visit()});
  g.asker.ask(JoinListAsk{.aid = playerAid(g)}, context_.visit(), [this](std::vector<GuildListing> cards) {
    Node layer = context_.layers.listGroup;
    if (!layer.live()) return;
    Toolkit& kit = context_.game.kit;
    placeImage(kit, layer, "image/ui/guild/list_frame.png", 160, kListTop + kListHeight / 2);
    // Rows are 116 apart in a window 248 high: two take 232 and stand still, three need 348 and
    // scroll.
    const double end = kRowGap * static_cast<double>(cards.size());
    ScrollList list = makeScrollList(kit, layer,
                                     {.centreX = 160,
                                      .centreY = kListTop + kListHeight / 2,
                                      .width = 290,
                                      .height = kListHeight,
                                      .scrollHeight = cards.size() > 2 ? scrollReach(end, kListHeight) : 0,
                                      .bar = ScrollBarStyle{.color = {120, 120, 120, 255}}});
    for (std::size_t i = 0; i < cards.size(); ++i) {
      drawGuildRow(context_, list.content, cards[i], {.top = kListTop + kRowGap * static_cast<double>(i)});
    }
  });
}

}  // namespace hm
