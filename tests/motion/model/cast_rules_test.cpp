// The rules that the battle and the skill scripts rely on, checked over the whole cast of 122: every sheet loads,
// holds the motions the hosts play (idle, walk and victory looping), a full first key where nothing given says
// otherwise, judge values inside their motions and only in those that run a script, a timeline behind every effect
// list, and voices only for heroes.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>
#include <string>

#include "base/install.h"
#include "motion/model/chara_library.h"
#include "motion/model/roster.h"

namespace hm {
namespace {

std::string shippedData() { return install::sourceFolder() + "/data"; }

bool isHero(int id) { return (id > 10000 && id < 20000) || id == 100521; }

// Monsters whose active skill the scripts give; every other monster, and the dragon, has none.
bool monsterHasActiveSkill(int id) {
  for (int boss : {20500, 20501, 20506, 20507, 20509, 20511, 20512, 20513, 20514}) {
    if (id == boss) return true;
  }
  return false;
}

// Given first keys that are not whole. Everywhere else key 1 names every layer and the base with all six fields and
// starts every layer on an image.
enum class FirstKey { whole, leavesLayersOut, partial, empty };
struct GivenFirst {
  FirstKey shape;
  int leftOut = 0;  // Layers that a key 1 which is otherwise whole does not name.
};
GivenFirst givenFirstKey(int id, const std::string& motion) {
  static const std::map<std::pair<int, std::string>, GivenFirst> given = {
      {{10009, "idle"}, {FirstKey::empty}},
      {{10035, "idle"}, {FirstKey::leavesLayersOut, 2}},
      {{10053, "idle"}, {FirstKey::leavesLayersOut, 2}},
      {{10045, "idle"}, {FirstKey::partial}},  // One hidden layer names its alpha alone and no image.
      {{10049, "idle"}, {FirstKey::partial}},
      {{10052, "idle"}, {FirstKey::partial}},
      {{10018, "idle"}, {FirstKey::partial}},
      {{10019, "idle"}, {FirstKey::partial}},
      {{10020, "idle"}, {FirstKey::partial}},
      {{10024, "idle"}, {FirstKey::partial}},
      {{10028, "idle"}, {FirstKey::partial}},
      {{10029, "idle"}, {FirstKey::partial}},
      {{10040, "idle"}, {FirstKey::partial}},
      {{100521, "idle"}, {FirstKey::partial}},
      {{10046, "warp"}, {FirstKey::partial}},
  };
  auto found = given.find({id, motion});
  return found == given.end() ? GivenFirst{FirstKey::whole} : found->second;
}

TEST(WholeCast, EveryCharacterKeepsTheRulesTheBattleDependsOn) {
  CharaLibrary library(shippedData());
  for (HeroId number : wholeCast()) {
    const int id = number.value;
    auto tables = library.load(number);
    ASSERT_TRUE(tables) << tables.error();
    const CharaTables& t = **tables;
    for (const char* name : {"idle", "walk", "die", "victory", "open", "attack", "damage"}) {
      EXPECT_TRUE(t.motion(name)) << id << " lacks " << name;
    }
    if (isHero(id)) {
      for (const char* name : {"a.skill", "skill1", "skill2"}) EXPECT_TRUE(t.motion(name)) << id << " lacks " << name;
    }
    EXPECT_EQ(t.hasActiveSkill(), isHero(id) || monsterHasActiveSkill(id)) << id;
    EXPECT_EQ(t.motion("a.skill") != nullptr, t.hasActiveSkill()) << id;
    EXPECT_TRUE(t.motion("idle")->loop && t.motion("walk")->loop && t.motion("victory")->loop) << id;
    for (const Motion& motion : t.MotionData) {
      const std::string where = fmt::format("{} {}", id, motion.name);
      const Key& first = motion.keys.front();
      const GivenFirst shape = givenFirstKey(id, motion.name);
      if (shape.shape == FirstKey::whole || shape.shape == FirstKey::leavesLayersOut) {
        EXPECT_EQ(first.parts.size(), t.LoadData.layers.size() + 1 - shape.leftOut) << where;
        for (const PartKey& part : first.parts) EXPECT_EQ(part.values.given, 0b111111) << where;
        EXPECT_EQ(first.images.size(), t.LoadData.layers.size() - shape.leftOut) << where;
      }
      // The blend into a motion waits for key 1 only when key 1 poses something; the fight counts on it.
      EXPECT_EQ(first.parts.empty(), shape.shape == FirstKey::empty) << where;
      for (const JudgeFrame& judged : motion.actions) {
        EXPECT_GE(judged.frame, 2) << where;
        EXPECT_LE(judged.frame, motion.length() - 1) << where;
      }
      // Only the motions that run a skill script carry steps; a step elsewhere would reach no script.
      const bool scripted =
          motion.name == "attack" || motion.name.starts_with("a.skill") || motion.name.starts_with("skill");
      if (!scripted) {
        EXPECT_TRUE(motion.actions.empty()) << where;
      }
      // A layer hidden at key 1 stays hidden at every key that names it, since between keys a field that the next
      // key lacks moves towards the rest pose, where it would show.
      for (const PartKey& part : first.parts) {
        if (!part.values.has(Field::alpha) || part.values.get(Field::alpha) != 0) continue;
        for (const Key& key : motion.keys) {
          const PartKey* later = key.find(part.part);
          if (!later) continue;
          EXPECT_TRUE(later->values.has(Field::alpha) && later->values.get(Field::alpha) == 0)
              << where << " key " << key.frame << " shows " << t.LoadData.layer(part.part).name;
        }
      }
    }
    for (const auto& [motion, sets] : t.effectData.byMotion) {
      for (const std::string& set : sets) EXPECT_TRUE(t.effectSets.at(set).timeline(motion)) << id << " " << motion;
    }
    if (isHero(id)) {
      for (const char* occasion : {"decide", "a.skill", "skill2", "skill3", "die", "attack"}) {
        EXPECT_FALSE(t.voices.stems(occasion).empty()) << id << " " << occasion;
      }
    } else {
      EXPECT_TRUE(t.voices.occasions.empty()) << id;
    }
  }
}

}  // namespace
}  // namespace hm
