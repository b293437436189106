// The player menu's small windows. Each empties the window layer (closing any other), lays a dim cover over the
// play area, its window, its content and a close button.
#include "core/audio/bgm_player.h"
#include "core/audio/se_player.h"
#include "core/audio/volume.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/menu.h"
#include "core/net/ask_calls.h"
#include "core/net/request_layer.h"
#include "core/net/table_service.h"
#include "core/player.h"
#include "core/player_fields.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/session.h"
#include "core/stamina_reminders.h"
#include "core/store/key_files.h"
#include "core/store/masters.h"
#include "core/store/table_calls.h"
#include "core/store/table_rebuild.h"
#include "core/ui/message_box.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "core/wallet.h"
#include "platform/platform.h"
#include "scenes/home/home_requests.h"
#include "scenes/home/player_menu.h"

namespace hm {
namespace {

// Serves both as the folder listed on the device and as the start of each face's picture path, so
// the two must stay the same.
constexpr std::string_view kAvatarFolder = "image/document/avatar";

// The picture and its label are siblings under the parent, so the scale shrinks the picture and
// leaves the label alone. Only the picture is returned, and it is the node that callers make
// tappable.
Node labelledButton(Toolkit& kit, Node parent, std::string_view label, double x, double y, double scale = 0.45) {
  Node face = setImage(kit, "image/ui/general/button_276x78.png");
  parent.insert(face);
  face.at(x, y).scale(scale);
  drawText(kit, parent, label, {.size = 12, .outline = Outline::full}).at(x, y);
  return face;
}

}  // namespace

// Shared start of every small window. The order matters: closeView shows the menu's close button
// again, so hiding it must come after. The window's own close button sits 8 points in from the top
// right corner; a width of 280 puts it at x 292.
Node PlayerMenu::openView(double width, double height, double y) {
  closeView();
  // One close button at a time: the menu's own would stand just above the window's.
  menu_.closeButton().visible(false);
  view_ = openPopup(game_.kit, layers_.windowGroup,
                    {.centre = {160, y},
                     .size = {width, height},
                     // Opaque: the menu's buttons below would show through a window that lets light pass.
                     .window = {.color = {24, 30, 44, 255}},
                     .dimArea = DimArea::band,
                     .closeOnDim = false,
                     .closeButton = Point{160 + width / 2 - 8, y - height / 2 + 8},
                     .onClosed =
                         [this] {
                           // The window can be closed by its own button without closeView being
                           // called, so the text field and the menu's close button are put right
                           // here too.
                           dropField();
                           menu_.closeButton().visible(true);
                         },
                     .lifetime = scene_.visit()});
  return view_.window();
}

// May be called at any time and more than once, since the id is cleared at the end and an empty or
// vanished field is skipped. The field loses focus before it is removed.
void PlayerMenu::dropField() {
  if (field_ && game_.platform.textFields.exists(field_)) {
    game_.platform.textFields.blur();
    game_.platform.textFields.remove(field_);
  }
  field_ = {};
}

// Does the same clean-up as the onClosed callback. Both steps can be repeated without effect, so
// it does not matter if the two run for one closing.
void PlayerMenu::closeView() {
  dropField();
  view_.remove();
  menu_.closeButton().visible(true);
}

// Offers the faces that avatarCandidates picks from the heroes table and the files in the avatar
// folder. A tap asks the server to save the choice, and the player's record changes only once the
// answer is in.
void PlayerMenu::avatarView() {
  Game& g = game_;
  Toolkit& kit = g.kit;
  Node window = openView(280, 320);
  drawText(kit, window, g.text(text::avatarTitle), {.size = 13, .outline = Outline::full}).at(160, 100);
  std::vector<int> owned;
  // If the query fails the owned list stays empty, and only the avatars numbered 20000 to 29999
  // that are on the device are offered.
  if (const auto rows = g.db.getDBdataSQLite({.table = "heroes", .columns = {"no"}, .limit = 10000})) {
    for (const Json& row : *rows) owned.push_back(row["no"].integer(0));
  }
  const std::vector<int> candidates =
      avatarCandidates(owned, avatarsOnDevice(g.platform.files.list(Folder::documents, kAvatarFolder)));
  // The list shows 240 points, four cells of 60, which is the same number of rows avatarGridScroll
  // counts as visible.
  Node grid = makeScrollList(kit, window,
                             {.centreX = 160,
                              .centreY = 240,
                              .width = 250,
                              .height = kAvatarCell * kAvatarRowsShown,
                              .scrollHeight = avatarGridScroll(candidates.size())})
                  .content;
  // The flag is shared with the sync window, so each of the two clears it on opening.
  tapped_ = false;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const int no = candidates[i];
    Node face = setImage(kit, std::string(kAvatarFolder) + "/avatar_" + std::to_string(no) + ".png");
    grid.insert(face);
    // Index 5 falls in column 1 of row 1, which puts the face at 130, 210.
    const double col = static_cast<double>(i % kAvatarColumns);
    const double row = static_cast<double>(i / kAvatarColumns);
    face.at(70 + kAvatarCell * col, 150 + kAvatarCell * row).scale(0.5);
    push(kit, face,
         [this, no] {
           // One tap per opening: a second would send a second change while the first is out.
           if (tapped_) return;
           tapped_ = true;
           // The request is bound to the game and not to the visit, so the new avatar is taken
           // over even if the player has left the menu meanwhile. For that reason its callbacks
           // hold the game and the number, not this.
           game_.asker.ask(
               AvatarSaveAsk{.aid = playerAid(game_), .avatar = no}, kGameLifetime,
               [&g = game_, no](bool) {
                 g.player.avatar = no;
                 g.scenes.setView(routes::mode_home);
                 makeNoticeWindow(g.kit, g.text(text::avatarSaved));
               },
               [&g = game_](Trouble) { makeNoticeWindow(g.kit, g.text(text::requestFailed)); });
         },
         {.lifetime = scene_.visit()});
  }
}

