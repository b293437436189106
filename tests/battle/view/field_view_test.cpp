// The field on screen over a real fight: a developer's fight from unit records, in the real game headless with the
// characters' pictures already downloaded; through the battle screen, and over a fight that the test steps itself.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "app/app.h"
#include "base/file_io.h"
#include "base/install.h"
#include "battle/view/battle_scene.h"
#include "battle/view/field_view.h"
#include "core/game.h"
#include "core/routes/battle.h"
#include "core/scene_calls.h"
#include "motion/model/chara_library.h"
#include "platform/platform.h"
#include "skills/script_art.h"
#include "tools/drive/state.h"

namespace hm {
namespace {

std::string fighter(int no, int index, std::string_view extra = "") {
  return "{\"no\": " + std::to_string(no) + ", \"dataIndex\": \"" + std::to_string(index) +
         "\", \"lv\": 30, \"STR\": 100, \"AGI\": 200, \"INT\": 100, \"maxhp\": 90000, \"hpRecover\": 0, \"ac\": 3, "
         "\"def\": 40, \"mr\": 40, \"atk\": 50, \"matk\": 50, \"range\": 80, \"skill1power\": \"[10, 10, 10, 10]\", "
         "\"skill1lvColor\": 1" +
         std::string(extra) + "}";
}

// The real game headless, in a data folder whose downloads already hold the characters' pictures.
std::unique_ptr<App> gameWithPictures(const TemporaryFolder& data) {
  namespace fs = std::filesystem;
  const fs::path downloads = install::downloadFolder();
  fs::create_directories(fs::path(data.path()) / "image");
  fs::create_directory_symlink(downloads / "image/document", fs::path(data.path()) / "image/document");
  Result<std::unique_ptr<App>> made = App::create({.dataDir = data.path()}, Screen::headless);
  EXPECT_TRUE(made) << made.error();
  return made ? std::move(*made) : nullptr;
}

class FieldViewTest : public ::testing::Test {
 protected:
  FieldViewTest() : app(gameWithPictures(data_)) {}

  void fight(const std::string& players, const std::string& enemies) {
    const std::string setup =
        "{\"seed\": 3, \"auto\": true, \"players\": [" + players + "], \"waves\": [[" + enemies + "]]}";
    ASSERT_TRUE(app->game().scenes.setView(routes::mode_battle, FightPost{setup}));
  }
  const Battle* battle() {
    const auto* scene = dynamic_cast<const BattleScene*>(app->game().scenes.current());
    return scene ? scene->battle() : nullptr;
  }
  // Whether a picture of the character folder shows on the canvas.
  bool shows(std::string_view folder) {
    const Json state = drive::stateOf(app->platform(), app->game());
    for (const Json& node : state["nodes"].items()) {
      if (node["image"].text("").find(folder) != std::string::npos) return true;
    }
    return false;
  }

