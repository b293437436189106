// The facts given for the enemies, bosses and heroes 10033 to 10056 and 100521 (the steps their skill scripts act
// on, rigs, idle keys, timelines and lines), and the family patterns the monsters are written from. The rules every
// character keeps are checked over the whole cast in cast_rules_test.cpp.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/file_io.h"
#include "base/install.h"
#include "motion/model/chara_library.h"

namespace hm {
namespace {

using testing::HasSubstr;

std::string shippedData() { return install::sourceFolder() + "/data"; }

std::vector<int> judgeValues(const Motion& motion) {
  std::vector<int> values;
  for (auto [frame, value] : motion.judgeOrder()) values.push_back(value);
  return values;
}

// The steps each skill script acts on, by the motion that runs it ("skill1" runs the second-skill script, "skill2"
// the third), so that no step a script tests is left unreached.
TEST(CastShareB, MotionsCarryTheStepsTheirScriptsActOn) {
  struct Case {
    int id;
    const char* motion;
    std::vector<int> values;
  } cases[] = {
      {20006, "attack", {1}},
      {20006, "skill1", {1}},
      {20008, "attack", {1}},
      {20009, "skill2", {1}},
      {20011, "skill1", {1, 2}},
      {20021, "skill1", {1, 2, 3, 4}},
      {20028, "skill1", {1, 2, 3, 4}},
      {20029, "skill1", {1, 2, 3, 4}},
      {20049, "skill2", {1}},
      {20500, "a.skill", {1}},
      {20500, "skill1", {1, 2}},
      {20501, "a.skill", {1, 2, 3}},
      {20504, "attack", {1, 2}},
      {20504, "skill1", {1, 2}},
      {20505, "skill1", {1, 2, 3}},
      {20506, "a.skill", {1}},
      {20506, "skill2", {1, 2}},
      {20507, "skill1", {1, 2}},
      {20508, "skill1", {1, 2}},
      {20509, "skill1", {1, 2, 3}},
      {20510, "skill2", {1, 2}},
      {20512, "a.skill", {1, 2, 3}},
      {20513, "a.skill", {1, 2, 3}},
      {20514, "a.skill", {1, 2, 3}},
      // The first cast's enemies reach their second-skill scripts through "skill1".
      {20001, "skill1", {1}},
      {20002, "skill1", {1}},
      {20003, "skill1", {1}},
      {20005, "skill1", {1}},
      {10038, "a.skill", {1, 2, 3, 4}},
      {10039, "skill1", {1}},
      {10040, "skill2", {1, 2, 3}},
      {10041, "skill2", {1}},
      {10042, "a.skill", {1, 2}},
      {10042, "skill2", {1}},
      {10043, "a.skill", {1, 2, 3}},
      {10044, "attack", {1}},
      {10044, "skill1", {1, 2, 3, 4}},
      {10045, "skill1", {1}},
      {10046, "skill2", {1, 2, 8, 7, 5, 6}},
      {10047, "a.skill", {1, 2, 3, 4}},
      {10048, "a.skill", {9, 6, 2, 3, 4, 8, 7}},
      {10049, "a.skill", {1, 2, 3, 4, 5, 6}},
      {10049, "skill2", {1, 2, 3}},
      {10050, "a.skill", {1, 2}},
      {10050, "skill1", {1, 2, 3}},
      {10051, "skill1", {1, 2}},
      {10052, "a.skill", {1, 2, 3}},
      {10052, "skill2", {1}},
      {100521, "a.skill", {1, 2}},
      {100521, "skill1", {1, 2, 3, 4, 5}},
      {10053, "a.skill", {1, 2, 3, 4, 5}},
      {10053, "skill2", {}},
      {10054, "skill2", {1, 2}},
      {10055, "skill2", {1}},
      {10056, "a.skill2", {101, 102, 103}},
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

  // Scripts that compare the motion frame: 10041 fires while its active skill is at frame 226 or below, 10042 steps
  // while its active skill is at 72 or below and its second skill at 63 or below, so the motions run past them.
  EXPECT_GE((*library.load(HeroId(10041)))->length("a.skill"), 227);
  EXPECT_GT((*library.load(HeroId(10042)))->length("a.skill"), 72);
  EXPECT_GT((*library.load(HeroId(10042)))->length("skill1"), 63);
  auto frameOf = [&](int id, const char* motion, int value) {
    for (auto [frame, v] : (*library.load(HeroId(id)))->motion(motion)->judgeOrder()) {
      if (v == value) return frame;
    }
    return -1;
  };
  // 10007's run off the field and back takes 1200 ms after step 2; 10011's beam burns for six seconds after step 1;
  // both motions outlast them, or the figure would stand idle mid-skill.
  EXPECT_GE((*library.load(HeroId(10007)))->length("skill2") - frameOf(10007, "skill2", 2), 37);
  EXPECT_GE((*library.load(HeroId(10011)))->length("a.skill") - frameOf(10011, "a.skill", 1), 180);
  // 10048 turns untouchable at 6 and back at 7.
  EXPECT_LT(frameOf(10048, "a.skill", 6), frameOf(10048, "a.skill", 7));
  // 10046's value 6 sends the motion back to frame 39: 8 gathers the targets before it, 7 and 5 serve one each after.
  EXPECT_LT(frameOf(10046, "skill2", 8), 40);
  EXPECT_GE(frameOf(10046, "skill2", 7), 40);
  EXPECT_LT(frameOf(10046, "skill2", 5), frameOf(10046, "skill2", 6));
  // 10049's follow-up hits land while the launched foe is still in the air.
  for (int value : {3, 4}) {
    const int after = frameOf(10049, "a.skill", value) - frameOf(10049, "a.skill", 2);
    EXPECT_TRUE(after >= 11 && after <= 55) << value << " comes " << after << " frames after 2";
  }
  EXPECT_LE(frameOf(10049, "a.skill", 4) - frameOf(10049, "a.skill", 3), 20);
  // 10052's form change stands before its last key, so its motion still ends.
  EXPECT_LT(frameOf(10052, "a.skill", 3), (*library.load(HeroId(10052)))->length("a.skill"));
  for (int id : {10044, 10050}) EXPECT_TRUE((*library.load(HeroId(id)))->motion("catch")) << id;
  EXPECT_TRUE((*library.load(HeroId(10046)))->motion("warp"));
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
      // The steps of these heroes' scripts stand in the table of steps above.
      {10038, "38_fairy", 14, {1, 10, 17, 25, 34}, {}, "a.skill", 8, 65, 4, {"10038_004", "10038_013"}},
      {10039, "39_squid", 17, {1, 30, 60}, {}, "a.skill", 15, 70, 5, {"10039_004", "10039_012"}},
      {10040,
       "40_bastet",
       14,
       {1, 12, 23, 31, 39, 46, 54, 61, 68, 77},
       {},
       "a.skill",
       20,
       144,
       20,
       {"10040_004", "10040_013"}},
      {10041,
       "41_awakeningkyle",
       16,
       {1, 15, 30},
       {},
       "a.skill",
       10,
       227,
       4,
       {"10041_004", "../10032/10032_006", "10041_012", "10041_010"}},
      {10042, "42_boneknight", 14, {1, 10, 20, 30, 40}, {}, "skill2", 7, 45, 3, {"10042_004", "10042_003"}},
      {10043, "43_Lion", 14, {1, 25, 50}, {}, "open", 3, 18, 2, {"10043_004", "10043_012"}},
      {10044, "44_Chakram", 17, {1, 10, 20}, {}, "a.skill", 11, 101, 6, {"10044_004", "10044_001"}},
      {10045, "45_darkelf", 14, {1, 16, 32}, {}, "a.skill", 23, 118, 18, {"10045_004", "10045_010", "10045_002"}},
      {10046, "46_panda", 7, {1, 20, 40}, {}, "warp", 5, 33, 10, {"10046_004"}},
      {10047, "47_blacksuccubus", 16, {1, 18, 36}, {}, "a.skill", 13, 97, 6, {"10047_004"}},
      {10048, "48_cannon", 16, {1, 12, 24}, {}, "a.skill", 9, 106, 15, {"10048_004"}},
      {10049, "49_hammer", 21, {1, 25, 50}, {}, "a.skill", 13, 143, 18, {"10049_004", "10049_003"}},
      {10050, "50_robotgirl", 18, {1, 13, 26, 39, 51}, {}, "a.skill", 8, 40, 3, {"10050_004"}},
      {10051, "51_ninetails", 18, {1, 10, 20, 30, 40, 50, 60, 70}, {}, "a.skill", 12, 98, 7, {"10051_004"}},
      {10052,
       "52_cat",
       12,
       {1, 8, 14, 20, 22, 24, 26, 28, 30, 35, 40, 65, 89, 117, 148, 174, 202},
       {},
       "a.skill",
       6,
       67,
       7,
       {"10052_004"}},
      {100521, "52_cat2", 16, {1, 16, 32, 48, 64}, {}, "skill1", 25, 123, 26, {"10052_004"}},
      {10053, "53_student", 16, {1, 20, 40}, {}, "a.skill", 14, 156, 17, {"10053_004"}},
      {10054, "54_RedSuccubus", 14, {1, 15, 30}, {}, "a.skill", 13, 37, 21, {"10054_004"}},
  };
  CharaLibrary library(shippedData());
  for (const Given& g : heroes) {
    auto loaded = library.load(HeroId(g.id));
    ASSERT_TRUE(loaded) << loaded.error();
    const CharaTables& t = **loaded;
    EXPECT_EQ(t.LoadData.CharaFolder, g.folder);
    EXPECT_EQ(t.LoadData.layers.size(), g.layers) << g.id;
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
  // The panda's warp: gone in a puff at key 46 with his other face, back in the full rest pose at its last key.
  const CharaTables& panda = **library.load(HeroId(10046));
  const Motion& warp = *panda.motion("warp");
  EXPECT_FALSE(warp.loop);
  EXPECT_EQ(keyFrames(warp), (std::vector<int>{1, 10, 11, 15, 30, 32, 34, 42, 46, 50, 51, 59, 60, 63}));
  EXPECT_EQ(warp.keyAt(46)->find(kBase)->values.get(Field::alpha), 0);
  const PartIndex pandaHead = *panda.LoadData.find("05_head");
  auto imageAt = [](const Key& key, PartIndex part) {
    for (const ImageKey& image : key.images) {
      if (image.part == part) return image.min;
    }
    return std::optional<int>{};
  };
  EXPECT_EQ(imageAt(*warp.keyAt(46), pandaHead), 1);
  EXPECT_EQ(imageAt(*warp.keyAt(63), pandaHead), 0);
  EXPECT_EQ(warp.keyAt(63)->images.size(), panda.LoadData.layers.size());
  // The schoolgirl's spare right arm is named by no key of her idle, so it stays where the motion before left it.
  const CharaTables& student = **library.load(HeroId(10053));
  for (const Key& key : student.motion("idle")->keys) {
    EXPECT_FALSE(key.find(*student.LoadData.find("15_RShoulder"))) << key.frame;
    EXPECT_FALSE(key.find(*student.LoadData.find("16_Rarm"))) << key.frame;
  }
  // The cat girl's second form comes with her lists, and only she has a seventh occasion.
  const CharaTables& cat = **library.load(HeroId(10052));
  EXPECT_EQ(cat.effectData.secondForms, std::vector<HeroId>{HeroId(100521)});
  EXPECT_EQ(cat.voices.stems("attack2"), (std::vector<std::string>{"10052_011", "10052_012", "10052_013"}));
  EXPECT_EQ(cat.motion("idle")->keyAt(30)->images.front().min, 4);
  // The bone knight's skill1 and 10056's counter show their own effects; the lion's list names its entrance.
  EXPECT_TRUE((*library.load(HeroId(10043)))->effectData.byMotion.contains("open"));
  EXPECT_TRUE((*library.load(HeroId(10056)))->effectData.byMotion.contains("a.skill2"));

  // Rig facts that the art and the scripts rely on.
  const CharaTables& claw = **library.load(HeroId(10033));
  EXPECT_EQ(claw.LoadData.layer(*claw.LoadData.find("03_Lclaw")).pGroup, *claw.LoadData.find("02_Larm"));
  ASSERT_EQ(claw.motion("idle")->keys.front().images.size(), 14u);
  const CharaTables& samurai = **library.load(HeroId(10035));
  const Layer& blade = samurai.LoadData.layer(*samurai.LoadData.find("13_weapon"));
  EXPECT_DOUBLE_EQ(blade.imageScale, -1);
  EXPECT_DOUBLE_EQ(blade.imageRotation, -31);
  EXPECT_DOUBLE_EQ(blade.pivotX, -42);
  EXPECT_DOUBLE_EQ(blade.imageX, 60);
  EXPECT_EQ(blade.pGroup, *samurai.LoadData.find("12_Rarm"));
  EXPECT_FALSE(samurai.motion("idle")->keyAt(21)->find(*samurai.LoadData.find("14_efect")));
  const CharaTables& maiden = **library.load(HeroId(10034));
  for (const Key& key : maiden.motion("idle")->keys) {
    EXPECT_EQ(key.find(*maiden.LoadData.find("14_weapon"))->values.get(Field::alpha), 0) << key.frame;
  }
}

// An effect folder lists the pictures its timelines show and those it only keeps; the catalogue holds both, once.
TEST(CastShareB, EffectFoldersListEveryPictureTheyKeep) {
  CharaLibrary library(shippedData());
  struct Case {
    int id;
    std::size_t listed;
    std::vector<std::string> kept;
  } cases[] = {
      {10033, 9, {"slash", "kira", "../29_Cook_r/physicalup"}},
      {10037, 8, {"kira", "../00_MainHero/heal", "kingbeamhit"}},
      {10042, 4, {}},
      {10044, 10, {"chakram", "bound"}},
      {10054, 9, {"askillhit", "heal"}},
  };
  for (const Case& c : cases) {
    const EffectSet& set = (*library.load(HeroId(c.id)))->effectSets.at("1");
    EXPECT_EQ(set.images.size(), c.listed) << c.id;
    for (const std::string& stem : c.kept) {
      EXPECT_THAT(set.images, testing::Contains(stem)) << c.id;
    }
  }

  TemporaryFolder folder;
  ASSERT_TRUE(folder);
  const std::string chara = folder.path() + "/chara";
  ASSERT_TRUE(writeFile(chara + "/plans/figure.json", R"({"roles": {"torso": {"at": [0, -80]}}})"));
  ASSERT_TRUE(writeFile(chara + "/motions/still.json", R"({"keys": [{"at": 0, "pose": {}}]})"));
  const std::string head = R"({"folder": "01_A", "layers": [{"name": "01_torso", "role": "torso"}],
      "motions": {"idle": {"length": 4}}, "effects": {"attack": {"frames": {"3": [{"id": 1, "image": "spark"}]}}}, )";
  ASSERT_TRUE(writeFile(chara + "/10001/sheet.json", head + R"("effectImages": ["kira"]})"));
  ASSERT_TRUE(writeFile(chara + "/10002/sheet.json", head + R"("effectImages": ["spark"]})"));
  ASSERT_TRUE(writeFile(chara + "/10003/sheet.json", head + R"("effectImages": [""]})"));
  CharaLibrary made(folder.path());
  EXPECT_EQ((*made.load(HeroId(10001)))->effectSets.at("1").images, (std::vector<std::string>{"kira", "spark"}));
  EXPECT_THAT(made.load(HeroId(10002)).error(), HasSubstr("\"spark\""));
  EXPECT_THAT(made.load(HeroId(10003)).error(), HasSubstr("names no image"));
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
  EXPECT_EQ(one.LoadData.CharaFolder, "101_One");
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
