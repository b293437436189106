// The characters' pictures as the generator plans them from the shipped looks and sheets: every character of the
// cast has a look, a family member's layers are drawn by the shapes its family's pattern gives them, a borrowed
// effect picture keeps its folder owner's element, hair frames the face it hangs over, and a layer the generator
// cannot draw is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "assets/chara/chara_art.h"
#include "assets/paint/canvas.h"
#include "base/file_io.h"
#include "base/install.h"
#include "base/numbers.h"
#include "platform/picture_file.h"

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
  const Result<std::vector<Job>> jobs = characterJobs(shipped());
  ASSERT_TRUE(jobs) << jobs.error();
  std::set<std::string> made;
  for (const Job& job : *jobs) made.insert(job.outputs.begin(), job.outputs.end());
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

const Job& jobFor(const std::vector<Job>& jobs, const std::string& output) {
  auto job = std::find_if(jobs.begin(), jobs.end(), [&](const Job& j) { return j.outputs.front() == output; });
  if (job == jobs.end()) throw std::runtime_error("no job makes " + output);
  return *job;
}

std::string made(const Job& job) {
  const Result<std::vector<std::string>> bytes = job.make();
  return bytes ? bytes->front() : std::string();
}

TEST(CharaArt, FamilyMembersAreDrawnByTheirFamilysShapes) {
  const Result<std::vector<Job>> jobs = characterJobs(shipped());
  ASSERT_TRUE(jobs) << jobs.error();
  const Result<Json> looks = Json::parseFile(shipped().assets + "/characters.json");
  ASSERT_TRUE(looks) << looks.error();
  // The orc's sheet names only its family and folder; its axe and head must still be a weapon and a head.
  const CharaLook orc = lookFromJson((*looks)["characters"]["20007"]);
  for (const auto& [layer, role] : {std::pair{"11_weapon", "weapon"}, std::pair{"08_head", "head"}}) {
    EXPECT_EQ(pngSize(made(jobFor(*jobs, std::string("server/image/document/107_Orc/") + layer + ".png"))),
              partSize(role, orc))
        << layer;
  }
  // A slime is a slime, not the oval every creature once shared.
  const CharaLook slime = lookFromJson((*looks)["characters"]["20014"]);
  const auto [w, h] = partSize("slime", slime);
  Canvas expected(w, h);
  paintPart(expected, "slime", slime);
  EXPECT_EQ(made(jobFor(*jobs, "server/image/document/114_RedSlime/01_body.png")), expected.png());
}

TEST(CharaArt, BorrowedEffectPicturesKeepTheirFolderOwnersElement) {
  const Result<std::vector<Job>> jobs = characterJobs(shipped());
  ASSERT_TRUE(jobs) << jobs.error();
  // Many heroes of other elements borrow these charges; each folder's owner decides how they look.
  for (const auto& [folder, element] :
       {std::pair{"03_Exorcist", Element::lightning}, std::pair{"99_ZediD", Element::dark},
        std::pair{"01_ColdSwordsman", Element::ice}}) {
    const auto [w, h] = effectSize("charge");
    Canvas expected(w, h);
    paintEffect(expected, "charge", element, 0, 9);
    EXPECT_EQ(made(jobFor(*jobs, std::string("server/image/document/") + folder + "/charge.png")), expected.png())
        << folder;
  }
}

double alphaAt(const std::string& png, double fx, double fy) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "/picture.png";
  if (!writeFile(path, png)) return -1;
  const Result<RgbaImage> image = readPicture(path);
  if (!image) return -1;
  const int x = static_cast<int>(fx * image->width), y = static_cast<int>(fy * image->height);
  return image->at(x, y)[3] / 255.0;
}

TEST(CharaArt, HairFramesTheFaceItHangsOverInsteadOfCoveringIt) {
  CharaLook look;
  const auto [w, h] = partSize("hair", look);
  Canvas plain(w, h), framing(w, h);
  paintPart(plain, "hair", look);
  paintPart(framing, "hair", look, {.face = PartDrawing::Ellipse{0.5, 0.55, 0.35, 0.3}});
  EXPECT_GT(alphaAt(plain.png(), 0.5, 0.65), 0.9);
  EXPECT_LT(alphaAt(framing.png(), 0.5, 0.65), 0.1);  // The face shows through.
  EXPECT_GT(alphaAt(framing.png(), 0.5, 0.1), 0.9);   // The crown keeps its hair.

  // The insect keeper's hair hangs in front of her face in the drawing order: it is drawn with the opening.
  const Result<std::vector<Job>> jobs = characterJobs(shipped());
  ASSERT_TRUE(jobs) << jobs.error();
  const CharaLook keeper =
      lookFromJson((*Json::parseFile(shipped().assets + "/characters.json"))["characters"]["10015"]);
  const auto [kw, kh] = partSize("hair", keeper);
  Canvas covering(kw, kh);
  paintPart(covering, "hair", keeper);
  EXPECT_NE(made(jobFor(*jobs, "server/image/document/15_InnocenceInsector/10_hair.png")), covering.png());
}

TEST(CharaArt, ALayerWithNoShapeTheGeneratorDrawsIsNamed) {
  struct Case {
    std::string layer, reason;
  } cases[] = {
      {R"({"name": "02_thing", "parent": 1})", "layer \"02_thing\" has no shape or role the generator draws"},
      {R"({"name": "02_thing", "parent": 1, "shape": "teapot"})", "(\"teapot\")"},
  };
  for (const Case& c : cases) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder);
    ASSERT_TRUE(writeFile(folder.path() + "/assets/characters.json", R"({"characters": {"10001": {}}})"));
    ASSERT_TRUE(
        writeFile(folder.path() + "/data/chara/plans/figure.json", R"({"roles": {"torso": {"at": [0, -80]}}})"));
    ASSERT_TRUE(writeFile(folder.path() + "/data/chara/motions/still.json", R"({"keys": [{"at": 0, "pose": {}}]})"));
    ASSERT_TRUE(writeFile(folder.path() + "/data/chara/10001/sheet.json",
                          R"({"folder": "01_Test", "layers": [{"name": "01_torso", "role": "torso"}, )" + c.layer +
                              R"(], "motions": {"idle": {"length": 4}}})"));
    const Result<std::vector<Job>> jobs = characterJobs(SourceFolders{folder.path() + "/assets"});
    ASSERT_FALSE(jobs);
    EXPECT_NE(jobs.error().find("10001: "), std::string::npos) << jobs.error();
    EXPECT_NE(jobs.error().find(c.reason), std::string::npos) << jobs.error();
  }
}

}  // namespace
}  // namespace hm::assets