  TemporaryFolder data_;
  std::unique_ptr<App> app;
};

TEST_F(FieldViewTest, AFormChangeIsDrawnWithTheOtherFormsFigure) {
  // The cat sage's active skill takes her second form: her unit then plays the other character's motions.
  fight(fighter(10052, 1, ", \"energy\": 1000"), fighter(20001, 1));
  bool changed = false;
  for (int frame = 0; frame < 60 * 60 && !changed; ++frame) {
    app->step();
    const Battle* fight = battle();
    changed = fight && !fight->units.empty() && fight->unit(0).entry.motionFile == HeroId(100521);
  }
  ASSERT_TRUE(changed) << "the second form never came";
  // Once her skill's freeze has lifted, her new figure stands on the field.
  for (int frame = 0; frame < 240; ++frame) app->step();
  EXPECT_TRUE(shows("/52_cat2/"));
}

TEST_F(FieldViewTest, SkillEffectsThatAScriptCarriesAreDrawnWhereItPutThem) {
  // The lancer's active skill leaps to the rear-most foe and takes the effects she is playing along.
  std::string lancer = fighter(10028, 1);
  lancer.insert(lancer.size() - 1, ", \"en_par\": 100");
  fight(lancer, fighter(20001, 1));
  const BattleUnit* leapt = nullptr;
  for (int frame = 0; frame < 60 * 60 && !leapt; ++frame) {
    app->step();
    const Battle* fight = battle();
    if (fight && !fight->units.empty() && fight->unit(0).scriptFields.skill1Dx) leapt = &fight->unit(0);
  }
  ASSERT_TRUE(leapt) << "the leap never came";
  const double from = *leapt->scriptFields.skill1Dx;
  ASSERT_GT(std::abs(leapt->x - from), 40);
  bool seen = false;
  for (int frame = 0; frame < 40; ++frame) {
    app->step();
    const Json state = drive::stateOf(app->platform(), app->game());
    for (const Json& node : state["nodes"].items()) {
      if (node["image"].text("").find("/tackleB") == std::string::npos) continue;
      seen = true;
      const double x = node["x"].number().value_or(0);
      EXPECT_LT(std::abs(x - leapt->x), std::abs(x - from)) << "an effect stayed where the lancer stood";
    }
  }
  EXPECT_TRUE(seen) << "the leap's effects never showed";
}

TEST_F(FieldViewTest, TwoPartiesOfTheSameHeroStandOnTheirSidesRingsAndTheFallenOnNone) {
  std::string frail = fighter(10001, 1);
  frail.replace(frail.find("90000"), 5, "10");
  fight(fighter(10001, 1) + ", " + fighter(10001, 1), frail);
  const auto rings = [this](std::string_view side) {
    std::vector<double> xs;
    const Json state = drive::stateOf(app->platform(), app->game());
    for (const Json& node : state["nodes"].items()) {
      if (node["image"].text("").ends_with(side)) xs.push_back(node["x"].number().value_or(0));
    }
    return xs;
  };
  for (int frame = 0; frame < 600 && rings("side_player.png").empty(); ++frame) app->step();
  const std::vector<double> ours = rings("side_player.png"), theirs = rings("side_foe.png");
  ASSERT_EQ(ours.size(), 2U);
  ASSERT_EQ(theirs.size(), 1U);
  for (const double x : ours) EXPECT_LT(x, theirs[0]);
  for (int frame = 0; frame < 60 * 30 && battle() && battle()->unit(2).aliveFlag; ++frame) app->step();
  ASSERT_TRUE(battle());
  ASSERT_FALSE(battle()->unit(2).aliveFlag) << "the frail foe never fell";
  app->step();
  EXPECT_TRUE(rings("side_foe.png").empty());
}

// What the field draws of a fight it does not step: the fight is stepped here as the battle screen steps it (its
// steps a display frame, the field's work after each, then the frame's drawing).
class FieldDrawing : public ::testing::Test {
 protected:
  FieldDrawing() : app_(gameWithPictures(data_)) {}
  ~FieldDrawing() override {
    field.reset();
    battle.reset();
    layer_.remove();
  }

  Game& game() { return app_->game(); }

  // The setup may be changed before the fight begins.
  void start(const std::string& players, const std::string& enemies,
             const std::function<void(BattleSetup&)>& change = {}) {
    Result<BattleSetup> setup = readSetup(
        *Json::parse("{\"seed\": 3, \"auto\": true, \"players\": [" + players + "], \"waves\": [[" + enemies + "]]}"));
    ASSERT_TRUE(setup);
    setup->scripts = skills::scriptLookup();
    setup->autoForced = true;
    if (change) change(*setup);
    tables_ = [this](HeroId id) -> const CharaTables* {
      Result<const CharaTables*> loaded = game().charas.load(id);
      return loaded ? *loaded : nullptr;
    };
    Result<std::unique_ptr<Battle>> started = Battle::start(std::move(*setup), tables_);
    ASSERT_TRUE(started) << started.error();
    battle = std::move(*started);
    Display& display = game().platform.display;
    layer_ = display.group();
    display.stage().insert(layer_);
    FieldLayers layers{.main = display.group(), .gauges = display.group(), .front = display.group()};
    for (Node node : {layers.main, layers.gauges, layers.front}) layer_.insert(node);
    main = layers.main;
    field = std::make_unique<FieldView>(game(), game().charas, *battle, layers, kGameLifetime);
  }

  // One display frame: as many steps as the speed runs, the field's work after each, then the frame's drawing.
  void frame() {
    for (int i = 0; i < static_cast<int>(battle->masterSpeed); ++i) {
      battle->step();
      field->afterStep();
    }
    field->draw();
  }

