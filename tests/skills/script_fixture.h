// A fight with the shipped characters and their scripts, for testing one script at a time: the caster and its
// opponents stand where a test puts them, a script runs with the step it is given, and `settle` plays the battle
// steps that resolve what it queued.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/install.h"
#include "battle/sim/battle.h"
#include "battle/sim/battle_parts.h"
#include "battle/sim/script_host.h"
#include "motion/model/chara_library.h"
#include "skills/script_art.h"

namespace hm::testing {

inline std::string shippedData() { return install::sourceFolder() + "/data"; }

// A plain fighter's record: 1000 HP, no defence, no evasion, every power 100 and every skill level 1, so chances
// are drawn (a victim's level 10 is above the skill's).
inline Json fighter(int no, std::initializer_list<Json::Member> extra = {}) {
  Json r = Json::object({{"no", no},
                         {"lv", 10},
                         {"STR", 0},
                         {"AGI", 0},
                         {"INT", 0},
                         {"maxhp", 1000},
                         {"hpRecover", 0},
                         {"ac", 99},
                         {"def", 0},
                         {"mr", 0},
                         {"atk", 100},
                         {"matk", 100},
                         {"hit", 1000},
                         {"eva", 0},
                         {"range", 100},
                         {"atkInterval", 100000},
                         {"skill1power", "[100,100,100,100]"},
                         {"skill2power", "[100,100,100,100]"},
                         {"skill3power", "[100,100,100,100]"},
                         {"skill1lvColor", 1},
                         {"skill2lvColor", 1},
                         {"skill3lvColor", 1},
                         {"skill1type", "m"},
                         {"skill2type", "m"},
                         {"skill3type", "m"},
                         {"attackType", "p"}});
  for (const auto& member : extra) r.set(member.key, member.value);
  return r;
}

class ScriptFight {
 public:
  // The own side, then the enemies of one wave.
  ScriptFight(std::vector<Json> players, std::vector<Json> enemies, std::uint64_t seed = 7) : library_(shippedData()) {
    Json setup = Json::object({{"seed", static_cast<double>(seed)}, {"timeLimit", 600}});
    Json own = Json::array(), wave = Json::array();
    for (Json& p : players) own.push(std::move(p));
    for (Json& e : enemies) wave.push(std::move(e));
    setup.set("players", std::move(own));
    setup.set("waves", Json::array({std::move(wave)}));
    Result<BattleSetup> read = readSetup(setup);
    EXPECT_TRUE(read) << (read ? "" : read.error());
    read->scripts = skills::scriptLookup();
    // The battle keeps the lookup for as long as it lives, so the fixture holds it.
    lookup_ = [this](HeroId id) -> const CharaTables* {
      Result<const CharaTables*> loaded = library_.load(id);
      return loaded ? *loaded : nullptr;
    };
    auto started = Battle::start(std::move(*read), lookup_);
    EXPECT_TRUE(started) << (started ? "" : started.error());
    battle = std::move(*started);
    while (battle->phase != Phase::running) battle->step();
  }

  BattleUnit& unit(int id) { return battle->unit(id); }
  // The n-th unit (from 0) of the player side or of the enemies, as built.
  BattleUnit& player(int n) { return nth(Side::player, n); }
  BattleUnit& enemy(int n) { return nth(Side::enemy, n); }
  void place(BattleUnit& u, double x, double y = 250) {
    u.x = x;
    u.y = y;
  }

  // Runs one of the unit's scripts with a judge value, as a motion frame would, against its target.
  void run(BattleUnit& caster, SkillKind kind, int step) {
    const SkillScript script = caster.scripts[static_cast<std::size_t>(kind)];
    ASSERT_NE(script, nullptr);
    script(host(), caster, caster.attackTarget, step);
  }
  // Battle steps with every unit's own decisions held (their action flags set), so only the script acts.
  void settle(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      for (const auto& u : battle->units) u->actionMotion = true;
      const BattleEvents& events = battle->step();
      seen.insert(seen.end(), events.begin(), events.end());
    }
  }
  ScriptHost& host() { return fight::scriptHost(*battle); }
  // The sounds played since the fight began, in order.
  std::vector<std::string> sounds() const {
    std::vector<std::string> names;
    for (const BattleEvent& e : seen) {
      if (e.kind == BattleEvent::Kind::sound) names.push_back(e.name);
    }
    return names;
  }
  double lost(BattleUnit& u) const { return u.maxhp - u.hp; }

  std::unique_ptr<Battle> battle;
  std::vector<BattleEvent> seen;

 private:
  BattleUnit& nth(Side side, int n) {
    int count = 0;
    for (const auto& u : battle->units) {
      if (u->side == side && count++ == n) return *u;
    }
    ADD_FAILURE() << "no unit " << n;
    return *battle->units.front();
  }

  CharaLibrary library_;
  TableLookup lookup_;
};

}  // namespace hm::testing
