/*
 * Draws the home of a guild member from one GuildStatus: the guild's card, its announcement, the
 * member list and a column of side buttons. setGuildHomeView checks and empties the home layer,
 * then calls the other drawing methods, which rely on that and add to the same layer. The status
 * is only borrowed while drawing, so tap handlers copy what they need from it. Taps lead to a view
 * registered in the context, to another scene, or to a confirmation; leaving the guild is the only
 * request sent from here, and it ends in a reload.
 */
#include "scenes/guild/guild_home.h"

#include "base/strings.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/guild.h"
#include "core/routes/shop.h"
#include "core/scene_calls.h"
#include "core/store/key_files.h"
#include "core/store/table_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/message_box.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "rules/avatar.h"
#include "scenes/guild/guild_front.h"
#include "scenes/guild/guild_rules.h"

namespace hm {
namespace {

constexpr Color kInk{48, 30, 16, 255};
constexpr Color kDarkRed{140, 20, 20, 255};
constexpr double kMembersTop = 214;
constexpr double kMembersHeight = 200;

// The practice battle fights with the party saved for the arena; a player who has not fought there yet has none, and
// fights with his campaign party rather than with nobody.
std::string practiceParty(const TableCalls& db) {
  // The party is looked up in the row with id 1. A failed query, a missing row and a cell with
  // nothing but blanks all lead to "campaign".
  const Result<std::optional<Json>> row =
      db.selectOne(Query{.table = "parties", .columns = {"arena"}, .where = {{"id = ?", {Json(1)}}}});
  // The order of the tests matters: first that the query worked, then that it found a row, and
  // only then may the cell be read.
  const bool saved = row && *row && !trim((**row)["arena"].text("")).empty();
  return saved ? "arena" : "campaign";
}

Node line(Toolkit& kit, Node parent, const std::string& words, double x, double y, double size = 10) {
  return drawText(kit, parent, words, {.size = size, .color = kInk, .outline = Outline::none}).anchor(0, 0.5).at(x, y);
}

}  // namespace

void GuildHome::setGuildHomeView(const GuildStatus& status) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.homeGroup;
  if (!layer.live()) return;
  layer.allDelete();
  makeGeneralWindow(kit, layer, 160, 232, 305, 372, {.color = {24, 30, 44, 235}});
  placeImage(kit, layer, "image/ui/guild/title.png", 160, 60);
  drawText(kit, layer, g.text(text::guildWord), {.size = 14, .outline = Outline::full}).at(160, 60);
  Node help = placeImage(kit, layer, "image/ui/general/help_button.png", 288, 60, 0.4);
  push(kit, help, [this] { context_.openHelp(); }, {.lifetime = context_.visit()});

  drawCard(status);

  // The player's class in the guild decides which of the two buttons work. One that does not is
  // drawn in its changed look and gets no handler.
  const HomeButtons live = homeButtons(status.myClass);
  GeneralButton manage =
      guildButton(kit, layer, "image/ui/general/button_102x60.png", 258, 98, g.text(text::guildManage), 11, 0.5);
  if (live.manage) {
    push(kit, manage.group,
         [this, status] {
           // The view is looked up at the tap, not while drawing, so it may be registered after
           // the home is drawn; until then a tap does nothing.
           if (context_.views.management) {
             // A missing gvgAuto is passed on as -1, which keeps it apart from a real 0.
             context_.views.management(status.viewflag, status.manifest, status.announce, status.gvgAuto.value_or(-1),
                                       status.name);
           }
         },
         {.lifetime = context_.visit()});
  } else {
    manage.changeEffect();
  }
  GeneralButton leave =
      guildButton(kit, layer, "image/ui/general/button_102x60.png", 258, 132, g.text(text::guildLeave), 11, 0.5);
  if (live.leave) {
    push(kit, leave.group, [this, name = status.name] { askToLeave(name); }, {.lifetime = context_.visit()});
  } else {
    leave.changeEffect();
  }

  placeImage(kit, layer, "image/ui/guild/intro_base.png", 108, 190);
  const std::string& announce = status.announce;
  // Wrapped inside the picture's frame, with a margin on each side.
  drawText(kit, layer, announce.empty() ? g.text(text::guildNoAnnouncement) : announce,
           {.size = 10, .color = kInk, .outline = Outline::none, .boxWidth = 166})
      .at(108, 190);

  drawMembers(status);
  drawSideButtons(status);
}