// One window for two uses: rename picks the texts, the field's first content and the request sent
// by OK. The replies arrive already sorted into a RenameOutcome or a GiftCodeNotice, so the
// callbacks only carry out what those say.
void PlayerMenu::inputView(bool rename) {
  Game& g = game_;
  Toolkit& kit = g.kit;
  Node window = openView(280, 200);
  drawText(kit, window, g.text(rename ? text::renameTitle : text::giftCodeTitle),
           {.size = 13, .outline = Outline::full})
      .at(160, 170);
  if (rename) drawText(kit, window, g.text(text::renameNote), {.size = 10, .outline = Outline::full}).at(160, 192);
  // A rename starts from the present name, a gift code from an empty field. The id is kept in
  // field_ so that dropField can take the field away with the window.
  field_ = g.platform.textFields.add({.x = 160,
                                      .y = 225,
                                      .width = 220,
                                      .height = 30,
                                      .fontSize = 14,
                                      .text = rename ? g.player.name : std::string(),
                                      .onEvent = [&g, rename](TextFieldPhase phase, const std::string&) {
                                        // Submitting from the keyboard only puts the keyboard
                                        // away; nothing is sent until OK is tapped.
                                        if (phase == TextFieldPhase::submitted) g.platform.textFields.blur();
                                        // Under the window's foot: the field is drawn over everything, so a
                                        // notice at the centre would hide under it, and one inside would cover OK.
                                        if (phase == TextFieldPhase::refused && rename)
                                          makeNoticeWindow(g.kit, g.text(text::lettersRefused), {.y = 366});
                                      }});
  Node ok = labelledButton(kit, window, "OK", 160, 280, 0.4);
  push(kit, ok,
       [this, rename] {
         Game& game = game_;
         // Read at the tap, while the field still exists, because closeView removes it.
         const std::string typed = game.platform.textFields.text(field_);
         const auto after = [this] { closeView(); };
         const auto failed = [&game, after](Trouble) {
           makeNoticeWindow(game.kit, game.text(text::requestFailed));
           after();
         };
         if (rename) {
           game.asker.ask(
               RenameAsk{.aid = playerAid(game), .name = typed}, kGameLifetime,
               [&game, alive = scene_.visit(), this](RenameOutcome outcome) {
                 // The name and gems come from the reply and not from what was typed, so the
                 // record follows what the server stored. The wallet is updated before the top bar
                 // is drawn from it.
                 if (const auto* done = std::get_if<RenameDone>(&outcome)) {
                   game.player.name = done->afterName;
                   playerWallet(game).gem = done->afterGem;
                   const Wallet& w = playerWallet(game);
                   drawTopValue(game.menu, w.money, w.gem, w.stamina, w.staminaMax, {TopValue::gem});
                   (void)game.masters.nameOwnHero(game.dbFiles, done->afterName);
                   makeNoticeWindow(game.kit, game.text(text::nameChanged));
                   game.scenes.setView(routes::mode_home);
                   return;
                 }
                 const auto& refused = std::get<RenameRefused>(outcome);
                 makeNoticeWindow(game.kit, game.text(refused.notice));
                 // This answer may arrive after the visit has ended. Closing the window needs this
                 // and the gem shop needs scene_, so both wait on the check, while the notice
                 // above is shown either way.
                 if (game.platform.lifetimes.alive(alive)) {
                   closeView();
                   // Only the "gem" reply sets openGemShop. The hook may be unset, so it is tested
                   // before the call.
                   if (refused.openGemShop && game.hooks.gemCharge) game.hooks.gemCharge(scene_);
                 }
               },
               failed);
         } else {
           // Bound to the visit, because its callbacks close the window through this. Nothing in
           // the player's record or wallet is changed here from the reply.
           game.asker.ask(
               GiftCodeAsk{.aid = playerAid(game), .code = typed}, scene_.visit(),
               [&game, after](GiftCodeNotice notice) {
                 // Notices marked wide, such as the one for a redeemed code, get 280 points
                 // instead of 220.
                 makeNoticeWindow(game.kit, game.text(notice.notice), {.width = notice.wide ? 280.0 : 220.0});
                 after();
               },
               failed);
         }
       },
       {.lifetime = scene_.visit()});
}

