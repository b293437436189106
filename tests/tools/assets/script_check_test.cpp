// The check of the scripts' steps over a small character tree: a step is found in any motion that runs its kind,
// and each missing one is named by character, kind and step.
#include <gmock/gmock.h>

#include "assets/script_check.h"
#include "base/file_io.h"

namespace hm::assets {
namespace {

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

TEST(ScriptSteps, NamesEveryStepNoMotionOfItsKindSends) {
  TemporaryFolder folder;
  ASSERT_TRUE(folder);
  const std::string chara = folder.path() + "/chara";
  ASSERT_TRUE(writeFile(chara + "/plans/figure.json", R"({"roles": {"torso": {"at": [0, -80]}}})"));
  ASSERT_TRUE(writeFile(chara + "/motions/still.json", R"({"keys": [{"at": 0, "pose": {}}]})"));
  ASSERT_TRUE(writeFile(chara + "/10001/sheet.json", R"({"folder": "01_Test",
    "layers": [{"name": "01_torso", "role": "torso"}],
    "motions": {
      "idle": {"length": 4},
      "attack": {"length": 4, "judge": {"2": [1, 2]}},
      "a.skill": {"length": 4, "judge": {"3": [1]}},
      "a_skill2": {"length": 4, "judge": {"2": [101]}},
      "skill1": {"length": 4, "judge": {"4": [2]}},
      "damage": {"length": 4, "judge": {"1": [3]}}}})"));

  std::vector<skills::CharaScripts> rows(3);
  rows[0] = {.id = HeroId(10001), .steps = {{{1, 2, 3}, {1, 101, 5}, {2}, {1}}}};
  rows[1] = {.id = HeroId(10002), .steps = {{{1}, {}, {}, {}}}};
  rows[2] = {.id = HeroId(13)};  // The empty scripts list no step and need no motions.
  const std::vector<std::string> found = scriptStepProblems(folder.path(), rows);
  ASSERT_EQ(found.size(), 4u);
  EXPECT_THAT(std::vector(found.begin(), found.begin() + 3),
              UnorderedElementsAre("character 10001: attack step 3 is no judge value of motion \"attack\"",
                                   "character 10001: active skill step 5 is no judge value of motion \"a.skill\" and "
                                   "its like",
                                   "character 10001: third skill step 1 is no judge value of motion \"skill2\""));
  EXPECT_THAT(found[3], HasSubstr("character 10002: its script steps cannot be checked"));
  EXPECT_THAT(found[3], HasSubstr("10002/sheet.json"));
}

}  // namespace
}  // namespace hm::assets