  std::unique_ptr<Battle> battle;
  std::unique_ptr<FieldView> field;
  Node main;

 private:
  TemporaryFolder data_;
  std::unique_ptr<App> app_;
  TableLookup tables_;
  Node layer_;
};

TEST_F(FieldDrawing, EveryShadowLiesUnderItsFiguresBaseOnBothSides) {
  // The base moves sideways as a figure strikes: its shadow follows it on the ground, on either side.
  start(fighter(10001, 1) + "," + fighter(10017, 2), fighter(20001, 1) + "," + fighter(20008, 2));
  int apart[2] = {0, 0};
  for (int n = 0; n < 60 * 30; ++n) {
    frame();
    for (const auto& u : battle->units) {
      const CharaRig* rig = field->rigOf(u->id);
      const Node shadow = field->shadowOf(u->id);
      if (!rig || !shadow.live() || !u->aliveFlag || !shadow.visible()) continue;
      if (std::abs(rig->part(kBase).x()) < 5) continue;
      const Point under = rig->part(kBase).toCanvas({0, 0});
      const Point at = shadow.toCanvas({0, 0});
      ++apart[u->side == Side::player ? 0 : 1];
      ASSERT_NEAR(at.x, under.x, 0.01) << "unit " << u->id << " at step " << battle->steps();
      // On the ground, not lifted with the figure.
      ASSERT_NEAR(at.y, shadow.parent().toCanvas({0, 0}).y, 0.01);
    }
  }
  EXPECT_GT(apart[0], 0) << "no own figure moved its base";
  EXPECT_GT(apart[1], 0) << "no enemy moved its base";
}

TEST_F(FieldDrawing, AFormChangeKeepsTheUnitsShadow) {
  // The cat sage's active skill takes her second form; her shadow stays under her.
  start(fighter(10052, 1, ", \"energy\": 1000"), fighter(20001, 1));
  frame();
  const Node before = field->shadowOf(0);
  ASSERT_TRUE(before.live());
  bool changed = false;
  for (int n = 0; n < 60 * 60 && !changed; ++n) {
    frame();
    changed = battle->unit(0).entry.motionFile == HeroId(100521) && field->rigOf(0) &&
              &field->rigOf(0)->tables() == &battle->unit(0).clock.tables();
  }
  ASSERT_TRUE(changed) << "the second form never came";
  for (int n = 0; n < 120; ++n) frame();
  const Node shadow = field->shadowOf(0);
  EXPECT_TRUE(shadow.live()) << "the form change deleted the shadow";
  EXPECT_EQ(shadow, before);
  EXPECT_TRUE(shadow.visible());
  EXPECT_GT(shadow.alpha(), 0);
}

TEST_F(FieldDrawing, PartFlipBooksRunAtTheirPaceOverTheBattleSpeed) {
  // The fairy's wings beat as a flip-book of fifteen pictures at 20 ms each: over half a second of display frames
  // that is 25 pictures at speed 1, and a picture each ceil(20 / speed) ms at a higher speed (71 at speed 3).
  for (const auto& [speed, pictures] : {std::pair{1, 25}, {2, 50}, {3, 71}}) {
    SCOPED_TRACE(speed);
    start(fighter(10038, 1), fighter(20001, 1));
    battle->masterSpeed = speed;
    const CharaTables& tables = **game().charas.load(HeroId(10038));
    const PartIndex wing = tables.LoadData.find("01_wing").value();
    // The walk-in starts the book once its blend is over.
    for (int n = 0; n < 20 && !(field->rigOf(0) && field->rigOf(0)->flipBookRunning(wing)); ++n) frame();
    ASSERT_TRUE(field->rigOf(0)->flipBookRunning(wing));
    int counted = 0;
    int last = field->rigOf(0)->shownVariants(wing).at(0);
    for (int n = 0; n < 30; ++n) {
      frame();
      ASSERT_TRUE(field->rigOf(0)->flipBookRunning(wing)) << "frame " << n;
      const int now = field->rigOf(0)->shownVariants(wing).at(0);
      counted += (now - last + 15) % 15;
      last = now;
    }
    EXPECT_NEAR(counted, pictures, 1);
  }
}

TEST_F(FieldDrawing, SkillEffectsStandAtTheirOwnersHalfSizeAndPlayTheFightsFrames) {
  // An owner at one and a half times the pace shows every frame the fight's record stands on (2, 4, 5, 7 ...); a
  // large enemy's effects are half its figure's height and turned with it.
  const std::string cycles = ", \"startCycle\": \"[0, 2]\", \"loopCycle\": \"[0, 3]\"";
  start(fighter(10001, 1, cycles), fighter(10004, 1, cycles + ", \"size\": \"b\""), [](BattleSetup& setup) {
    setup.playerList[0].stats[slot(Stat::animSpeed)] = 1.5;
    setup.enemyList[0][0].stats[slot(Stat::animSpeed)] = 1.5;
  });
  std::set<int> drawn;
  int compared = 0;
  for (int n = 0; n < 60 * 40; ++n) {
    frame();
    for (std::size_t id = 0; id < battle->sprites.size(); ++id) {
      const FieldSprite& s = battle->sprites[id];
      const EffectObject* effect = field->effectOf(static_cast<int>(id));
      if (!s.effect || !s.stub || s.removed || !effect || effect->ended()) continue;
      const BattleUnit& owner = battle->unit(s.owner);
      if (drawn.insert(static_cast<int>(id)).second) {
        const Node node = effect->node();
        EXPECT_EQ(node.x(), owner.x);
        EXPECT_EQ(node.y(), owner.y);
        EXPECT_EQ(node.xScale(), 0.5 * owner.d * owner.direction);
        EXPECT_EQ(node.yScale(), 0.5 * owner.imgScaleY);
      }
      ASSERT_EQ(effect->playback().frame(), static_cast<int>(std::floor(s.stub->selectFrame)))
          << "effect " << id << " of unit " << s.owner << " at step " << battle->steps();
      ++compared;
    }
  }
  bool enemyDrew = false;
  for (int id : drawn)
    enemyDrew = enemyDrew || battle->unit(battle->sprites[static_cast<std::size_t>(id)].owner).side == Side::enemy;
  EXPECT_TRUE(enemyDrew) << "the large enemy drew no effect";
  EXPECT_GT(compared, 30);
}

TEST_F(FieldDrawing, FreezeAndStoneLayTheirTwoToneFiltersOverTheFigure) {
  start(fighter(10001, 1), fighter(20001, 1));
  const struct {
    UnitTint tint;
    std::array<double, 8> tones;  // dark, then light
  } cases[] = {{UnitTint::freeze, {0.6, 0.7, 1, 1, 1, 1, 1, 1}},
               {UnitTint::stone, {0.1, 0.1, 0.1, 1, 0.5, 0.5, 0.5, 1}}};
  for (int n = 0; n < 10; ++n) frame();
  for (const auto& c : cases) {
    battle->unit(1).tint = c.tint;
    field->draw();
    for (Node picture : field->rigOf(1)->imgList()) {
      const FillEffect& filter = picture.effect();
      ASSERT_EQ(filter.kind, Effect::duotone);
      for (std::size_t i = 0; i < c.tones.size(); ++i) ASSERT_EQ(filter.params[i], c.tones[i]) << i;
    }
  }
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST(FloatingNumbers, ColourTextAndPlaceFollowTheSideTheLabelAndTheCanvas) {
  const struct {
    bool player;
    double amount;
    const char* label;
    Color colour;
  } colours[] = {
      {false, -120, "", {255, 170, 50, 255}},      {false, -120, "strong", {255, 120, 50, 255}},
      {false, -120, "weak", {255, 170, 100, 255}}, {true, -5, "", {255, 60, 0, 255}},
      {true, -5, "strong", {255, 10, 0, 255}},     {true, 40, "", {96, 226, 0, 255}},
      {true, 40, "EN", {230, 233, 101, 255}},      {false, -3, "EN", {230, 233, 101, 255}},
  };
  for (const auto& c : colours) EXPECT_EQ(numberColour(c.player, c.amount, c.label), c.colour) << c.amount << c.label;
  EXPECT_EQ(floatingText(-120), "-120");
  EXPECT_EQ(floatingText(40), "+40");
  EXPECT_EQ(floatingText(0), "0");
  EXPECT_EQ(numberX(5, 100), 25);
  EXPECT_EQ(numberX(315, 100), 295);
  EXPECT_EQ(numberX(160, 100), 160);
}

}  // namespace
}  // namespace hm
