/*
 * Draws the guild chat in a popup and keeps it current by asking for the whole page again after
 * each change. `setChatView` builds the frame once, with one group for the text box and one for
 * the lines, so either can be emptied without touching the other. `loadChat` sends the request and
 * `drawLines` rebuilds the list from the answer; a successful post or deletion goes back through
 * `loadChat`. Requests and buttons are tied to the visit, and code that runs late tests that its
 * group is still live.
 */
#include "scenes/guild/guild_chat.h"

#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/guild.h"
#include "core/scene_calls.h"
#include "core/store/key_files.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "rules/avatar.h"
#include "scenes/guild/guild_front.h"
#include "scenes/guild/guild_rules.h"
#include "scenes/guild/member_rules.h"

namespace hm {
namespace {

constexpr Point kWindow{160, 236};
// The lines fill y 128 to 403, inside the window's 56 to 416 and below the send row at 106.
constexpr double kLinesTop = 128;
constexpr double kLinesHeight = 275;
constexpr double kLinesWidth = 290;

}  // namespace

void GuildChat::setChatView() {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.chatGroup;
  if (!layer.live()) return;
  layer.allDelete();
  window_ = openPopup(kit, layer,
                      {.centre = kWindow,
                       .size = {290, 360},
                       // Solid, so the guild home's words do not read through between the lines.
                       .window = {.color = {24, 30, 44, 255}},
                       .dimArea = DimArea::band,
                       .closeOnDim = false,
                       .closeButton = Point{296, 66},
                       .ms = 0,
                       .onClosed =
                           [this] {
                             // Runs on closing, with the field dropped before its nodes are
                             // deleted. It captures `this`, so the chat object has to outlive the
                             // window. The layer is tested because it may already be gone by then.
                             context_.dropKeyboard();
                             if (context_.layers.chatGroup.live()) context_.layers.chatGroup.allDelete();
                           },
                       .lifetime = context_.visit()});
  Node w = window_.window();
  placeImage(kit, w, "image/ui/guild/title.png", 160, 76);
  drawText(kit, w, g.text(text::guildChat), {.size = 14, .outline = Outline::full}).at(160, 76);
  GeneralButton reload =
      guildButton(kit, w, "image/ui/general/button_102x60.png", 52, 76, g.text(text::refreshButton), 10, 0.4);
  push(kit, reload.group, [this] { loadChat(); }, {.lifetime = context_.visit()});
  // The box gets a group of its own, because `freshTextBox` empties the whole group each time it
  // makes a new one.
  boxHolder_ = kit.display.group();
  w.insert(boxHolder_);
  freshTextBox();
  GeneralButton send =
      guildButton(kit, w, "image/ui/general/button_102x60.png", 266, 106, g.text(text::chatSend), 11, 0.45);
  push(kit, send.group, [this] { post(); }, {.lifetime = context_.visit()});
  lines_ = kit.display.group();
  w.insert(lines_);
  // Comes last: `drawLines` discards an answer when `lines_` is not live, so the group has to
  // exist before the page is asked for.
  loadChat();
}

void GuildChat::freshTextBox() {
  if (!boxHolder_.live()) return;
  // The scene closes the fields of the boxes it lists; the old box leaves the list (a box is the one whose value
  // is the same text) and the new one joins it.
  std::erase_if(context_.boxes, [this](const GuildTextBox& box) { return &box.value() == &box_.value(); });
  // The old field is closed before its nodes are deleted, and only after the list above was
  // searched: the search compares against `box_`, which is about to be replaced.
  box_.close();
  boxHolder_.allDelete();
  box_ = GuildTextBox::make(context_.game, boxHolder_,
                            {.x = 128,
                             .y = 106,
                             .width = 210,
                             .height = 28,
                             .lifetime = context_.visit(),
                             .placeholder = context_.game.text(text::chatPlaceholder),
                             .fontSize = 16});
  context_.boxes.push_back(box_);
}

void GuildChat::loadChat() {
  // The old lines go at once, so the list stays blank until the answer arrives.
  if (lines_.live()) lines_.allDelete();
  Game& g = context_.game;
  g.asker.ask(ChatViewAsk{.aid = playerAid(g)}, context_.visit(), [this](ChatPage page) { drawLines(page); });
}

// Lays the rows out from top to bottom, `top` carrying the end of one row to the start of the
// next, and then hands them to a scroll list sized by their total height.
void GuildChat::drawLines(const ChatPage& page) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  // The window may have closed while the request was under way.
  if (!lines_.live()) return;
  // Cleared again although `loadChat` did so: after two quick reloads both answers arrive here,
  // and the second would otherwise be drawn over the first.
  lines_.allDelete();
  Node content = kit.display.group();
  double top = kLinesTop;
  for (std::size_t i = 0; i < page.list.size(); ++i) {
    const ChatLine& line = page.list[i];
    Node row = kit.display.group();
    content.insert(row);
    Node words = drawText(kit, row, line.text, {.size = 11, .outline = Outline::none, .boxWidth = 170});
    // The row's height depends on how the text wraps within 170, so the words are drawn and
    // measured before the plate can be made.
    const double textHeight = words.contentBounds().height();
    words.anchor(0, 0).at(80, top + 30);
    const double height = chatRowHeight(textHeight);
    Node plate = kit.display.rect(20, top + 1, kLinesWidth - 10, height - 2);
    plate.color({255, 255, 255, static_cast<std::uint8_t>(i % 2 == 0 ? 77 : 38)});
    // Made after the words but inserted at index 0, so it lies beneath them.
    row.insert(0, plate);
    placeImage(kit, row, "image/ui/guild/member_bar.png", 169, top + 13, 0.74);
    flexibleLengthText(kit, row, line.name, 25, {.size = 10, .outline = Outline::full}).anchor(0, 0.5).at(96, top + 13);
    drawText(kit, row, chatTime(line.time), {.size = 9, .color = {230, 220, 190, 255}, .outline = Outline::full})
        .anchor(1, 0.5)
        .at(243, top + 13);
    makeAvatar(kit, row, line.avatar, 50,
               {.card = PlayerCard{.name = line.name, .avatar = line.avatar, .lv = line.lv, .vip = line.vip}})
        .at(48, top + 34);
    if (replayLink(line.replay)) {
      // The whole plate is the button. `line` is captured by value, since the tap comes long after
      // `page` has gone.
      push(kit, plate, [this, line] { openReplay(line); }, {.pressEffect = false, .lifetime = context_.visit()});
    }
    if (ownChatLine(line.mid, playerAid(g))) {
      Node remove = placeImage(kit, row, "image/ui/general/close_button_red.png", 272, top + 13, 0.3);
      push(kit, remove, [this, id = line.id] { askToDelete(id); }, {.lifetime = context_.visit()});
    }
    top += height;
  }
  if (page.list.empty()) {
    drawText(kit, lines_, g.text(text::chatNoLines),
             {.size = 12, .color = {200, 190, 165, 255}, .outline = Outline::none, .align = TextAlign::center})
        .at(160, kLinesTop + 60);
  }
  // `top - kLinesTop` is the height of all rows together: rows of 60, 60 and 80 leave `top` at 328
  // and pass 200. An empty page passes 0, and its message sits in `lines_`, outside the scrolled
  // content.
  makeScrollList(kit, lines_,
                 {.content = content,
                  .centreX = 160,
                  .centreY = kLinesTop + kLinesHeight / 2,
                  .width = kLinesWidth,
                  .height = kLinesHeight,
                  .scrollHeight = chatScroll(top - kLinesTop)});
  if (page.largeID) {
    // A mark that cannot be written leaves the chat counted unread, nothing worse.
    (void)g.keys.dataSaveSys(kChatLog, std::to_string(playerGuildId(g)) + "," + std::to_string(*page.largeID),
                             KeyScope::perServer);
    if (context_.redsign.live()) context_.redsign.remove();
  }
}

