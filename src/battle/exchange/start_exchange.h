// The start of every battle the server decides: the opening cover and the music, the start request behind the
// loading cover, the answers to a refusal or a failure, the reply applied to the battle's settings and the fight's
// start, then every fighter's numbers asked for, and the fight handed over once the last of them is in.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/ids.h"
#include "battle/exchange/battle_start.h"
#include "battle/exchange/unit_loading.h"
#include "battle/sim/battle_setup.h"

namespace hm {

struct BattleContext;

class StartExchange {
 public:
  // `begin` gets the fight's start once every fighter is known.
  StartExchange(BattleContext& context, std::function<void(BattleSetup)> begin);

  // The opening cover and the music as a battle enters, before anything is asked.
  void prepare();
  // Sends the kind's start.
  void start();
  // As the battle ends: the back key and the touch sparkles come back.
  void restore();

 private:
  void onStart(const std::string& reply);
  void loadUnits();
  void send(UnitAsk ask);
  void onUnit(const UnitAsk& ask, const std::string& reply);
  void handOver();

  // Nothing came, or nothing the battle can start from: the network alert, then the title; a guild-war line
  // that cannot be fought says so and leaves by the battle's way out.
  void failedStart();
  // The party or the replay's record is not there: the network-error text, then home.
  void nothingToField();
  void messageThen(TextId text, std::function<void()> then);

  BattleContext& c_;
  std::function<void(BattleSetup)> begin_;
  std::optional<BattleStart> start_;
  BattleSetup setup_;
  std::optional<LoadPlan> plan_;
  int pending_ = 0;
  bool failed_ = false;
  std::vector<std::optional<UnitEntry>> own_;
  std::optional<UnitEntry> guest_;
  std::vector<std::vector<std::optional<UnitEntry>>> waves_;
};

}  // namespace hm
