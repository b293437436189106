// `mode_cave`: the potion cave. Its work panel starts a period of the hours offered, counts it down and collects its
// products, writing the key file `caveEnd` that the home screen's badge reads; its defence panel leads to the
// party screen; the raid view shows another player's cave with its heroes animated as the raid stands, and its
// fight button leads to the party screen; the log replays the raids. Entered with the view "atk" (after a raid)
// it opens the raid view at once.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/scene.h"
#include "core/ui/countdown.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "scenes/events/event_rules.h"

namespace hm {

class RigActor;
class RuleHelp;

class CaveScene : public Scene {
 public:
  explicit CaveScene(Game& game);
  ~CaveScene() override;

  void init(const Post& post) override;
  void final() override;

  // For tests and the driver.
  const std::optional<CaveFront>& front() const { return front_; }

 private:
  void askFront();
  void drawFront();
  void drawWork();
  void startWork(int hours);
  void collect();
  void showHarvest(const CaveHarvest& harvest);
  void openRaid(bool next);
  void drawRaid(const RaidTarget& target);
  void closeRaid();
  void openLog();

  Node root_, body_, work_, raid_, popup_;
  // The work's countdown, stopped whenever the work panel is drawn afresh.
  Ticker workTicker_;
  std::optional<CaveFront> front_;
  bool raidAtOnce_ = false;
  // The raid view's heroes and the 17 ms ticks that pose them, which end with the view.
  std::unique_ptr<Lifetime> raidLife_;
  std::vector<std::unique_ptr<RigActor>> actors_;
  std::unique_ptr<RuleHelp> help_;
};

}  // namespace hm
