// The requests of the arena's and the potion cave's fronts; their battles are the battle's own requests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"
#include "scenes/events/event_rules.h"

namespace hm {

struct ArenaCheck : Request<"arena.php", readArenaFront> {
  int aid = 0;
  std::string payload() const;
};

struct ArenaLog : Request<"arena.php", readBattleLog> {
  int aid = 0;
  std::string payload() const;
};

struct CaveCheck : Request<"cave.php", readCaveFront> {
  int aid = 0;
  std::string payload() const;
};

struct CaveWork : Request<"cave.php", readCaveWork> {
  int aid = 0;
  int hours = 0;
  std::string payload() const { return hm::payload({{"t", "work"}, {"mid", aid}, {"hours", hours}}); }
};

struct CaveCollect : Request<"cave.php", readCaveHarvest> {
  int aid = 0;
  std::string payload() const;
};

// The raid's target; `next` gives way to another once the shown one has been fought.
struct CaveRaid : Request<"cave.php", readRaidTarget> {
  int aid = 0;
  bool next = false;
  std::string payload() const;
};

struct CaveLog : ArenaLog {
  static constexpr std::string_view script = "cave.php";
};

}  // namespace hm