// Every switch acts and saves at the tap, so there is no OK button and closing the window undoes
// nothing.
void PlayerMenu::optionView() {
  Game& g = game_;
  Toolkit& kit = g.kit;
  Node window = openView(260, 300);
  // flip makes the change and returns the new state, from which the word is set. The tap callback
  // holds its own word and flip, since this function's locals are gone by the time a tap comes.
  const auto switchButton = [&](double y, bool on, std::function<bool()> flip) {
    Node face = setImage(kit, "image/ui/general/button_120x40.png");
    window.insert(face);
    face.at(225, y).scale(0.7);
    Node word = drawText(kit, window, on ? "ON" : "OFF", {.size = 12, .outline = Outline::full});
    word.at(225, y);
    push(kit, face, [word, flip]() mutable { word.text(flip() ? "ON" : "OFF"); }, {.lifetime = scene_.visit()});
  };
  const auto label = [&](TextId id, double y, std::vector<std::string> arguments = {}) {
    Node text = drawText(kit, window, g.text(id, arguments), {.size = 12, .outline = Outline::full});
    // Text is placed by its centre, so half its width is added to line up the left edges at 60. A
    // label 100 wide is centred at 110.
    text.at(60 + text.width() / 2, y);
  };
  label(text::optionMusic, 130);
  // Any volume above 0 shows as ON. The switch knows only 0 and 1, so a level in between is not
  // restored after switching off and on.
  switchButton(130, g.bgm.volume > 0, [&g] {
    g.bgm.volume = g.bgm.volume > 0 ? 0 : 1;
    g.bgm.changeVolume(g.bgm.volume);
    (void)g.keys.dataSaveSys(kMusicVolumeKey, g.bgm.volume > 0 ? "1" : "0");
    return g.bgm.volume > 0;
  });
  label(text::optionSoundEffects, 170);
  switchButton(170, g.sound.volume > 0, [&g] {
    // Only the field and the saved key change here; the music switch also has to call
    // changeVolume.
    g.sound.volume = g.sound.volume > 0 ? 0 : 1;
    (void)g.keys.dataSaveSys(kEffectVolumeKey, g.sound.volume > 0 ? "1" : "0");
    return g.sound.volume > 0;
  });
  drawText(kit, window, g.text(text::remindersHeading), {.size = 12, .outline = Outline::full}).at(160, 215);
  // When no flags are stored yet, the default ones are saved and also used for the switches drawn
  // below.
  const std::optional<std::string> stored = g.keys.dataLoadSys(kReminderKey);
  if (!stored || stored->empty()) (void)g.keys.dataSaveSys(kReminderKey, kRemindersOn);
  const std::vector<bool> switches = reminderSwitches(stored.value_or(std::string(kRemindersOn)));
  // The index ties an hour to its flag, both on screen and in the saved text. Reordering
  // kReminderHours would make flags already saved apply to other hours. The first switch stands at
  // 250 and each further one 36 lower.
  for (std::size_t i = 0; i < std::size(kReminderHours); ++i) {
    const int hour = kReminderHours[i];
    const double y = 250 + 36.0 * static_cast<double>(i);
    label(text::reminderAt, y, {std::to_string(hour)});
    switchButton(y, switches[i], [&g, i, hour] {
      // Read afresh at each tap, because another switch may have changed the flags since the
      // window was drawn. Saving from the list captured then would undo that change.
      std::vector<bool> now = reminderSwitches(g.keys.dataLoadSys(kReminderKey).value_or(std::string(kRemindersOn)));
      // Creates an empty entry if the hour has none. ids refers into the map, so it must not be
      // used once the entry is erased below.
      auto& ids = g.session.staminaReminders["stamina" + std::to_string(hour)];
      if (now[i]) {
        // Cancelling needs the ids that scheduling returned, which is why they are kept in the
        // session under the hour's name.
        for (std::int64_t id : ids) (void)g.platform.notifications.cancel(id);
        g.session.staminaReminders.erase("stamina" + std::to_string(hour));
      } else {
        const std::string words = g.text(text::staminaReminder, {std::to_string(hour)});
        const double clock = static_cast<double>(g.session.timeMaster);
        // One notification is scheduled for each offset in seconds that reminderSeconds gives,
        // counted from the game's clock. Only those that were really scheduled leave an id behind.
        for (std::int64_t seconds : reminderSeconds(hour, secondsIntoLocalDay(g.session.timeMaster))) {
          if (Result<NotificationId> id =
                  g.platform.notifications.schedule(clock, static_cast<double>(seconds), words, 1)) {
            ids.push_back(*id);
          }
        }
      }
      now[i] = !now[i];
      (void)g.keys.dataSaveSys(kReminderKey, reminderFlags(now));
      // Indexing a vector of bool gives a proxy into the vector, not a bool. Without the cast the
      // lambda would return that proxy, which refers to now after it is destroyed.
      return static_cast<bool>(now[i]);
    });
  }
}

