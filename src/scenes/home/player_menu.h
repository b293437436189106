// The player's corner of the home screen: the header at the top right (avatar, VIP level, level and name), the
// profile window it opens with the buttons of the small windows, and those windows: the avatar picker, the rename
// and gift-code inputs, the options, the account transfer, the sync and the credits.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ui/popup.h"
#include "platform/display.h"
#include "platform/text_field.h"
#include "scenes/home/home_layers.h"
#include "scenes/home/player_menu_rules.h"

namespace hm {

struct Game;
class Scene;

class PlayerMenu {
 public:
  // The windows of later screens that the menu's buttons open; a button whose window is not there does nothing.
  struct Hooks {
    std::function<void()> support;
    std::function<void()> invite;
    std::function<void()> inviteCode;
    std::function<void(const std::string& url)> webPage;
  };

  PlayerMenu(Scene& scene, HomeLayers& layers);
  ~PlayerMenu();

  Hooks hooks;

  void drawHeader();
  // Asks for the player's record and opens the profile window.
  void makePlayerDataView();
  void close();

  void avatarView();
  void inputView(bool rename);
  void optionView();
  void inheritingView();
  void syncView();
  void creditView();

  // For tests and the driver.
  Node window() const { return layers_.windowGroup; }

 private:
  void drawMenu(const PlayerData& record);
  void restoreTitleKey();
  Node openView(double width, double height, double y = 240);
  void closeView();
  void dropField();
  void issueTransferCode();
  void syncNext(std::size_t step);

  Scene& scene_;
  Game& game_;
  HomeLayers& layers_;
  TextFieldId field_;
  bool tapped_ = false;
  std::optional<std::string> pass_;
  Popup menu_;
  Popup view_;  // the transfer code as the server last told it
};

}  // namespace hm
