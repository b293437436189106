// The title: turns the chosen server into a signed-in player (device id, account, settings row, player data, local
// tables), shows the title, and on the player's tap passes the version and closed gates, brings the files up to date
// and leads on: a returning player home, a new one through the opening story to the demo battle.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/scene.h"
#include "startup/story_hooks.h"
#include "startup/title_transfer.h"
#include "startup/title_view.h"
#include "story/story_marks.h"

namespace hm {

// The title's phases, in the order a pass goes through them.
enum class TitlePhase {
  waiting,    // for the player data and the three rebuilt tables
  animating,  // the frame that starts the animation
  ready,      // for a tap
  gate,       // the frame that starts the gate
  skipping,   // the frame that puts the animation in its place
  busy,       // gate, downloads or the road onward under way
};

class TitleScene : public Scene {
 public:
  TitleScene(Game& game, StoryHooks stories);
  ~TitleScene() override;

  void init(const Post& post) override;
  void play() override;
  void final() override;

  TitlePhase phase() const { return phase_; }
  bool newPlayer() const { return beginningFlag; }

 private:
  // The account.
  void findDevice();
  void lookUpAccount();
  void loadSettings();
  void initFunc();
  void openTables();
  void scheduleReminders();
  void storeFailed();

  // The title and its gate.
  void tapped();
  void startGate();
  void download();
  void onward();
  void resetCache();
  void askTransfer();
  void transfer(const std::string& aid, const std::string& code);
  std::vector<TitleButton> buttons();

  // The developer's panel in the simulator.
  void buildDebugPanel();
  void checkBackdrops(int id);
  void showBackdrop(int id, std::vector<std::string> names, std::size_t at);

  StoryHooks stories_;
  TitlePhase phase_ = TitlePhase::waiting;
  bool beginningFlag = false;
  int campState_ = 0;
  bool load_init = false;
  bool load_item = false;
  bool load_hero = false;
  bool load_ds = false;
  Node root_;
  Node background_;
  Node buttons_;
  Node debug_;
  Node front_;
  std::optional<TitleView> view_;
  std::unique_ptr<TransferForm> form_;
};

}  // namespace hm