// Shows the player's id and the transfer code held in the "ids" table. The code is loaded when the
// window opens and kept in pass_, where the show button reads it and issueTransferCode replaces
// it.
void PlayerMenu::inheritingView() {
  Game& g = game_;
  Toolkit& kit = g.kit;
  Node window = openView(280, 330);
  drawText(kit, window, g.text(text::transferTitle), {.size = 14, .outline = Outline::full}).at(160, 100);
  drawText(kit, window, g.text(text::playerMenuId, {std::to_string(playerAid(g))}),
           {.size = 12, .outline = Outline::full})
      .at(160, 128);
  // No value means not loaded yet, an empty text means that the player has no code. Clearing it
  // keeps a code from an earlier opening from being shown before the reply.
  pass_.reset();
  g.scenes.loading().playFunc();
  g.tables.loadRow(
      "ids", Json::object({{"id", playerAid(g)}}),
      [this, &g](TableService::RowReply reply) {
        // Stopped before the reply is looked at, so that the indicator goes away on failure as
        // well.
        g.scenes.loading().stopFunc();
        if (reply.failed || !reply.row) return g.requests.NetworkErrorMessage();
        pass_ = (*reply.row)["pass"].text("");
      },
      scene_.visit());
  Node show = labelledButton(kit, window, g.text(text::transferShow), 160, 165);
  push(kit, show,
       [this, &g] {
         // A tap before the row has come, or after a failed load, does nothing.
         if (!pass_) return;
         // The owner sees the code as it stands.
         const std::string code = pass_->empty() ? g.text(text::transferNone) : *pass_;
         makeMessage(g.kit, g.scenes.layers().front_message, {{.text = g.text(text::transferCurrent, {code})}},
                     {.lifetime = scene_.visit()});
       },
       {.lifetime = scene_.visit()});
  // The three notes stand at 205, 229 and 253, above the issue button at 290.
  double y = 205;
  for (TextId note : {text::transferNote1, text::transferNote2, text::transferNote3}) {
    drawText(kit, window, "[!]" + g.text(note), {.size = 10, .outline = Outline::none}).at(160, y);
    y += 24;
  }
  Node issue = labelledButton(kit, window, g.text(text::transferIssue), 160, 290);
  push(kit, issue, [this] { issueTransferCode(); }, {.lifetime = scene_.visit()});
}

