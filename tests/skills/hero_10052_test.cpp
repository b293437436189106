// The cat girl's second form: the change, the counter stance that answers only blows taken while idle, its end after
// the third answer or when its countdown runs out, and the way back.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

constexpr auto kSkill2 = static_cast<std::size_t>(SkillKind::second);

bool playing(const BattleUnit& u, std::string_view motion) {
  return u.clock.motion() && u.clock.motion()->name == motion;
}

struct Stance {
  ScriptFight fight{{fighter(10052, {{"startCycle", "[0,2]"}, {"loopCycle", "[2,0,3]"}})},
                    {fighter(20001, {{"maxhp", 100000}})}};
  BattleUnit& cat = fight.player(0);
  BattleUnit& foe = fight.enemy(0);

  Stance() {
    fight.place(cat, 80);
    // Both in reach and done walking in, so that they stand rather than walk.
    fight.place(foe, 150);
    cat.startXpos = foe.startXpos = 0;
  }
  void hit() { fight.host().attackFunc(foe, {cat.id}, 50.0, HitType::physical, 0); }
  // Plays steps until the cat stands idle again, at most `limit`.
  int untilIdle(int limit) {
    int steps = 0;
    while (!playing(cat, "idle") && steps < limit) {
      fight.settle();
      ++steps;
    }
    return steps;
  }
  bool secondForm() const { return cat.entry.motionFile == HeroId(100521); }
  // Blows that landed on the foe so far (a critical one counts once).
  int blowsOnFoe() const {
    int count = 0;
    for (const BattleEvent& e : fight.seen) count += e.kind == BattleEvent::Kind::damage && e.unit == foe.id;
    return count;
  }
};

void expectFirstForm(const Stance& s, const CharaTables* firstRig) {
  EXPECT_FALSE(s.secondForm());
  EXPECT_EQ(&s.cat.clock.tables(), firstRig);
  EXPECT_FALSE(s.cat.noDamage);
  EXPECT_EQ(s.cat.special, 1);
  EXPECT_EQ(s.cat.entry.startCycle, (std::vector<int>{0, 2}));
  EXPECT_EQ(s.cat.entry.loopCycle, (std::vector<int>{2, 0, 3}));
  EXPECT_EQ(s.cat.scripts[kSkill2], skills::scriptsOf(HeroId(10052))->scripts[kSkill2]);
}

TEST(Hero10052, TheStanceAnswersBlowsTakenWhileIdleAndEndsAfterTheThirdAnswer) {
  Stance s;
  const CharaTables* firstRig = &s.cat.clock.tables();
  s.fight.run(s.cat, SkillKind::active, 3);
  ASSERT_TRUE(s.secondForm());
  EXPECT_NE(&s.cat.clock.tables(), firstRig);
  EXPECT_TRUE(s.cat.noDamage);
  EXPECT_EQ(s.cat.special, 0);
  EXPECT_EQ(s.cat.entry.startCycle, std::vector<int>{-1});
  EXPECT_EQ(s.cat.entry.loopCycle, std::vector<int>{-1});
  EXPECT_EQ(s.cat.scripts[kSkill2], skills::scriptsOf(HeroId(100521))->scripts[kSkill2]);

  // A blow during the entry is counted, does no harm and is forgotten when the entry ends.
  s.hit();
  s.fight.settle(5);
  EXPECT_EQ(s.fight.lost(s.cat), 0);
  EXPECT_TRUE(playing(s.cat, "a.skill"));
  s.untilIdle(400);
  // No state takes hold and a full gauge starts nothing.
  s.fight.host().setAbnormal(s.cat,
                             StateRequest{.kind = StateRequest::Kind::stop, .time = 1000, .stop = StopType::stun});
  s.cat.energy = s.cat.maxenergy;
  s.fight.settle(30);
  EXPECT_TRUE(playing(s.cat, "idle"));
  EXPECT_FALSE(s.cat.has(StateKey::stop));
  EXPECT_FALSE(s.cat.specialFlag);

  for (int answer = 1; answer <= 3; ++answer) {
    const int before = s.blowsOnFoe();
    s.hit();
    s.fight.settle(3);
    ASSERT_TRUE(playing(s.cat, "skill1")) << answer;
    // A blow while answering starts nothing more: the count is taken afresh when the answer ends.
    s.hit();
    s.untilIdle(400);
    // Three beams, each answering once.
    EXPECT_EQ(s.blowsOnFoe() - before, 3) << answer;
    EXPECT_EQ(s.fight.lost(s.cat), 0);
    if (answer < 3) {
      EXPECT_TRUE(s.secondForm()) << answer;
      s.fight.settle(20);
      EXPECT_TRUE(playing(s.cat, "idle")) << answer;
    }
  }
  // The fade back takes 100 ms: the second form fades out, then the first form fades in.
  EXPECT_TRUE(s.secondForm());
  bool fadedOut = false;
  for (int step = 0; step < 10; ++step) {
    s.fight.settle();
    if (s.cat.alpha == 0) fadedOut = true;
    if (s.cat.alpha > 0 && s.cat.alpha < 1) {
      EXPECT_EQ(&s.cat.clock.tables() == firstRig, fadedOut) << step;
    }
  }
  EXPECT_TRUE(fadedOut);
  expectFirstForm(s, firstRig);
}

TEST(Hero10052, TheCountdownEndsAStanceButNeverALaterOne) {
  Stance s;
  const CharaTables* firstRig = &s.cat.clock.tables();
  s.fight.run(s.cat, SkillKind::active, 3);
  int elapsed = s.untilIdle(400);
  // The first stance ends early, after three answers.
  for (int answer = 0; answer < 3; ++answer) {
    s.hit();
    s.fight.settle(3);
    elapsed += 3 + s.untilIdle(400);
  }
  s.fight.settle(10);
  elapsed += 10;
  ASSERT_FALSE(s.secondForm());
  s.fight.run(s.cat, SkillKind::active, 3);
  ASSERT_TRUE(s.secondForm());
  // Past the first stance's countdown the second stands; it ends on its own, 3500 steps after it began.
  s.fight.settle(3500 - elapsed + 20);
  EXPECT_TRUE(s.secondForm());
  s.fight.settle(elapsed - 40);
  EXPECT_TRUE(s.secondForm());
  s.fight.settle(40);
  expectFirstForm(s, firstRig);
}

}  // namespace
}  // namespace hm
