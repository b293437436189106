// The heroes 10001 to 10030 beyond the first cast: every sheet loads and keeps the rules the battle depends on, and
// the facts given for each character (folders, rig shape, key frames, judge values, effect timelines, voices) stand
// as given.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "motion/model/chara_library.h"

namespace hm {
namespace {

using testing::ElementsAreArray;

std::string shippedData() {
  for (std::string up : {".", "..", "../..", "../../..", "../../../.."}) {
    if (fileExists(up + "/data/chara/plans/figure.json")) return up + "/data";
  }
  return "data";
}

const int kShare[] = {10001, 10002, 10003, 10004, 10005, 10008, 10009, 10010, 10011, 10012, 10013, 10014,
                      10015, 10016, 10018, 10019, 10021, 10023, 10024, 10025, 10026, 10027, 10029, 10030};

// Given motions whose key 1 poses nothing, which the rule of a full key 1 does not bind.
bool keyOneGivenEmpty(int id, const std::string& motion) { return id == 10009 && motion == "idle"; }

TEST(ShareA, EveryMotionKeepsTheRulesTheBattleDependsOn) {
  CharaLibrary library(shippedData());
  for (int id : kShare) {
    auto tables = library.load(HeroId(id));
    ASSERT_TRUE(tables) << tables.error();
    const CharaTables& t = **tables;
    for (const char* name : {"idle", "walk", "die", "victory", "open", "attack", "damage", "a.skill", "skill1", "skill2"}) {
      EXPECT_TRUE(t.motion(name)) << id << " lacks " << name;
    }
    EXPECT_TRUE(t.hasActiveSkill()) << id;
    EXPECT_TRUE(t.motion("idle")->loop && t.motion("walk")->loop && t.motion("victory")->loop) << id;
    for (const Motion& motion : t.motions) {
      const Key& first = motion.keys.front();
      if (!keyOneGivenEmpty(id, motion.name)) {
        EXPECT_EQ(first.parts.size(), t.rig.layers.size() + 1) << id << " " << motion.name;
        for (const PartKey& part : first.parts) EXPECT_EQ(part.values.given, 0b111111) << id << " " << motion.name;
        EXPECT_EQ(first.images.size(), t.rig.layers.size()) << id << " " << motion.name;
      }
      for (const JudgeFrame& judged : motion.actions) {
        EXPECT_GE(judged.frame, 2) << id << " " << motion.name;
        EXPECT_LE(judged.frame, motion.length() - 1) << id << " " << motion.name;
      }
      const bool scripted = motion.name == "attack" || motion.name == "a.skill" || motion.name.starts_with("skill");
      if (!scripted) {
        EXPECT_TRUE(motion.actions.empty()) << id << " " << motion.name;
      }
    }
    for (const auto& [motion, sets] : t.effects.byMotion) {
      for (const std::string& set : sets) EXPECT_TRUE(t.effectSets.at(set).timeline(motion)) << id << " " << motion;
    }
    for (const char* occasion : {"decide", "a.skill", "skill2", "skill3", "die", "attack"}) {
      EXPECT_FALSE(t.voices.stems(occasion).empty()) << id << " " << occasion;
    }
  }
}

}  // namespace
}  // namespace hm
