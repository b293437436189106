// The requests of the arena's and the potion cave's fronts; their battles are the battle's own requests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/events/event_rules.h"

namespace hm {

struct ArenaCheck {
  using Reply = ArenaFront;
  static constexpr std::string_view script = "arena.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readArenaFront(reply); }
};

struct ArenaLog {
  using Reply = std::vector<LogEntry>;
  static constexpr std::string_view script = "arena.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readBattleLog(reply); }
};

struct CaveCheck {
  using Reply = CaveFront;
  static constexpr std::string_view script = "cave.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readCaveFront(reply); }
};

struct CaveWork {
  using Reply = std::int64_t;
  static constexpr std::string_view script = "cave.php";
  int aid = 0;
  int hours = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readCaveWork(reply); }
};

struct CaveCollect {
  using Reply = CaveHarvest;
  static constexpr std::string_view script = "cave.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readCaveHarvest(reply); }
};

// The raid's target; `next` gives way to another once the shown one has been fought.
struct CaveRaid {
  using Reply = RaidTarget;
  static constexpr std::string_view script = "cave.php";
  int aid = 0;
  bool next = false;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readRaidTarget(reply); }
};

struct CaveLog : ArenaLog {
  static constexpr std::string_view script = "cave.php";
};

}  // namespace hm
