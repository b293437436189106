#include <cmath>

#include "motion/view/rig_actor.h"
#include "rig_fixture.h"

namespace hm::test {
namespace {

class RigPose : public RigTest {
 protected:
  // Plays a light host's ticks up to the frame and gives the actor.
  RigActor& playTo(std::string_view motion, int frame) {
    actor = std::make_unique<RigActor>(kit, std::make_unique<CharaRig>(kit, tables));
    actor->set(motion);
    while (actor->clock().frame() < frame) actor->tick();
    return *actor;
  }
  std::unique_ptr<RigActor> actor;
};

TEST_F(RigPose, KeysSetTheirValuesAndFramesBetweenInterpolate) {
  addMotion("swing", false,
            {{.frame = 1, .parts = {{kTorso, values({{Field::rotation, 0}, {Field::xScale, 1.2}, {Field::x, 0}})}}},
             {.frame = 11, .parts = {{kTorso, values({{Field::rotation, 40}, {Field::alpha, 0}})}}},
             {.frame = 21, .parts = {}}});
  struct Case {
    int frame;
    Field field;
    double expected;
  };
  const Case cases[] = {
      {1, Field::rotation, 0},   {6, Field::rotation, 20},
      {11, Field::rotation, 40}, {16, Field::rotation, 20},  // an empty map at the next key: back towards rest
      {6, Field::alpha, 0.5},                                // only the next key gives it: from rest
      {6, Field::xScale, 1.1},  // the next key lacks it: towards rest, one frame short of it
      {10, Field::xScale, 1.02}, {11, Field::xScale, 1.02},  // the key does not name it, so it keeps its value
  };
  for (const Case& c : cases) {
    RigActor& played = playTo("swing", c.frame);
    const Node torso = played.rig().part(kTorso);
    const double got = c.field == Field::rotation ? torso.rotation()
                       : c.field == Field::alpha  ? torso.alpha()
                                                  : torso.xScale();
    EXPECT_NEAR(got, c.expected, 1e-9) << "frame " << c.frame << " field " << static_cast<int>(c.field);
  }
}

TEST_F(RigPose, AnEmptyMapGlidesFromRestAndOnlyAMissingMapHoldsThePose) {
  addMotion("glide", false,
            {{.frame = 1, .parts = {}}, {.frame = 11, .parts = {{kHead, values({{Field::rotation, 10}})}}}});
  EXPECT_NEAR(playTo("glide", 6).rig().part(kHead).rotation(), 5, 1e-9);
  addMotion("hold", false,
            {{.frame = 1, .parts = {{kHead, values({{Field::rotation, 30}})}}},
             {.frame = 5, .partsGiven = false},
             {.frame = 11, .parts = {{kHead, values({{Field::rotation, 10}})}}}});
  EXPECT_NEAR(playTo("hold", 3).rig().part(kHead).rotation(), 30, 1e-9);  // next key has no map: key 1 is held
  EXPECT_NEAR(playTo("hold", 8).rig().part(kHead).rotation(), 30, 1e-9);  // previous key has none: nothing moves
}

TEST_F(RigPose, TheBlendJumpsToKeyOneAndTurnsTowardsIt) {
  addMotion("lean", true, {{.frame = 1, .parts = {{kTorso, values({{Field::rotation, 30}})}}}, {.frame = 2}});
  addMotion("stand", true,
            {{.frame = 1, .parts = {{kTorso, values({{Field::rotation, 0}, {Field::y, -70}})}}}, {.frame = 8}});
  RigActor& played = playTo("lean", 1);
  played.change("stand");
  const Node torso = played.rig().part(kTorso);
  std::vector<double> turns;
  while (played.clock().frame() < 1) {
    played.step();
    turns.push_back(torso.rotation());
  }
  EXPECT_DOUBLE_EQ(torso.y(), -70);
  // Two advances of the 40 ms tween, then key 1 itself.
  ASSERT_GE(turns.size(), 3u);
  EXPECT_NEAR(turns[turns.size() - 3], 30 - 30 / 2.4, 1e-9);
  EXPECT_NEAR(turns[turns.size() - 2], 30 - 60 / 2.4, 1e-9);
  EXPECT_NEAR(turns.back(), 0, 1e-9);
}

TEST_F(RigPose, TheBlendShowsTheFirstVariantAndAKeyThenChoosesAnother) {
  addMotion("two", true, {{.frame = 1, .parts = {}, .images = {{.part = kWeapon, .min = 2}}}, {.frame = 4}});
  addMotion(
      "one", true,
      {{.frame = 1, .parts = {}}, {.frame = 3, .parts = {}, .images = {{.part = kWeapon, .min = 1}}}, {.frame = 6}});
  RigActor& played = playTo("two", 1);
  EXPECT_EQ(played.rig().shownVariants(kWeapon), std::vector<int>{2});
  played.change("one");
  while (played.clock().frame() < 1) played.step();
  EXPECT_EQ(played.rig().shownVariants(kWeapon), std::vector<int>{0});
  while (played.clock().frame() < 3) played.step();
  EXPECT_EQ(played.rig().shownVariants(kWeapon), std::vector<int>{1});
}

class PartFlipBooks : public RigTest {
 protected:
  // The variants shown after each of `steps` host steps at the speed, from the frame the book starts.
  std::vector<int> run(int min, int max, int spd, double speed, int steps) {
    addMotion("book", true,
              {{.frame = 1, .parts = {}, .images = {{.part = kWeapon, .min = min, .max = max, .spd = spd}}},
               {.frame = 10, .parts = {}, .images = {{.part = kWeapon, .min = min, .max = max, .spd = spd}}},
               {.frame = 200}});
    RigActor played(kit, std::make_unique<CharaRig>(kit, tables));
    played.change("book");
    while (played.clock().frame() < 1) played.step(speed);
    std::vector<int> shown;
    for (int i = 0; i < steps; ++i) {
      const std::vector<int> now = played.rig().shownVariants(kWeapon);
      shown.push_back(now.empty() ? -1 : now.front());
      played.step(speed);
    }
    return shown;
  }
};

TEST_F(PartFlipBooks, RunOnHostTimeScaledBySpeedAndThroughKeysThatRepeatThem) {
  // 45 ms an image against steps of 16.7 ms times the speed, counted from the step that played key 1. Key 10, which
  // repeats the entry, falls on the eighteenth step and does not restart the book.
  EXPECT_EQ(run(0, 2, 45, 1, 24),
            (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(run(0, 2, 45, 1.5, 8), (std::vector<int>{0, 1, 1, 2, 2, 0, 0, 1}));
  EXPECT_EQ(run(0, 2, 45, 0.5, 8), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1}));
}

TEST_F(PartFlipBooks, RunBackwardsAndShowNothingOnMissingNumbers) {
  // Down from 4 to 0 and from 4 again; 3 has no file, so nothing shows on its ticks.
  EXPECT_EQ(run(4, 0, 17, 1, 7), (std::vector<int>{4, -1, 2, 1, 0, 4, -1}));
}

TEST_F(PartFlipBooks, AKeyWithoutSpeedStopsTheBookAndShowsItsChoice) {
  addMotion("stop", true,
            {{.frame = 1, .parts = {}, .images = {{.part = kWeapon, .min = 0, .max = 2, .spd = 20}}},
             {.frame = 5, .parts = {}, .images = {{.part = kWeapon, .min = 1}}},
             {.frame = 9}});
  RigActor played(kit, std::make_unique<CharaRig>(kit, tables));
  played.set("stop");
  played.tick();
  EXPECT_TRUE(played.rig().flipBookRunning(kWeapon));
  for (int i = 0; i < 4; ++i) played.tick();
  EXPECT_FALSE(played.rig().flipBookRunning(kWeapon));
  for (int i = 0; i < 3; ++i) played.tick();
  EXPECT_EQ(played.rig().shownVariants(kWeapon), std::vector<int>{1});
}

}  // namespace
}  // namespace hm::test