// Does not test the layer itself; setGuildHomeView has done so before calling.
void GuildHome::drawCard(const GuildStatus& status) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.homeGroup;
  placeImage(kit, layer, "image/ui/guild/dis_base.png", 108, 124);
  // The emblem stands at the card's left, its own ring its frame; the name heads the column of lines beside it,
  // clear of the card's rim, and a long name is narrowed to the column rather than run onto the rim.
  Node logo = placeImage(kit, layer, guildLogoPicture(status.logo), 53, 124);
  fitLogo(logo, 50);
  Node name = flexibleLengthText(kit, layer, status.name, 30, {.size = 13, .outline = Outline::full}).at(138, 101);
  constexpr double kColumn = 104;
  // The text may already be narrowed, so its shown width is width() times the x scale. The new
  // scale is worked out from the plain width and replaces the old one: a name 130 wide gets 104 /
  // 130 = 0.8. Centred at 138, the column runs from 86 to 190, and its left edge is where the
  // lines below start.
  if (name.width() * name.xScale() > kColumn) name.xScale(kColumn / name.width());
  line(kit, layer, g.text(text::guildIdLabel) + " : " + std::to_string(status.id), 86, 118);
  line(kit, layer, g.text(text::rankLabel) + " : " + status.rankGvG, 86, 133);
  line(kit, layer, g.text(text::guildMemberCount) + " : " + status.member + " / " + status.memberMax, 86, 148);
}

void GuildHome::drawMembers(const GuildStatus& status) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.homeGroup;
  placeImage(kit, layer, "image/ui/guild/member_frame.png", 108, kMembersTop + kMembersHeight / 2);
  // With no members the empty frame stays, and no scroll list is made.
  if (status.list.empty()) return;
  // Sorting gives a separate list; the status keeps the order it came in.
  const std::vector<GuildMember> members = sortedMembers(status.list);
  ScrollList list = makeScrollList(kit, layer,
                                   {.centreX = 108,
                                    .centreY = kMembersTop + kMembersHeight / 2,
                                    .width = 200,
                                    .height = kMembersHeight,
                                    .scrollHeight = memberScrollHeight(members.size())});
  for (std::size_t i = 0; i < members.size(); ++i) {
    const GuildMember& m = members[i];
    // Positions start from the top of the frame: the first row is centred at 214 + 30 = 244, and
    // each further one kMemberRowGap lower.
    const double y = kMembersTop + 30 + kMemberRowGap * static_cast<double>(i);
    Node base = placeImage(kit, list.content, "image/ui/general/base_6.png", 108, y);
    placeImage(kit, list.content, "image/ui/guild/member_bar.png", 124, y - 8);
    flexibleLengthText(kit, list.content, m.name, 25, {.size = 11, .outline = Outline::full}).at(124, y - 8);
    makeAvatar(kit, list.content, m.avatar, 44,
               {.card = PlayerCard{.mid = m.mid, .name = m.name, .avatar = m.avatar, .lv = m.lv, .vip = m.vip}})
        .at(36, y);
    // Class 0 gets no title. Any positive class other than kGuildMaster is shown as an officer.
    if (m.guildclass > 0) {
      drawText(kit, list.content, g.text(m.guildclass == kGuildMaster ? text::guildMasterTitle : text::guildOfficer),
               {.size = 10, .color = kDarkRed, .outline = Outline::none})
          .anchor(0, 0.5)
          .at(80, y + 12);
    }
    // The player's own row is drawn like the others but takes no tap, so he cannot challenge
    // himself. Anything every row should show has to be drawn above this line.
    if (m.mid == playerAid(g)) continue;
    push(kit, base,
         [this, m] {
           Game& g = context_.game;
           // The question goes to the scene's front message layer, not to the guild's popup layer.
           // The member is captured by value because the sorted list ends with drawMembers.
           makeMessage(g.kit, g.scenes.layers().front_message,
                       confirmPage(g.text(text::guildMockConfirm, {m.name}),
                                   [&g, mid = m.mid] {
                                     // There may be no current scene when the answer is given; the
                                     // menu call needs one, so the battle is then not started.
                                     Scene* scene = g.scenes.current();
                                     if (!scene) return;
                                     makeMenu(g.menu, *scene, MenuMode::del);
                                     // The battle is told to end in the guild scene. practiceParty
                                     // reads the database only now, so a party saved since the
                                     // home was drawn counts.
                                     g.scenes.setView(routes::mode_battle,
                                                      BattleRequest{.mode = "mock",
                                                                    .cid = std::to_string(mid),
                                                                    .endScene = routes::mode_guild,
                                                                    .referencePt = practiceParty(g.db)});
                                   }),
                       {.lifetime = context_.visit()});
         },
         {.pressEffect = false, .lifetime = context_.visit()});
  }
}

