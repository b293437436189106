#include <gtest/gtest.h>

#include "assets/catalogue.h"
#include "assets/check.h"
#include "assets/picture_table.h"
#include "assets/pictures/painters.h"
#include "base/file_io.h"
#include "base/install.h"

namespace hm::assets {
namespace {

Result<std::vector<Picture>> tableOf(const TemporaryFolder& folder, const std::string& text) {
  const std::string path = folder.path() + "/pictures.json";
  EXPECT_TRUE(writeFile(path, text));
  return readPictureTable(path);
}

TEST(PictureTable, ExpandsPlaceholdersAndLocalisedVariants) {
  const TemporaryFolder folder;
  const Result<std::vector<Picture>> pictures = tableOf(folder, R"({"pictures": {
    "image/a_{style}_{n}.png": {"size": [4, 2], "paint": "plain", "each": {"style": ["x", "y"], "n": {"from": 1, "to": 2}}},
    "image/yes.png": {"size": [8, 8], "paint": "button", "localised": true}
  }})");
  ASSERT_TRUE(pictures) << pictures.error();
  std::vector<std::string> paths;
  for (const Picture& picture : *pictures) paths.push_back(picture.path + ":" + picture.language);
  EXPECT_EQ(paths, (std::vector<std::string>{"image/a_x_1.png:ja", "image/a_x_2.png:ja", "image/a_y_1.png:ja",
                                             "image/a_y_2.png:ja", "image/yes.png:ja", "image/yes_tw.png:zHt",
                                             "image/yes_zHs.png:zHs", "image/yes_zHt.png:zHt"}));
  EXPECT_EQ((*pictures)[3].params["style"].text(""), "y");
  EXPECT_EQ((*pictures)[3].params["n"].text(""), "2");
}

TEST(PictureTable, RefusesEntriesItCannotDraw) {
  const struct {
    const char* table;
    const char* reason;
  } cases[] = {
      {R"({"pictures": {"image/a.png": {"paint": "plain"}}})", "no size"},
      {R"({"pictures": {"image/a.png": {"size": [1, 1]}}})", "names no painter"},
      {R"({"pictures": {"image/{x}.png": {"size": [1, 1], "paint": "plain"}}})", "placeholder open"},
      {R"({"pictures": {"image/{x}.png": {"size": [1, 1], "paint": "plain", "each": {"x": ["a", "a"]}}}})",
       "named twice"},
  };
  for (const auto& [table, reason] : cases) {
    const TemporaryFolder folder;
    const Result<std::vector<Picture>> pictures = tableOf(folder, table);
    ASSERT_FALSE(pictures) << table;
    EXPECT_NE(pictures.error().find(reason), std::string::npos) << pictures.error();
  }
}

// The game's own table: every entry must have a painter, or the build fails late and far from the typo.
TEST(PictureTable, EveryPictureOfTheGameHasAPainter) {
  const Result<std::vector<Picture>> pictures = readPictureTable(install::sourceFolder() + "/assets/pictures.json");
  ASSERT_TRUE(pictures) << pictures.error();
  for (const Picture& picture : *pictures) EXPECT_NE(findPainter(picture.painter), nullptr) << picture.path;
}

TEST(Check, FindsAssetLiteralsButNotPathsBuiltAtRunTime) {
  const std::string code = R"(setImage("image/ui/button_yes.png", "tw"); play("sound/click.wav");
    load("bgm/M" + n + ".wav"); font("image/font/" + prefix); thumb("image/document/item/<no>.png");
    logo("extension/logo/logo_vertical.png"); text::networkError; text::ok, hm::text::x;)";
  EXPECT_EQ(assetPathsIn(code), (std::vector<std::string>{"image/ui/button_yes.png", "sound/click.wav",
                                                          "extension/logo/logo_vertical.png"}));
  EXPECT_EQ(textNamesIn(code), (std::vector<std::string>{"networkError", "ok", "x"}));
}

TEST(Check, ReadsTheSizeOfAPngAndRefusesOtherFiles) {
  const std::string header =
      std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + std::string("\0\0\x02\x80\0\0\0\x46", 8);
  const Result<PngSize> size = pngSize(header);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 640);
  EXPECT_EQ(size->height, 70);
  EXPECT_FALSE(pngSize("GIF89a and more bytes than a header"));
}

}  // namespace
}  // namespace hm::assets
