// The trials and the time-rift gates, read from their scripts' lists, and what the screen decides about them: the
// opening days a row names, the rewards it shows, which refusal a difficulty meets and the rule handed on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/route.h"
#include "text/ids.h"

namespace hm {

// The two screens of one design, by their differences.
struct GateKind {
  Route route;
  std::string_view script;     // trial.php, timeRift.php
  std::string_view stageKind;  // handed to the stage screen
  std::string_view key;        // the screen's key and its music
  std::string_view help;       // the help topic
  TextId title;
  int dailyTries;  // the tries line's allowance
  bool rift;       // the rift hands on gate numbers and shows dragon-soul rewards
};
const GateKind& trialGates();
const GateKind& riftGates();

struct GateDifficulty {
  int no = 0;          // the stage
  int difficulty = 0;  // its icon and plate
  int lv = 0;          // the team level it opens at
};

struct RiftGate {
  int no = 0;
  std::string name;
  std::string thum;
  std::string open;                // "open", or the weekday digits it opens on
  std::vector<std::string> items;  // by position
  int rules = 0;
  int chanceNum = 0;
  std::int64_t waittime = 0;
  std::vector<GateDifficulty> data;

  bool openToday() const { return open == "open"; }
};

// Nothing for a reply that is no list.
std::optional<std::vector<RiftGate>> readGates(std::string_view reply);

// The weekday texts a row names, Monday first and Sunday last, each once; empty for an open gate.
std::vector<TextId> openDayTexts(std::string_view open);

// A reward of a row: an item, or a dragon soul of a kind (1 to 6) at a rank, shown as the souls 30000 to 30005.
struct GateReward {
  int item = 0;
  int rank = 1;
  bool soul = false;
};
// The rewards shown: items in order; in the rift a dragon-soul entry ends the row (a kind outside 1 to 6 shows
// nothing).
std::vector<GateReward> gateRewards(const std::vector<std::string>& items, bool rift);

// The first refusal a tap on a difficulty meets: the level, then the tries, then the wait; none when it may go on.
struct GateRefusal {
  TextId notice;
  std::optional<int> level;  // the level named by the notice
};
std::optional<GateRefusal> gateRefusal(const GateDifficulty& difficulty, int chanceNum, std::int64_t waitLeft,
                                       int teamLevel);

// The rule the stage screen hands on to the party: the gate's rule in the trials; in the rift the gate's number,
// except gate 3, which sends 4 (its party without the hero filter).
int ruleHandedOn(const GateKind& kind, const RiftGate& gate);

// The rule's line over the difficulties, none for an unknown rule.
std::optional<TextId> ruleText(int rules);

}  // namespace hm
