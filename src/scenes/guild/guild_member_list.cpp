/*
 * Shows the guild's members in an admin window and lets the player exile a member or change an
 * officer's rank from a row. setMemberListView builds the window, an empty group for the rows and
 * the tabs, then asks for the list; drawRows fills the group when the answer comes.
 * memberRowButtons decides what each row offers, and a press leads to a confirmation in the popup
 * layer. A confirmed change that the server answers goes through afterChange, which rebuilds the
 * window from fresh data.
 */
#include "scenes/guild/guild_member_list.h"

#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "scenes/guild/guild_admin_rules.h"
#include "scenes/guild/guild_admin_views.h"
#include "scenes/guild/guild_front.h"

namespace hm {
namespace {

// The list covers 134 to 384, below the headcount at 94 and the tabs at 116.
constexpr double kListTop = 134;
constexpr double kListHeight = 250;

}  // namespace

void GuildMemberList::setMemberListView() {
  Game& g = context_.game;
  if (!context_.layers.adminGroup.live()) return;
  // Set before drawTabs, which reads it to decide which tab starts out marked. Opening the window
  // therefore begins on the first tab each time.
  memberTab_ = MemberTab::login;
  Popup window = openAdminWindow(context_, {.closeOnDim = false, .closeButton = true});
  window_ = window.window();
  adminTitle(context_, window_, g.text(text::adminMemberListTitle), 72);
  // The rows get a group of their own, so a redraw can empty it without touching the title or the
  // tabs.
  rows_ = g.kit.display.group();
  window_.insert(rows_);
  drawTabs();
  loadMemberList();
}

void GuildMemberList::drawTabs() {
  Game& g = context_.game;
  const TextId labels[3]{text::adminTabLogin, text::adminTabSoon, text::adminTabSoon};
  // The index is both the position and the tab, so the labels must keep the order of MemberTab.
  // The centres fall at 70, 160 and 250.
  for (int i = 0; i < 3; ++i) {
    const MemberTab tab = static_cast<MemberTab>(i);
    tabs_[i] = guildButton(g.kit, window_, "image/ui/general/button_123x55.png", 70 + 90 * i, 116, g.text(labels[i]),
                           10, 0.55);
    if (tab == memberTab_) tabs_[i].changeEffect();
    push(g.kit, tabs_[i].group,
         [this, tab] {
           // Pressing the tab already chosen sends no second request.
           if (tab == memberTab_) return;
           memberTab_ = tab;
           for (int j = 0; j < 3; ++j) {
             if (static_cast<MemberTab>(j) == memberTab_)
               tabs_[j].changeEffect();
             else
               tabs_[j].cancelEffect();
           }
           // The other two tabs only show a notice. The rows drawn before stay in place, and
           // coming back to the first tab asks for the list again.
           if (tab == MemberTab::login)
             loadMemberList();
           else
             context_.notice(text::adminTabNotYet);
         },
         {.lifetime = context_.visit()});
  }
}

void GuildMemberList::loadMemberList() {
  Game& g = context_.game;
  g.asker.ask(MemberListAsk{.aid = playerAid(g)}, context_.visit(), [this](MemberList members) { drawRows(members); });
}

void GuildMemberList::drawRows(const MemberList& members) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  // The answer can arrive after the window has gone, and then it is dropped.
  if (!rows_.live()) return;
  // Clearing first keeps a repeated load from drawing a second list over the first.
  rows_.allDelete();
  drawText(kit, rows_, g.text(text::adminHeadcount) + " : " + members.member + " / " + members.memberMax,
           {.size = 11, .outline = Outline::full})
      .at(160, 94);
  const std::vector<ListedMember> sorted = byClassAndLevel(members.list);
  ScrollList list = makeScrollList(kit, rows_,
                                   {.centreX = 160,
                                    .centreY = kListTop + kListHeight / 2,
                                    .width = 290,
                                    .height = kListHeight,
                                    .scrollHeight = memberListScrollHeight(sorted.size())});
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const ListedMember& row = sorted[i];
    const double y = kListTop + kMemberListRowGap / 2 + kMemberListRowGap * static_cast<double>(i);
    drawMemberCard(context_, list.content, row, y);
    // The choice depends on the player's class and id, the row's member, and how many officers
    // there are against how many are allowed.
    const MemberRowButtons buttons =
        memberRowButtons(context_.myClass, playerAid(g), row.member, members.cadreCnt, members.cadreMax);
    if (buttons.exile) {
      // The exile mark sits 20 above the row's centre and the officer button 14 below it, so both
      // fit on one card.
      Node exile = placeImage(kit, list.content, "image/ui/general/close_button_red.png", 284, y - 20, 0.4);
      push(kit, exile, [this, row] { confirmExile(row); }, {.lifetime = context_.visit()});
    }
    if (buttons.change) {
      GeneralButton change = guildButton(kit, list.content, buttons.change->image, kMemberCardRight + 36, y + 14,
                                         g.text(buttons.change->button), 10, 0.55);
      // The row and both counts are copied, because the sorted list and the answer are gone when
      // the button is pressed.
      push(kit, change.group,
           [this, row, cnt = members.cadreCnt, max = members.cadreMax] { confirmOfficerChange(row, cnt, max); },
           {.lifetime = context_.visit()});
    }
  }
}

