// Copies: made from their owner's own entry, placed by its facing, ended with it, counted for nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/sim/battle.h"
#include "battle/sim/battle_parts.h"
#include "fixture_cast.h"

namespace hm {
namespace {

// A running duel whose unit 0 is put at x 100, y 250, so that the place of a copy can be worked
// out by hand. The lookup in the cast holds the cast's own address, so an Owner has to stay where
// it was built. The cast is declared ahead of the battle and therefore outlives it.
struct Owner {
  testing::FixtureCast cast;
  std::unique_ptr<Battle> battle;
  Owner() {
    battle = testing::runningDuel(cast);
    owner().x = 100;
    owner().y = 250;
  }
  BattleUnit& owner() { return battle->unit(0); }
  // Whatever owner the request names is replaced by unit 0. The result is simply the last unit in
  // the list, which is the copy only if createClon added one; a test of a refused copy has to call
  // createClon itself.
  BattleUnit& make(ClonRequest request) {
    request.owner = 0;
    fight::createClon(*battle, request);
    return battle->unit(static_cast<int>(battle->units.size()) - 1);
  }
};

TEST(Clones, StandWhereAskedWithinTheField) {
  // With the owner at 100, 250, px counts along its facing: 100 + 30 = 130 facing right, 100 - 30
  // = 70 facing left. py adds to the owner's y: 250 + 20 = 270. Without py the copy stands at y
  // 240, and with no offset at all at x 160. An absolute 400, 100 is pulled in to 320, 180.
  struct Case {
    const char* what;
    int direction;
    ClonRequest request;
    double x, y;
  } const cases[] = {
      {"absolute, held in the field", 1, {.type = ClonType::shadow, .x = 400, .y = 100}, 320, 180},
      {"offset, owner facing right", 1, {.px = 30}, 130, 240},
      {"offset, owner facing left", -1, {.px = 30}, 70, 240},
      {"offsets on both axes", 1, {.px = 30, .py = 20}, 130, 270},
      {"nothing given", 1, {}, 160, 240},
  };
  for (const Case& c : cases) {
    Owner owner;
    owner.owner().direction = c.direction;
    const BattleUnit& copy = owner.make(c.request);
    // Had no copy been added, make would have returned some other unit, whose position says
    // nothing, so the test stops here.
    ASSERT_TRUE(copy.clon) << c.what;
    EXPECT_DOUBLE_EQ(copy.x, c.x) << c.what;
    EXPECT_DOUBLE_EQ(copy.y, c.y) << c.what;
  }
}

TEST(Clones, TakeTheirOwnersEntryAndNameAndNoCopyOfACopy) {
  Owner owner;
  const BattleUnit& first = owner.make({.hp = 400, .ms = 5000, .atk = 77});
  EXPECT_EQ(first.entry.dataIndex, owner.owner().entry.dataIndex + "_2");
  // The 400 and 77 asked for take the place of the 1000 hit points and the attack of 10 in the
  // owner's record.
  EXPECT_DOUBLE_EQ(first.maxhp, 400);
  EXPECT_DOUBLE_EQ(first.stat(Stat::atk), 77);
  EXPECT_DOUBLE_EQ(first.stat(Stat::hpRecover), 0);
  EXPECT_EQ(first.special, 0);
  const std::size_t before = owner.battle->units.size();
  // Called directly because make would put unit 0 in as the owner. An unchanged unit count shows
  // that the request was refused.
  fight::createClon(*owner.battle, {.owner = first.id, .hp = 100, .ms = 1000});
  EXPECT_EQ(owner.battle->units.size(), before);
}

TEST(Clones, DieWithTheirOwnerAndCountForNothing) {
  Owner owner;
  const BattleUnit& a = owner.make({.hp = 100, .ms = 50000});
  const BattleUnit& b = owner.make({.type = ClonType::shadow, .hp = 100, .ms = 50000});
  // Only the owner is hit, for more than its 1000 hit points. The copies have 50000 ms to live, so
  // nothing but its death can end them here.
  fight::hpUpdateResultFunc(*owner.battle, owner.owner(), -5000);
  EXPECT_FALSE(a.aliveFlag);
  EXPECT_FALSE(b.aliveFlag);
  // One star is gone for the owner and none for its two copies.
  EXPECT_EQ(owner.battle->starCount, 2);
}

TEST(Clones, LiveTheirTimeInRunningBattleSteps) {
  Owner owner;
  const BattleUnit& copy = owner.make({.hp = 100, .ms = 500});
  // 500 ms are 30 steps at 60 a second: the copy lives through all 30 and ends on the next. Should
  // it end sooner, the loop stops and the check below fails.
  for (int i = 0; i < 30 && copy.aliveFlag; ++i) owner.battle->step();
  EXPECT_TRUE(copy.aliveFlag);
  owner.battle->step();
  EXPECT_FALSE(copy.aliveFlag);
  EXPECT_EQ(owner.battle->starCount, 3);
}

TEST(Clones, StepTheirRigsTogetherWithTheirOwners) {
  for (const ClonType type : {ClonType::clon, ClonType::shadow}) {
    Owner owner;
    // Half-way between two motion frames.
    while (owner.owner().clock.state().accumulator == 0) owner.battle->step();
    const BattleUnit& copy = owner.make({.type = type, .hp = 100, .ms = 50000});
    // The owner's accumulator is not 0 here, so a copy that started its clock afresh would differ
    // from it and advance its rig on other steps.
    EXPECT_EQ(copy.clock.state().accumulator, owner.owner().clock.state().accumulator);
  }
}

TEST(Shadows, RepeatTheirOwnersMotionsWithTheSameEnd) {
  Owner owner;
  fight::changeMotion(*owner.battle, owner.owner(), "walk");
  BattleUnit& shadow = owner.make({.type = ClonType::shadow, .hp = 100, .ms = 50000});
  // Asked again for the walk it already plays, the owner still hands it to the shadow made meanwhile.
  fight::changeMotion(*owner.battle, owner.owner(), "walk");
  EXPECT_TRUE(fight::motionIs(shadow, "walk"));

  std::vector<int> ended;
  fight::changeMotion(*owner.battle, owner.owner(), "skill1",
                      [&ended](Battle&, BattleUnit& unit) { ended.push_back(unit.id); });
  // Only the motions are stepped, not the whole battle, so no unit's own decisions can change the
  // motion. 60 steps outlast the 10 frames of "skill1".
  for (int i = 0; i < 60; ++i) fight::stepMotions(*owner.battle);
  // Each ran the owner's end with itself, and neither fell back to idle.
  std::sort(ended.begin(), ended.end());
  EXPECT_EQ(ended, (std::vector<int>{owner.owner().id, shadow.id}));
  EXPECT_TRUE(fight::motionIs(shadow, "skill1"));
}

}  // namespace
}  // namespace hm
