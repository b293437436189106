// A dying unit's dead skill: it fires once unless sealed, and a script that revives the unit undoes the death.
#include <gtest/gtest.h>

#include "battle/sim/battle.h"
#include "battle/sim/battle_parts.h"
#include "fixture_cast.h"

namespace hm {
namespace {

Json record(int no, std::initializer_list<Json::Member> extra = {}) { return testing::unitRecord(no, extra); }

// Counts the dead skills fired by revive, which has no state of its own. It is shared by the
// tests, so each Dying sets it back to 0.
int calls = 0;
// Any value other than the dead skill's is ignored, so the judge frames of ordinary motions
// neither count nor revive. The unit is set up again directly, while its death is still being
// handled.
void revive(ScriptHost&, BattleUnit& unit, std::optional<int>, int value) {
  if (value != kDeadSkillValue) return;
  ++calls;
  unit.aliveFlag = true;
  unit.hp = 1;
}

// Steps a battle of two heroes and one enemy until it runs, with the given dead skill number on
// unit 0. Skills 1 and 3 are typed "p" and skill 2 "m", which decides the seal that holds each.
struct Dying {
  testing::FixtureCast cast;
  std::unique_ptr<Battle> battle;
  explicit Dying(int deadSkill) {
    Json json = Json::object({{"seed", 2}});
    json.set(
        "players",
        Json::array(
            {record(10001, {{"deadSkill", deadSkill}, {"skill1type", "p"}, {"skill2type", "m"}, {"skill3type", "p"}}),
             record(10002)}));
    json.set("waves", Json::array({Json::array({record(20001)})}));
    battle = std::move(*Battle::start(*readSetup(json), cast.lookup));
    while (battle->phase != Phase::running) battle->step();
    // All three skills get the same script, so revive runs whichever one the number picks; the
    // tests see that a skill fired, not which.
    for (const SkillKind kind : {SkillKind::active, SkillKind::second, SkillKind::third}) {
      hero().scripts[static_cast<std::size_t>(kind)] = revive;
    }
    calls = 0;
  }
  BattleUnit& hero() { return battle->unit(0); }
};

TEST(DeadSkill, EachNumberFiresItsSkillOnceAndRevives) {
  for (const int n : {1, 2, 3}) {
    Dying dying(n);
    // The change still reports the fall to 0; the script undid it.
    EXPECT_TRUE(fight::hpUpdateResultFunc(*dying.battle, dying.hero(), -5000)) << n;
    EXPECT_EQ(calls, 1) << n;
    EXPECT_TRUE(dying.hero().aliveFlag) << n;
    EXPECT_EQ(dying.battle->starCount, 3) << n;
    EXPECT_EQ(dying.battle->sideLists[0].size(), 2u) << n;
    // The number is spent in the setup's player list as well, and the second fall below finds
    // nothing left to fire.
    EXPECT_FALSE(dying.battle->setup.playerList[0].deadSkill) << n;
    // The second death is final.
    EXPECT_TRUE(fight::hpUpdateResultFunc(*dying.battle, dying.hero(), -5000)) << n;
    EXPECT_EQ(calls, 1) << n;
    EXPECT_EQ(dying.battle->starCount, 2) << n;
  }
}

TEST(DeadSkill, ASealOfItsTypeHoldsItAndItStaysArmed) {
  struct Case {
    int n;
    const char* seal;
  } const cases[] = {{2, "magicIntercept"}, {3, "physicsIntercept"}, {1, "skillIntercept"}};
  // Skill 2 is typed "m" and held by the magic seal, skill 3 is typed "p" and held by the physics
  // seal. Skill 1 is typed "p" too, but is tried with the seal on skills as such.
  for (const Case& c : cases) {
    Dying dying(c.n);
    fight::setAbnormal(*dying.battle, dying.hero(), StateRequest::flagOf(*stateNamed(c.seal), 10000));
    EXPECT_TRUE(fight::hpUpdateResultFunc(*dying.battle, dying.hero(), -5000)) << c.seal;
    EXPECT_EQ(calls, 0) << c.seal;
    EXPECT_TRUE(dying.hero().deadSkill) << c.seal;
    EXPECT_TRUE(dying.battle->setup.playerList[0].deadSkill) << c.seal;
    // Death clears the unit's states, the seal among them, so the seal has to be looked at before
    // they are cleared.
    EXPECT_TRUE(dying.hero().abn.empty()) << c.seal;
  }
}

TEST(Death, AnEnemyCountsItsKillDropsItsChestsAndGold) {
  testing::FixtureCast cast;
  Json json = Json::object({{"seed", 2}});
  json.set("players", Json::array({record(10001)}));
  json.set(
      "waves",
      Json::array({Json::array({record(20001, {{"masterNo", 31}, {"gold", 30}, {"drop", Json::array({5, 6})}})})}));
  auto battle = std::move(*Battle::start(*readSetup(json), cast.lookup));
  while (battle->phase != Phase::running) battle->step();
  fight::hpUpdateResultFunc(*battle, battle->unit(1), -5000);
  // The kill is counted under the record's masterNo, 31, not its unit number 20001. Below, the two
  // entries of "drop" give a chest each.
  EXPECT_EQ(battle->killCounts, (std::vector<std::pair<int, int>>{{31, 1}}));
  EXPECT_EQ(battle->chests.size(), 2u);
  EXPECT_DOUBLE_EQ(battle->goldWon, 30);
}

}  // namespace
}  // namespace hm
