/*
 * Turns the setup JSON into a BattleSetup, either in the ordinary form or, when the mode says so,
 * in the demo form with its fixed settings. Both forms build units through makeUnitEntry, and the
 * first record that fails ends the reading with its failure. Dragon souls are only read into their
 * slots here and not yet applied to the units. The check that both sides are present comes last,
 * so a caller gets a complete setup or a failure.
 */
#include "battle/sim/battle_setup.h"

namespace hm {
namespace {

// A missing slot is left out, not filled with a blank: with only "2" present, the result holds one
// slot at position 0, and its key tells which it was.
std::vector<DragonSoulSlot> slotsOf(const Json& slots) {
  std::vector<DragonSoulSlot> read;
  for (const int key : {1, 2}) {
    const std::string name = std::to_string(key);
    if (slots.has(name)) read.push_back(readSoulSlot(slots[name], key));
  }
  return read;
}

// A bad main record is a failure, but a bad "beforeSouls" is just ignored; createClon then builds
// from the entry itself.
Result<UnitEntry> entryOf(const Json& record) {
  Result<UnitEntry> entry = makeUnitEntry(record);
  if (!entry || !record.has("beforeSouls")) return entry;
  Result<UnitEntry> before = makeUnitEntry(record["beforeSouls"]);
  if (before) entry->beforeSouls = std::make_shared<const UnitEntry>(std::move(*before));
  return entry;
}

// The demo file: {"player": [record...], "enemy": [record...]}, one wave, with the demo's fixed settings.
Result<BattleSetup> readDemo(const Json& json) {
  BattleSetup setup;
  setup.demo = true;
  setup.seed = 1;
  setup.timeLimit = 90;
  setup.rule = 50;
  setup.autoForced = true;
  setup.autoOn = false;
  std::vector<UnitEntry> enemies;
  for (const auto& [key, list] : {std::pair{"player", &setup.playerList}, std::pair{"enemy", &enemies}}) {
    for (const Json& record : json[key].items()) {
      Result<UnitEntry> entry = makeUnitEntry(record);
      if (!entry) return entry.failure();
      // The size is taken before the entry is added, so the third player record without an index
      // becomes "player3". createClon finds entries by this text and takes the first match.
      if (entry->dataIndex.empty()) entry->dataIndex = std::string(key) + std::to_string(list->size() + 1);
      list->push_back(std::move(*entry));
    }
  }
  setup.enemyList.push_back(std::move(enemies));
  if (setup.playerList.empty() || setup.enemyList.front().empty()) return Failure{"the demo needs heroes and enemies"};
  return setup;
}

}  // namespace

Result<BattleSetup> readSetup(const Json& json) {
  if (json["mode"].text("") == "demo") return readDemo(json);
  BattleSetup setup;
  // A negative seed wraps round: -1 becomes the largest 64-bit value.
  setup.seed = static_cast<std::uint64_t>(json["seed"].int64(1));
  setup.timeLimit = json["timeLimit"].integer(180);
  setup.rule = json["rule"].integer(0);
  setup.autoOn = json["auto"].flag();
  setup.kind = json["kind"].text("");
  for (const auto& [key, waves] :
       {std::pair{"waveStartStories", &setup.waveStartStories}, std::pair{"waveEndStories", &setup.waveEndStories}}) {
    for (const Json& wave : json[key].items()) {
      if (const auto n = wave.integer()) waves->push_back(*n);
    }
  }
  setup.autoTutorial = json["autoTutorial"].flag();
  if (const auto winlose = json["replayWinLose"].integer()) setup.replayWinLose = winlose;
  setup.requestType = json["type"].integer(0);
  setup.autoForced = json["autoForced"].flag();
  setup.enemySkillBlackout = json["enemySkillBlackout"].flag();
  // The test keeps an absent record apart from an empty one: draws stays unset without the key.
  if (json.has("draws")) setup.draws = json["draws"].text("");
  for (const Json& record : json["players"].items()) {
    Result<UnitEntry> entry = entryOf(record);
    if (!entry) return entry.failure();
    if (entry->dataIndex.empty()) entry->dataIndex = std::to_string(entry->no.value);
    setup.playerList.push_back(std::move(*entry));
  }
  int waveNo = 0;
  for (const Json& wave : json["waves"].items()) {
    ++waveNo;
    std::vector<UnitEntry> enemies;
    for (const Json& record : wave.items()) {
      Result<UnitEntry> entry = entryOf(record);
      if (!entry) return entry.failure();
      // Any index in the record is overwritten: the third enemy of wave 2 is "2_3".
      entry->dataIndex = std::to_string(waveNo) + "_" + std::to_string(enemies.size() + 1);
      enemies.push_back(std::move(*entry));
    }
    // An empty wave is stored too, so that wave n stays at position n - 1.
    setup.enemyList.push_back(std::move(enemies));
  }
  setup.ownSouls = slotsOf(json["dragonSoul"]);
  for (const Json::Member& wave : json["dragonSoulEnemy"].members()) {
    const auto at = Json(wave.key).integer();
    // The key is the wave number as text. The upper bound also limits how far the resize below can
    // grow the list.
    if (!at || *at < 1 || *at > 1000) continue;
    // Waves may come in any order, and gaps become empty lists: a lone key "3" grows the list to
    // three and fills position 2.
    if (setup.enemySouls.size() < static_cast<std::size_t>(*at)) setup.enemySouls.resize(static_cast<std::size_t>(*at));
    setup.enemySouls[static_cast<std::size_t>(*at - 1)] = slotsOf(wave.value);
  }
  if (setup.playerList.empty() || setup.enemyList.empty())
    return Failure{"a battle needs own units and at least one wave"};
  return setup;
}

}  // namespace hm
