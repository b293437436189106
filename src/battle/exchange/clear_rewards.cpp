/*
 * Applies a decoded victory to the player, the local tables and the key files, and collects what
 * the screens should show next. `applyClearResult` runs the steps in a fixed order: wallet,
 * chests, souls, new heroes, hero levels, rank-up, announcements and finally the stage unlocks of
 * the campaign. The helpers write to the tables directly and add staging entries, which leave
 * together with the announcements in the returned `ClearEffects`.
 */
#include "battle/exchange/clear_rewards.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "core/player.h"
#include "core/reward.h"
#include "core/store/key_files.h"
#include "core/store/local_tables.h"
#include "core/store/table_calls.h"
#include "rules/credit_rewards.h"

namespace hm {
namespace {

// Campaign stages whose clear opens something. They serve as case labels against `battle.cid`, so
// they must stay distinct.
constexpr int kArenaStage = 17;
constexpr int kDungeonStage = 14;
constexpr int kForgeStage = 42;
constexpr int kFirstSoulStage = 171;
constexpr int kSecondSoulStage = 276;

// A failed query and a missing row both give nothing, so callers cannot tell the two apart.
std::optional<Json> rowOf(TableCalls& db, std::string_view table, int no) {
  const Result<std::optional<Json>> row = db.selectOne({.table = std::string(table), .where = {{"no = ?", {no}}}});
  return row ? *row : std::nullopt;
}

void applyNewHeroes(TableCalls& db, int aid, const std::vector<HeroGrant>& heroes, std::vector<StagingEntry>& staging) {
  for (const HeroGrant& hero : heroes) {
    // Heroes already owned are left untouched, which also covers a hero listed twice in one reply:
    // the second finds the row the first inserted.
    if (rowOf(db, "heroes", hero.no)) continue;
    const Result<> added = db.execute(
        "heroes", "INSERT INTO heroes (mid, no, lv, rank, color, power, skill1lv) VALUES (?, ?, 1, ?, ?, ?, 1)",
        {aid, hero.no, hero.rank, hero.color, hero.power});
    // Only a hero that was really inserted is staged as new.
    if (added) staging.push_back({.type = StagingKind::newHero, .no = HeroId(hero.no)});
  }
}

void applyHeroLevels(TableCalls& db, const std::map<std::string, HeroExperience>& levels) {
  for (const auto& [key, hero] : levels) {
    const std::optional<int> no = toInt(key);
    // Keys that are no number and heroes without a row are skipped; this function updates rows but
    // never creates them.
    if (!no) continue;
    const std::optional<Json> row = rowOf(db, "heroes", *no);
    if (!row) continue;
    const std::int64_t id = (*row)["id"].int64(0);
    // Power is written only when the reply carries it, so a missing value does not overwrite the
    // stored one.
    if (hero.power) {
      (void)db.execute("heroes", "UPDATE heroes SET lv = ?, exp = ?, power = ? WHERE id = ?",
                       {hero.aLv, hero.aexp, *hero.power, id});
    } else {
      (void)db.execute("heroes", "UPDATE heroes SET lv = ?, exp = ? WHERE id = ?", {hero.aLv, hero.aexp, id});
    }
  }
}

// Returns false only when the hero has no row, and then nothing is spent or staged.
bool applyRankUp(TableCalls& db, int aid, const HeroRankUp& up, std::vector<StagingEntry>& staging) {
  const std::optional<Json> row = rowOf(db, "heroes", up.hero);
  if (!row) return false;
  // The count is negated to take items away: for hero 12 with a `useInfo` of 30, the item numbered
  // 12 + `kSoulStoneOffset` changes by -30. A `useInfo` that is no integer counts as 0.
  const std::int64_t spent = up.useInfo.int64(0);
  (void)controllLocalItems(db, aid, up.hero + kSoulStoneOffset, -spent);
  const std::int64_t id = (*row)["id"].int64(0);
  if (up.apower) {
    (void)db.execute("heroes", "UPDATE heroes SET rank = ?, power = ? WHERE id = ?", {up.rank, *up.apower, id});
  } else {
    (void)db.execute("heroes", "UPDATE heroes SET rank = ? WHERE id = ?", {up.rank, id});
  }
  staging.push_back({.type = StagingKind::rankUp, .no = HeroId(up.hero), .rank = up.rank});
  return true;
}

// The soul slots the player may fill: raised to `least`, never lowered.
void raiseSoulSlots(KeyFiles& keys, int least) {
  const std::optional<std::string> held = keys.dataLoadSys("dragonSoulNum", KeyScope::perServer);
  const std::optional<std::int64_t> slots = held ? toInt64(*held) : std::nullopt;
  // With 2 slots held, clearing the first soul stage again asks for 1 and changes nothing. A
  // missing or unreadable value counts as too low and is replaced by `least`.
  if (slots && *slots >= least) return;
  (void)keys.dataSaveSys("dragonSoulNum", std::to_string(least), KeyScope::perServer);
}

}  // namespace

// True only when the mark was absent and has now been stored, so callers can use the result as a
// test for the first time.
bool addTutorialMark(TableCalls& db, int no) {
  if (rowOf(db, "tutoChecks", no)) return false;
  return static_cast<bool>(db.execute("tutoChecks", "INSERT INTO tutoChecks (no, flag) VALUES (?, 0)", {no}));
}

void applyWallet(Player& player, const ClearResult& result) {
  if (result.stamina) player.wallet.stamina = static_cast<int>(*result.stamina);
  if (result.money) player.wallet.money = static_cast<std::int64_t>(*result.money);
  // Runs after the plain stamina so that the level-up's `aStamina` wins when the reply holds both.
  if (result.levelup) {
    player.level = result.levelup->aLv;
    player.wallet.stamina = result.levelup->aStamina;
    player.wallet.staminaMax = result.levelup->aStaminaMax;
  }
}

ClearEffects applyClearResult(Player& player, TableCalls& db, KeyFiles& keys, const ClearResult& result,
                              const ClearContext& battle) {
  ClearEffects effects;
  applyWallet(player, result);
  // The chest items come from the battle's own context, not from the server's reply.
  std::vector<RewardEntry> chests;
  for (const auto& [no, count] : battle.items) chests.push_back(itemReward(no, count));
  (void)creditRewards(db, battle.aid, chests);
  effects.showBestRank = battle.arena && result.mybest.has_value();
  if (battle.grandArena && result.next) {
    // "win" ends the run, while "3" sets the next wave to 3; text that is neither leaves both
    // effects as they were.
    if (*result.next == "win")
      effects.grandArenaWon = true;
    else if (const auto wave = toInt(*result.next))
      effects.nextGrandWave = *wave;
  }
  std::vector<std::string> souls = applySoulChanges(db, battle.aid, result.DSoul);
  if (result.firstDSoul) {
    effects.soulAnnouncement = SoulSlotNews::first;
    // The news of the first slot takes the place of the list of souls gained, which is emptied and
    // so not announced.
    souls.clear();
  }
  // If both flags are set, the second slot's news replaces the first's, and the soul list stays
  // cleared.
  if (result.secondDSoul) effects.soulAnnouncement = SoulSlotNews::second;
  if (!souls.empty()) effects.announcements.push_back(std::move(souls));
  // New heroes go in before the levels and the rank-up, since both of those need an existing row;
  // a hero granted in this reply can then be updated by it too.
  applyNewHeroes(db, battle.aid, result.Hero, effects.staging);
  applyHeroLevels(db, result.herolv);
  if (result.heroRankUp) effects.rankUpResult = applyRankUp(db, battle.aid, *result.heroRankUp, effects.staging);
  std::vector<std::string> stages;
  for (const int no : result.heroQuest) stages.push_back(fmt::format("campopen_{}", no));
  if (!stages.empty()) effects.announcements.push_back(std::move(stages));
  std::vector<std::string> quests;
  // Of the new quests only type 6 is announced.
  for (const auto& [type, no] : result.newQuest)
    if (type == 6) quests.push_back(fmt::format("subQuest_{}", no));
  if (!quests.empty()) effects.announcements.push_back(std::move(quests));
  // The first clears that open something go by the stage, and only in the campaign, whose stage numbers they are.
  if (!battle.campaign) return effects;
  switch (battle.cid) {
    case kDungeonStage: addTutorialMark(db, 10); break;
    case kArenaStage:
      // Only the first clear announces the arena and sends the player home; on a repeat the mark
      // exists and neither happens.
      if (addTutorialMark(db, 300)) {
        effects.announcements.push_back({"arena"});
        effects.homeInstead = true;
      }
      break;
    case kForgeStage:
      addTutorialMark(db, 100);
      addTutorialMark(db, 101);
      break;
    case kFirstSoulStage: raiseSoulSlots(keys, 1); break;
    case kSecondSoulStage: raiseSoulSlots(keys, 2); break;
    default: break;
  }
  return effects;
}

}  // namespace hm
