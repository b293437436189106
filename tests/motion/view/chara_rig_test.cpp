#include "motion/view/chara_rig.h"

#include "motion/view/rig_actor.h"
#include "rig_fixture.h"

namespace hm::test {
namespace {

using RigBuilding = RigTest;

TEST_F(RigBuilding, NestsAndStacksAsTheLayerTableSays) {
  CharaRig rig(kit, tables, kBattleScale);
  EXPECT_DOUBLE_EQ(rig.node().xScale(), 0.4);
  // Under the base: the layers that stay there, ascending.
  EXPECT_EQ(rig.part(kBase).children(), (std::vector<Node>{rig.part(kTorso), rig.part(kWeapon)}));
  // In the torso: children numbered below it behind its picture, the higher one furthest back; those above in front.
  EXPECT_EQ(rig.part(kTorso).children(),
            (std::vector<Node>{rig.part(kArm), rig.part(kCape), rig.variant(kTorso, 0), rig.part(kHead)}));
  // A part rests at its pivot less its parent's, its pictures at their offset and at the layer scale over 0.7.
  EXPECT_DOUBLE_EQ(rig.part(kHead).x(), 2);
  EXPECT_DOUBLE_EQ(rig.part(kHead).y(), -38);
  EXPECT_DOUBLE_EQ(rig.variant(kHead, 0).x(), 1);
  EXPECT_NEAR(rig.variant(kHead, 0).xScale(), 1 / 0.7, 1e-12);
}

TEST_F(RigBuilding, LoadsTheVariantsItsKeysAskForAndShowsOnlyTheFirst) {
  {
    // No key names a weapon variant: the numbered files beside the first are not the rig's business.
    CharaRig rig(kit, tables);
    EXPECT_EQ(rig.variantCount(kWeapon), 1);
    EXPECT_EQ(rig.imgList().size(), 5u);
  }
  // A flip-book to 4 loads 0 to 4; the gap at 3 keeps its number, so variant 4 is still the fourth file.
  addMotion("attack", false, {{.frame = 1, .parts = {}, .images = {{.part = kWeapon, .min = 0, .max = 4, .spd = 20}}}});
  CharaRig rig(kit, tables);
  EXPECT_EQ(rig.variantCount(kWeapon), 5);
  EXPECT_FALSE(rig.variant(kWeapon, 3));
  EXPECT_TRUE(rig.variant(kWeapon, 4));
  EXPECT_EQ(rig.shownVariants(kWeapon), std::vector<int>{0});
  EXPECT_EQ(rig.imgList().size(), 8u);
}

TEST_F(RigBuilding, DeletingARigTakesItsPicturesAndLeavesNothingThatCallsBack) {
  const int before = display.stage().childCount();
  addMotion("attack", false,
            {{.frame = 1, .parts = {}, .images = {{.part = kWeapon, .min = 0, .max = 2, .spd = 20}}}, {.frame = 9}});
  {
    auto actor = std::make_unique<RigActor>(kit, std::make_unique<CharaRig>(kit, tables));
    display.stage().insert(actor->rig().node());
    actor->set("attack");
    actor->tick();
    ASSERT_TRUE(actor->rig().flipBookRunning(kWeapon));
    Node kept = actor->rig().variant(kWeapon, 1);
    actor.reset();
    EXPECT_FALSE(kept.live());
  }
  EXPECT_EQ(display.stage().childCount(), before);
  // The flip-book ran on the rig's own time: once the rig is gone, a minute of frames finds nothing of it.
  step(3600);
}

TEST_F(RigBuilding, TheShadowFollowsTheBaseAndShrinksAsTheFigureRises) {
  CharaRig rig(kit, tables, kBattleScale);
  Node shadow = display.group();
  rig.setShadow(shadow);
  struct Case {
    double baseY, k;
  };
  for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{-40, 0.5}, Case{-70, 0.01}, Case{-120, 0.01}}) {
    addMotion("jump", false, {{.frame = 1, .parts = {{kBase, values({{Field::y, c.baseY}, {Field::x, 10}})}}}});
    rig.pose(*tables.motion("jump"), {.kind = PlayedFrame::Kind::frame, .frame = 1});
    EXPECT_NEAR(shadow.alpha(), 0.8 * c.k, 1e-9) << c.baseY;
    EXPECT_NEAR(shadow.yScale(), 0.132 * c.k, 1e-9) << c.baseY;
    EXPECT_DOUBLE_EQ(shadow.x(), 4);  // the base's x at the rig's scale
  }
}

}  // namespace
}  // namespace hm::test
