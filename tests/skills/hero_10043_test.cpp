// The lion knight's wall: it stops the other side's shots on a chance against their shooter, lets marked ones by,
// and spends a touch even when the chance fails; his barriers go to the two at the front.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

std::optional<int> wallOf(const ScriptFight& fight) {
  for (std::size_t id = 0; id < fight.battle->sprites.size(); ++id) {
    const FieldSprite& s = fight.battle->sprites[id];
    if (!s.removed && s.picture.ends_with("43_Lion/shield2")) return static_cast<int>(id);
  }
  return std::nullopt;
}

TEST(Hero10043, TheWallStopsShotsOnAChanceAndLetsMarkedOnesBy) {
  const struct {
    const char* what;
    const char* chance;  // The second power of the wall.
    bool noRemove, bulletBreak;
    bool stopped;
    bool lingers;  // Whether the stopped shot runs out its last two steps.
  } cases[] = {
      {"plain", "[5,100]", false, false, true, false},
      {"breaking", "[5,100]", false, true, true, true},
      {"marked", "[5,100]", true, false, false, false},
      {"lucky", "[5,0]", false, false, false, false},
  };
  for (const auto& row : cases) {
    ScriptFight fight({fighter(10043, {{"skill2power", row.chance}})}, {fighter(20001)});
    BattleUnit& lion = fight.player(0);
    BattleUnit& foe = fight.enemy(0);
    fight.place(lion, 60);
    fight.place(foe, 300);
    fight.run(lion, SkillKind::second, 2);
    fight.settle(8);
    const std::optional<int> wall = wallOf(fight);
    ASSERT_TRUE(wall) << row.what;
    const double wallY = fight.battle->sprites[static_cast<std::size_t>(*wall)].y;

    ScriptHost& host = fight.host();
    const int shot = host.addSprite(
        foe,
        FieldSprite{
            .x = 250, .y = wallY, .width = 32, .height = 32, .bulletBreak = row.bulletBreak, .noRemove = row.noRemove});
    host.launch(foe, SideRef::opponent(), shot, ShotKind::liner, ShotParams{.hp = 100, .speed = 5, .x = 0, .y = wallY});
    auto sprite = [&] { return fight.battle->sprites[static_cast<std::size_t>(shot)]; };
    int touchedAt = -1, removedAt = -1;
    for (int step = 0; step < 60 && removedAt < 0 && sprite().x > 20; ++step) {
      const int wallHitsBefore = fight.battle->sprites[static_cast<std::size_t>(*wall)].shot->hp;
      fight.settle(1);
      if (touchedAt < 0 && fight.battle->sprites[static_cast<std::size_t>(*wall)].shot->hp < wallHitsBefore) {
        touchedAt = step;
      }
      if (sprite().removed) removedAt = step;
    }
    ASSERT_GE(touchedAt, 0) << row.what;
    // Every touch spends one of the wall's thousand, whatever came of it.
    EXPECT_EQ(fight.battle->sprites[static_cast<std::size_t>(*wall)].shot->hp, 999) << row.what;
    EXPECT_EQ(removedAt >= 0, row.stopped) << row.what;
    if (row.stopped) {
      // Within the two steps, by where it stands in the order of shots.
      const int later = removedAt - touchedAt;
      EXPECT_EQ(later > 0 && later <= 2, row.lingers) << row.what;
    }
  }
}

TEST(Hero10043, BarriersGoToTheTwoAtTheFrontAndAnOldOneStays) {
  ScriptFight fight({fighter(10043, {{"skill3power", "[300]"}}), fighter(10001), fighter(10001)}, {fighter(20001)});
  BattleUnit& lion = fight.player(0);
  fight.place(lion, 100);
  fight.place(fight.player(1), 40);
  fight.place(fight.player(2), 160);
  fight.host().setAbnormal(fight.player(2), StateRequest{.kind = StateRequest::Kind::barrier,
                                                         .flag = StateKey::physicsAbsorption,
                                                         .time = 10000,
                                                         .maxbarrier = 50,
                                                         .barrierType = BarrierType::physical});
  fight.run(lion, SkillKind::third, 2);
  fight.settle(1);
  EXPECT_EQ(fight.player(2).barrier, 50);
  EXPECT_FALSE(fight.player(2).barrierAbsorption);
  EXPECT_EQ(lion.barrier, 300);
  EXPECT_TRUE(lion.barrierAbsorption);
  EXPECT_FALSE(fight.player(1).has(StateKey::physicsAbsorption));
}

}  // namespace
}  // namespace hm