// Any confirmation still open is removed first. The member's id is copied into the handler, which
// closes the popup and then sends the exile.
void GuildMemberList::confirmExile(const ListedMember& row) {
  Game& g = context_.game;
  context_.layers.popupGroup.allDelete();
  openConfirm(g.kit, context_.layers.popupGroup,
              {.popup = {.size = {240, 140}, .dimArea = DimArea::band, .lifetime = context_.visit()},
               .question = g.text(text::adminExileConfirm, {row.member.name}),
               .okText = g.text(text::adminExile),
               .cancelText = g.text(text::cancel),
               .onOk = [this, eid = row.member.mid](Popup& popup) {
                 Game& g = context_.game;
                 popup.close();
                 g.asker.ask(ExileAsk{.aid = playerAid(g), .eid = eid}, context_.visit(),
                             [this](Done) { afterChange(context_.game.text(text::adminExiled)); });
               }});
}

void GuildMemberList::confirmOfficerChange(const ListedMember& row, int cadreCnt, int cadreMax) {
  Game& g = context_.game;
  // Works the change out again with the same rule and the same counts that drew the button, so the
  // question matches it. Without a change to offer, no popup opens.
  const MemberRowButtons buttons = memberRowButtons(context_.myClass, playerAid(g), row.member, cadreCnt, cadreMax);
  if (!buttons.change) return;
  const OfficerChange change = *buttons.change;
  // A promotion also states the places still free before it: with 5 allowed and 3 taken, the text
  // gets 2. A demotion needs no number.
  const std::string question =
      g.text(text::adminAboutMember, {row.member.name}) +
      (change.promotes ? g.text(text::adminPromoteConfirm, {std::to_string(cadreMax - cadreCnt)})
                       : g.text(text::adminDemoteConfirm));
  context_.layers.popupGroup.allDelete();
  openConfirm(g.kit, context_.layers.popupGroup,
              {.popup = {.size = {240, 140}, .dimArea = DimArea::band, .lifetime = context_.visit()},
               .question = question,
               .okText = g.text(change.button),
               .cancelText = g.text(text::cancel),
               .onOk = [this, eid = row.member.mid, change](Popup& popup) {
                 Game& g = context_.game;
                 popup.close();
                 // The one OfficerChange supplies the mode for the server and the text for the
                 // notice, so the two belong to the same direction.
                 g.asker.ask(CadreAsk{.aid = playerAid(g), .eid = eid, .mode = change.mode}, context_.visit(),
                             [this, change](Done) { afterChange(context_.game.text(change.done)); });
               }});
}

// The list is rebuilt, not patched, because one change can alter the buttons on other rows: they
// depend on the officer count. The window returns to the first tab, and the notice is asked for
// last, after the new window is up.
void GuildMemberList::afterChange(const std::string& notice) {
  context_.loadGuildStatus();
  setMemberListView();
  context_.noticeText(notice);
}

}  // namespace hm
