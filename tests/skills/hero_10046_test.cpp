// The panda: decoys that bring him back when he falls, and the leap through every foe.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

// An empty string stands for no motion at all, so comparing with a motion name fails cleanly
// instead of reading through a null pointer.
std::string motionOf(const BattleUnit& u) { return u.clock.motion() ? u.clock.motion()->name : ""; }

// One way of falling. decoysLeft counts from the front of the decoy list, from 0 to 3, and motion
// is compared only when comesBack is true, so the row without a return leaves it empty.
struct LastTrick {
  const char* name;
  int decoysLeft;
  int skill3lv;
  bool comesBack;
  const char* motion;
};

class Hero10046LastTrick : public ::testing::TestWithParam<LastTrick> {};

TEST_P(Hero10046LastTrick, DecoysThatStillStandBurstAndBringHimBack) {
  const LastTrick& row = GetParam();
  ScriptFight fight({fighter(10046, {{"skill3lvColor", row.skill3lv}}), fighter(10001)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(foe, 300, 320);
  fight.run(hero, SkillKind::active, 2);
  fight.settle(15);
  ASSERT_EQ(hero.deadSkill, 3);
  // The ids double as indices into battle->sprites, which is how the kept decoy is looked up
  // below.
  const std::vector<int> decoys = hero.scriptFields.sasaPointa;
  ASSERT_EQ(decoys.size(), 3u);
  // Expired decoys are gone from the field; the foe stands on the last one kept.
  for (int i = row.decoysLeft; i < 3; ++i) fight.host().removeSprite(decoys[static_cast<std::size_t>(i)]);
  if (row.decoysLeft > 0) {
    const FieldSprite& kept = fight.battle->sprites[static_cast<std::size_t>(decoys[0])];
    fight.place(foe, kept.x, kept.y);
  }
  // The loss far exceeds his hp, so he survives only if a decoy brings him back. Either way the
  // decoy list and deadSkill must be cleared.
  fight.host().hpUpdateResultFunc(hero, -5000);
  fight.settle(2);
  EXPECT_EQ(hero.aliveFlag, row.comesBack);
  EXPECT_TRUE(hero.scriptFields.sasaPointa.empty());
  EXPECT_FALSE(hero.deadSkill);
  if (!row.comesBack) return;
  EXPECT_EQ(hero.hp, 1);
  EXPECT_TRUE(hero.has(StateKey::invincible));
  EXPECT_EQ(motionOf(hero), row.motion);
  // ATK + power 100 from the one decoy under the foe.
  EXPECT_EQ(fight.lost(foe), 200);
}

INSTANTIATE_TEST_SUITE_P(Rows, Hero10046LastTrick,
                         ::testing::Values(LastTrick{"NoDecoyLeft", 0, 1, false, ""},
                                           LastTrick{"LevelZeroOnlyComesBack", 1, 0, true, "idle"},
                                           LastTrick{"LevelOnePlaysOn", 1, 1, true, "skill2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hero10046, TheLeapLandsBesideEveryFoeInTurnFromTheLastListed) {
  ScriptFight fight({fighter(10046)}, {fighter(20001), fighter(20001), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 40);
  fight.place(fight.enemy(0), 120, 240);
  fight.place(fight.enemy(1), 200, 260);
  fight.place(fight.enemy(2), 280, 300);
  fight.host().changeMotion(hero, "skill2");
  // The list shrinks from its back as foes are dealt with, so it is copied once, on the first step
  // that shows it filled.
  std::vector<int> listed;
  std::vector<std::pair<double, double>> landings;
  for (int i = 0; i < 400 && landings.size() < 3; ++i) {
    const double x = hero.x, y = hero.y;
    fight.settle(1);
    if (listed.empty()) listed = hero.scriptFields.skill3targetList;
    // Any change of position between two steps counts as a landing, so a gradual walk would be
    // recorded as several. The cap of 400 steps stops the loop if landings fail to come.
    if (hero.x != x || hero.y != y) landings.emplace_back(hero.x, hero.y);
  }
  ASSERT_EQ(listed.size(), 3u);
  ASSERT_EQ(landings.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Landing 0 belongs to listed[2], landing 2 to listed[0]. A foe at (280, 300) expects him at
    // (220, 300). Positions are read after the loop, so the foes must not have moved since.
    const BattleUnit& foe = fight.unit(listed[2 - i]);
    EXPECT_DOUBLE_EQ(landings[i].first, foe.x - 60);
    EXPECT_DOUBLE_EQ(landings[i].second, foe.y);
  }
}

TEST(Hero10046, AFoeGoneFromTheFieldIsDroppedWithoutAJump) {
  ScriptFight fight({fighter(10046)}, {fighter(20001), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 40);
  // Step 8 fills the target list without moving him; step 7 below then handles the entry at its
  // back.
  fight.run(hero, SkillKind::third, 8);
  ASSERT_EQ(hero.scriptFields.skill3targetList.size(), 2u);
  BattleUnit& gone = fight.unit(hero.scriptFields.skill3targetList.back());
  gone.aliveFlag = false;
  gone.alpha = 0;
  fight.run(hero, SkillKind::third, 7);
  EXPECT_DOUBLE_EQ(hero.x, 40);
  EXPECT_EQ(hero.scriptFields.skill3targetList.size(), 1u);
}

}  // namespace
}  // namespace hm
