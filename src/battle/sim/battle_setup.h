// Everything a fight starts from: the unit entries of the own side and of each wave, the seed, the kind's flags,
// the rule and the clock. Read from JSON for the command line and the replay record.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "battle/sim/battle_draw.h"
#include "battle/sim/dragon_souls.h"
#include "battle/sim/skill_script.h"
#include "battle/sim/unit_entry.h"
#include "motion/model/chara_tables.h"

namespace hm {

// The tables of a character number, or nullptr when it cannot be loaded.
using TableLookup = std::function<const CharaTables*(HeroId)>;

struct BattleSetup {
  std::vector<UnitEntry> playerList;              // the own side
  std::vector<std::vector<UnitEntry>> enemyList;  // each wave's enemies, from the first
  std::uint64_t seed = 1;
  std::optional<std::string> draws;  // A replay's record.
  int timeLimit = 180;               // Seconds of the battle clock.
  int rule = 0;
  int guestNo = 0;   // The hero in the guest's place (a stage's guest or a hired one), who has no face to tap.
  std::string kind;  // The battle kind ("campaign", "cave", "arena_replay" ...), or empty.
  bool autoOn = false;
  bool autoForced = false;
  bool enemySkillBlackout = false;
  bool shownSideIsPlayer = true;
  std::vector<DragonSoulSlot> ownSouls;                 // Slot 1, then slot 2.
  std::vector<std::vector<DragonSoulSlot>> enemySouls;  // By wave, from the first; an empty list changes nothing.
  std::vector<int> waveStartStories;                    // Waves whose start plays a story not yet read.
  std::vector<int> waveEndStories;                      // Waves whose end plays a story not yet read.
  bool autoTutorial = false;                            // The auto button is yet to be shown to this player.
  std::optional<int> replayWinLose;  // A replayed guild-war battle's result: 1 counts time-up as won.
  int requestType = 0;               // The battle request's type: 1 makes time-up a win in guild cooperation.
  bool demo = false;                 // The demo battle: its own draws, nothing recorded, skills on a timeline.
  ScriptLookup scripts;  // Without one, or for a character it does not know, units strike plain melee blows.
};

// The setup file, as docs/battle-setup.md describes it for harrowmere-sim:
// {"seed", "timeLimit", "rule", "auto", "autoForced", "enemySkillBlackout", "waveStartStories": [wave...],
//  "waveEndStories": [wave...], "autoTutorial", "players": [record...],
//  "waves": [[record...]...], "dragonSoul": {"1": slot, "2": slot}, "dragonSoulEnemy": {"<wave>": {...}}}. Enemy
// records get their dataIndex from their wave and place. A record's optional "beforeSouls" holds the record as it
// was before souls changed it, for its clones. With "mode": "demo" the object is the demo file instead.
Result<BattleSetup> readSetup(const Json& setup);

}  // namespace hm
