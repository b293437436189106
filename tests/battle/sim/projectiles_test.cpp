// Shots: each hits a unit at most once, as many units as its hits allow; arcs hit only near their end; the
// side-effect chance always draws once.
#include <gtest/gtest.h>

#include "battle/sim/battle.h"
#include "battle/sim/battle_parts.h"
#include "fixture_cast.h"

namespace hm {
namespace {

Json record(int no) { return testing::unitRecord(no, {{"lv", 5}}); }

// One hero against two enemies standing still at x 150 and 200 on one row, the battle running.
struct Range {
  testing::FixtureCast cast;
  std::unique_ptr<Battle> battle;
  std::vector<int> hits;
  Range() {
    Json json = Json::object({{"seed", 1}});
    json.set("players", Json::array({record(10001)}));
    json.set("waves", Json::array({Json::array({record(20001), record(20002)})}));
    battle = std::move(*Battle::start(*readSetup(json), cast.lookup));
    while (battle->phase != Phase::running) battle->step();
    for (int id : {0, 1, 2}) {
      battle->unit(id).y = 240;
      battle->unit(id).x = id == 0 ? 20 : 100 + 50 * id;
    }
  }
  int shoot(ShotKind kind, ShotParams params, double x = 20) {
    const int id = fight::addSprite(*battle, {.x = x, .y = battle->unit(0).aimY(), .width = 10, .height = 10});
    fight::launch(*battle, battle->unit(0), SideRef::opponent(), id, kind, params,
                  [this](ObjectRef hit) { hits.push_back(hit.id); });
    return id;
  }
  // Steps only the shot, so that the units stand where they were put.
  void fly(int id, int steps) {
    for (int i = 0; i < steps && !battle->sprites[static_cast<std::size_t>(id)].removed; ++i) {
      if (battle->sprites[static_cast<std::size_t>(id)].shot->flying) fight::stepShot(*battle, id);
    }
  }
};

TEST(Shots, AStraightShotHitsAsManyUnitsAsItsHitsAllow) {
  struct Case {
    int hp;
    std::vector<int> hits;
  } const cases[] = {{1, {1}}, {2, {1, 2}}, {5, {1, 2}}};
  for (const Case& c : cases) {
    Range range;
    const int shot =
        range.shoot(ShotKind::liner, {.hp = c.hp, .speed = 4, .x = 400, .y = range.battle->unit(0).aimY()});
    range.fly(shot, 200);
    EXPECT_EQ(range.hits, c.hits) << c.hp;
    EXPECT_TRUE(range.battle->sprites[static_cast<std::size_t>(shot)].removed) << c.hp;
  }
}

TEST(Shots, AStandingAreaHitsAUnitInsideItOnce) {
  Range range;
  const int area = range.shoot(ShotKind::stop, {.hp = 999}, 150);
  range.fly(area, 50);
  EXPECT_EQ(range.hits, std::vector<int>{1});
  EXPECT_FALSE(range.battle->sprites[static_cast<std::size_t>(area)].removed);
}

TEST(Shots, AnArcHitsNothingBeforeTheLastFifthOfItsFlight) {
  Range range;
  // Aimed beyond both enemies, it passes over them high in the air.
  const int arc = range.shoot(ShotKind::parabola, {.hp = 1, .x = 300, .y = 208, .angle = -60});
  range.fly(arc, 1000);
  EXPECT_TRUE(range.hits.empty());
  EXPECT_FALSE(range.battle->sprites[static_cast<std::size_t>(arc)].shot->flying);
}

TEST(Shots, AnArcOfNoLengthLandsAtOnceAndFadesInSteps) {
  Range range;
  const int arc = range.shoot(ShotKind::parabola, {.hp = 5, .x = 150, .y = range.battle->unit(0).aimY()}, 150);
  range.fly(arc, 1);
  const FieldSprite& sprite = range.battle->sprites[static_cast<std::size_t>(arc)];
  EXPECT_FALSE(sprite.shot->flying);
  EXPECT_EQ(range.hits, std::vector<int>{1});
  // The landing fade is half a second at speed 1, 30 steps, whatever the battle's speed; a freeze that begins
  // meanwhile holds it.
  range.battle->command({.kind = BattleCommand::Kind::speed, .value = 8});
  for (int i = 0; i < 10; ++i) range.battle->step();
  fight::setBattlePause(*range.battle, true);
  for (int i = 0; i < 100; ++i) range.battle->step();
  fight::setBattlePause(*range.battle, false);
  for (int i = 0; i < 19; ++i) range.battle->step();
  EXPECT_FALSE(sprite.removed);
  range.battle->step();
  EXPECT_TRUE(range.battle->sprites[static_cast<std::size_t>(arc)].removed);
}

TEST(Areas, ConfusionTurnsTheSidesAndATargetSideLooksAtOneUnit) {
  Range range;
  BattleUnit& hero = range.battle->unit(0);
  std::vector<int> enemies = fight::getInRangeTarget(*range.battle, hero, SideRef::opponent(), Area::all);
  std::sort(enemies.begin(), enemies.end());
  EXPECT_EQ(enemies, (std::vector<int>{1, 2}));
  fight::setAbnormal(*range.battle, hero, StateRequest::flagOf(StateKey::confusion, 1000));
  EXPECT_EQ(fight::getInRangeTarget(*range.battle, hero, SideRef::opponent(), Area::all), std::vector<int>{0});
  EXPECT_EQ(fight::getInRangeTarget(*range.battle, hero, SideRef::unit(2), Area::all), std::vector<int>{2});
}

TEST(SideEffects, LevelWinsWithoutLuckAndImmunityAlwaysBars) {
  Range range;
  BattleUnit& enemy = range.battle->unit(1);
  const auto before = range.battle->draw.drawIndex();
  EXPECT_TRUE(fight::checkLvPar(*range.battle, 0, 5, enemy, HitType::physical));
  EXPECT_FALSE(fight::checkLvPar(*range.battle, 0, 4, enemy, HitType::physical));
  fight::setAbnormal(*range.battle, enemy, StateRequest::flagOf(StateKey::physicsDisabled, 1000));
  EXPECT_FALSE(fight::checkLvPar(*range.battle, 100, 5, enemy, HitType::physical));
  EXPECT_TRUE(fight::checkLvPar(*range.battle, 0, 5, enemy, HitType::magical));
  EXPECT_EQ(range.battle->draw.drawIndex(), before + 4);
}

}  // namespace
}  // namespace hm
