// Moving an account here from another device with its id and transfer code. The new device id is kept aside until
// the server has moved the account to it: a save that never answered leaves the old id and the tables as they were,
// and the id kept aside is settled by asking the server under it, then or at the next title.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/lifetime.h"
#include "platform/text_field.h"

namespace hm {

struct Game;

// What the server says of a device id kept aside.
enum class Moved {
  adopted,    // the account is bound to it: it is now this device's id
  discarded,  // nothing is bound to it: it is forgotten
  unknown,    // no answer: it is kept for the next title
};

// The id kept aside on the chosen server, if any.
std::optional<std::string> pendingMove(Game& game);
// Makes the id this device's own: the key file, the tables the account brings anew, the master stamps.
void adoptMove(Game& game, const std::string& deviceId);
// Asks for the account bound to the kept id, in a request that carries that id, and adopts or forgets it.
void settlePendingMove(Game& game, LifetimeId lifetime, std::function<void(Moved)> done);

// The transfer's answer, as the player is told of it.
enum class TransferEnd { moved, failed };
void transferAccount(Game& game, const std::string& aid, const std::string& code, LifetimeId lifetime,
                     std::function<void(TransferEnd)> done);

// The form: the account id and the code, a confirm button that acts while both hold text, and a close button.
class TransferForm {
 public:
  // Builds over `front`; `onConfirm` gets the two texts.
  TransferForm(Game& game, Node front, LifetimeId lifetime,
               std::function<void(const std::string& aid, const std::string& code)> onConfirm);
  ~TransferForm();
  TransferForm(const TransferForm&) = delete;
  TransferForm& operator=(const TransferForm&) = delete;

  // Moves it out of sight while the server answers; the fields go with it.
  void hide();
  bool open() const { return root_.live(); }

 private:
  void refresh();
  void close();

  Game& game_;
  Node root_;
  Node confirmLabel_;
  TextFieldId idField_;
  TextFieldId codeField_;
  std::string aid_;
  std::string code_;
};

}  // namespace hm
