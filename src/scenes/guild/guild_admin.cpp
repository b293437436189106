/*
 * Builds the guild's management menu and the list of join requests. A tap in the menu removes it
 * and passes control to this class's own request list or to the member, editor or leadership
 * views. The request list is asked from the server, drawn when the reply arrives, and asked for
 * again after each answer. Taps and requests are bound to the current visit, and their handlers
 * hold `this`, so the object must be alive as long as they can run.
 */
#include "scenes/guild/guild_admin.h"

#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "rules/avatar.h"
#include "scenes/guild/guild_admin_rules.h"
#include "scenes/guild/guild_admin_views.h"
#include "scenes/guild/guild_front.h"

namespace hm {
namespace {

constexpr double kListTop = 112;
// Four rows show at once; further ones are reached by scrolling.
constexpr double kListHeight = 4 * kRequestRowGap;
// The request plate (380 points wide at full size, drawn at 0.42) between the avatar and the buttons at x 262.
constexpr double kRequestPlateX = 146;

}  // namespace

// The arguments are the guild's current values. They serve to choose the entries and are then
// carried into the view that is tapped, so the menu needs no request of its own.
void GuildAdmin::setAdminMenuView(int viewflag, const std::string& manifest, const std::string& announce, int gvgAuto,
                                  const std::string& name) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node popups = context_.layers.popupGroup;
  if (!popups.live()) return;
  popups.allDelete();
  const std::vector<AdminEntry> entries = adminEntries(context_.myClass, viewflag, gvgAuto);
  // Two entries share a row and an odd one gets its own: 9 entries give (9 + 1) / 2 = 5 rows. The
  // window is then 70 + 42 * 5 = 280 high, and its top is at 232 - 140 = 92, so it grows evenly
  // around 232.
  const std::size_t rows = (entries.size() + 1) / 2;
  const double height = 70 + 42 * static_cast<double>(rows);
  const double top = 232 - height / 2;
  Popup menu = openPopup(kit, popups,
                         {.centre = {160, 232},
                          .size = {270, height},
                          .dimArea = DimArea::band,
                          .closeButton = Point{281, top + 14},
                          .lifetime = context_.visit()});
  drawText(kit, menu.window(), g.text(text::guildManage), {.size = 14, .color = color::yellow}).at(160, top + 22);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const AdminEntry& entry = entries[i];
    // Even indices go left and odd ones right, while `i / 2` counts the rows. Entry 3 of 9 stands
    // right at x 225, in the second row, at 92 + 62 + 42 = 196.
    const double x = i % 2 == 0 ? 95 : 225;
    const double y = top + 62 + 42 * static_cast<double>(i / 2);
    GeneralButton button =
        guildButton(kit, menu.window(), "image/ui/general/button_276x78.png", x, y, g.text(entry.label), 11, 0.42);
    // An entry that is not live is still drawn, with its effect changed, but gets no tap handler.
    if (!entry.live) {
      button.changeEffect();
      continue;
    }
    push(kit, button.group,
         [this, menu, view = entry.view, viewflag, manifest, announce, gvgAuto, name]() mutable {
           // The menu goes first, so the chosen view does not open with it still on the screen.
           menu.remove();
           switch (view) {
             case AdminView::requests: return setRequestListView();
             case AdminView::members: return members_.setMemberListView();
             case AdminView::manifest: return editors_.setManifestView(manifest);
             case AdminView::announcement: return editors_.setAnnounceView(announce);
             case AdminView::settings: return editors_.setSettingView(viewflag);
             case AdminView::rename: return leadership_.setNameChangeView(name);
             case AdminView::masterChange: return leadership_.setMasterChangeView();
             case AdminView::disband: return leadership_.setDisbandView();
             case AdminView::autoEntry: return leadership_.setAutoONOFFView(gvgAuto);
           }
         },
         {.lifetime = context_.visit()});
  }
}

// Only sends the request; the window is drawn by `drawRequests` once the list is there. It is also
// the way to refresh the list after an answer.
void GuildAdmin::setRequestListView() {
  Game& g = context_.game;
  g.asker.ask(JoinRequestsAsk{.aid = playerAid(g)}, context_.visit(),
              [this](JoinRequestList requests) { drawRequests(requests); });
}

