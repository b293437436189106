#include "battle/sim/battle_setup.h"

namespace hm {

Result<BattleSetup> readSetup(const Json& json) {
  BattleSetup setup;
  setup.seed = static_cast<std::uint64_t>(json["seed"].int64(1));
  setup.timeLimit = json["timeLimit"].integer(180);
  setup.rule = json["rule"].integer(0);
  setup.autoOn = json["auto"].flag();
  setup.kind = json["kind"].text("");
  setup.autoForced = json["autoForced"].flag();
  setup.enemySkillBlackout = json["enemySkillBlackout"].flag();
  if (json.has("draws")) setup.draws = json["draws"].text("");
  for (const Json& record : json["players"].items()) {
    Result<UnitEntry> entry = makeUnitEntry(record);
    if (!entry) return entry.failure();
    if (entry->dataIndex.empty()) entry->dataIndex = std::to_string(entry->no.value);
    setup.players.push_back(std::move(*entry));
  }
  int waveNo = 0;
  for (const Json& wave : json["waves"].items()) {
    ++waveNo;
    std::vector<UnitEntry> enemies;
    for (const Json& record : wave.items()) {
      Result<UnitEntry> entry = makeUnitEntry(record);
      if (!entry) return entry.failure();
      entry->dataIndex = std::to_string(waveNo) + "_" + std::to_string(enemies.size() + 1);
      enemies.push_back(std::move(*entry));
    }
    setup.waves.push_back(std::move(enemies));
  }
  if (setup.players.empty() || setup.waves.empty()) return Failure{"a battle needs own units and at least one wave"};
  return setup;
}

}  // namespace hm
