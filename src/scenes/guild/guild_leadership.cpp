/*
 * Builds the master's windows for handing over the guild, renaming it, switching its automatic
 * entry and disbanding it. The two hand-over warnings, the entry switch and the disband share
 * question(), which shows words with an action and a cancel button and runs the callback it was
 * given. The hand-over is a chain: first warning, second warning, officer list, confirmation, and
 * only that last step sends the change. Windows go in the admin layer, except the final
 * confirmation, which goes in the popup layer. After a change the server has answered, the
 * callbacks show a notice and reload the guild through the shared context.
 */
#include "scenes/guild/guild_leadership.h"

#include "core/player.h"
#include "core/player_fields.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "scenes/guild/guild_admin_rules.h"
#include "scenes/guild/guild_admin_views.h"
#include "scenes/guild/guild_front.h"
#include "scenes/guild/guild_troubles.h"

namespace hm {
namespace {

// Top edge of the officer list. The scroll frame and the rows are both measured from it, so they
// move together.
constexpr double kOfficersTop = 92;
constexpr std::string_view kIrreversibleButton = "image/ui/general/button_warn_120x40.png";
constexpr std::string_view kPlainButton = "image/ui/general/button_120x40.png";

}  // namespace

// Does nothing once the admin layer is gone. The action button only runs onAction and does not
// close the question itself, so what happens to the window next is up to the callback.
void GuildLeadership::question(const std::string& title, const std::string& words, Color wordsColor,
                               const std::string& action, std::function<void()> onAction, Answer answer) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  if (!context_.layers.adminGroup.live()) return;
  Popup window = openAdminWindow(context_, {.size = {260, 170}});
  Node w = window.window();
  double y = 178;
  // The title pushes the words down. With one, it stands at 178 and the words at 220; without one,
  // the words stand at 200.
  if (!title.empty()) {
    adminTitle(context_, w, title, y, kAdminRed);
    y += 20;
  }
  drawText(kit, w, words, {.size = 12, .color = wordsColor, .outline = Outline::full, .align = TextAlign::center})
      .at(160, y + 22);
  // The game's one convention for a question: the act in green on the left, the way back in red on the right; an
  // act that cannot be undone is red itself, with the plain button back.
  const bool irreversible = answer == Answer::irreversible;
  GeneralButton act = guildButton(
      kit, w, irreversible ? kIrreversibleButton : std::string_view("image/ui/general/button_ok_120x40.png"), 110, 290,
      action, 10, 0.75);
  // The handler keeps its own copy of onAction, because the parameter is gone by the time the
  // button is pressed.
  push(kit, act.group, [onAction] { onAction(); }, {.lifetime = context_.visit()});
  GeneralButton cancel =
      guildButton(kit, w, irreversible ? kPlainButton : std::string_view("image/ui/general/button_cancel_120x40.png"),
                  210, 290, g.text(text::cancel), 10, 0.75);
  // Cancelling empties the whole admin layer and sends nothing.
  push(kit, cancel.group, [this] { context_.layers.adminGroup.allDelete(); }, {.lifetime = context_.visit()});
}

// First warning of the hand-over. Its action sends nothing and only leads to the second warning.
void GuildLeadership::setMasterChangeView() {
  Game& g = context_.game;
  question(
      g.text(text::adminMasterWarningTitle), g.text(text::adminMasterWarning), color::white,
      g.text(text::adminHandOver), [this] { setMasterChangeViewAgain(); }, Answer::irreversible);
}

// Second warning, with its words in red this time. Its action opens the choice of officer, still
// without changing anything.
void GuildLeadership::setMasterChangeViewAgain() {
  Game& g = context_.game;
  question(
      g.text(text::adminMasterWarningTitle), g.text(text::adminMasterWarningAgain), kAdminRed,
      g.text(text::adminHandOver), [this] { setMasterSelectView(); }, Answer::irreversible);
}

// A tap beside the window does not close it; the close button is there for that. The window opens
// empty, and loadFunc fills it when the officers arrive.
void GuildLeadership::setMasterSelectView() {
  Game& g = context_.game;
  if (!context_.layers.adminGroup.live()) return;
  Popup window = openAdminWindow(context_, {.size = {305, 370}, .closeOnDim = false, .closeButton = true});
  adminTitle(context_, window.window(), g.text(text::adminChooseMaster), 70);
  loadFunc(window.window());
}

// Takes the window by value, since the answer comes after this call has returned.
void GuildLeadership::loadFunc(Node window) {
  Game& g = context_.game;
  g.asker.ask(
      OfficerListAsk{.aid = playerAid(g)}, context_.visit(),
      [this, window](std::vector<ListedMember> found) {
        Game& g = context_.game;
        Toolkit& kit = g.kit;
        // The player may have closed the window while the request was under way, and then there is
        // nothing left to draw into.
        if (!window.live()) return;
        const std::vector<ListedMember> officers = byClassAndLevel(std::move(found));
        ScrollList list = makeScrollList(kit, window,
                                         {.centreX = 160,
                                          .centreY = kOfficersTop + kOfficerListHeight / 2,
                                          .width = 300,
                                          .height = kOfficerListHeight,
                                          .scrollHeight = officerListScrollHeight(officers.size()),
                                          .bar = ScrollBarStyle{}});
        for (std::size_t i = 0; i < officers.size(); ++i) {
          const ListedMember& row = officers[i];
          // Row centres start half a gap below the list's top, at 92 + gap / 2, and each further
          // row adds one full gap.
          const double y = kOfficersTop + kOfficerRowGap / 2 + kOfficerRowGap * static_cast<double>(i);
          drawMemberCard(context_, list.content, row, y);
          GeneralButton choose = guildButton(kit, list.content, "image/ui/general/button_123x55.png",
                                             kMemberCardRight + 40, y + 12, g.text(text::adminHandOver), 9, 0.6);
          // Captures a copy of the row, because the officers vector ends with this callback while
          // the button lives on.
          push(kit, choose.group, [this, row] { confirmMaster(row); }, {.lifetime = context_.visit()});
        }
      },
      failedNotice(g.asker));
}

