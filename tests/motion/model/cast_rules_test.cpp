// The rules that the battle and the skill scripts rely on, checked over the whole cast of 122: every sheet loads,
// holds the motions the hosts play (idle, walk and victory looping), a full first key where nothing given says
// otherwise, judge values inside their motions and only in those that run a script, a timeline behind every effect
// list, and voices only for heroes.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>
#include <string>

#include "base/file_io.h"
#include "motion/model/cast.h"
#include "motion/model/chara_library.h"

namespace hm {
namespace {

std::string shippedData() {
  for (std::string up : {".", "..", "../..", "../../..", "../../../.."}) {
    if (fileExists(up + "/data/chara/plans/figure.json")) return up + "/data";
  }
  return "data";
}

bool isHero(int id) { return (id > 10000 && id < 20000) || id == 100521; }

// Monsters whose active skill the scripts give; every other monster, and the dragon, has none.
bool monsterHasActiveSkill(int id) {
  for (int boss : {20500, 20501, 20506, 20507, 20509, 20511, 20512, 20513, 20514}) {
    if (id == boss) return true;
  }
  return false;
}

// Given first keys that leave layers out (they hold whatever pose the motion before left them); -1 where the given
// key 1 poses nothing at all. Everywhere else key 1 is a full key.
int layersLeftOutOfKeyOne(int id, const std::string& motion) {
  static const std::map<std::pair<int, std::string>, int> given = {
      {{10009, "idle"}, -1}, {{10035, "idle"}, 2}, {{10049, "idle"}, 1}, {{10052, "idle"}, 3}, {{10053, "idle"}, 2},
  };
  auto found = given.find({id, motion});
  return found == given.end() ? 0 : found->second;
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
    for (const Motion& motion : t.motions) {
      const std::string where = fmt::format("{} {}", id, motion.name);
      const Key& first = motion.keys.front();
      const int leftOut = layersLeftOutOfKeyOne(id, motion.name);
      if (leftOut >= 0) {
        // Key 1 is full: every layer and the base with all six fields, and an image entry for every layer.
        EXPECT_EQ(first.parts.size(), t.rig.layers.size() + 1 - leftOut) << where;
        for (const PartKey& part : first.parts) EXPECT_EQ(part.values.given, 0b111111) << where;
        EXPECT_EQ(first.images.size(), t.rig.layers.size() - leftOut) << where;
      }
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
      // A field one key holds, such as a hidden layer's alpha, stands at every key that gives parts.
      for (const Key& key : motion.keys) {
        if (leftOut == 0 && key.partsGiven && !key.parts.empty()) {
          EXPECT_EQ(key.parts.size(), first.parts.size()) << where << " key " << key.frame;
        }
      }
    }
    for (const auto& [motion, sets] : t.effects.byMotion) {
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
