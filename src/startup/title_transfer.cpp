/*
 * Moves an account in two requests and collects the two texts they need. transferAccount tries the
 * id and code with a read; moveAccount then stores a new device id in a key file and asks the
 * server to bind the account's row to it. The answer leads to adoptMove, to forgetPending or, when
 * it was lost, to settlePendingMove. That key file is the state these functions share, which is
 * why a later run can pick it up through pendingMove. The form calls none of them: it hands its
 * texts to onConfirm.
 */
#include "startup/title_transfer.h"

#include "core/game.h"
#include "core/game_settings.h"
#include "core/net/table_service.h"
#include "core/session.h"
#include "core/store/key_files.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "platform/platform.h"
#include "platform/uuid.h"
#include "startup/title_account.h"
#include "startup/title_tables.h"
#include "text/ids.h"

namespace hm {
namespace {

int serverOf(const Game& game) { return game.session.serverNo.value_or(0); }

// Removes the file instead of emptying it, since pendingMove takes a present file as the first
// sign of a kept id.
void forgetPending(Game& game) {
  if (std::optional<std::string> name = game.keys.fileName(pendingDeviceKey(serverOf(game)), KeyScope::global)) {
    (void)game.platform.files.remove(Folder::documents, *name);
  }
}

constexpr Color kFieldInk{80, 0, 0, 255};
constexpr Color kGreyed{150, 150, 150, 255};

}  // namespace

std::optional<std::string> pendingMove(Game& game) {
  if (!game.session.serverNo) return std::nullopt;
  const std::string key = pendingDeviceKey(serverOf(game));
  const std::optional<std::string> name = game.keys.fileName(key, KeyScope::global);
  // Reading a key file makes it when missing, so look before reading.
  if (!name || !game.platform.files.doesFileExist(Folder::documents, *name)) return std::nullopt;
  std::optional<std::string> id = game.keys.dataLoadSys(key);
  // An empty text counts as no kept id, so settlePendingMove never sends an empty oudid.
  if (!id || id->empty()) return std::nullopt;
  return id;
}

void adoptMove(Game& game, const std::string& deviceId) {
  (void)game.keys.dataSaveSys(deviceKey(serverOf(game)), deviceId);
  // The device key is written first: with the kept file removed before it, a stop in between would
  // leave the new id nowhere on the device.
  forgetPending(game);
  resetStamps(game.keys, StampReset::transfer);
  dropMovedTables(game.dbFiles);
}

void settlePendingMove(Game& game, LifetimeId lifetime, std::function<void(Moved)> done) {
  const std::optional<std::string> pending = pendingMove(game);
  if (!pending) {
    // Nothing pending is reported as discarded, and done runs before this function returns; with a
    // request it runs from the reply.
    done(Moved::discarded);
    return;
  }
  // The server shows a device's own row only to a request that carries that device's id; the resends read the
  // session's id too, so it stays the kept one until the answer.
  const std::string own = game.session.udid;
  game.session.udid = *pending;
  game.tables.loadRow(
      "ids", Json::object({{"oudid", *pending}}),
      [&game, own, pending = *pending, done = std::move(done)](TableService::RowReply reply) {
        // Put back before the outcome is looked at, so the unknown and discarded cases go on under
        // the old id; the adopted case changes it again below.
        game.session.udid = own;
        if (reply.failed) return done(Moved::unknown);
        if (reply.row && accountIdOf(*reply.row)) {
          adoptMove(game, pending);
          game.session.udid = pending;
          return done(Moved::adopted);
        }
        forgetPending(game);
        done(Moved::discarded);
      },
      lifetime);
}

namespace {

void moveAccount(Game& game, const std::string& aid, const std::string& code, LifetimeId lifetime,
                 std::function<void(TransferEnd)> done) {
  const std::string moved =
      makeDeviceId(newUuid(game.platform.secureRandom), static_cast<std::int64_t>(game.session.timeMaster));
  // Saved before the request goes out. If this fails nothing is sent, because a lost answer would
  // leave no id to ask under.
  if (!game.keys.dataSaveSys(pendingDeviceKey(serverOf(game)), moved)) return done(TransferEnd::failed);
  // The row is picked by id and code, as in the read before; the same save binds the new device id
  // and empties pass.
  game.tables.saveDB(
      "ids", Json::object({{"id", aid}, {"pass", code}}), Json::object({{"oudid", moved}, {"pass", ""}}),
      [&game, moved, lifetime, done = std::move(done)](const ReplyEvent& event) {
        if (event.arrived() && event.response == "UPDATE") {
          adoptMove(game, moved);
          return done(TransferEnd::moved);
        }
        if (event.arrived()) {
          // The server answered and moved nothing: the kept id names no account.
          forgetPending(game);
          return done(TransferEnd::failed);
        }
        // The answer was lost: the account may have moved all the same, so ask under the new id.
        settlePendingMove(game, lifetime, [done](Moved settled) {
          // Unknown is told as failed too, though its key file stays and the account may yet be
          // adopted later.
          done(settled == Moved::adopted ? TransferEnd::moved : TransferEnd::failed);
        });
      },
      lifetime, false);
}

}  // namespace

void transferAccount(Game& game, const std::string& aid, const std::string& code, LifetimeId lifetime,
                     std::function<void(TransferEnd)> done) {
  // The code is tried first; only an account that it opens is moved, so a wrong one writes nothing on the device.
  game.tables.loadRow(
      "ids", Json::object({{"id", aid}, {"pass", code}}),
      [&game, aid, code, lifetime, done = std::move(done)](TableService::RowReply reply) mutable {
        if (reply.failed || !reply.row || !accountIdOf(*reply.row)) return done(TransferEnd::failed);
        moveAccount(game, aid, code, lifetime, std::move(done));
      },
      lifetime);
}

TransferForm::TransferForm(Game& game, Node front, LifetimeId lifetime,
                           std::function<void(const std::string& aid, const std::string& code)> onConfirm)
    : game_(game) {
  Toolkit& kit = game.kit;
  root_ = kit.display.group();
  front.insert(root_);
  blocker(kit, root_, 0, 0, 320, 480, {0, 0, 0, 200});
  makeGeneralWindow(kit, root_, 160, 240, 275, 350, {.color = {0, 0, 0, 200}, .style = "1"});
  drawText(kit, root_, game.text(text::transferIdLabel), {.size = 14}).at(160, 110);
  drawText(kit, root_, game.text(text::transferCodeLabel), {.size = 14}).at(160, 210);
  drawText(kit, root_, game.text(text::transferHint), {.size = 12, .boxWidth = 250, .align = TextAlign::center})
      .at(160, 310);

  // The callback writes straight into aid_ or code_ through the reference, so the fields must go
  // before the form does; the destructor sees to that through close().
  auto field = [&](double centreY, std::string& value) {
    return game.platform.textFields.add({.x = 160,
                                         .y = centreY,
                                         .width = 220,
                                         .height = 32,
                                         .fontSize = 16,
                                         .textColor = kFieldInk,
                                         .onEvent = [this, &value](TextFieldPhase phase, const std::string& text) {
                                           value = text;
                                           if (phase == TextFieldPhase::submitted) game_.platform.textFields.blur();
                                           refresh();
                                         }});
  };
  idField_ = field(146, aid_);
  codeField_ = field(246, code_);

  Node confirm = kit.display.group();
  root_.insert(confirm);
  confirm.at(160, 380);
  confirm.insert(setImage(kit, "image/ui/general/button_276x78.png").scale(0.5));
  confirmLabel_ = drawText(kit, confirm, game.text(text::transferConfirm), {.size = 12.5});
  if (confirmLabel_.width() > 75) confirmLabel_.xScale(75 / confirmLabel_.width());
  push(kit, confirm,
       [this, onConfirm = std::move(onConfirm)] {
         const bool simulator = game_.platform.device.isSimulator();
         // The label's grey does not stop a push, so the texts are checked again here; the
         // simulator passes without them and takes its pair from the settings.
         if (!simulator && (aid_.empty() || code_.empty())) return;
         game_.platform.textFields.blur();
         if (simulator) {
           const Json& settings = game_.settings.values;
           return onConfirm(settings["testInID"].text(""), settings["testInPASS"].text(""));
         }
         onConfirm(aid_, code_);
       },
       {.lifetime = lifetime});

  Node close = setImage(kit, "image/ui/batsu.png").at(295, 60).scale(0.5);
  root_.insert(close);
  // Written as this->close() because the local node named close hides the method.
  push(kit, close, [this] { this->close(); }, {.lifetime = lifetime});
  refresh();
}

TransferForm::~TransferForm() { close(); }

void TransferForm::refresh() {
  // The fields are added before the label is drawn, so an event of theirs may come while there is
  // nothing to colour.
  if (!confirmLabel_.live()) return;
  const bool ready = !aid_.empty() && !code_.empty();
  // The top copy is the text itself: white while the button acts, grey while it does not.
  std::vector<Node> copies = confirmLabel_.children();
  if (!copies.empty()) copies.back().color(ready ? color::white : kGreyed);
}

// Shifts the group below the 480-high canvas but keeps it live, so open() stays true. The text
// fields belong to the platform and do not move with the group, hence their removal.
void TransferForm::hide() {
  root_.y(1000);
  game_.platform.textFields.remove(idField_);
  game_.platform.textFields.remove(codeField_);
}

// May run twice, by the close button and then by the destructor; del's result replaces root_,
// which open() reads.
void TransferForm::close() {
  game_.platform.textFields.remove(idField_);
  game_.platform.textFields.remove(codeField_);
  root_ = del(root_);
}

}  // namespace hm
