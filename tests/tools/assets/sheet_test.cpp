/*
 * Checks which frames of a motion the contact sheet shows, and which problems the character check
 * reports. The second part builds a data folder and a downloads folder, where a character has to
 * be added before its pictures can be written, because the list of pictures is read from its own
 * tables.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "assets/chara/chara_check.h"
#include "assets/sheet/contact_sheet.h"
#include "base/file_io.h"
#include "base/install.h"
#include "motion/model/chara_library.h"
#include "motion/model/chara_pictures.h"

namespace hm::assets {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

// Gives the motion a key at frame 1 and one at its last frame, plus an action with a value at each
// judged frame. With length 1 both keys fall on frame 1.
Motion motion(int length, std::vector<int> judged) {
  Motion m{.name = "attack"};
  m.keys = {{.frame = 1}, {.frame = length}};
  for (int frame : judged) m.actions.push_back({.frame = frame, .values = {1}});
  return m;
}

TEST(ContactSheet, ARowShowsFrameOneEveryFewFramesEachJudgeFrameAndTheLastKey) {
  struct Case {
    int length, every;
    std::vector<int> judged, shown;
  };
  // Every 4 frames from 1 gives 1, 5 and 9; the last key adds 12. With length 13 the grid itself
  // reaches 13, and judged frame 5 is on it too, so both appear once and only 11 is added.
  for (const Case& c : {
           Case{12, 4, {}, {1, 5, 9, 12}},
           Case{12, 4, {6}, {1, 5, 6, 9, 12}},  // off the grid, still shown
           Case{13, 4, {5, 11}, {1, 5, 9, 11, 13}},
           Case{1, 4, {}, {1}},
       }) {
    EXPECT_THAT(sheetFrames(motion(c.length, c.judged), c.every), ElementsAreArray(c.shown))
        << c.length << " frames every " << c.every;
  }
}

// A data folder holding the shipped plans and templates and one character, and downloads holding its pictures.
class CharacterCheck : public testing::Test {
 protected:
  // The shared folders are links into the source tree, so a test must not write below them. The
  // chara folder has to exist before the links can be made in it.
  void SetUp() override {
    const std::string shipped = install::sourceFolder() + "/data/chara";
    ASSERT_TRUE(makeFolders(data_.path() + "/chara"));
    for (const char* shared : {"plans", "motions"}) {
      std::filesystem::create_directory_symlink(shipped + "/" + shared, data_.path() + "/chara/" + shared);
    }
  }
  // The folder name and the sheet's origin are separate, so a valid sheet can be placed under an
  // id that does not belong to it.
  void addCharacter(const std::string& folder, int shippedId) {
    ASSERT_TRUE(makeFolders(data_.path() + "/chara/" + folder));
    std::filesystem::copy_file(install::sourceFolder() + "/data/chara/" + std::to_string(shippedId) + "/sheet.json",
                               data_.path() + "/chara/" + folder + "/sheet.json");
  }
  // Every picture the character's tables name, but those left out.
  void download(int id, const std::vector<std::string>& leftOut) {
    // The paths come from the loaded tables, so addCharacter must have run for this id. The files
    // hold just three letters, as the tests need them to exist and not to be readable pictures.
    CharaLibrary library(data_.path());
    auto tables = library.load(HeroId(id));
    ASSERT_TRUE(tables) << tables.error();
    for (const CharaPicture& picture : charaPictures(**tables)) {
      if (std::find(leftOut.begin(), leftOut.end(), picture.path) != leftOut.end()) continue;
      ASSERT_TRUE(writeFile(downloads_.path() + "/" + picture.path, "png"));
    }
  }

  // Kept apart because the check takes them separately: data_ holds the tables, downloads_ the
  // pictures they name.
  TemporaryFolder data_, downloads_;
};

TEST_F(CharacterCheck, NamesEachMissingLayerVariantAndEffectPictureAndNothingElse) {
  addCharacter("10031", 10031);
  // The main hero's water slash flip-book shows frames 0 to 7; the last one goes missing, and so does a layer.
  download(10031, {"image/document/00_MainHero/12_weapon.png", "image/document/00_MainHero/waterslash7.png"});
  const std::vector<std::string> problems = characterProblems(data_.path(), downloads_.path());
  // Exactly two problems means that no picture that was written is reported. The check is fatal so
  // that the indexing below stays in range.
  ASSERT_EQ(problems.size(), 2u) << testing::PrintToString(problems);
  EXPECT_THAT(problems[0], HasSubstr("data/chara/10031/sheet.json: its layer 12_weapon asks for "
                                     "image/document/00_MainHero/12_weapon.png"));
  EXPECT_THAT(problems[1], HasSubstr("image/document/00_MainHero/waterslash7.png"));
}

TEST_F(CharacterCheck, NamesASheetThatDoesNotLoad) {
  addCharacter("10031", 10031);
  // The sheet is a copy of one that loads, so only the folder's id can be at fault.
  addCharacter("99999", 10031);  // no one of the cast
  // With every picture of 10031 in place, the one problem left must come from 99999.
  download(10031, {});
  const std::vector<std::string> problems = characterProblems(data_.path(), downloads_.path());
  ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
  EXPECT_THAT(problems[0], HasSubstr("data/chara/99999/sheet.json"));
  EXPECT_THAT(problems[0], HasSubstr("not one of the cast"));
}

}  // namespace
}  // namespace hm::assets
