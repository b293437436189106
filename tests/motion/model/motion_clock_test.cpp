/*
 * Drives motion clocks by hand over a small made-up rig and checks what they report. A motion is
 * chosen with change() and moved on by step(), which blends in first and then plays frames, or
 * chosen with set() and moved on by tick(), which has no blend. The clock tells its host about
 * blends, frames and judge values; the host here writes them to a log, whose order the tests
 * compare. A clock refers to the tables it was built on, so those must outlive it.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "motion/model/motion_clock.h"

namespace hm {
namespace {

using testing::ElementsAre;

// A two-layer rig with a looping idle, an attack that judges 1 then 2 and ends, and a long "a.skill".
CharaTables smallCast() {
  CharaTables tables;
  tables.LoadData.CharaFolder = "00_Test";
  tables.LoadData.layers = {{.name = "01_body"}, {.name = "02_arm", .pGroup = 1}};
  auto motion = [](std::string name, bool loop, std::vector<int> keys, std::vector<JudgeFrame> actions) {
    Motion m{.name = std::move(name), .loop = loop, .actions = std::move(actions)};
    for (int frame : keys) {
      Key key{.frame = frame};
      PartValues v;
      v.set(Field::rotation, frame);
      // The rotation equals the frame number, so each key has a pose of its own.
      key.parts.push_back({.part = 1, .values = v});
      m.keys.push_back(key);
    }
    return m;
  };
  // The attack must stay at index 1, because two tests add a judge value to it by that index.
  tables.MotionData = {
      motion("a.skill", false, {1, 40}, {}),
      motion("attack", false, {1, 5, 8}, {{.frame = 3, .values = {1}}, {.frame = 6, .values = {2, 3}}}),
      motion("idle", true, {1, 4}, {})};
  return tables;
}

// Logs each call as a line of text, such as "attack judge 1" for a value, "attack 3" for a frame
// and "attack tween" for a blend under way.
struct Recorder : MotionHost {
  std::vector<std::string> log;
  std::function<void(MotionClock&, int)> onJudge;

  void motionJudgFunc(MotionClock& clock, const Motion& motion, int value) override {
    log.push_back(motion.name + " judge " + std::to_string(value));
    // Runs inside the clock's own call, so a test can change or swap the motion in the middle of a
    // step.
    if (onJudge) onJudge(clock, value);
  }
  void played(const MotionClock&, const Motion& motion, const PlayedFrame& what) override {
    switch (what.kind) {
      case PlayedFrame::Kind::blendBegin: log.push_back(motion.name + " blend"); break;
      case PlayedFrame::Kind::blendAdvance: log.push_back(motion.name + " tween"); break;
      case PlayedFrame::Kind::frame: log.push_back(motion.name + " " + std::to_string(what.frame)); break;
    }
  }
};

TEST(MotionClock, BlendsInOverThreeStepsThenPlaysEveryFrameWithJudgeValuesInOrderAndEndsOnce) {
  const CharaTables tables = smallCast();
  MotionClock clock(tables);
  Recorder host;
  int ends = 0;
  clock.change("attack", [&](MotionClock&) { ++ends; });
  // The marks between steps are taken out again, so the order of events is compared and not the
  // step each fell on. Frames run on to 11, past the last key at 8, because this end merely counts
  // and leaves the attack in place.
  for (int step = 0; step < 24; ++step) host.log.push_back("-"), clock.step(host);
  std::erase(host.log, std::string("-"));
  EXPECT_THAT(host.log, ElementsAre("attack blend", "attack tween", "attack tween", "attack 1", "attack 2", "attack 3",
                                    "attack judge 1", "attack 4", "attack 5", "attack 6", "attack judge 2",
                                    "attack judge 3", "attack 7", "attack 8", "attack 9", "attack 10", "attack 11"));
  EXPECT_EQ(ends, 1);
}

TEST(MotionClock, WithoutAnEndGoesBackToIdleAndALoopPlaysFrameOneOnEveryRepeat) {
  const CharaTables tables = smallCast();
  MotionClock clock(tables);
  Recorder host;
  clock.change("attack");
  // A frame takes two steps at normal speed. The attack with its blend needs a little over twenty
  // steps and the idle's blend three, so sixty leave ample room for the nine idle frames compared
  // below.
  for (int step = 0; step < 60; ++step) clock.step(host);
  ASSERT_EQ(clock.motion()->name, "idle");
  std::vector<std::string> idleFrames;
  for (const std::string& line : host.log) {
    // Blend lines begin with the motion's name as well and have to be sorted out.
    if (line.starts_with("idle ") && line != "idle blend" && line != "idle tween") idleFrames.push_back(line);
  }
  // Four frames a cycle, and frame 1 is played on each repeat, not skipped.
  ASSERT_GE(idleFrames.size(), 9u);
  EXPECT_THAT(std::vector(idleFrames.begin(), idleFrames.begin() + 9),
              ElementsAre("idle 1", "idle 2", "idle 3", "idle 4", "idle 1", "idle 2", "idle 3", "idle 4", "idle 1"));
}

TEST(MotionClock, AChangeCancelsThePendingBlendSoTheOldMotionNeverPlays) {
  const CharaTables tables = smallCast();
  MotionClock clock(tables);
  Recorder host;
  clock.change("attack");
  clock.step(host);  // The blend begins.
  clock.change("a.skill");
  // Eight steps are enough for the new blend and the first two frames after it.
  for (int step = 0; step < 8; ++step) clock.step(host);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "attack 1"), 0);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "a.skill 1"), 1);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "a.skill 2"), 1) << "frame 1 of the new motion is not skipped";
}

// A host that runs blends among tweens of its own, as the battle does, and keeps the tickets it was given.
struct TweeningHost : Recorder {
  std::vector<long> tickets;
  // Returning true takes the blend over: from then on it moves by advanceBlend() with this ticket
  // and not by step().
  bool takeBlend(MotionClock&, long ticket) override {
    tickets.push_back(ticket);
    return true;
  }
};

TEST(MotionClock, ABlendTheHostTookGoesOnlyByItsPassesAndOnlyWithALiveTicket) {
  const CharaTables tables = smallCast();
  MotionClock clock(tables);
  TweeningHost host;
  clock.change("attack");
  clock.step(host);  // The blend begins; the host has its tween.
  clock.change("a.skill");
  for (int step = 0; step < 2; ++step) clock.step(host);
  // One ticket for each blend: the second step on "a.skill" neither hands out another nor moves
  // the blend.
  ASSERT_EQ(host.tickets.size(), 2u);
  // The clock's own steps leave the blend to the host, and the cancelled blend's passes do nothing.
  for (int pass = 0; pass < 3; ++pass) clock.advanceBlend(host, host.tickets[0]);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "attack 1"), 0);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "a.skill 1"), 0);
  // Three passes finish the blend: two tweens, then frame 1 in place of a third.
  for (int pass = 0; pass < 3; ++pass) clock.advanceBlend(host, host.tickets[1]);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "a.skill tween"), 2);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "a.skill 1"), 1);
  EXPECT_EQ(clock.frame(), 1);
}

TEST(MotionClock, SameMotionKeepsItsEndAndUnknownNamesPlayIdle) {
  const CharaTables tables = smallCast();
  MotionClock clock(tables);
  Recorder host;
  int first = 0, second = 0;
  clock.change("attack", [&](MotionClock&) { ++first; });
  for (int step = 0; step < 6; ++step) clock.step(host);
  const MotionClock::State before = clock.state();
  // Asking for the motion that is already playing neither restarts it nor replaces its end, so the
  // second callback is dropped.
  clock.change("attack", [&](MotionClock&) { ++second; });
  EXPECT_EQ(clock.state(), before);
  // With the six steps before, 26 in all, which carries the attack past its end.
  for (int step = 0; step < 20; ++step) clock.step(host);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);

  clock.change("no such motion");
  EXPECT_EQ(clock.motion()->name, "idle");
}

TEST(MotionClock, AJudgeThatChangesTheMotionAtTheLastKeySkipsTheOldEnd) {
  CharaTables tables = smallCast();
  // Puts value 9 on frame 8, the attack's last key, so that the change comes just as the motion is
  // about to end.
  tables.MotionData[1].actions.push_back({.frame = 8, .values = {9}});
  MotionClock clock(tables);
  Recorder host;
  int ends = 0;
  host.onJudge = [](MotionClock& c, int value) {
    if (value == 9) c.change("a.skill");
  };
  clock.change("attack", [&](MotionClock&) { ++ends; });
  // The change comes before step 20, and the 40 frames of "a.skill" need about 80 steps, so it is
  // still playing when its name is checked.
  for (int step = 0; step < 30; ++step) clock.step(host);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(clock.motion()->name, "a.skill");
}

TEST(MotionClock, ASwapMadeByAJudgeLeavesTheSwappedOutMotionAndItsEndToTheOtherClock) {
  CharaTables tables = smallCast();
  tables.MotionData[1].actions.push_back({.frame = 8, .values = {9}});
  const CharaTables form = smallCast();
  // Both sets of tables are declared before the clocks, since after a swap either clock may refer
  // to either set.
  MotionClock clock(tables), hidden(form);
  Recorder host;
  int ends = 0;
  // As a form change does at the last key of its motion: the other rig comes in and starts a motion of its own.
  host.onJudge = [&hidden](MotionClock& c, int value) {
    if (value != 9) return;
    // The swap has to come first. A change made before it would replace the attack, and "a.skill"
    // would then leave with the old rig.
    c.swap(hidden);
    c.change("a.skill");
  };
  clock.change("attack", [&](MotionClock&) { ++ends; });
  for (int step = 0; step < 30; ++step) clock.step(host);
  // Compares addresses, because both rigs come from smallCast() and have the same content.
  EXPECT_EQ(&clock.tables(), &form);
  EXPECT_EQ(clock.motion()->name, "a.skill");
  EXPECT_EQ(hidden.motion()->name, "attack");
  EXPECT_EQ(ends, 0);
  // Swapped back, the attack goes on from where it stood and ends once.
  host.onJudge = {};
  // The attack's place and its end callback went into the hidden clock together and come back
  // together. The judge hook is cleared first so that it cannot swap again.
  clock.swap(hidden);
  for (int step = 0; step < 10; ++step) clock.step(host);
  EXPECT_EQ(ends, 1);
}

TEST(MotionClock, SpeedSetsHowManyStepsAFrameTakesAndIsHeldWithinHalfAndOneAndAHalf) {
  const CharaTables tables = smallCast();
  struct Case {
    double speed;
    int frames;  // Played in 40 steps once the blend is over.
  } cases[] = {{1, 20}, {1.5, 30}, {0.5, 10}, {3, 30}, {0.1, 10}};
  for (Case c : cases) {
    MotionClock clock(tables);
    Recorder host;
    clock.change("a.skill");
    // Gets the blend out of the way, which the check on the next line confirms even for the
    // slowest speed.
    for (int step = 0; step < 8; ++step) clock.step(host, c.speed);
    ASSERT_GE(clock.frame(), 1) << c.speed;
    const int before = clock.frame();
    for (int step = 0; step < 40; ++step) clock.step(host, c.speed);
    // At speed 1 a step is half a frame, so 40 steps play 20 frames; at 1.5 it is three quarters,
    // giving 30, and at 0.5 a quarter, giving 10. Speeds 3 and 0.1 are held to those limits.
    // "a.skill" is long enough that even 30 frames do not reach its end.
    EXPECT_EQ(clock.frame() - before, c.frames) << c.speed;
  }
}

TEST(MotionClock, LightHostsTickOneFrameWithoutBlendAndTheChallengeScreenRepeatsFromFrameTwo) {
  const CharaTables tables = smallCast();
  MotionClock clock(tables);
  Recorder host;
  clock.set("attack");
  // Each tick plays one whole frame. Nine ticks reach frame 9, one past the last key, and the
  // tenth goes back to frame 2 and not to 1.
  for (int tick = 0; tick < 10; ++tick) clock.tick(host, {.repeatOnce = true});
  EXPECT_THAT(host.log,
              ElementsAre("attack 1", "attack 2", "attack 3", "attack judge 1", "attack 4", "attack 5", "attack 6",
                          "attack judge 2", "attack judge 3", "attack 7", "attack 8", "attack 9", "attack 2"));
}

}  // namespace
}  // namespace hm
