// The characters' pictures as the generator plans them from the shipped looks and sheets: every character of the
// cast has a look, and a family member's layers are drawn by the roles its family's pattern gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/chara/chara_art.h"
#include "base/file_io.h"
#include "base/install.h"
#include "base/numbers.h"

namespace hm::assets {
namespace {

SourceFolders shipped() { return SourceFolders{install::sourceFolder() + "/assets"}; }

// A PNG's size from its header, so the test reads what was drawn rather than how it was planned.
std::pair<int, int> pngSize(const std::string& bytes) {
  auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  return {static_cast<int>(word(16)), static_cast<int>(word(20))};
}

TEST(CharaArt, EveryCharacterOfTheCastHasAPortraitAndAnIllustration) {
  const Result<std::vector<std::string>> pictures = characterPictures(shipped());
  ASSERT_TRUE(pictures) << pictures.error();
  const std::set<std::string> made(pictures->begin(), pictures->end());
  const std::string charaFolder = install::sourceFolder() + "/data/chara";
  int characters = 0;
  for (const std::string& entry : listFolder(charaFolder)) {
    if (!toInt(entry) || !fileExists(charaFolder + "/" + entry + "/sheet.json")) continue;
    ++characters;
    EXPECT_TRUE(made.contains("server/image/document/chara_thum/" + entry + ".png")) << entry << " has no look";
    EXPECT_TRUE(made.contains("server/image/document/illust/il_" + entry + ".png")) << entry << " has no look";
  }
  EXPECT_GT(characters, 100);
}

TEST(CharaArt, FamilyMembersAreDrawnByTheirFamilysRoles) {
  const Result<std::vector<Job>> jobs = characterJobs(shipped());
  ASSERT_TRUE(jobs) << jobs.error();
  const Result<Json> looks = Json::parseFile(shipped().assets + "/characters.json");
  ASSERT_TRUE(looks) << looks.error();
  // The orc's sheet names only its family and folder; its cleaver and head must still be a weapon and a head.
  const CharaLook orc = lookFromJson((*looks)["characters"]["20007"]);
  for (const auto& [layer, role] : {std::pair{"11_weapon", "weapon"}, std::pair{"08_head", "head"}}) {
    const std::string output = std::string("server/image/document/107_Orc/") + layer + ".png";
    auto job = std::find_if(jobs->begin(), jobs->end(), [&](const Job& j) { return j.outputs.front() == output; });
    ASSERT_NE(job, jobs->end()) << output;
    const Result<std::vector<std::string>> bytes = job->make();
    ASSERT_TRUE(bytes) << bytes.error();
    EXPECT_EQ(pngSize(bytes->front()), partSize(role, orc)) << layer;
  }
}

}  // namespace
}  // namespace hm::assets