void GuildHome::drawSideButtons(const GuildStatus& status) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.homeGroup;
  const WarButton war = warButton(status);
  struct Side {
    std::string icon;
    std::string caption;
    std::function<void()> tap;
  };
  // The order is part of the logic: the loop below knows the war button as index 1 and the chat as
  // index 2. An entry put in before them means changing those numbers too.
  const std::vector<Side> sides{
      {"image/ui/guild/icon_mercenary.png", g.text(text::guildMercenaries),
       [this] {
         if (context_.views.mercenaries) context_.views.mercenaries();
       }},
      {"image/ui/guild/icon_defense.png", war.label.value_or(g.text(text::guildWarTab)),
       [this, war, messe = status.gvgMesse] {
         // The game knows one war scene, whatever the status names.
         if (war.open)
           context_.game.scenes.setView(routes::mode_gvg);
         else
           context_.noticeText(messe, 260, 60);
       }},
      {"image/ui/guild/icon_chat.png", g.text(text::guildChat),
       [this] {
         if (context_.views.chat) context_.views.chat();
       }},
      {"image/ui/general/icon_guildCoin.png", g.text(text::guildShopTitle),
       [this] { context_.game.scenes.setView(routes::mode_shop, ShopPost{.counter = "guild"}); }},
      {"", g.text(text::guildList),
       [this] {
         // The front draws in layers of its own and does not empty this one, so the home has to be
         // cleared first.
         context_.layers.homeGroup.allDelete();
         context_.showFront();
       }},
  };
  for (std::size_t i = 0; i < sides.size(); ++i) {
    // The five buttons are centred at y = 182, 222, 262, 302 and 342.
    const double y = 182 + 40 * static_cast<double>(i);
    Node button = kit.display.group();
    layer.insert(button);
    button.at(258, y);
    Node face = placeImage(kit, button, "image/ui/general/button_178x80.png", 0, 0);
    // A button without an icon centres its caption and gives it 76 points instead of 56.
    const bool hasIcon = !sides[i].icon.empty();
    if (hasIcon) {
      Node icon = placeImage(kit, button, sides[i].icon, -26, 0, 0.3);
      if (i == 1 && war.greyed) icon.effect({.kind = Effect::grayscale});
    }
    // A caption keeps the size of its neighbours where it fits beside the icon; a long one steps down a point
    // before it is narrowed, so the column reads as one set of buttons.
    const double room = hasIcon ? 56 : 76;
    Node caption = drawText(kit, button, sides[i].caption, {.size = 10, .outline = Outline::full});
    if (caption.width() > room) {
      caption.remove();
      caption = drawText(kit, button, sides[i].caption, {.size = 9, .outline = Outline::full});
    }
    // Only the width is scaled, so the letters keep their height: a caption still 70 wide in a
    // room of 56 gets an x scale of 0.8.
    if (caption.width() > room) caption.scale(room / caption.width(), 1);
    caption.at(hasIcon ? 12 : 0, 0);
    // Grey is only a look here. The button keeps its handler, which opens the war when it is open
    // and otherwise shows the text from the status.
    if (i == 1 && war.greyed) face.effect({.kind = Effect::grayscale});
    push(kit, button, sides[i].tap, {.lifetime = context_.visit()});
    // A status without chat gets no mark. Otherwise its chat is compared with what the key store
    // holds for this server, and a missing entry counts as an empty text.
    if (i == 2 && status.chat) {
      const std::optional<std::string> seen = g.keys.dataLoadSys(kChatLog, KeyScope::perServer);
      if (chatUnread(seen.value_or(""), *status.chat)) {
        // The mark is kept in the context so that code outside this class can reach it once it is
        // drawn.
        context_.redsign = placeImage(kit, button, "image/ui/general/notice.png", 38, -12, 0.4);
      }
    }
  }
}

void GuildHome::askToLeave(const std::string& name) {
  Game& g = context_.game;
  context_.layers.popupGroup.allDelete();
  openConfirm(g.kit, context_.layers.popupGroup,
              {.popup = {.size = {240, 140}, .dimArea = DimArea::band, .lifetime = context_.visit()},
               .question = g.text(text::guildLeaveConfirm, {name}),
               .okText = g.text(text::guildLeave),
               .cancelText = g.text(text::cancel),
               .onOk = [this](Popup&) {
                 Game& g = context_.game;
                 g.asker.ask(GuildLeaveAsk{.aid = playerAid(g)}, context_.visit(), [this](LeaveAnswer answer) {
                   Game& g = context_.game;
                   // Both refusals return before the player's data is touched; every other answer
                   // is taken as having left.
                   if (answer == LeaveAnswer::lending) return context_.notice(text::guildLeaveLending, 260, 60);
                   if (answer == LeaveAnswer::atWar) return context_.notice(text::guildLeaveAtWar, 260, 60);
                   context_.notice(text::guildLeft);
                   // The id and the name must be cleared before the reload, so that nothing drawn
                   // afterwards still takes the player for a member. An id of 0 is what the front
                   // reads as having no guild.
                   g.player.guildId = 0;
                   g.player.guildName.clear();
                   context_.reloadGuild();
                 });
               }});
}

}  // namespace hm
