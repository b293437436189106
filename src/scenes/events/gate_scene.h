// `mode_trial` and `mode_exgate`: the weekday trials and the time-rift gates, one screen of two kinds. It lists the
// gates the server names with their opening days, rewards and waits; an open gate opens its window of difficulties,
// which tests the team level, the tries left and the wait before it hands the stage to the stage screen.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "core/net/payload.h"
#include "core/net/request.h"
#include "core/scene.h"
#include "core/ui/countdown.h"
#include "core/ui/popup.h"
#include "platform/display.h"
#include "scenes/events/gate_rules.h"

namespace hm {

class RuleHelp;

// t@check of trial.php or timeRift.php; the gates' names and lines come in the player's language.
struct GateListAsk : Request<"trial.php", readGates> {
  int aid = 0;
  Language language = Language::ja;
  std::string payload() const {
    return hm::payload({{"t", "check"}, {"mid", aid}, {"lang", std::string(languageCode(language))}});
  }
};
struct RiftListAsk : GateListAsk {
  static constexpr std::string_view script = "timeRift.php";
};

class GateScene : public Scene {
 public:
  GateScene(Game& game, const GateKind& kind);
  ~GateScene() override;

  void init(const Post& post) override;
  void final() override;

  // For tests and the driver.
  const std::vector<RiftGate>& gates() const { return gates_; }
  Node list() const { return listGroup_; }
  const Popup& window() const { return window_; }
  void showGates(std::vector<RiftGate> gates);
  void setDifficultyView(const RiftGate& gate);
  void pickDifficulty(const RiftGate& gate, const GateDifficulty& difficulty);

 private:
  void drawRow(const RiftGate& gate, double y);
  // Seconds left of the gate's wait, by the server's clock; 0 once it has run out or when none runs.
  std::int64_t waitLeft(int gate);

  const GateKind& kind_;
  Node gameGroup_, bgGroup_, listGroup_, difficultyGroup_;
  std::vector<RiftGate> gates_;
  // The moment each gate's wait ends, kept from the load while tries are left.
  std::map<int, std::int64_t> waitEnds_;
  Popup window_;
  Ticker countDownTimer_;
  std::unique_ptr<RuleHelp> help_;
};

}  // namespace hm
