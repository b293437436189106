// The facts given for the heroes 10001 to 10032 (folders, rig shapes, key frames, judge values, effect timelines and
// the pictures their folders keep, voices) stand as given. The rules every character keeps are checked over the
// whole cast in cast_rules_test.cpp.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/file_io.h"
#include "base/install.h"
#include "motion/model/chara_library.h"

namespace hm {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The library takes the folder above `chara`: as the last test lays it out, a hero's sheet is
// `chara/<id>/sheet.json` below it, beside the shared `chara/plans` and `chara/motions`.
std::string shippedData() { return install::sourceFolder() + "/data"; }

// Keeps the keys in their stored order without sorting them, so comparing the result with a row
// checks the order of the keys as well as their frames.
std::vector<int> keyFrames(const Motion& motion) {
  std::vector<int> frames;
  for (const Key& key : motion.keys) frames.push_back(key.frame);
  return frames;
}

// Drops the frame of each judged pair and keeps the values in the order `judgeOrder` gives them. A
// null motion yields an empty list instead of a crash, so a missing script shows as a plain
// mismatch against a row that expects values.
std::vector<int> judgeValues(const Motion* motion) {
  std::vector<int> values;
  if (motion) {
    for (auto [frame, value] : motion->judgeOrder()) values.push_back(value);
  }
  return values;
}

// Counts from 1, so `upTo(4)` is 1, 2, 3, 4. A `last` below 1 gives an empty list, which the first
// test takes as "do not check" for `attack` and `skill2`.
std::vector<int> upTo(int last) {
  std::vector<int> values;
  for (int v = 1; v <= last; ++v) values.push_back(v);
  return values;
}

// Joins with a bare comma, so a whole list fits one literal in a row and a mismatch prints both
// sides in full. An empty list gives an empty text, which is how a row says that nothing is
// expected.
std::string joined(const std::vector<std::string>& texts) { return fmt::format("{}", fmt::join(texts, ",")); }

// The rig's shape, the idle keys, the judge values of each scripted motion and the active skill's lines as given.
// An empty judge list is a script whose steps are ours to choose.
struct GivenRow {
  int id;
  // Compared as written and not derived from the id: 10014's folder begins with 15, as does
  // 10015's.
  const char* folder;
  // `roots` counts those of the `layers` whose parent is the base itself, so it can never be the
  // larger of the two.
  std::size_t layers, roots;
  // Only `attack` and `skill2` are skipped when empty. `askill` and `skill1` are compared whatever
  // they hold, so an empty list there would demand a motion without judge values.
  std::vector<int> idleKeys, attack, askill, skill1, skill2;
  // The stems in the order the voice table returns them, not sorted: 10001 expects 004 before 001.
  const char* askillVoice;
};

// A hero that does not load ends the whole test, because nothing after it could be read. A wrong
// value is only noted with the hero's id, so one run reports the differences of all rows.
TEST(ShareA, RigsIdleKeysJudgeValuesAndVoicesStandAsGiven) {
  const std::vector<int> one{1}, two{1, 2}, none;
  // Read the first row like this: 10001 has 15 layers, 9 of them directly on the base, idle keys
  // at 1, 10, 20, 30 and 40, two judge values in the attack, five in the active skill and two in
  // each of the other skills.
  const GivenRow rows[] = {
      {10001, "01_ColdSwordsman", 15, 9, {1, 10, 20, 30, 40}, two, upTo(5), two, two, "10001_004,10001_001"},
      {10002, "02_BountyHunter", 14, 9, {1, 11, 21, 32, 40}, one, upTo(3), one, upTo(5), "10002_004,10002_001"},
      {10003, "03_Exorcist", 14, 10, {1, 8, 15, 22, 29}, one, upTo(4), two, two, "10003_004,10003_003"},
      {10004, "04_StarfallWizard", 15, 13, {1, 10, 20, 30, 40}, two, upTo(7), one, two, "10004_004,10004_003"},
      {10005, "05_DauntlessPriests", 15, 10, {1, 10, 20, 30, 40}, one, upTo(3), two, two, "10005_004,10005_010"},
      {10008,
       "08_PurgatoryHolyKnight",
       13,
       7,
       {1, 10, 13, 16, 19, 22, 25, 30},
       two,
       upTo(4),
       one,
       one,
       "10008_004,10008_003"},
      {10009, "09_Evoker", 14, 6, {1, 30, 60}, one, upTo(4), two, two, "10009_004"},
      {10010,
       "10_DestructionDiva",
       15,
       10,
       {1, 15, 30, 45, 60},
       one,
       upTo(4),
       two,
       two,
       "10010_004,10010_011,10010_012"},
      {10011,
       "11_BrightTreasurehunter",
       14,
       10,
       {1, 20, 25, 27, 30, 31, 35, 36, 39, 43},
       one,
       one,
       two,
       upTo(3),
       "10011_004,10011_003"},
      {10012,
       "12_GreenThumb",
       15,
       8,
       {1, 16, 32, 48, 56, 58, 60, 62, 64},
       two,
       upTo(4),
       two,
       two,
       "10012_004,10012_002"},
      {10013, "13_CheerfulRainyman", 10, 4, {1, 20, 40}, two, upTo(3), two, upTo(3), "10013_004,10013_001"},
      {10014, "15_FrozenHolyknight_r", 21, 13, {1, 7, 13, 19, 26, 33, 39, 45, 52}, two, upTo(3), two, two, "10014_004"},
      {10015, "15_InnocenceInsector", 16, 10, {1, 10, 20, 30, 40}, one, upTo(3), two, two, "10015_004,10015_003"},
      {10016, "16_LifelikeDouble", 20, 5, {1, 7, 13, 20, 27, 34, 40}, two, upTo(3), two, two, "10016_004"},
      {10018,
       "18_Hiredsoldier",
       15,
       6,
       {1, 2, 8, 20, 26, 41, 52, 78, 102},
       one,
       upTo(3),
       one,
       two,
       "10018_004,10018_002"},
      {10019, "19_PhantomAssassin", 16, 13, {1, 15, 30, 45, 60}, none, upTo(4), two, two, "10019_006,10019_003"},
      {10021, "21_RuinOfPriest", 11, 8, {1, 7, 20, 26, 40}, two, upTo(3), two, two, "10021_004"},
      {10023, "23_ProminenceArcher", 14, 10, {1, 10, 20, 30, 40}, one, upTo(4), two, none, "10023_004,10023_003"},
      {10024,
       "24_PuppetMaster",
       24,
       9,
       {1, 10, 21, 27, 32, 35, 38, 41, 44, 47, 50, 53, 56},
       two,
       upTo(14),
       two,
       two,
       "10024_004,10024_002"},
      {10025, "25_ElaborateTrapNurses", 14, 8, {1, 19, 30, 49, 60}, two, upTo(5), one, one, "10025_004,10025_002"},
      {10026, "26_FlameGrantMagician", 11, 7, {1, 20, 40}, one, one, two, two, "10026_004,10026_003"},
      {10027, "27_FortuneTeller", 15, 12, {1, 26, 51}, two, upTo(3), two, two, "10027_004,10027_001"},
      {10029, "29_Cook_r", 16, 5, {1, 10, 14, 18, 23, 26, 30}, none, upTo(3), two, two, "10029_004"},
      {10030, "30_CleaningSweeper", 18, 11, {1, 7, 14, 20, 27, 34, 40}, one, upTo(4), two, two, "10030_004"},
  };
  CharaLibrary library(shippedData());
  for (const GivenRow& row : rows) {
    auto loaded = library.load(HeroId(row.id));
    ASSERT_TRUE(loaded) << loaded.error();
    const CharaTables& t = **loaded;
    EXPECT_EQ(t.LoadData.CharaFolder, row.folder) << row.id;
    EXPECT_EQ(t.LoadData.layers.size(), row.layers) << row.id;
    // `count_if` returns a signed count while the row holds an unsigned one, hence the cast: the
    // comparison would otherwise mix the two.
    EXPECT_EQ(std::count_if(t.LoadData.layers.begin(), t.LoadData.layers.end(),
                            [](const Layer& l) { return l.pGroup == kBase; }),
              static_cast<std::ptrdiff_t>(row.roots))
        << row.id;
    // The idle is read straight through the pointer, so every hero in the table must have one. The
    // scripted motions below go through `judgeValues` as pointers and may be null.
    EXPECT_THAT(keyFrames(*t.motion("idle")), ElementsAreArray(row.idleKeys)) << row.id;
    if (!row.attack.empty()) {
      EXPECT_THAT(judgeValues(t.motion("attack")), ElementsAreArray(row.attack)) << row.id;
    }
    EXPECT_THAT(judgeValues(t.motion("a.skill")), ElementsAreArray(row.askill)) << row.id;
    EXPECT_THAT(judgeValues(t.motion("skill1")), ElementsAreArray(row.skill1)) << row.id;
    if (!row.skill2.empty()) {
      EXPECT_THAT(judgeValues(t.motion("skill2")), ElementsAreArray(row.skill2)) << row.id;
    }
    EXPECT_EQ(joined(t.voices.stems("a.skill")), row.askillVoice) << row.id;
  }
}

// Each given effect timeline: its number of keys, its last key, its id range, and the images its sprites show.
struct TimelineRow {
  int id;
  const char* motion;
  std::size_t keys;
  // `last` is compared with the timeline's `length()`. `idMax` is the top of the reserved id range
  // and not a count of sprites: a timeline with a single key and no picture still has 1 or 2 here.
  int last, idMax;
  // Empty when no sprite of the timeline carries an image, which does not mean that it has no
  // keys: 10008's attack has two, the last at 22.
  const char* images;
};

// Each row is one motion of one hero, so a hero may stand in several rows, and a motion without a
// row is not looked at here.
TEST(ShareA, EffectTimelinesStandAsGiven) {
  const TimelineRow rows[] = {
      {10001, "a.skill", 10, 122, 5, "charge"},
      {10001, "skill1", 5, 80, 3, "heal,shield"},
      {10001, "skill2", 2, 51, 2, "down"},
      {10001, "attack", 10, 45, 2, "slash"},
      {10002, "a.skill", 8, 129, 11, "charge,tornade"},
      {10003, "a.skill", 12, 81, 7, "lightning,thunder"},
      {10004, "a.skill", 14, 129, 15, "../03_Exorcist/charge,circle,meteo"},
      {10005, "a.skill", 10, 71, 4, "../03_Exorcist/charge,quakeB"},
      {10008, "a.skill", 10, 53, 6, "../99_ZediD/charge,firewall"},
      {10008, "skill2", 3, 56, 3, "../99_ZediD/charge,../99_ZediD/heal"},
      {10008, "skill1", 3, 65, 2, "firewall"},
      {10008, "attack", 2, 22, 2, ""},
      {10009, "a.skill", 3, 104, 2, "mist"},
      {10009, "attack", 3, 42, 2, "waterbullet"},
      {10010, "a.skill", 11, 84, 8, "../02_BountyHunter/charge,afterimage"},
      {10011, "a.skill", 5, 32, 3, "../03_Exorcist/charge,beam"},
      {10011, "skill2", 3, 43, 2, "contraction"},
      {10011, "skill1", 5, 41, 5, "../03_Exorcist/charge,../05_DauntlessPriests/heal,kira"},
      {10011, "attack", 3, 31, 2, ""},
      {10012, "a.skill", 14, 110, 6, "../02_BountyHunter/charge,shower"},
      {10013, "a.skill", 31, 73, 10, "../00_MainHero/charge,rain"},
      {10014, "a.skill", 3, 58, 2, "Frozen.H_a.skill"},
      {10014, "skill2", 4, 101, 3, "../00_MainHero/charge,ice"},
      {10015, "a.skill", 7, 135, 5, "../02_BountyHunter/charge"},
      {10015, "idle", 1, 1, 2, ""},
      {10016, "a.skill", 9, 60, 6, "../01_ColdSwordsman/charge"},
      {10016, "attack", 6, 30, 3, "afimage"},
      {10016, "skill2", 4, 53, 3, "../01_ColdSwordsman/shield,shadowA"},
      {10016, "skill1", 2, 20, 3, "shadowA"},
      {10018, "a.skill", 6, 129, 4, "../02_BountyHunter/charge,orchestra"},
      {10019, "a.skill", 6, 42, 3, "../03_Exorcist/charge,regain"},
      {10019, "skill2", 4, 35, 5, "../03_Exorcist/charge,emit,ref"},
      {10019, "skill1", 7, 60, 4, "../03_Exorcist/charge,emitB,refB"},
      {10019, "attack", 5, 45, 5, "attack,fslash"},
      {10021, "a.skill", 11, 85, 6, "../01_ColdSwordsman/charge,circle,regain"},
      {10023, "a.skill", 7, 69, 9, "../08_PurgatoryHolyKnight/firewall,../99_ZediD/charge"},
      {10023, "skill2", 3, 66, 2, "../99_ZediD/heal"},
      {10024, "a.skill", 15, 109, 4, "../01_ColdSwordsman/charge,darkslash"},
      {10025, "a.skill", 12, 86, 8, "../03_Exorcist/charge"},
      {10026, "a.skill", 4, 43, 5, "../99_ZediD/charge,../99_ZediD/circle,firestart"},
      {10026, "skill1", 6, 57, 4, "../99_ZediD/charge,../99_ZediD/circle,../99_ZediD/heal,firestart"},
      {10026, "skill2", 4, 43, 3, "../99_ZediD/charge,firestart"},
      {10026, "attack", 8, 51, 4, "../99_ZediD/charge,../99_ZediD/circle"},
      {10027, "a.skill", 11, 118, 4, "../01_ColdSwordsman/charge,kira"},
      {10029, "a.skill", 17, 91, 14, "../99_ZediD/charge,firekick"},
      {10030, "a.skill", 9, 105, 3, "../00_MainHero/charge,tsunami"},
      // The first cast.
      {10031, "a.skill", 6, 40, 3, "charge,waterslash"},
      {10032, "a.skill", 13, 113, 5, "charge,circle,heal"},
      {10028, "a.skill", 28, 74, 7, "../03_Exorcist/charge,tackleB"},
      {10007, "a.skill", 18, 104, 10, "../02_BountyHunter/charge,bigcard"},
      {10020, "a.skill", 9, 79, 6, "../00_MainHero/charge,waterspear"},
      {10006, "a.skill", 5, 82, 4, "../03_Exorcist/charge,../05_DauntlessPriests/heal,shield"},
      {10017, "a.skill", 6, 70, 4, "../99_ZediD/charge"},
      {10017, "skill1", 4, 126, 3, "../99_ZediD/charge"},
      {10017, "skill2", 3, 115, 2, "../99_ZediD/heal"},
      {10017, "attack", 4, 61, 3, ""},
      {10022, "a.skill", 7, 58, 3, "../03_Exorcist/charge,../05_DauntlessPriests/heal"},
      // Motions whose timeline holds key 1 alone.
      {10031, "victory", 1, 1, 1, ""},
      {10017, "walk", 1, 1, 1, ""},
      {10006, "idle", 1, 1, 1, ""},
  };
  CharaLibrary library(shippedData());
  for (const TimelineRow& row : rows) {
    auto loaded = library.load(HeroId(row.id));
    ASSERT_TRUE(loaded) << loaded.error();
    // These tests read the effect set named "1" throughout. The timeline comes back as a pointer
    // and is asserted before use, so a motion without one stops the test with its id and name.
    const EffectTimeline* timeline = (*loaded)->effectSets.at("1").timeline(row.motion);
    ASSERT_TRUE(timeline) << row.id << " " << row.motion;
    EXPECT_EQ(timeline->frames.size(), row.keys) << row.id << " " << row.motion;
    EXPECT_EQ(timeline->length(), row.last) << row.id << " " << row.motion;
    EXPECT_EQ(timeline->idMax, row.idMax) << row.id << " " << row.motion;
    // A set, so a picture used by many sprites or keys counts once and the names come out in byte
    // order. Pictures borrowed from another folder begin with "../", which sorts before digits and
    // letters, so they stand first in the rows.
    std::set<std::string> stems;
    for (const EffectFrame& frame : timeline->frames) {
      for (const EffectSprite& sprite : frame.keyObj) {
        // A sprite may stand in a key without an image, so the image is tested before its name is
        // read.
        if (sprite.image) stems.insert(sprite.image->baseImg);
      }
    }
    EXPECT_EQ(joined({stems.begin(), stems.end()}), row.images) << row.id << " " << row.motion;
  }
}

// The stems on screen at a motion frame: a sprite lives from a key that gives it an image until a key removes it or
// leaves it out, and the whole effect ends at its last key.
std::set<std::string> showing(const EffectTimeline& timeline, int frame) {
  // Maps a sprite's id to the stem it shows after the last key applied so far.
  std::map<int, std::string> alive;
  for (const EffectFrame& key : timeline.frames) {
    // Stopping at the first key beyond the frame relies on the keys standing in ascending order of
    // frame.
    if (key.frame > frame || key.frame == timeline.length()) break;
    // The picture is built anew at each key instead of being changed, which is what drops a sprite
    // the key leaves out. With ids 1 and 2 at key 5, id 2 alone at key 9 and the last key at 20,
    // frame 7 shows both sprites and frame 10 only the second.
    std::map<int, std::string> next;
    for (const EffectSprite& sprite : key.keyObj) {
      if (sprite.image && !sprite.delFlag) next[sprite.id] = sprite.image->baseImg;
    }
    alive = std::move(next);
  }
  // Two sprites may show the same picture under different ids; the set reports it once.
  std::set<std::string> stems;
  for (const auto& [id, stem] : alive) stems.insert(stem);
  return stems;
}

// Ties a motion's script to its effect: the frame of a judge value is looked up in the motion,
// then the pictures on screen at that frame in the timeline. Moving either one in a sheet without
// the other can fail a row. The stem only has to be among those showing, so other pictures may be
// on screen with it.
TEST(FirstCast, SkillStepsFallWhileTheirEffectShowsAndStillsChangeAtTheirKeys) {
  struct Row {
    int id;
    const char* motion;
    int value;         // A judge value of the motion.
    const char* stem;  // On screen on the frame of that value.
  } rows[] = {
      {10031, "a.skill", 1, "charge"},
      {10031, "a.skill", 3, "waterslash"},
      {10032, "a.skill", 1, "charge"},
      {10032, "a.skill", 2, "circle"},
      {10032, "a.skill", 3, "heal"},
      {10028, "a.skill", 1, "../03_Exorcist/charge"},
      {10028, "a.skill", 3, "tackleB"},
      {10028, "a.skill", 6, "tackleB"},
      {10007, "a.skill", 1, "../02_BountyHunter/charge"},
      {10007, "a.skill", 2, "bigcard"},
      {10020, "a.skill", 3, "waterspear"},
      {10020, "a.skill", 7, "waterspear"},
      {10006, "a.skill", 2, "../05_DauntlessPriests/heal"},
      {10017, "a.skill", 2, "../99_ZediD/charge"},
      {10017, "skill2", 2, "../99_ZediD/heal"},
      {10022, "a.skill", 2, "../05_DauntlessPriests/heal"},
  };
  CharaLibrary library(shippedData());
  for (const Row& row : rows) {
    // The temporary result ends with this statement, but it holds only a pointer to the tables, so
    // `t` stays usable for as long as the library keeps them.
    const CharaTables& t = **library.load(HeroId(row.id));
    const std::string where = fmt::format("{} {} {}", row.id, row.motion, row.value);
    // Kept in a variable because `at` points into it and is still read two statements later. In
    // each pair `first` is the frame and `second` the judge value.
    const auto order = t.motion(row.motion)->judgeOrder();
    auto at = std::find_if(order.begin(), order.end(), [&](auto judged) { return judged.second == row.value; });
    ASSERT_NE(at, order.end()) << where;
    EXPECT_THAT(showing(*t.effectSets.at("1").timeline(row.motion), at->first), testing::Contains(row.stem)) << where;
  }

  // A still follows the number of the key it stands on.
  auto stills = [&](int id, const char* stem, std::vector<int> frames) {
    const EffectTimeline& timeline = *(*library.load(HeroId(id)))->effectSets.at("1").timeline("a.skill");
    std::vector<int> numbers;
    for (int frame : frames) {
      // Looks for a key exactly on the frame, not the one in force at that frame.
      auto key = std::find_if(timeline.frames.begin(), timeline.frames.end(),
                              [&](const EffectFrame& f) { return f.frame == frame; });
      // A frame without a key adds no number, so the list comes out too short and the comparison
      // below fails.
      if (key == timeline.frames.end()) continue;
      for (const EffectSprite& sprite : key->keyObj) {
        // Equal ends of the animation range mean that one picture is held. A sprite that runs
        // through several pictures is left out, as is one with another stem.
        if (sprite.image && sprite.image->baseImg == stem && sprite.image->AnimMin == sprite.image->AnimMax)
          numbers.push_back(sprite.image->AnimMin);
      }
    }
    return numbers;
  };
  // Key 54 must hold picture 0 and key 55 picture 1, so the two frames together give 0, 1.
  EXPECT_THAT(stills(10007, "bigcard", {54, 55}), ElementsAre(0, 1));
  EXPECT_THAT(stills(10028, "tackleB", {22, 23, 24}), ElementsAre(0, 1, 2));
}

// Each effect folder's catalogue: the stems its timelines show and those it keeps without showing, each once. 10006's
// shield is shown from its own folder though its list names the one it borrows, so its catalogue holds one more.
TEST(ShareA, EffectFoldersListThePicturesTheyKeepBesideThoseTheyShow) {
  struct Row {
    int id;
    // Counts the whole catalogue, shown pictures included. 10009 lists 2 and keeps none unshown,
    // which fits the `mist` and `waterbullet` its timelines show in the table above.
    std::size_t listed;
    const char* kept;  // Listed and shown by no timeline, in name order.
  } rows[] = {
      {10001, 6, "darkcrawl"},
      {10002, 4, "windshear"},
      {10003, 5, "charge,holylight,msword"},
      {10004, 8, "charge,firing,light"},
      {10005, 10, "../10_DestructionDiva/sonic,heal,quake,rockA,rockB,rockC,shield,soilshield"},
      {10006, 6, "../04_StarfallWizard/shield,../10_DestructionDiva/sonic"},
      {10007, 7, "../99_ZediD/firing,99_effect,breath,card,highspeed"},
      {10008, 5, "firecrawl,fireslash"},
      {10009, 2, ""},
      {10010, 8, "afterimageB,magicsealed,note,noteA,noteB,sonic"},
      {10011, 6, "14_coin1"},
      {10012, 9, "hit,ivy,pheromone,plant,plantB,seed,seedB"},
      {10013, 5, "ref,waterarrow,waterspell"},
      {10014, 3, ""},
      {10015, 6, "beetle,pheromone,poison,poisonecho,suckblood"},
      {10016, 6, "../01_ColdSwordsman/heal,darkfiring"},
      {10017, 5, "../99_ZediD/firing,fireball,pillarofflame"},
      {10018, 7, "../30_CleaningSweeper/kira,heart,noteA,noteB,rose"},
      {10019, 8, ""},
      {10020, 6, "../00_MainHero/heal,../10_DestructionDiva/sonic"},
      {10021, 6, "../04_StarfallWizard/light,counterspell,darkspell"},
      {10022, 4, "sunlight"},
      {10023, 3, ""},
      {10024, 5, "darklight"},
      {10025, 5, "../99_ZediD/firing,dynamight,trap"},
      {10026, 5, "firebird"},
      {10027, 6, "chargeB,firing,heart,skull"},
      {10028, 4, "tackleA,tackleC"},
      {10029, 6, "../99_ZediD/heal,physicalup,regain,sword"},
      {10030, 6, "kira,kirakira,pump,watergun"},
      {10031, 5, "circle,shield"},
      {10032, 5, "fireball"},
  };
  CharaLibrary library(shippedData());
  for (const Row& row : rows) {
    const EffectSet& set = (*library.load(HeroId(row.id)))->effectSets.at("1");
    // Starts as the whole catalogue and loses each picture that some timeline shows. All motions
    // of the set are walked, so a picture used by a single motion is already enough to leave this
    // list.
    std::set<std::string> kept(set.images.begin(), set.images.end());
    for (const auto& [motion, timeline] : set.timelines) {
      for (const EffectFrame& frame : timeline.frames) {
        for (const EffectSprite& sprite : frame.keyObj) {
          if (sprite.image) kept.erase(sprite.image->baseImg);
        }
      }
    }
    // The count is needed beside the names: erasing a stem that is not listed does nothing, so a
    // shown picture missing from the catalogue would go unnoticed in `kept`.
    EXPECT_EQ(set.images.size(), row.listed) << row.id;
    EXPECT_EQ(joined({kept.begin(), kept.end()}), row.kept) << row.id;
  }
}

// Having a timeline and listing the set are separate things. 10009 has timelines for `a.skill` and
// `attack` in the table above, yet no motion of its lists the set, so its row is empty.
TEST(ShareA, GivenEffectListsSpawnWhatTheyName) {
  struct Row {
    int id;
    const char* listed;  // The motions that list set "1", in name order.
  } rows[] = {{10001, "a.skill,attack,skill1,skill2"},
              {10002, "a.skill,skill1"},
              {10004, "a.skill,skill1,skill2"},
              {10009, ""},
              {10014, "a.skill"},
              {10023, "a.skill,skill2"},
              {10024, "a.skill,attack,skill2"},
              {10025, "a.skill,attack"}};
  CharaLibrary library(shippedData());
  for (const Row& row : rows) {
    const CharaTables& t = **library.load(HeroId(row.id));
    std::vector<std::string> listed;
    for (const auto& [motion, sets] : t.effectData.byMotion) {
      // A motion present in the map must list exactly this one set; an entry with an empty list
      // fails here instead of passing as unlisted.
      EXPECT_THAT(sets, ElementsAre("1")) << row.id << " " << motion;
      listed.push_back(motion);
    }
    // Nothing is sorted before joining, so the name order of the rows depends on the map being
    // walked in name order.
    EXPECT_EQ(joined(listed), row.listed) << row.id;
  }
}

TEST(ShareA, GivenPlacesKeysAndImagesStandAsGiven) {
  CharaLibrary library(shippedData());
  // Finds a layer by its name and returns its rest place, which is measured from the parent's
  // pivot, as the last test works out in numbers. The name must exist, since the result of `find`
  // is read at once.
  auto rest = [](const CharaTables& t, const char* layer) {
    const Layer& l = t.LoadData.layer(*t.LoadData.find(layer));
    return std::pair{l.restX, l.restY};
  };
  // Rest places come out of floating-point arithmetic, so they are compared within a tiny margin
  // instead of exactly.
  auto near = [](std::pair<double, double> got, double x, double y) {
    return std::abs(got.first - x) < 1e-9 && std::abs(got.second - y) < 1e-9;
  };

  // The places checked for this hero are whole multiples of 0.95: 29.45 is 31 steps and 26.6 is
  // 28. The rotation of 10.8 is not one, so the grid of places must not be applied to angles.
  const CharaTables& swordsman = **library.load(HeroId(10001));
  EXPECT_TRUE(near(rest(swordsman, "14_Rhand"), -11.4, 29.45));
  EXPECT_TRUE(near(rest(swordsman, "15_weapon"), 22.8, -18.05));
  EXPECT_TRUE(near(rest(swordsman, "03_Lhand"), 24.7, 3.8));
  EXPECT_TRUE(near(rest(swordsman, "09_face"), -1.9, -117.8));
  EXPECT_TRUE(near(rest(swordsman, "10_hair"), 15.2, -66.5));
  // Key 20 is one of the idle's own keys, as the first table lists them; the lookup is read
  // without a test.
  const Key& twenty = *swordsman.motion("idle")->keyAt(20);
  // The base is posed in a key like a part, with values of its own beside those of the layers.
  EXPECT_DOUBLE_EQ(twenty.find(kBase)->values.get(Field::y), 2.85);
  EXPECT_DOUBLE_EQ(twenty.find(*swordsman.LoadData.find("07_Rfoot"))->values.get(Field::rotation), 10.8);
  EXPECT_DOUBLE_EQ(twenty.find(*swordsman.LoadData.find("03_Lhand"))->values.get(Field::x), 26.6);

  // `swordsman` is still a live reference here, and more heroes follow, so these tests count on
  // the library leaving loaded tables in place when it loads another.
  const CharaTables& twin = **library.load(HeroId(10016));
  EXPECT_TRUE(near(rest(twin, "03_Monsterweapon"), -20.61675, -42.44625));
  EXPECT_TRUE(near(rest(twin, "07_MonsterRhand"), -49.72275, 26.6805));
  EXPECT_TRUE(near(rest(twin, "01_MonsterRarm"), -48.51, -103.08375));

  // Back to front, the feet behind the thighs and the hair behind the face.
  const CharaTables& exorcist = **library.load(HeroId(10003));
  std::vector<std::string> drawn;
  auto visit = [&](auto&& self, PartIndex p) -> void {
    // A part's drawing order lists its children and, among them, `kBase` as the mark for the
    // part's own picture. Children before the mark are drawn behind the part and those after it in
    // front. The lambda is handed itself as `self` because it cannot call itself by name.
    for (PartIndex child : exorcist.LoadData.drawingOrder(p)) {
      if (child == kBase)
        drawn.push_back(exorcist.LoadData.layer(p).name);
      else
        self(self, child);
    }
  };
  for (PartIndex part : exorcist.LoadData.drawingOrder(kBase)) {
    // At the top level the mark stands for the base, which is no layer to name. Visiting it would
    // walk the whole figure a second time and list the layers twice.
    if (part != kBase) visit(visit, part);
  }
  EXPECT_THAT(drawn, ElementsAre("01_court", "02_Larm", "11_Rfoot", "10_Lfoot", "03_thighs", "04_torso", "07_hand",
                                 "08_cloth_L", "09_cloth_R", "06_hair", "05_face", "12_Rarm", "13_Rhand", "00_"));
  // Frame 29 is this idle's last key, and it poses no part.
  EXPECT_TRUE(exorcist.motion("idle")->keyAt(29)->parts.empty());

  // 10009's idle poses nothing at key 1 and switches no image there; key 30 is its one pose.
  const Motion& evoker = *(*library.load(HeroId(10009)))->motion("idle");
  EXPECT_TRUE(evoker.keys.front().parts.empty() && evoker.keys.front().images.empty());
  EXPECT_FALSE(evoker.keyAt(30)->parts.empty());
  EXPECT_TRUE(evoker.keyAt(60)->parts.empty());
  EXPECT_EQ(keyFrames(*(*library.load(HeroId(10009)))->motion("victory")).size(), 27u);

  const CharaTables& hunter = **library.load(HeroId(10002));
  const PartIndex flame = *hunter.LoadData.find("14_effect");
  EXPECT_TRUE(near(rest(hunter, "14_effect"), -8, -72));
  // The idle's keys are 1, 11, 21, 32 and 40, so this covers each one between the first and the
  // last.
  for (int frame : {11, 21, 32}) {
    const Key& key = *hunter.motion("idle")->keyAt(frame);
    EXPECT_DOUBLE_EQ(key.find(flame)->values.get(Field::y), -26);
    // A key holds its poses and its image switches in separate lists, so the flame's switch has to
    // be searched for by part index. It is asserted below before its range and speed are read
    // through the iterator.
    auto image = std::find_if(key.images.begin(), key.images.end(), [&](const ImageKey& k) { return k.part == flame; });
    ASSERT_NE(image, key.images.end());
    EXPECT_EQ(image->min, 1);
    EXPECT_EQ(image->max, 4);
    EXPECT_EQ(image->spd, 80);
  }

  const CharaTables& insect = **library.load(HeroId(10015));
  // The size is asserted first because the next check reads element 0.
  ASSERT_EQ(insect.motion("idle")->keyAt(10)->images.size(), 1u);
  EXPECT_EQ(insect.motion("idle")->keyAt(10)->images[0].min, 4);

  // The beam lasts as long as the motion goes on after its one step.
  const Motion& beam = *(*library.load(HeroId(10011)))->motion("a.skill");
  // This motion has the single judge value 1 in the first table, so the front of the order is that
  // one step, and the motion must run 180 frames beyond it.
  EXPECT_EQ(beam.length() - beam.judgeOrder().front().first, 180);

  // One rest place, two parents; the idle shows the weapon in the hand and hides the other.
  const CharaTables& sweeper = **library.load(HeroId(10030));
  const Layer& inHand = sweeper.LoadData.layer(*sweeper.LoadData.find("01_weapon"));
  const Layer& loose = sweeper.LoadData.layer(*sweeper.LoadData.find("18_weapon"));
  // Pivots are compared and not rest places: a rest place is measured from the parent, and the
  // next check requires the parents to differ.
  EXPECT_EQ(std::pair(inHand.pivotX, inHand.pivotY), std::pair(loose.pivotX, loose.pivotY));
  EXPECT_NE(inHand.pGroup, loose.pGroup);
  for (const Key& key : sweeper.motion("idle")->keys) {
    // Every idle key has to name the loose weapon itself, since the lookup is read at once; hiding
    // it in the first key alone would not be enough.
    EXPECT_EQ(key.find(*sweeper.LoadData.find("18_weapon"))->values.get(Field::alpha), 0) << key.frame;
  }

  // Loops that close on themselves, and a loop that glides home from an empty last key.
  for (int id : {10025, 10027}) {
    const Motion& idle = *(*library.load(HeroId(id)))->motion("idle");
    EXPECT_EQ(idle.keys.back().parts.size(), idle.keys.front().parts.size()) << id;
    for (std::size_t i = 0; i < idle.keys.front().parts.size(); ++i) {
      // Parts are matched by their position in the two lists, so the first and last key are
      // expected to pose them in the same order.
      EXPECT_EQ(idle.keys.back().parts[i].values, idle.keys.front().parts[i].values) << id;
    }
  }
  EXPECT_TRUE((*library.load(HeroId(10026)))->motion("idle")->keyAt(40)->parts.empty());
}

// Writes a small data folder of its own and loads two sheets that share layers and motions and
// differ in their `unit`: 10001 uses 1.1 and must be scaled by it, 10002 uses 0 and must be
// refused.
TEST(ShareA, SheetsOnAGridOfTheirOwnKeepItsMultiplesAndEffectsReserveIds) {
  TemporaryFolder folder;
  ASSERT_TRUE(folder);
  ASSERT_TRUE(writeFile(folder.path() + "/chara/plans/figure.json",
                        R"({"roles": {"torso": {"at": [0, -80], "image": [0, -10]}}})"));
  ASSERT_TRUE(writeFile(folder.path() + "/chara/motions/still.json", R"({"keys": [{"at": 0, "pose": {}}]})"));
  const std::string layers =
      R"("folder": "a", "layers": [{"name": "01_torso", "role": "torso"}, {"name": "02_head", "parent": 1, "at": [10, -100]}])";
  const std::string motions = R"("motions": {"idle": {"length": 4}})";
  // The two effects differ in how their id range comes about: `a.skill` states 5 while its only
  // sprite has id 1, and `attack` states nothing and has a sprite with id 3.
  ASSERT_TRUE(writeFile(folder.path() + "/chara/10001/sheet.json",
                        "{" + layers + R"(, "unit": 1.1, )" + motions + R"(, "effects": {"a.skill": {"idMax": 5,
                        "frames": {"3": [{"id": 1, "image": "x"}]}}, "attack": {"frames": {"3": [{"id": 3, "image": "x"}]}}}})"));
  ASSERT_TRUE(writeFile(folder.path() + "/chara/10002/sheet.json", "{" + layers + R"(, "unit": 0, )" + motions + "}"));
  CharaLibrary library(folder.path());
  auto loaded = library.load(HeroId(10001));
  ASSERT_TRUE(loaded) << loaded.error();
  const CharaTables& t = **loaded;
  // The plan's defaults and the sheet's own places both count in steps of the grid.
  EXPECT_DOUBLE_EQ(t.LoadData.layer(1).pivotY, -88);
  // Layers count from 1, as the sheet's `parent` does. The torso gives no place, so the plan's
  // apply: -80 times 1.1 is the pivot of -88 and -10 times 1.1 the image offset of -11.
  EXPECT_DOUBLE_EQ(t.LoadData.layer(1).imageY, -11);
  // The head's own place of 10, -100 becomes 11, -110 on the grid. Taken from the torso's pivot at
  // 0, -88, that leaves a rest place of 11, -22.
  EXPECT_DOUBLE_EQ(t.LoadData.layer(2).restX, 11);
  EXPECT_DOUBLE_EQ(t.LoadData.layer(2).restY, -22);
  EXPECT_EQ(t.effectSets.at("1").timeline("a.skill")->idMax, 5);
  // Without a stated range the top is one past the highest id used, here 3 + 1, while the stated 5
  // above stands although only id 1 is used.
  EXPECT_EQ(t.effectSets.at("1").timeline("attack")->idMax, 4);
  // The message must name the key at fault, so that whoever edits the sheet can find it.
  EXPECT_THAT(library.load(HeroId(10002)).error(), testing::HasSubstr("unit"));
}

}  // namespace
}  // namespace hm
