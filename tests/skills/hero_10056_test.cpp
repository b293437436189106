// The guard knight: her guard answers the third blow with a counter that grows the longer she has guarded, unless
// the guard was broken, ended by its own motion, or the third blow found her busy.
#include <cmath>
#include <functional>

#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

bool playing(const BattleUnit& u, std::string_view motion) {
  return u.clock.motion() && u.clock.motion()->name == motion;
}

struct Guard {
  ScriptFight fight{{fighter(10056)}, {fighter(20001, {{"maxhp", 100000}})}};
  BattleUnit& knight = fight.player(0);
  BattleUnit& foe = fight.enemy(0);

  Guard() {
    fight.place(knight, 80);
    fight.place(foe, 150);
    knight.startXpos = foe.startXpos = 0;
    fight.host().changeMotion(knight, "idle");
    fight.settle(10);
    fight.host().skillEditView(knight, "a.skill");
    fight.run(knight, SkillKind::active, 2);
  }
  void hit() {
    fight.host().attackFunc(foe, {knight.id}, 10.0, HitType::physical, 0);
    fight.settle(2);
  }
  std::vector<double> blowsOnFoe() const {
    std::vector<double> amounts;
    for (const BattleEvent& e : fight.seen) {
      if (e.kind == BattleEvent::Kind::damage && e.unit == foe.id) amounts.push_back(e.amount);
    }
    return amounts;
  }
};

TEST(Hero10056, TheThirdBlowBringsACounterThatGrowsWithTheGuard) {
  Guard g;
  g.fight.settle(60);
  g.hit();
  g.hit();
  EXPECT_FALSE(playing(g.knight, "a.skill2"));
  g.hit();
  ASSERT_TRUE(playing(g.knight, "a.skill2"));
  // The guard's effects went; the counter's came.
  for (const int effect : g.fight.host().effectsOf(g.knight)) {
    EXPECT_EQ(g.fight.battle->sprites[static_cast<std::size_t>(effect)].stub->motion, "a.skill2");
  }
  // About 66 steps of guarding: 0.5 + 0.0025 for each.
  const double grown = *g.knight.scriptFields.skill1Time;
  EXPECT_NEAR(grown, 0.5 + 0.0025 * 66, 0.0025 * 3);
  const double lostBefore = g.fight.lost(g.knight);
  g.hit();  // Under the counter's shield.
  EXPECT_EQ(g.fight.lost(g.knight), lostBefore);
  for (int i = 0; i < 120 && !playing(g.knight, "idle"); ++i) g.fight.settle();
  EXPECT_FALSE(g.knight.noDamage);
  const std::vector<double> blows = g.blowsOnFoe();
  ASSERT_EQ(blows.size(), 1u);
  const double counter = std::ceil(200 * grown);
  EXPECT_TRUE(blows[0] == counter || blows[0] == std::ceil(counter * 2)) << blows[0] << " " << counter;
}

TEST(Hero10056, NoCounterOnceTheGuardHasEnded) {
  struct Case {
    const char* name;
    std::function<void(Guard&)> beforeTheThirdBlow;
  };
  const Case cases[] = {
      {"the guard's motion reached its end step", [](Guard& g) { g.fight.run(g.knight, SkillKind::active, 3); }},
      {"a flinch broke the guard", [](Guard& g) { g.fight.host().changeMotion(g.knight, "damage"); }},
      {"the third blow found her busy", [](Guard& g) { g.fight.host().changeMotion(g.knight, "skill2"); }},
  };
  for (const Case& c : cases) {
    Guard g;
    g.hit();
    g.hit();
    c.beforeTheThirdBlow(g);
    g.fight.settle(2);
    g.hit();
    // Blows taken later, when she stands idle again, count for nothing either.
    for (int i = 0; i < 200 && !playing(g.knight, "idle"); ++i) g.fight.settle();
    g.hit();
    g.hit();
    g.hit();
    g.fight.settle(10);
    EXPECT_FALSE(playing(g.knight, "a.skill2")) << c.name;
    EXPECT_FALSE(g.knight.noDamage) << c.name;
    EXPECT_TRUE(g.blowsOnFoe().empty()) << c.name;
  }
}

TEST(Hero10056, ABrokenGuardTakesItsEffectsAway) {
  Guard g;
  ASSERT_FALSE(g.fight.host().effectsOf(g.knight).empty());
  g.fight.host().changeMotion(g.knight, "damage");
  g.fight.settle(2);
  EXPECT_TRUE(g.fight.host().effectsOf(g.knight).empty());
}

}  // namespace
}  // namespace hm
