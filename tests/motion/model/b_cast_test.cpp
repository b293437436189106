// The rules that the battle and the skill scripts rely on, checked over the enemies, bosses and heroes of this share
// of the cast, and the family patterns the monsters are written from.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/file_io.h"
#include "motion/model/chara_library.h"

namespace hm {
namespace {

using testing::HasSubstr;

std::string shippedData() {
  for (std::string up : {".", "..", "../..", "../../..", "../../../.."}) {
    if (fileExists(up + "/data/chara/plans/figure.json")) return up + "/data";
  }
  return "data";
}

std::vector<int> share() {
  std::vector<int> ids;
  for (int id = 20006; id <= 20049; ++id) ids.push_back(id);
  for (int id = 20500; id <= 20514; ++id) ids.push_back(id);
  for (int id = 10033; id <= 10037; ++id) ids.push_back(id);
  return ids;
}

bool isMonster(int id) { return id >= 20000; }

// Monsters whose active skill the scripts give; every other monster has none.
bool monsterHasActiveSkill(int id) {
  for (int boss : {20500, 20501, 20506, 20507, 20509, 20511, 20512, 20513, 20514}) {
    if (id == boss) return true;
  }
  return false;
}

std::vector<int> judgeValues(const Motion& motion) {
  std::vector<int> values;
  for (auto [frame, value] : motion.judgeOrder()) values.push_back(value);
  return values;
}

TEST(CastShareB, EveryCharacterKeepsTheRulesTheBattleDependsOn) {
  CharaLibrary library(shippedData());
  for (int id : share()) {
    auto tables = library.load(HeroId(id));
    ASSERT_TRUE(tables) << tables.error();
    const CharaTables& t = **tables;
    for (const char* name : {"idle", "walk", "die", "victory", "open", "attack", "damage", "skill1", "skill2"}) {
      EXPECT_TRUE(t.motion(name)) << id << " lacks " << name;
    }
    EXPECT_EQ(t.hasActiveSkill(), !isMonster(id) || monsterHasActiveSkill(id)) << id;
    EXPECT_EQ(t.motion("a.skill") != nullptr, t.hasActiveSkill()) << id;
    for (const Motion& motion : t.motions) {
      const std::string where = fmt::format("{} {}", id, motion.name);
      const Key& first = motion.keys.front();
      // Given keys stay as given: 10035's idle leaves its right blade and effect layer out of key 1.
      const std::size_t leftOut = id == 10035 && motion.name == "idle" ? 2 : 0;
      EXPECT_EQ(first.parts.size(), t.rig.layers.size() + 1 - leftOut) << where;
      for (const PartKey& part : first.parts) EXPECT_EQ(part.values.given, 0b111111) << where;
      EXPECT_EQ(first.images.size(), t.rig.layers.size() - leftOut) << where;
      for (const JudgeFrame& judged : motion.actions) {
        EXPECT_GE(judged.frame, 2) << where;
        EXPECT_LE(judged.frame, motion.length() - 1) << where;
      }
      // A field one key holds, such as a hidden layer's alpha, stands at every key that gives parts.
      for (const Key& key : motion.keys) {
        if (key.partsGiven && !key.parts.empty() && leftOut == 0) {
          EXPECT_EQ(key.parts.size(), first.parts.size()) << where;
        }
      }
    }
    for (const auto& [motion, sets] : t.effects.byMotion) {
      for (const std::string& set : sets) EXPECT_TRUE(t.effectSets.at(set).timeline(motion)) << id << " " << motion;
    }
    if (isMonster(id)) {
      EXPECT_TRUE(t.voices.occasions.empty()) << id;
    }
  }
}

// The steps each skill script acts on, by the motion that runs it ("skill1" runs the second-skill script, "skill2"
// the third), so that no step a script tests is left unreached.
TEST(CastShareB, MotionsCarryTheStepsTheirScriptsActOn) {
  struct Case {
    int id;
    const char* motion;
    std::vector<int> values;
  } cases[] = {
      {20006, "attack", {1}},          {20006, "skill1", {1}},          {20008, "attack", {1}},
      {20009, "skill2", {1}},          {20011, "skill1", {1, 2}},       {20021, "skill1", {1, 2, 3, 4}},
      {20028, "skill1", {1, 2, 3, 4}}, {20029, "skill1", {1, 2, 3, 4}}, {20049, "skill2", {1}},
      {20500, "a.skill", {1}},         {20500, "skill1", {1, 2}},       {20501, "a.skill", {1, 2, 3}},
      {20504, "attack", {1, 2}},       {20504, "skill1", {1, 2}},       {20505, "skill1", {1, 2, 3}},
      {20506, "a.skill", {1}},         {20506, "skill2", {1, 2}},       {20507, "skill1", {1, 2}},
      {20508, "skill1", {1, 2}},       {20509, "skill1", {1, 2, 3}},    {20510, "skill2", {1, 2}},
      {20512, "a.skill", {1, 2, 3}},   {20513, "a.skill", {1, 2, 3}},   {20514, "a.skill", {1, 2, 3}},
  };
  CharaLibrary library(shippedData());
  for (const Case& c : cases) {
    auto tables = library.load(HeroId(c.id));
    ASSERT_TRUE(tables) << tables.error();
    const Motion* motion = (*tables)->motion(c.motion);
    ASSERT_TRUE(motion) << c.id << " " << c.motion;
    EXPECT_EQ(judgeValues(*motion), c.values) << c.id << " " << c.motion;
  }
  // The behemoth's charge goes on while its active skill is at frame 90 or below, so the motion runs past it; an
  // active skill without an end step freezes the field for its whole length, so those stay short.
  EXPECT_GT((*library.load(HeroId(20506)))->length("a.skill"), 90);
  for (int id : {20500, 20501, 20507, 20509, 20511})
    EXPECT_LE((*library.load(HeroId(id)))->length("a.skill"), 48) << id;
}

std::vector<int> keyFrames(const Motion& motion) {
  std::vector<int> frames;
  for (const Key& key : motion.keys) frames.push_back(key.frame);
  return frames;
}

// The facts given for each hero: its folder and layers, the keys of its idle, the steps of its scripts, the shape
// of its effect timelines and its lines.
TEST(CastShareB, HeroesKeepTheirGivenRigsMotionsTimelinesAndVoices) {
  struct Given {
    int id;
    const char* folder;
    std::size_t layers;
    std::vector<int> idleKeys;
    std::map<std::string, std::vector<int>> judge;
    const char* timeline;
    std::size_t timelineKeys;
    int timelineLast, idMax;
    std::vector<std::string> skillLines;
  } heroes[] = {
      {10033,
       "33_Claw",
       14,
       {1, 10, 20, 30, 40},
       {{"attack", {1, 2}}, {"a.skill", {1, 2}}, {"skill1", {1, 2}}, {"skill2", {1, 2}}},
       "a.skill",
       17,
       52,
       4,
       {"10033_004", "10033_003"}},
      {10034,
       "34_ShrineMaiden",
       14,
       {1, 21, 42},
       {{"attack", {1, 2}}, {"a.skill", {1, 2, 3, 4}}, {"skill1", {1}}, {"skill2", {1, 2}}},
       "a.skill",
       9,
       80,
       4,
       {"10034_004", "10034_003"}},
      {10035,
       "35_SadismSamurai",
       14,
       {1, 9, 21, 42, 44},
       {{"attack", {1, 2}}, {"a.skill", {1, 2, 3}}, {"skill1", {1, 2, 3}}, {"skill2", {1, 2}}},
       "skill1",
       20,
       76,
       18,
       {"10035_004", "10035_013", "10035_014"}},
      {10036,
       "36_Dragonpeople",
       18,
       {1, 10, 17, 37},
       {{"attack", {1}}, {"a.skill", {1, 2, 3, 4}}, {"skill1", {1, 2, 3, 4}}, {"skill2", {1}}},
       "a.skill",
       5,
       55,
       4,
       {"10036_004", "10036_011"}},
      {10037,
       "37_king",
       18,
       {1, 28, 50, 55, 60, 65, 70},
       {{"attack", {1, 2}}, {"a.skill", {1, 2, 3, 4}}, {"skill1", {1, 2}}, {"skill2", {1, 2}}},
       "a.skill",
       10,
       77,
       5,
       {"10037_004", "10037_011"}},
  };
  CharaLibrary library(shippedData());
  for (const Given& g : heroes) {
    auto loaded = library.load(HeroId(g.id));
    ASSERT_TRUE(loaded) << loaded.error();
    const CharaTables& t = **loaded;
    EXPECT_EQ(t.rig.folder, g.folder);
    EXPECT_EQ(t.rig.layers.size(), g.layers) << g.id;
    EXPECT_TRUE(t.motion("idle")->loop) << g.id;
    EXPECT_EQ(keyFrames(*t.motion("idle")), g.idleKeys) << g.id;
    for (const auto& [motion, values] : g.judge) EXPECT_EQ(judgeValues(*t.motion(motion)), values) << g.id << motion;
    const EffectTimeline* timeline = t.effectSets.at("1").timeline(g.timeline);
    ASSERT_TRUE(timeline) << g.id;
    EXPECT_EQ(timeline->frames.size(), g.timelineKeys) << g.id;
    EXPECT_EQ(timeline->frames.back().frame, g.timelineLast) << g.id;
    EXPECT_EQ(timeline->idMax, g.idMax) << g.id;
    EXPECT_EQ(t.voices.stems("a.skill"), g.skillLines) << g.id;
  }
  // Rig facts that the art and the scripts rely on.
  const CharaTables& claw = **library.load(HeroId(10033));
  EXPECT_EQ(claw.rig.layer(*claw.rig.find("03_Lclaw")).parent, *claw.rig.find("02_Larm"));
  ASSERT_EQ(claw.motion("idle")->keys.front().images.size(), 14u);
  const CharaTables& samurai = **library.load(HeroId(10035));
  const Layer& blade = samurai.rig.layer(*samurai.rig.find("13_weapon"));
  EXPECT_DOUBLE_EQ(blade.imageScale, -1);
  EXPECT_DOUBLE_EQ(blade.imageRotation, -31);
  EXPECT_DOUBLE_EQ(blade.pivotX, -42);
  EXPECT_DOUBLE_EQ(blade.imageX, 60);
  EXPECT_EQ(blade.parent, *samurai.rig.find("12_Rarm"));
  EXPECT_FALSE(samurai.motion("idle")->keyAt(21)->find(*samurai.rig.find("14_efect")));
  const CharaTables& maiden = **library.load(HeroId(10034));
  for (const Key& key : maiden.motion("idle")->keys) {
    EXPECT_EQ(key.find(*maiden.rig.find("14_weapon"))->values.get(Field::alpha), 0) << key.frame;
  }
}

TEST(CastShareB, FamiliesShareOnePatternAndEachMemberChangesOnlyWhatItGives) {
  TemporaryFolder folder;
  ASSERT_TRUE(folder);
  const std::string chara = folder.path() + "/chara";
  ASSERT_TRUE(writeFile(chara + "/plans/figure.json", R"({"roles": {"torso": {"at": [0, -80]}}})"));
  ASSERT_TRUE(writeFile(chara + "/motions/still.json", R"({"keys": [{"at": 0, "pose": {}}]})"));
  ASSERT_TRUE(writeFile(chara + "/families/b_pack.json", R"({"folder": "00_None",
      "layers": [{"name": "01_torso", "role": "torso"}],
      "motions": {"idle": {"length": 20}, "attack": {"length": 20, "judge": {"10": [1]}}, "skill1": {"length": 9}},
      "voices": {}})"));
  ASSERT_TRUE(writeFile(chara + "/families/b_loop.json", R"({"family": "b_pack"})"));
  struct Case {
    int id;
    std::string sheet, failure;
  } cases[] = {
      {20001,
       R"({"family": "b_pack", "folder": "101_One", "motions": {"attack": {"length": 30, "judge": {"12": [1]}}}})", ""},
      {20002, R"({"family": "b_pack", "folder": "102_Two", "motions": {"skill1": null}})", ""},
      {20003, R"({"family": "b_none", "folder": "103_Three"})", "b_none.json"},
      {20004, R"({"family": "../b_pack"})", "no family named"},
      {20005, R"({"family": "b_loop"})", "names a family of its own"},
  };
  CharaLibrary library(folder.path());
  for (const Case& c : cases) ASSERT_TRUE(writeFile(fmt::format("{}/{}/sheet.json", chara, c.id), c.sheet));
  for (const Case& c : cases) {
    if (c.failure.empty()) continue;
    auto loaded = library.load(HeroId(c.id));
    EXPECT_THAT(loaded.error(), HasSubstr(c.failure)) << c.id;
    EXPECT_THAT(loaded.error(), HasSubstr(fmt::format("{}/sheet.json", c.id))) << c.id;
  }
  const CharaTables& one = **library.load(HeroId(20001));
  EXPECT_EQ(one.rig.folder, "101_One");
  EXPECT_EQ(one.length("attack"), 30);
  EXPECT_EQ(one.motion("attack")->judgeOrder().front().first, 12);
  EXPECT_EQ(one.length("idle"), 20);  // Untouched motions come from the pattern.
  EXPECT_EQ(one.length("skill1"), 9);
  const CharaTables& two = **library.load(HeroId(20002));
  EXPECT_FALSE(two.motion("skill1"));
  EXPECT_EQ(two.length("attack"), 20);
  EXPECT_EQ(two.motion("attack")->judgeOrder().front().first, 10);
}

}  // namespace
}  // namespace hm
