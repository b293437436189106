// `mode_arena`: the player's place, wins and power with his defence, three opponents ranked around him, each with a
// fight button to the party screen, and the buttons to the defence party, the rankings and the battle log, whose
// rows replay their fights. The arena's battles and the party screen come back here with an empty post.
#pragma once

#include <memory>
#include <optional>

#include "core/scene.h"
#include "platform/display.h"
#include "scenes/events/event_rules.h"

namespace hm {

class RuleHelp;

class ArenaScene : public Scene {
 public:
  explicit ArenaScene(Game& game);
  ~ArenaScene() override;

  void init(const Post& post) override;
  void final() override;

  // For tests and the driver.
  const std::optional<ArenaFront>& front() const { return front_; }

 private:
  void drawFront(const ArenaFront& front);
  void drawOpponent(const ArenaOpponent& opponent, double y);
  void openLog();

  Node root_, body_, popup_;
  std::optional<ArenaFront> front_;
  std::unique_ptr<RuleHelp> help_;
};

}  // namespace hm
