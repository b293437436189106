// What the pieces of one visit to the stage screen share: the game, the visit, the display layers, the stage asked
// for and the last record of it, the raid state, and how to ask for the record again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "battle/prepare/stage_info.h"
#include "core/game.h"
#include "platform/platform.h"
#include "rules/grant_records.h"

namespace hm {

class Scene;

// What other families show for this screen; src/app/ fills them.
struct PrepareHooks {
  // The level-up panel, shown after a raid's results are closed; `closed` runs once it is gone. Without it the
  // new values are kept and the top bar redrawn.
  std::function<void(Scene& scene, const LevelUp& levelUp, std::function<void()> closed)> levelUp;
};

struct PrepareLayers {
  Node root;        // everything of the screen
  Node bgGroup;     // the backdrop
  Node infoGroup;   // the stage record, rebuilt with each record
  Node countGroup;  // the raid count chooser
  Node raidGroup;   // the raid results
  Node hukiGroup;   // the balloons over the thumbnails
  Node popupGroup;  // the elite retry's popup
};

struct PrepareContext {
  Game& game;
  Scene& scene;
  PrepareHooks hooks;
  PrepareLayers layers;
  StageKind stage_type = StageKind::campaign;
  std::string stage_no;
  bool mini = false;
  int rules = 0;
  std::optional<StageInfo> stage;
  int raidTickets = 0;
  // From a raid's request until its results are closed.
  bool raidBusy = false;
  // Asks for the stage record again and rebuilds the screen with it.
  std::function<void()> refresh;

  LifetimeId visit() const;
  bool visiting() const { return game.platform.lifetimes.alive(visit()); }
  void notice(const std::string& text, double width = 220) const;
  // The VIP window with its way to the merit pages.
  void offerVip(const std::string& text, int level);
  // The shops that sell gems and stamina.
  void openGemShop();
  void openStaminaShop();
  // Short of stamina: says so above the refill it offers at once, clear of the offer's own words.
  void offerStamina();
};

}  // namespace hm