void GuildChat::post() {
  Game& g = context_.game;
  context_.dropKeyboard();
  const std::string typed = box_.value();
  // An empty line is answered here and costs no request.
  if (typed.empty()) return context_.notice(text::chatEmpty);
  g.asker.ask(ChatPostAsk{.aid = playerAid(g), .text = typed}, context_.visit(), [this](PostAnswer answer) {
    if (answer == PostAnswer::tooLong) return context_.notice(text::chatTooLong);
    if (answer == PostAnswer::refused) return context_.notice(text::chatRefused);
    // Only a posted line gets past this point. After any other answer the box keeps its text, so
    // the player can shorten or change it and send again.
    if (answer != PostAnswer::posted) return;
    context_.notice(text::chatPosted);
    freshTextBox();
    loadChat();
  });
}

void GuildChat::askToDelete(const std::string& id) {
  Game& g = context_.game;
  Node layer = context_.layers.popupGroup;
  if (!layer.live()) return;
  // The popup layer is shared by every screen of the guild, so whatever it held is removed before
  // the question opens.
  layer.allDelete();
  openConfirm(g.kit, layer,
              {.popup = {.size = {240, 140}, .dimArea = DimArea::band, .lifetime = context_.visit()},
               .question = g.text(text::chatDeleteConfirm),
               .okText = g.text(text::chatDelete),
               .cancelText = g.text(text::cancel),
               .onOk = [this, id](Popup& popup) {
                 // The question closes before the request goes out, so its button cannot send the
                 // deletion a second time. `id` is a copy, as the row it came from may be redrawn
                 // meanwhile.
                 popup.close();
                 Game& g = context_.game;
                 g.asker.ask(ChatDeleteAsk{.aid = playerAid(g), .id = id}, context_.visit(),
                             [this](DeleteAnswer answer) {
                               if (answer == DeleteAnswer::noData) return context_.notice(text::chatLineGone);
                               if (answer == DeleteAnswer::otherUser) return context_.notice(text::chatNotYours);
                               // The list is reloaded only after a real deletion; the refusals
                               // above show their notice and leave the lines as drawn.
                               if (answer != DeleteAnswer::deleted) return;
                               context_.notice(text::chatDeleted);
                               loadChat();
                             });
               }});
}

void GuildChat::openReplay(const ChatLine& line) {
  // Parsed again for its ids; the test in `drawLines` only decided whether the plate takes a tap.
  const std::optional<ReplayLink> link = replayLink(line.replay);
  if (!link) return;
  Game& g = context_.game;
  Scene* scene = g.scenes.current();
  if (!scene) return;
  // The field and the menu are put away before the scene changes. `endScene` names the guild as
  // the scene to follow the replay.
  context_.dropKeyboard();
  makeMenu(g.menu, *scene, MenuMode::del);
  g.scenes.setView(routes::mode_battle, BattleRequest{.mode = "arena_replay",
                                                      .cid = "0",
                                                      .endScene = routes::mode_guild,
                                                      .replayID = link->replayID,
                                                      .lookID = link->lookID});
}

}  // namespace hm