// Works in three steps, each started by the answer to the one before: read the row bound to this
// device, write the new code into the player's row, then read the device's row again. The loading
// indicator runs across all three and is stopped once, either by fail or at the end.
void PlayerMenu::issueTransferCode() {
  Game& g = game_;
  const std::string code = transferCode(g.platform.secureRandom.next());
  const LifetimeId visit = scene_.visit();
  g.scenes.loading().playFunc();
  // The one way out for any step that fails. It is passed on by value, because the later callbacks
  // run after this method has returned.
  const auto fail = [&g] {
    g.scenes.loading().stopFunc();
    g.requests.NetworkErrorMessage();
  };
  g.tables.loadRow(
      "ids", Json::object({{"oudid", g.session.udid}}),
      [this, &g, code, fail, visit](TableService::RowReply bound) {
        // The code is written only if the row found by the device's udid belongs to the current
        // player. A row without an id reads as 0.
        if (bound.failed || !bound.row || (*bound.row)["id"].integer(0) != playerAid(g)) return fail();
        g.tables.saveRow(
            "ids", Json::object({{"id", playerAid(g)}}), Json::object({{"pass", code}}),
            [this, &g, code, fail, visit](bool saved) {
              if (!saved) return fail();
              // Reading back fills pass_ from the table, so the show button follows what is stored
              // there.
              g.tables.loadRow(
                  "ids", Json::object({{"oudid", g.session.udid}}),
                  [this, &g, code, fail, visit](TableService::RowReply again) {
                    if (again.failed || !again.row) return fail();
                    g.scenes.loading().stopFunc();
                    pass_ = (*again.row)["pass"].text("");
                    makeMessage(g.kit, g.scenes.layers().front_message, {{.text = g.text(text::transferCode, {code})}},
                                {.lifetime = visit});
                  },
                  visit);
            },
            visit, false);
      },
      visit);
}

// Asks before syncing, then hands over to syncNext, which reloads the tables one by one.
void PlayerMenu::syncView() {
  Game& g = game_;
  Toolkit& kit = g.kit;
  Node window = openView(260, 200);
  drawText(kit, window, g.text(text::menuSync), {.size = 14, .outline = Outline::full}).at(160, 175);
  drawText(kit, window, g.text(text::syncText), {.size = 11, .outline = Outline::full, .align = TextAlign::center})
      .at(160, 220);
  tapped_ = false;
  Node run = labelledButton(kit, window, g.text(text::run), 160, 285, 0.4);
  push(kit, run,
       [this] {
         // A second tap would start a second run through the tables while the first is under way.
         // syncNext clears the flag again when a reload fails.
         if (tapped_) return;
         tapped_ = true;
         syncNext(0);
       },
       {.lifetime = scene_.visit()});
}

