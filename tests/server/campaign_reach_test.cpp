// Whether the campaign can be won by a player who takes only what it gives: the heroes who join on the way, with no
// equipment, summons or improvement, at the levels that winning each stage before once brings. Each stage is fought
// out by the server's own simulation on AUTO, as the game fights it, and must be won whatever the battle's seed.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "base/install.h"
#include "battle/exchange/battle_kinds.h"
#include "battle/exchange/start_apply.h"
#include "battle/exchange/unit_loading.h"
#include "battle/view/battle_context.h"
#include "server/fights.h"
#include "server/rules/experience.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/unit_records.h"
#include "server/scripts/rival_attacks.h"
#include "server/world.h"
#include "server_fixture.h"

namespace hm::server {
namespace {

// The player's own hero and the first companion from the start, the healer from the second chapter on.
constexpr int kOwnHero = 10031, kCompanion = 10032, kHealer = 10005;
constexpr int kSeeds = 5;

HeroRow newHero(const World& world, int no) {
  return HeroRow{.no = no, .rank = static_cast<int>(world.hero(no)["rank"].integer(1))};
}

// The party on reaching each stage, by stage number: the campaign's stages in order, each won once (or lost, where
// the story means it, which teaches as much), every member of the party taking the stage's hero experience. A side
// stage is fought by the party of the stage it opens after.
std::map<int, std::vector<HeroRow>> partiesOnePassBrings(const World& world) {
  std::map<int, std::vector<HeroRow>> parties, after;
  Player player;
  std::int64_t owed = 0;
  std::vector<HeroRow> party{newHero(world, kOwnHero), newHero(world, kCompanion)};
  for (const auto& [no, stage] : world.stages_) {
    if (stage->has("opensAfter")) continue;
    if ((*stage)["chapter"].integer(1) >= 2 && party.size() == 2) party.push_back(newHero(world, kHealer));
    parties[no] = party;
    // A lesson lost as its story means gives the player its experience with the next win.
    const int rule = static_cast<int>((*stage)["rules"].integer(0));
    const std::int64_t exp = (*stage)["reward"]["exp"].int64(0);
    if (rule == 99 || rule == 100) {
      owed += exp;
    } else {
      addPlayerExp(world, player, exp + owed);
      owed = 0;
    }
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

// The battle as the game sets it up on AUTO: the party in its order, then the stage's guest, who comes at the
// strength of the player's own hero (the party's first), and the stage's waves.
BattleSetup stageSetup(const World& world, const Json& stage, const std::vector<HeroRow>& party, std::uint64_t seed) {
  BattleSetup setup;
  for (const HeroRow& hero : party) {
    std::optional<UnitEntry> entry = scripts::fightingEntry(world, hero, std::to_string(hero.no), false);
    EXPECT_TRUE(entry) << "hero " << hero.no;
    if (entry) setup.playerList.push_back(std::move(*entry));
  }
  if (const int guest = static_cast<int>(stage["heroAdd"].integer(0)); guest > 0 && !party.empty()) {
    const HeroRow hero{.no = guest, .lv = party.front().lv, .rank = party.front().rank, .color = party.front().color};
    std::optional<UnitEntry> entry = scripts::fightingEntry(world, hero, "guest", false);
    EXPECT_TRUE(entry) << "guest " << guest;
    if (entry) setup.playerList.push_back(std::move(*entry));
  }
  int waveNo = 0;
  for (const Json& wave : stage["waves"].items()) setup.enemyList.push_back(waveOf(world, wave, ++waveNo));
  setup.kind = "campaign";
  // A lesson's rule, as the start reply gives it: its boxes are closed as a player closes them.
  setup.rule = static_cast<int>(stage["rules"].integer(0));
  setup.autoOn = true;
  setup.seed = seed;
  return setup;
}

int winsOf(const World& world, Fights& fights, const Json& stage, const std::vector<HeroRow>& party) {
  int wins = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const std::optional<Fought> fought =
        fights.fight(stageSetup(world, stage, party, static_cast<std::uint64_t>(seed) * 7919));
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
    // A loss the story means is lost by every party.
    const int rule = static_cast<int>((*stage)["rules"].integer(0));
    const bool scriptedLoss = rule == 99 || rule == 100;
    EXPECT_EQ(winsOf(world, fights, *stage, party), scriptedLoss ? 0 : kSeeds)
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

// The game's own battle, set up through its start and unit exchanges with the server, fights as the check above
// does with the same seed: the same draws and the same end, so that what the check wins the game's AUTO wins.
class DeviceStageFight : public ServerTest {
 protected:
  BattleSetup deviceSetup(int aid, int stage, const std::vector<std::string>& party) {
    const std::string cid = std::to_string(stage);
    const std::string reply = ask("campaign_main.php", "t@start&mid@" + std::to_string(aid) + "&cid@" + cid);
    const BattleKind& kind = *battleKind("campaign");
    const BattleRequest request{.mode = "campaign", .cid = cid};
    BattleSetup setup;
    const std::optional<BattleStart> start = readBattleStart(reply, true);
    EXPECT_TRUE(start) << reply;
    if (!start) return setup;
    BattleSettings settings = startingSettings(&kind);
    applyStart(*start, kind, request, aid, settings, setup);
    const std::optional<LoadPlan> plan = planUnits(kind, request, aid, *start, party);
    EXPECT_TRUE(plan) << reply;
    if (!plan) return setup;
    std::vector<UnitAsk> asks = plan->asks;
    std::optional<UnitEntry> guest;
    setup.enemyList.resize(start->waveMaster->waves.size());
    for (std::size_t i = 0; i < asks.size(); ++i) {
      const UnitAsk ask = asks[i];
      std::optional<Json> record = readUnitRecord(server->handle("heropage.php", body(ask.payload, kDevice)));
      EXPECT_TRUE(record) << ask.payload;
      if (!record) continue;
      if (ask.role == UnitRole::guestBase) {
        asks.push_back(guestAsk(aid, plan->guestNo, *record));
        continue;
      }
      const WaveEnemy* enemy = nullptr;
      if (ask.role == UnitRole::enemy) {
        enemy =
            &start->waveMaster->waves[static_cast<std::size_t>(ask.wave - 1)][static_cast<std::size_t>(ask.place - 1)];
      }
      Result<UnitEntry> entry = makeUnitEntry(fighterRecord(std::move(*record), ask, enemy, false));
      EXPECT_TRUE(entry) << entry.error();
      if (!entry) continue;
      switch (ask.role) {
        case UnitRole::own: setup.playerList.push_back(std::move(*entry)); break;
        case UnitRole::enemy:
          setup.enemyList[static_cast<std::size_t>(ask.wave - 1)].push_back(std::move(*entry));
          break;
        default: guest = std::move(*entry); break;
      }
    }
    if (guest) setup.playerList.push_back(std::move(*guest));
    // The player turns AUTO on.
    setup.autoOn = true;
    return setup;
  }
};

TEST_F(DeviceStageFight, TheGameFightsAStageAsTheReachCheckDoes) {
  const int me = signUp();
  ask("init.php", "proc@init&mid@" + std::to_string(me));
  const Result<World> loaded = loadWorld();
  ASSERT_TRUE(loaded) << loaded.error();
  const World& world = *loaded;
  Fights fights(install::resourceFolder() + "/data");
  const std::vector<HeroRow> party{newHero(world, kOwnHero), newHero(world, kCompanion)};
  // Every stage before the last fought is won, so that each is open.
  for (int stage = 1; stage < 36; ++stage)
    exec("INSERT OR REPLACE INTO stage_records (mid, no, star) VALUES (" + std::to_string(me) + ", " +
         std::to_string(stage) + ", 3)");
  // A plain stage, the two with a guest, and a later chapter's.
  for (const int stage : {1, 8, 14, 36}) {
    BattleSetup device = deviceSetup(me, stage, {std::to_string(kOwnHero), std::to_string(kCompanion)});
    const std::uint64_t seed = device.seed;
    const std::optional<Fought> played = fights.fight(std::move(device));
    const std::optional<Fought> checked = fights.fight(stageSetup(world, world.stage(stage), party, seed));
    ASSERT_TRUE(played && checked) << "stage " << stage;
    EXPECT_EQ(played->draws, checked->draws) << "stage " << stage;
    EXPECT_EQ(played->won, checked->won) << "stage " << stage;
    EXPECT_EQ(played->ownStanding, checked->ownStanding) << "stage " << stage;
    EXPECT_EQ(played->enemyStanding, checked->enemyStanding) << "stage " << stage;
  }
}

}  // namespace
}  // namespace hm::server