void GuildAdmin::drawRequests(const JoinRequestList& requests) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  // The reply comes some time after the request, and the group may have been taken down meanwhile.
  if (!context_.layers.adminGroup.live()) return;
  Popup window = openAdminWindow(context_, {.closeOnDim = false, .closeButton = true});
  Node w = window.window();
  adminTitle(context_, w, g.text(text::adminRequests), 72);
  drawText(kit, w, g.text(text::adminHeadcount) + " : " + requests.cnt + " / " + requests.maxCnt,
           {.size = 11, .outline = Outline::full})
      .at(160, 94);
  ScrollList list = makeScrollList(kit, w,
                                   {.centreX = 160,
                                    .centreY = kListTop + kListHeight / 2,
                                    .width = 290,
                                    .height = kListHeight,
                                    .scrollHeight = requestScrollHeight(requests.list.size())});
  for (std::size_t i = 0; i < requests.list.size(); ++i) {
    const JoinRequest& r = requests.list[i];
    // Rows are placed by their centres, so the first lies half a gap below the top of the list;
    // without that half its upper part would be cut off.
    const double y = kListTop + kRequestRowGap / 2 + kRequestRowGap * static_cast<double>(i);
    // The plate ends short of the accept and reject buttons, so they do not cover its ornament.
    placeImage(kit, list.content, "image/ui/general/base_6.png", kRequestPlateX, y, 0.42);
    placeImage(kit, list.content, "image/ui/guild/name_bar.png", kRequestPlateX, y - 18);
    flexibleLengthText(kit, list.content, r.name, 25, {.size = 11, .outline = Outline::full})
        .at(kRequestPlateX, y - 18);
    makeAvatar(kit, list.content, r.avatar, 50,
               {.card = PlayerCard{.mid = r.id, .name = r.name, .avatar = r.avatar, .lv = r.lv, .vip = r.vip}})
        .at(45, y);
    const std::time_t at = static_cast<std::time_t>(r.time);
    std::tm local{};
    // Turns the Unix seconds into the device's own time zone and writes into `local`, so no shared
    // static buffer is involved.
    localtime_r(&at, &local);
    drawText(
        kit, list.content,
        requestDateLine(local, g.text(text::adminRequestDate), g.text(text::hourSuffix), g.text(text::minutesSuffix)),
        {.size = 10, .color = kAdminInk, .outline = Outline::none})
        .anchor(0, 0.5)
        .at(96, y + 8);
    GeneralButton accept = guildButton(kit, list.content, "image/ui/general/button_123x55.png", 262, y - 15,
                                       g.text(text::adminAccept), 11, 0.5);
    // The id is copied, since `r` belongs to the list passed in and may be gone by the time of the
    // tap. An id also names the same request after the list has changed, which a row number would
    // not.
    push(kit, accept.group, [this, id = r.id] { answer(id, true); }, {.lifetime = context_.visit()});
    GeneralButton reject = guildButton(kit, list.content, "image/ui/general/button_123x55_b.png", 262, y + 15,
                                       g.text(text::adminReject), 11, 0.5);
    push(kit, reject.group, [this, id = r.id] { answer(id, false); }, {.lifetime = context_.visit()});
  }
}

// Each answer reloads the guild beneath and the review from the server.
void GuildAdmin::answer(int id, bool accept) {
  Game& g = context_.game;
  // The row stays as it is until the server has answered; nothing is removed from the list on the
  // tap itself.
  g.asker.ask(JoinAnswerAsk{.aid = playerAid(g), .id = id, .accept = accept}, context_.visit(),
              [this, accept](const std::string& result) {
                // The player's own choice is tested first, so a rejection shows its notice
                // whatever the result says. For an acceptance only "already" is told apart, and
                // other results show the accepted notice.
                if (!accept)
                  context_.notice(text::adminRejected);
                else if (result == "already")
                  context_.notice(text::adminAlreadyTaken, 260, 60);
                else
                  context_.notice(text::adminAccepted);
                context_.loadGuildStatus();
                // Asks for the whole list again, so the headcount and the rows come from the same
                // fresh reply.
                setRequestListView();
              });
}

}  // namespace hm