// The tables are reloaded in turn. A reload that fails stops the sync there with the old rows kept, so the player is
// not told that all is well when it is not.
void PlayerMenu::syncNext(std::size_t step) {
  Game& g = game_;
  // step is an index into this list: 0 to 2 reload a table, and 3, the size of the list, means
  // that all are done. A table added here is picked up without other changes.
  constexpr OwnedTable kOrder[] = {OwnedTable::items, OwnedTable::heroes, OwnedTable::dragonSouls};
  if (step == std::size(kOrder)) {
    makeNoticeWindow(g.kit, g.text(text::syncDone));
    g.scenes.setView(routes::mode_home);
    return;
  }
  g.rebuilds.localDBreload(
      kOrder[step], playerAid(g),
      [this, &g, step](bool replaced) {
        if (!replaced) {
          makeNoticeWindow(g.kit, g.text(text::requestFailed));
          // Lets the run button be used again. The new run starts from the first table, not from
          // the one that failed.
          tapped_ = false;
          return;
        }
        // The next reload starts only when this one has reported success, so two are never under
        // way in one run.
        syncNext(step + 1);
      },
      scene_.visit());
}

// Draws the lines that layoutCredits has placed; apart from the fixed offsets and the columns, no
// position is worked out here.
void PlayerMenu::creditView() {
  Game& g = game_;
  Toolkit& kit = g.kit;
  setupBackKey(g.menu, scene_, BackButtonMode::set, routes::mode_home);
  Node window = openView(290, 300);
  makeTitleWindow(kit, window, 160, 105, 200);
  drawText(kit, window, g.text(text::menuCredits), {.size = 13, .outline = Outline::full}).at(160, 105);
  // Without appMasters an empty text is passed on, which is not JSON, so the layout has no lines
  // and the list stays empty.
  const std::string credits = g.session.appMasters ? (*g.session.appMasters)["credit"].text("") : std::string();
  const CreditLayout layout = layoutCredits(credits);
  Node content = makeScrollList(kit, window,
                                {.centreX = 160,
                                 .centreY = 250,
                                 .width = 270,
                                 .height = 240,
                                 .scrollHeight = layout.scroll,
                                 .bar = ScrollBarStyle{}})
                     .content;
  const double top = 120;
  for (const CreditLine& line : layout.lines) {
    // The layout counts y from its own top, so it is moved to the list's place: the first title,
    // at 55, is drawn at 155.
    const double y = top + line.y - 20;
    // Titles and texts carry exactly one cell, so front is valid for them. A row may have no cells
    // at all and must not reach it.
    if (line.kind != CreditLine::Kind::row) {
      drawText(kit, content, line.cells.front(),
               {.size = line.kind == CreditLine::Kind::title ? 13.0 : 11.0,
                .color = line.kind == CreditLine::Kind::title ? color::yellow : color::white})
          .at(160, y);
      continue;
    }
    for (std::size_t c = 0; c < line.cells.size(); ++c) {
      Node cell = flexibleLengthText(kit, content, line.cells[c], 24, {.size = 10});
      // A cell wider than 100 is squeezed sideways to fit its column, so a long first cell does
      // not run into the second column at 175.
      if (cell.width() > 100) cell.xScale(100 / cell.width());
      const double shown = std::min(cell.width(), 100.0);
      // Cells 0 and 1 share the row's line. Cell 2 stands 15 below and cell 3 stands 30 below, in
      // the room layoutCredits left by moving the next row down.
      const double below = c > 1 ? static_cast<double>(c - 1) * kCreditCellLine : 0;
      // Cells are placed by their centre, so half the shown width keeps the left edges at 40 and
      // 175. A first cell squeezed to 100 is centred at 90.
      cell.at(c == 0 ? 40 + shown / 2 : 175 + shown / 2, y + below);
    }
  }
}

}  // namespace hm