// Empties the popup layer first, so a second choice replaces an earlier confirmation and does not
// stack on it. The officer list stays in the admin layer beneath.
void GuildLeadership::confirmMaster(const ListedMember& officer) {
  Game& g = context_.game;
  if (!context_.layers.popupGroup.live()) return;
  context_.layers.popupGroup.allDelete();
  openConfirm(g.kit, context_.layers.popupGroup,
              {.popup = {.size = {240, 140}, .dimArea = DimArea::band, .lifetime = context_.visit()},
               .question = "「" + officer.member.name + "」" + g.text(text::adminHandOverConfirm),
               .okText = g.text(text::adminHandOver),
               .cancelText = g.text(text::cancel),
               .onOk =
                   [this, eid = officer.member.mid](Popup& popup) {
                     // Only the officer's id was kept for this moment, as the reference to the
                     // officer need not outlast the call. The popup closes before the request goes
                     // out, whatever the answer.
                     Game& g = context_.game;
                     popup.close();
                     g.asker.ask(MasterChangeAsk{.aid = playerAid(g), .eid = eid}, context_.visit(), [this](Done) {
                       context_.reloadGuild();
                       context_.noticeText(context_.game.text(text::adminHandedOver));
                     });
                   },
               .questionColor = kAdminRed,
               .okImage = std::string(kIrreversibleButton),
               .cancelImage = std::string(kPlainButton)});
}

void GuildLeadership::setNameChangeView(const std::string& name) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  if (!context_.layers.adminGroup.live()) return;
  context_.dropKeyboard();
  Popup editor = openAdminWindow(
      context_, {.size = {290, 160}, .picture = "image/ui/guild/manifest_frame.png", .holdsTextField = true});
  Node w = editor.window();
  adminTitle(context_, w, g.text(text::adminRename), 176);
  // The box is kept in a member so that the confirm handler can read what has been typed when it
  // is pressed, not the name it started with.
  name_ = GuildTextBox::make(
      g, w, {.x = 160, .y = 214, .width = 220, .height = 26, .lifetime = context_.visit(), .text = name});
  // Replaces the context's whole list of boxes, so this one is the only entry from here on.
  context_.boxes = {name_};
  GeneralButton confirm =
      guildButton(kit, w, "image/ui/general/button_123x55.png", 160, 266, g.text(text::changeChoice), 11, 0.6);
  push(kit, confirm.group,
       [this] {
         Game& g = context_.game;
         context_.dropKeyboard();
         const std::string typed = name_.value();
         // A refused name shows its reason and returns before any request, leaving the editor open
         // with the typed text.
         if (const std::optional<TextId> refusal = textRefusal(GuildText::name, typed))
           return context_.notice(*refusal);
         g.asker.ask(GuildTextAsk{.aid = playerAid(g), .which = GuildText::name, .text = typed}, context_.visit(),
                     [this](Done) {
                       context_.notice(text::adminRenamed);
                       context_.reloadGuild();
                     });
       },
       {.lifetime = context_.visit()});
}

// Only 1 counts as switched on; any other value shows the words for off.
void GuildLeadership::setAutoONOFFView(int gvgAuto) {
  Game& g = context_.game;
  question("", g.text(gvgAuto == 1 ? text::adminAutoIsOn : text::adminAutoIsOff), color::white,
           g.text(text::changeChoice), [this] {
             Game& g = context_.game;
             // The request names no wanted state. The answer tells which state now holds, and the
             // notice follows that, not gvgAuto: a false answer shows the turned-off text.
             g.asker.ask(AutoEntryAsk{.aid = playerAid(g)}, context_.visit(), [this](bool on) {
               context_.notice(on ? text::adminAutoTurnedOn : text::adminAutoTurnedOff);
               context_.reloadGuild();
             });
           });
}

void GuildLeadership::setDisbandView() {
  Game& g = context_.game;
  question(
      "", g.text(text::adminDisbandConfirm), color::white, g.text(text::adminDisband),
      [this] {
        Game& g = context_.game;
        g.asker.ask(DisbandAsk{.aid = playerAid(g)}, context_.visit(), [this](Done) {
          Game& g = context_.game;
          // The player's own record loses the guild before the reload is asked for, so code that
          // reads it during the reload finds id 0 and an empty name.
          g.player.guildId = 0;
          g.player.guildName.clear();
          context_.notice(text::adminDisbanded);
          context_.reloadGuild();
        });
      },
      Answer::irreversible);
}

}  // namespace hm
