// The singer's wall of song: it breaks the other side's shots when their owners fail a chance, leaves kept shots
// alone and lets another wall go two steps later.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

// Each shot differs from the plain one in a single respect, its flag, its owner or its launch, so
// whichever stays up names the rule that spared it.
TEST(Hero10010, TheWallBreaksShotsByTheirOwnersChance) {
  ScriptFight fight({fighter(10010)}, {fighter(20001), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& open = fight.enemy(0);
  BattleUnit& warded = fight.enemy(1);
  fight.place(hero, 60);
  fight.place(open, 280);
  fight.place(warded, 300);
  ScriptHost& host = fight.host();
  // The second skill is magic: a foe that magic cannot touch keeps its shots.
  host.setAbnormal(warded, StateRequest::flagOf(StateKey::magicDisabled, 60000));
  const double line = hero.aimY() - 15;
  // Adds the sprite first, since launch takes its id, and only then makes it a shot with 1 hp that
  // stands at x.
  const auto standingShot = [&](BattleUnit& owner, double x) {
    const int id = host.addSprite(owner, FieldSprite{.x = x, .y = line, .width = 32, .height = 32});
    host.launch(owner, SideRef{}, id, ShotKind::stop, ShotParams{.hp = 1});
    return id;
  };
  const int plain = standingShot(open, 110);
  const int kept = standingShot(open, 115);
  // At x 115 it stands between the shots at 110 and 120, which both break, so the flag spares it
  // and not its place.
  host.sprite(kept).noRemove = true;
  const int otherWall = standingShot(open, 120);
  host.sprite(otherWall).bulletBreak = true;
  const int wardedShot = standingShot(warded, 125);
  // Only added, never passed to launch, so it is a bare picture within the same span.
  const int neverLaunched = host.addSprite(open, FieldSprite{.x = 112, .y = line, .width = 32, .height = 32});

  fight.run(hero, SkillKind::second, 2);
  int brokeAt = -1;
  for (int step = 0; step < 60; ++step) {
    fight.settle(1);
    // Notes the first step on which the other wall has at most 2 steps left; once set, the short
    // circuit stops further reads of its shot.
    if (brokeAt < 0 && host.sprite(otherWall).shot->time <= 2) brokeAt = step;
  }
  EXPECT_TRUE(host.sprite(plain).removed);
  EXPECT_FALSE(host.sprite(kept).removed);
  EXPECT_TRUE(host.sprite(otherWall).removed);
  EXPECT_GE(brokeAt, 0);
  EXPECT_FALSE(host.sprite(wardedShot).removed);
  EXPECT_FALSE(host.sprite(neverLaunched).removed);
  const std::vector<std::string> sounds = fight.sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "10010/skill2"), sounds.end());
  // The wall touches no unit.
  EXPECT_EQ(fight.lost(open), 0);
}

TEST(Hero10010, TheSealUnmakesACopyOnlyWhenItTakes) {
  for (const bool takes : {true, false}) {
    SCOPED_TRACE(takes);
    // The first power decides the outcome: 100 takes even on a level 99 foe, 0 never does.
    ScriptFight fight({fighter(10010, {{"skill3power", takes ? "[100,5]" : "[0,5]"}})}, {fighter(20001, {{"lv", 99}})});
    BattleUnit& hero = fight.player(0);
    BattleUnit& foe = fight.enemy(0);
    // A life of 60000 ms is 3600 steps, far beyond the three settled here, so the copy cannot
    // simply run out.
    fight.host().createClon(ClonRequest{.owner = foe.id, .hp = 500, .ms = 60000, .x = 200, .y = 250});
    fight.settle(2);
    BattleUnit* copy = nullptr;
    for (const auto& u : fight.battle->units) {
      if (u->clon) copy = u.get();
    }
    ASSERT_NE(copy, nullptr);
    fight.run(hero, SkillKind::third, 2);
    fight.settle(1);
    // The copy's death and the foe's state must agree in both runs.
    EXPECT_EQ(copy->aliveFlag, !takes);
    EXPECT_EQ(foe.has(StateKey::magicIntercept), takes);
  }
}

}  // namespace
}  // namespace hm
