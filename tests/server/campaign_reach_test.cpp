// Whether the campaign can be won by a player who takes only what it gives: the heroes who join on the way, with no
// equipment, summons or improvement, at the levels that winning each stage before once brings. Each stage is fought
// out by the server's own simulation on AUTO, as the game fights it, and must be won whatever the battle's seed.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "base/install.h"
#include "server/fights.h"
#include "server/rules/experience.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/unit_records.h"
#include "server/scripts/rival_attacks.h"
#include "server/world.h"

namespace hm::server {
namespace {

// The player's own hero and the first companion from the start, the healer from the second chapter on.
constexpr int kOwnHero = 10031, kCompanion = 10032, kHealer = 10005;
constexpr int kSeeds = 5;

HeroRow newHero(const World& world, int no) {
  return HeroRow{.no = no, .rank = static_cast<int>(world.hero(no)["rank"].integer(1))};
}

// The party on reaching each stage, by stage number: the campaign's stages in order, each won once, every member of
// the party taking the stage's hero experience. A side stage is fought by the party of the stage it opens after.
std::map<int, std::vector<HeroRow>> partiesOnePassBrings(const World& world) {
  std::map<int, std::vector<HeroRow>> parties, after;
  Player player;
  std::vector<HeroRow> party{newHero(world, kOwnHero), newHero(world, kCompanion)};
  for (const auto& [no, stage] : world.stages_) {
    if (stage->has("opensAfter")) continue;
    if ((*stage)["chapter"].integer(1) >= 2 && party.size() == 2) party.push_back(newHero(world, kHealer));
    parties[no] = party;
    addPlayerExp(world, player, (*stage)["reward"]["exp"].int64(0));
    for (HeroRow& hero : party) addHeroExp(world, hero, (*stage)["reward"]["heroExp"].int64(0), player.lv);
    after[no] = party;
  }
  for (const auto& [no, stage] : world.stages_) {
    if (stage->has("opensAfter")) parties[no] = after[static_cast<int>((*stage)["opensAfter"].integer(0))];
  }
  return parties;
}

std::vector<UnitEntry> waveOf(const World& world, const Json& wave, int waveNo) {
  std::vector<UnitEntry> units;
  for (const Json& monster : wave.items()) {
    const Strength strength{.lv = static_cast<int>(monster["lv"].integer(1)),
                            .color = static_cast<int>(monster["color"].integer(1)),
                            .rank = static_cast<int>(monster["rank"].integer(1))};
    const std::optional<Json> params = enemyParams(world, static_cast<int>(monster["no"].integer(0)), strength);
    EXPECT_TRUE(params) << "monster " << monster["no"].integer(0);
    if (!params) continue;
    Json sum = (*params)["sum"];
    sum.set("dataIndex", std::to_string(waveNo) + "_" + std::to_string(units.size() + 1));
    Result<UnitEntry> entry = makeUnitEntry(sum);
    EXPECT_TRUE(entry) << entry.error();
    if (entry) units.push_back(std::move(*entry));
  }
  return units;
}

int winsOf(const World& world, Fights& fights, const Json& stage, const std::vector<HeroRow>& party) {
  int wins = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    BattleSetup setup;
    for (const HeroRow& hero : party) {
      std::optional<UnitEntry> entry = scripts::fightingEntry(world, hero, std::to_string(hero.no), false);
      EXPECT_TRUE(entry) << "hero " << hero.no;
      if (entry) setup.players.push_back(std::move(*entry));
    }
    int waveNo = 0;
    for (const Json& wave : stage["waves"].items()) setup.waves.push_back(waveOf(world, wave, ++waveNo));
    setup.kind = "campaign";
    setup.autoOn = true;
    setup.seed = static_cast<std::uint64_t>(seed) * 7919;
    const std::optional<Fought> fought = fights.fight(std::move(setup));
    if (fought && fought->won) ++wins;
  }
  return wins;
}

TEST(CampaignReach, EveryStageFallsToTheHeroesTheCampaignGivesAtTheLevelsOnePassBrings) {
  const Result<World> loaded = loadWorld();
  ASSERT_TRUE(loaded) << loaded.error();
  const World& world = *loaded;
  Fights fights(install::resourceFolder() + "/data");
  const std::map<int, std::vector<HeroRow>> parties = partiesOnePassBrings(world);
  int fought = 0;
  for (const auto& [no, stage] : world.stages_) {
    if ((*stage)["waves"].size() == 0) continue;
    ++fought;
    const std::vector<HeroRow>& party = parties.at(no);
    EXPECT_EQ(winsOf(world, fights, *stage, party), kSeeds)
        << "stage " << no << ", party at level " << party.front().lv;
  }
  EXPECT_GE(fought, 50);
}

// The check can fail: the last chapter's boss with every monster at level 48, as it once stood, beats that party
// every time.
TEST(CampaignReach, AStageBeyondReachIsLost) {
  const Result<World> loaded = loadWorld();
  ASSERT_TRUE(loaded) << loaded.error();
  const World& world = *loaded;
  Fights fights(install::resourceFolder() + "/data");
  Json stage = world.stage(58);
  Json waves = Json::array();
  for (const Json& wave : stage["waves"].items()) {
    Json raised = Json::array();
    for (Json monster : wave.items()) raised.push(monster.set("lv", 48));
    waves.push(std::move(raised));
  }
  stage.set("waves", std::move(waves));
  EXPECT_EQ(winsOf(world, fights, stage, partiesOnePassBrings(world).at(58)), 0);
}

// A stage's shown difficulty is the hero level its party has on reaching it after winning every stage before once, so
// it rises through the campaign as the heroes do, whatever kinds of monsters a chapter brings.
TEST(CampaignReach, AStageShowsTheLevelItsPartyHasOnReachingIt) {
  const Result<World> loaded = loadWorld();
  ASSERT_TRUE(loaded) << loaded.error();
  const World& world = *loaded;
  const std::map<int, std::vector<HeroRow>> parties = partiesOnePassBrings(world);
  for (const auto& [no, stage] : world.stages_) {
    if ((*stage)["waves"].size() == 0) continue;
    EXPECT_EQ((*stage)["level"].integer(0), parties.at(no).front().lv) << "stage " << no;
  }
}

}  // namespace
}  // namespace hm::server
