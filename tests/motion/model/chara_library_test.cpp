/*
 * Checks what loading a character's sheet yields and how it fails. The first two tests write
 * plans, motion templates and sheets into a temporary folder and load them from there, so the text
 * of a sheet stands next to the result expected of it. The others load the shipped sheets and
 * compare them with fixed numbers. A load hands back either an error text or a handle to the
 * tables, which is why results are dereferenced twice: once for the success, once for the tables.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "base/file_io.h"
#include "base/install.h"
#include "motion/model/chara_library.h"
#include "motion/model/roster.h"

namespace hm {
namespace {

using testing::HasSubstr;

// The shipped sheets lie in the source tree of the build.
std::string shippedData() { return install::sourceFolder() + "/data"; }

TEST(CharaLibrary, RefusesNumbersOutsideTheCastAndNamesTheFileAndReasonOfABadSheet) {
  TemporaryFolder folder;
  ASSERT_TRUE(folder);
  CharaLibrary library(folder.path());
  EXPECT_THAT(library.load(HeroId(99999)).error(), HasSubstr("not one of the cast"));
  EXPECT_THAT(library.load(HeroId(-1)).error(), HasSubstr("not one of the cast"));
  // Between the heroes and the enemies lies no one.
  EXPECT_FALSE(isKnownCharacter(HeroId(19999)));

  // The plan and a template are in place before any case is loaded, so that a sheet built on
  // goodLayers fails over its own mistake and not over the role "torso".
  ASSERT_TRUE(writeFile(folder.path() + "/chara/plans/figure.json", R"({"roles": {"torso": {"at": [0, -80]}}})"));
  ASSERT_TRUE(writeFile(folder.path() + "/chara/motions/still.json", R"({"keys": [{"at": 0, "pose": {}}]})"));
  // The outer braces are left off so that a case can add its motions behind the layers and close
  // the object itself.
  const std::string goodLayers = R"("folder": "01_Test", "layers": [{"name": "01_torso", "role": "torso"}])";
  // One broken sheet and a piece of the error it must give. In 10008 a judge value sits at frame 9
  // of a motion of length 4, so the reason must say "outside 1 to 4".
  struct Case {
    int id;
    std::string sheet, reason;
  } cases[] = {
      {10001, "{", "10001/sheet.json:"},
      {10002, "{" + goodLayers + R"(, "motions": {"walk": {"length": 4}}})", "no \"idle\""},
      {10003, R"({"folder": "../up", "layers": [{"name": "01_a"}]})", "no plain folder name"},
      {10004, R"({"folder": "a", "layers": [{"name": "01_a", "parent": 1}]})", "no layer 1 to hang on"},
      {10005, R"({"folder": "a", "layers": [{"name": "01_a", "parent": 2}, {"name": "02_b", "parent": 1}]})", "ring"},
      // The chain of the first layer reaches a parent that does not exist before that parent's own turn.
      {10014, R"({"folder": "a", "layers": [{"name": "01_a", "parent": 2}, {"name": "02_b", "parent": 9}]})",
       "no layer 9 to hang on"},
      {10006, R"({"folder": "a", "layers": [{"name": "base"}]})", "no usable layer name"},
      {10007, R"({"folder": "a", "layers": [{"name": "01_a"}, {"name": "01_a"}]})", "twice"},
      {10008, "{" + goodLayers + R"(, "motions": {"idle": {"length": 4, "judge": {"9": [1]}}}})", "outside 1 to 4"},
      {10009, "{" + goodLayers + R"(, "motions": {"idle": {"template": "spin", "length": 4}}})", "spin.json"},
      {10010, "{" + goodLayers + R"(, "motions": {"idle": {"length": 4, "hidden": ["02_x"]}}})", "no layer \"02_x\""},
      {10012, "{" + goodLayers + R"(, "motions": {"idle": {"length": 4, "fields": {"1": {"02_x": ["y"]}}}}})",
       "no layer \"02_x\" whose fields"},
      {10013, "{" + goodLayers + R"(, "motions": {"idle": {"length": 4, "fields": {"*": {"base": ["size"]}}}}})",
       "no field \"size\""},
  };
  // Every case has a number of its own, so none can meet a sheet, or a result the library kept,
  // from the case before.
  for (const Case& c : cases) {
    ASSERT_TRUE(writeFile(fmt::format("{}/chara/{}/sheet.json", folder.path(), c.id), c.sheet));
    auto loaded = library.load(HeroId(c.id));
    EXPECT_THAT(loaded.error(), HasSubstr(c.reason)) << c.id;
    // The sheet is named even when the trouble lies in another file: 10009 asks for a template
    // that was not written, and its error must hold both spin.json and 10009/sheet.json.
    EXPECT_THAT(loaded.error(), HasSubstr(fmt::format("{}/sheet.json", c.id)));
  }
  // No case wrote a sheet for 10011, so this is the error for a file that is not there.
  EXPECT_THAT(library.load(HeroId(10011)).error(), HasSubstr("10011/sheet.json"));
}

// Given motions pose only part of the figure at most keys: the sheet lists its whole keys, and the others name what
// stands away from rest, narrowed further where the sheet says which fields a part gives.
TEST(CharaLibrary, PartialKeysNameWhatMovesAndWhatTheSheetPinsOrNames) {
  TemporaryFolder folder;
  ASSERT_TRUE(folder);
  ASSERT_TRUE(writeFile(folder.path() + "/chara/plans/figure.json", R"({"roles": {"torso": {"at": [0, -80]},
      "head": {"parent": "torso", "at": [0, -110]}, "cape": {"parent": "torso", "at": [-6, -100]}}})"));
  // Template times run from 0 to 1 and the sheet's "keys" put them on frames: with 1, 5 and 9 the
  // nod at 0.5 lands on frame 5.
  ASSERT_TRUE(writeFile(folder.path() + "/chara/motions/nod.json", R"({"loop": true, "keys": [{"at": 0, "pose": {}},
      {"at": 0.5, "pose": {"head": {"rotation": 10}}}, {"at": 1, "pose": {}}]})"));
  // Key 9 alone is listed as whole. Under "fields" and "images" the outer name is a key frame and
  // the inner one a part, and "*" stands for all of either that have no closer entry.
  ASSERT_TRUE(writeFile(folder.path() + "/chara/10001/sheet.json", R"({"folder": "01_Test", "layers": [
      {"name": "01_torso", "role": "torso"}, {"name": "02_head", "role": "head", "parent": 1},
      {"name": "03_cape", "role": "cape", "parent": 1}],
      "motions": {"idle": {"template": "nod", "keys": [1, 5, 9], "whole": [9], "hidden": ["03_cape"],
        "fields": {"1": {"base": ["y"], "*": ["rotation"]}, "*": {"01_torso": ["rotation"]}},
        "images": {"1": {"02_head": {"min": 0}, "*": {"min": 1}, "03_cape": null}}}}})"));
  CharaLibrary library(folder.path());
  auto loaded = library.load(HeroId(10001));
  ASSERT_TRUE(loaded) << loaded.error();
  const Motion& idle = *(*loaded)->motion("idle");
  // Gives -1 for a part that the key does not name, which no set of field bits can equal.
  auto given = [](const Key& key, PartIndex part) { return key.find(part) ? key.find(part)->values.given : -1; };
  // The bits follow the field order, so y is 1 << 1, rotation 1 << 2 and alpha 1 << 5; six fields
  // make 63. Rotation with alpha gives 36.
  constexpr int y = 2, rotation = 4, alpha = 32, all = 63;  // One bit a field, x first.
  const PartIndex torso = 1, head = 2, cape = 3;

  const Key& first = *idle.keyAt(1);
  EXPECT_EQ(given(first, kBase), y);
  EXPECT_EQ(given(first, torso), rotation);  // The layer's own entry for every key before "*" of this key.
  // The head has no entry of its own, so the "*" of key 1 applies.
  EXPECT_EQ(given(first, head), rotation);
  EXPECT_EQ(given(first, cape), rotation | alpha);  // Hidden stays named.
  // Three layers less the cape, whose null takes its image away. The torso falls to "*" with min
  // 1, while the head's own entry wins with min 0.
  ASSERT_EQ(first.images.size(), 2u);
  EXPECT_EQ(first.images[0].part, torso);
  EXPECT_EQ(first.images[0].min, 1);
  EXPECT_EQ(first.images[1].part, head);
  EXPECT_EQ(first.images[1].min, 0);

  const Key& nod = *idle.keyAt(5);
  EXPECT_EQ(given(nod, kBase), -1);  // At rest, so a partial key leaves it out.
  EXPECT_EQ(given(nod, head), rotation);
  EXPECT_DOUBLE_EQ(nod.find(head)->values.get(Field::rotation), 10);
  // The torso is at rest here too, but the sheet lists its rotation for every key, and that keeps
  // it named where the base drops out.
  EXPECT_EQ(given(nod, torso), rotation);
  // Key 5 has no field entry for the cape, so what is left is the alpha that hides it.
  EXPECT_EQ(given(nod, cape), alpha);
  EXPECT_TRUE(nod.images.empty());

  // A whole key names even parts at rest, with all six fields. The torso's entry for every key
  // still narrows it to rotation.
  const Key& last = *idle.keyAt(9);
  EXPECT_EQ(given(last, kBase), all);
  EXPECT_EQ(given(last, head), all);
  EXPECT_EQ(given(last, torso), rotation);
  // The cape has an image again, since its null belongs to key 1 alone.
  EXPECT_EQ(last.images.size(), 3u);
}

TEST(CharaLibrary, LoadsEachCharacterOnceAndSharesIt) {
  CharaLibrary library(shippedData());
  auto first = library.load(HeroId(10032));
  ASSERT_TRUE(first) << first.error();
  // One dereference reaches the handle and not the tables, so this compares identity: equal
  // content loaded a second time would not do.
  EXPECT_EQ(*first, *library.load(HeroId(10032)));
}

// A wind-up that once landed on key 1 began a leap in mid-air: every motion of the first cast starts on the ground.
TEST(FirstCast, EveryMotionStartsOnTheGround) {
  CharaLibrary library(shippedData());
  // Up is negative, so a start in mid-air would show as a y of -8 or less on the first part that
  // key 1 names. That part must exist: a character whose key 1 is empty, such as 10009 in its
  // idle, cannot join this list.
  for (int id : {10031, 10032, 10028, 10007, 10020, 10006, 10017, 10022, 13, 20001, 20002, 20003, 20004, 20005}) {
    auto tables = library.load(HeroId(id));
    ASSERT_TRUE(tables) << tables.error();
    for (const Motion& motion : (*tables)->MotionData) {
      EXPECT_GT(motion.keys.front().parts.front().values.get(Field::y), -8) << id << " " << motion.name;
    }
  }
}

std::vector<int> keyFrames(const Motion& motion) {
  std::vector<int> frames;
  for (const Key& key : motion.keys) frames.push_back(key.frame);
  return frames;
}

// Drops the frames and keeps the values in playing order, one entry for each value even where
// several share a frame.
std::vector<int> judgeValues(const Motion& motion) {
  std::vector<int> values;
  for (auto [frame, value] : motion.judgeOrder()) values.push_back(value);
  return values;
}

TEST(FirstCast, GivenRigsMotionsJudgeValuesAndVoicesStandAsGiven) {
  CharaLibrary library(shippedData());
  using testing::ElementsAre;
  // The handle is gone at the end of this statement. The reference stays good because the library
  // keeps the tables, so the library must outlive every reference taken here.
  const CharaTables& zedi = **library.load(HeroId(10032));
  EXPECT_EQ(zedi.LoadData.CharaFolder, "99_ZediD");
  const PartIndex head = *zedi.LoadData.find("09_head");
  EXPECT_EQ(zedi.LoadData.layer(head).pGroup, *zedi.LoadData.find("08_torso"));
  EXPECT_DOUBLE_EQ(zedi.LoadData.layer(head).restX, 3);
  EXPECT_DOUBLE_EQ(zedi.LoadData.layer(head).restY, -35);
  // In a drawing order kBase stands for the part itself among its children: the hand is drawn
  // first, then the arm's own image.
  EXPECT_THAT(zedi.LoadData.drawingOrder(*zedi.LoadData.find("01_Larm")),
              ElementsAre(*zedi.LoadData.find("02_hand"), kBase));
  const Motion& idle = *zedi.motion("idle");
  EXPECT_TRUE(idle.loop);
  EXPECT_THAT(keyFrames(idle), ElementsAre(1, 8, 15, 23, 30));
  EXPECT_DOUBLE_EQ(idle.keyAt(15)->find(kBase)->values.get(Field::y), 5);
  EXPECT_EQ(idle.keyAt(1)->find(*zedi.LoadData.find("15_weapon"))->values.get(Field::alpha), 0);
  // The first pose matches the rest pose as the rig builds it.
  EXPECT_DOUBLE_EQ(idle.keyAt(1)->find(head)->values.get(Field::x), 3);
  EXPECT_THAT(judgeValues(*zedi.motion("a.skill")), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(zedi.voices.stems("a.skill"), ElementsAre("10032_004", "10032_003", "10032_010"));

  const CharaTables& healer = **library.load(HeroId(10022));
  const Motion& breath = *healer.motion("idle");
  EXPECT_THAT(keyFrames(breath), ElementsAre(1, 14, 26, 38, 45, 52));
  // A key that gives an empty list of parts is told apart from one that gives no list.
  EXPECT_TRUE(breath.keyAt(52)->partsGiven);
  EXPECT_TRUE(breath.keyAt(52)->parts.empty());
  ASSERT_EQ(breath.keyAt(14)->images.size(), 1u);
  EXPECT_EQ(breath.keyAt(14)->images[0].min, 3);
  EXPECT_EQ(breath.keyAt(38)->images[0].spd, 0);
  EXPECT_DOUBLE_EQ(healer.LoadData.layer(*healer.LoadData.find("06_Rarm")).pivotX, 13.91);

  const CharaTables& thief = **library.load(HeroId(10007));
  const Motion& skill2 = *thief.motion("skill2");
  // Counts the frames from the second judge value to the end of the motion, so a shift of both by
  // the same amount would pass.
  EXPECT_EQ(skill2.length() - skill2.judgeOrder()[1].first, 37);
  std::vector<std::string> drawn;
  for (PartIndex part : thief.LoadData.drawingOrder(kBase)) {
    // Flattens the nested orders into one list of layer names: kBase adds the part's own name, any
    // other entry is a child to descend into first. The lambda receives itself as an argument
    // because it cannot name itself.
    auto visit = [&](auto&& self, PartIndex p) -> void {
      for (PartIndex child : thief.LoadData.drawingOrder(p)) {
        if (child == kBase)
          drawn.push_back(thief.LoadData.layer(p).name);
        else
          self(self, child);
      }
    };
    visit(visit, part);
  }
  EXPECT_THAT(drawn,
              ElementsAre("07_Lthighs", "08_Lfoot", "03_torso", "02_Larm", "01_ribbon", "04_Bust", "06_hair", "05_face",
                          "09_Rthighs", "10_Rfoot", "11_Lhand", "12_weapon", "13_Rarm", "14_Rhand", "99_effect"));

  const CharaTables& courier = **library.load(HeroId(10028));
  auto order = courier.motion("a.skill")->judgeOrder();
  auto at = [&](int value) {
    return std::find_if(order.begin(), order.end(), [&](auto p) { return p.second == value; });
  };
  // The iterators compare by position, so value 2 must come before value 7 whatever their frames
  // are.
  EXPECT_LT(at(2), at(7));
  EXPECT_THAT(courier.voices.stems("a.skill"), ElementsAre("10028_006", "10028_001"));

  const CharaTables& tamer = **library.load(HeroId(10020));
  EXPECT_EQ(tamer.LoadData.layers.size(), 25u);
  EXPECT_EQ(tamer.LoadData.layer(*tamer.LoadData.find("02_Larm")).restX, 12);
  EXPECT_EQ(tamer.LoadData.layer(*tamer.LoadData.find("03_Lhand")).restY, 6);
  // Effect sets are looked up by name and then by motion, and a timeline has key frames of its
  // own, apart from those of the motion.
  const EffectTimeline& spears = *tamer.effectSets.at("1").timeline("a.skill");
  std::vector<int> effectKeys;
  for (const EffectFrame& frame : spears.frames) effectKeys.push_back(frame.frame);
  EXPECT_THAT(effectKeys, ElementsAre(1, 6, 12, 19, 46, 48, 50, 64, 79));
  EXPECT_EQ(spears.idMax, 6);
}

}  // namespace
}  // namespace hm
