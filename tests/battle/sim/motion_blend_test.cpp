// A unit's blend into a new motion is one of the fight's frame tweens: it completes in the tween pass, ahead of the
// flush, so what key 1 queues is carried out in the same step; and, being untagged, it completes while the unit's rig
// is held by a skill freeze or a stop.
#include <gtest/gtest.h>

#include "battle/sim/battle.h"
#include "battle/sim/battle_parts.h"
#include "battle/sim/script_host.h"
#include "fixture_cast.h"

namespace hm {
namespace {

constexpr int kFrameOneJudge = 7;

// The second skill's script: key 1 of "skill1" costs its unit 100 HP, through the queue.
void payAtFrameOne(ScriptHost& host, BattleUnit& unit, std::optional<int>, int value) {
  if (value == kFrameOneJudge) host.hpUpdateFunc(unit, -100);
}

struct BlendFight {
  testing::FixtureCast cast;
  std::unique_ptr<Battle> battle;

  BlendFight() {
    // Key 1 turns a part, so the change blends into it; frame 1 carries a judge value.
    CharaTables& tables = *const_cast<CharaTables*>(cast.lookup(HeroId(10001)));
    tables.LoadData.layers = {{.name = "01_body"}};
    for (Motion& m : tables.MotionData) {
      if (m.name != "skill1") continue;
      PartValues turned;
      turned.set(Field::rotation, 30);
      m.keys.front().parts = {{.part = 1, .values = turned}};
      m.actions = {{.frame = 1, .values = {kFrameOneJudge}}};
    }
    Json json = Json::object({{"seed", 1}});
    json.set("players", Json::array({testing::unitRecord(10001)}));
    json.set("waves", Json::array({Json::array({testing::unitRecord(20001)})}));
    BattleSetup setup = *readSetup(json);
    setup.scripts = [](HeroId id) -> std::optional<SkillScripts> {
      if (id != HeroId(10001)) return std::nullopt;
      return SkillScripts{nullptr, nullptr, payAtFrameOne, nullptr};
    };
    battle = std::move(*Battle::start(std::move(setup), cast.lookup));
    while (battle->phase != Phase::running) battle->step();
  }
  BattleUnit& hero() { return battle->unit(0); }
  bool playedFrameOne() {
    for (const BattleUnit::Played& p : hero().played) {
      if (p.what.kind == PlayedFrame::Kind::frame && p.what.frame == 1 && p.motion->name == "skill1") return true;
    }
    return false;
  }
  // Steps until the blend has begun, then until frame 1 has played; the number of steps in between, or -1.
  int stepsToFrameOne(const std::function<void()>& onceBegun = {}) {
    // Busy, so that its own mind leaves the motion alone.
    hero().actionMotion = true;
    fight::changeMotion(*battle, hero(), "skill1");
    for (int step = 0; step < 10 && !hero().clock.blending(); ++step) battle->step();
    if (!hero().clock.blending()) return -1;
    if (onceBegun) onceBegun();
    for (int step = 1; step <= 10; ++step) {
      battle->step();
      if (playedFrameOne()) return step;
    }
    return -1;
  }
};

TEST(MotionBlend, KeyOneQueuesIntoTheFlushOfTheStepThatCompletesTheBlend) {
  BlendFight f;
  const double before = f.hero().hp;
  EXPECT_EQ(f.stepsToFrameOne(), 3);
  EXPECT_EQ(f.hero().hp, before - 100);
}

TEST(MotionBlend, CompletesWhileTheRigIsHeld) {
  struct Case {
    const char* name;
    std::function<void(BlendFight&)> hold;
  };
  const Case cases[] = {
      {"a stop holds the rig", [](BlendFight& f) { f.hero().motionPlayFlag = false; }},
      {"a skill freeze holds the battle's tweens and every rig",
       [](BlendFight& f) {
         fight::setBattlePause(*f.battle, true);
         ASSERT_FALSE(f.hero().motionPlayFlag);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    BlendFight f;
    EXPECT_EQ(f.stepsToFrameOne([&] { k.hold(f); }), 3);
    // Held, the rig goes no further than the frame its blend played.
    for (int step = 0; step < 6; ++step) f.battle->step();
    EXPECT_EQ(f.hero().clock.frame(), 1);
  }
}

}  // namespace
}  // namespace hm
