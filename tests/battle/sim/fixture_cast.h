// A small cast of made-up characters with the motions a fight needs, so the fight can be tested without the game's
// character files: an attack that strikes at frame 5, a four-key active skill, and short damage and die motions; and
// plain units to fight with.
#pragma once

#include <map>
#include <memory>

#include "base/json.h"
#include "battle/sim/battle.h"
#include "battle/sim/battle_setup.h"

namespace hm::testing {

inline Motion motion(std::string name, bool loop, int length, std::vector<JudgeFrame> actions = {}) {
  Motion m{.name = std::move(name), .loop = loop};
  m.keys.push_back(Key{.frame = 1});
  m.keys.push_back(Key{.frame = length});
  m.actions = std::move(actions);
  return m;
}

inline std::unique_ptr<CharaTables> fixtureTables(HeroId id) {
  auto tables = std::make_unique<CharaTables>();
  tables->id = id;
  tables->MotionData = {motion("a.skill", false, 20, {{.frame = 8, .values = {1}}}),
                        motion("attack", false, 10, {{.frame = 5, .values = {1}}}),
                        motion("damage", false, 6),
                        motion("die", false, 10),
                        motion("idle", true, 12),
                        motion("open", false, 6),
                        motion("skill1", false, 10),
                        motion("skill2", false, 10),
                        motion("victory", false, 8),
                        motion("walk", true, 8)};
  tables->voices.occasions = {{"attack", {"a1", "a2", "a3"}}, {"die", {"d1"}}};
  return tables;
}

// `record` with each of `fields` added, or put in place of the field of its name.
inline Json with(Json record, std::initializer_list<Json::Member> fields) {
  for (const auto& field : fields) record.set(field.key, field.value);
  return record;
}

// A unit's battle record with no stats but 1000 hit points, an attack of 10 and a reach of 60; `fields` add to it or
// replace what it has.
inline Json unitRecord(int no, std::initializer_list<Json::Member> fields = {}) {
  return with(Json::object({{"no", no},
                            {"STR", 0},
                            {"AGI", 0},
                            {"INT", 0},
                            {"maxhp", 1000},
                            {"hpRecover", 0},
                            {"ac", 0},
                            {"def", 0},
                            {"atk", 10},
                            {"range", 60}}),
              fields);
}

struct FixtureCast {
  std::map<HeroId, std::unique_ptr<CharaTables>> tables;
  TableLookup lookup = [this](HeroId id) -> const CharaTables* {
    auto& slot = tables[id];
    if (!slot) slot = fixtureTables(id);
    return slot.get();
  };
  std::vector<HeroId> cast = {HeroId(10001), HeroId(10002), HeroId(20001), HeroId(20002)};
};

// Hero 10001 against enemy 20001, both plain units, stepped until the fight runs.
inline std::unique_ptr<Battle> runningDuel(const FixtureCast& cast, int rule = 0) {
  Json json = Json::object({{"seed", 1}, {"rule", rule}});
  json.set("players", Json::array({unitRecord(10001)}));
  json.set("waves", Json::array({Json::array({unitRecord(20001)})}));
  auto battle = std::move(*Battle::start(*readSetup(json), cast.lookup));
  while (battle->phase != Phase::running) battle->step();
  return battle;
}

}  // namespace hm::testing
