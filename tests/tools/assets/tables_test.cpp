/*
 * Covers the reading of the picture table and the checker that compares sources with the pictures
 * they need. Small tables and a small source tree are written into temporary folders and read back
 * through the real file functions, while two tests read the game's own table. The checker's
 * scanning of code and its reading of picture sizes are tested directly on strings and bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/catalogue.h"
#include "assets/check.h"
#include "assets/paint/canvas.h"
#include "assets/picture_table.h"
#include "assets/pictures/painters.h"
#include "base/file_io.h"
#include "base/install.h"

namespace hm::assets {
namespace {

// Writes to one fixed name inside the caller's folder, so a second call with the same folder
// replaces the first table.
Result<std::vector<Picture>> tableOf(const TemporaryFolder& folder, const std::string& text) {
  const std::string path = folder.path() + "/pictures.json";
  // An ASSERT cannot stand in a function that returns a value, so a failed write is recorded here
  // and the read below still runs.
  EXPECT_TRUE(writeFile(path, text));
  return readPictureTable(path);
}

TEST(PictureTable, ExpandsPlaceholdersAndLocalisedVariants) {
  const TemporaryFolder folder;
  // A range includes both its ends, so two styles and n from 1 to 2 make four pictures, with the
  // later placeholder changing fastest. A localised entry makes four files for three languages, as
  // _tw and _zHt are both zHt.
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
  // Index 3 is image/a_y_2.png. The values that filled the path are handed on as parameters too,
  // and a number from a range arrives as text.
  EXPECT_EQ((*pictures)[3].params["style"].text(""), "y");
  EXPECT_EQ((*pictures)[3].params["n"].text(""), "2");
}

TEST(PictureTable, GivesEachValueItsOwnParametersOverTheEntrysOwn) {
  const TemporaryFolder folder;
  const Result<std::vector<Picture>> pictures = tableOf(folder, R"({"pictures": {
    "image/item/{no}_{tier}.png": {"size": [4, 4], "paint": "itemIcon", "params": {"icon": "box", "grade": 1},
      "each": {"no": {"7": {"icon": "sword"}, "8": {"grade": 3}}, "tier": {"from": 1, "to": 2}}}
  }})");
  ASSERT_TRUE(pictures) << pictures.error();
  // The order is 7_1, 7_2, 8_1, 8_2, so index 1 is the sword at tier 2 and index 2 is item 8 at
  // tier 1.
  ASSERT_EQ(pictures->size(), 4u);
  const Picture& sword = (*pictures)[1];
  EXPECT_EQ(sword.path, "image/item/7_2.png");
  EXPECT_EQ(sword.params["icon"].text(""), "sword");
  EXPECT_EQ(sword.params["grade"].integer(0), 1) << "what the value does not give comes from the entry";
  EXPECT_EQ(sword.params["tier"].text(""), "2");
  const Picture& eight = (*pictures)[2];
  EXPECT_EQ(eight.params["icon"].text(""), "box");
  EXPECT_EQ(eight.params["grade"].integer(0), 3);
}

TEST(PictureTable, RefusesEntriesItCannotDraw) {
  // Each table has a single fault, so the reason found can only come from that one. In the last,
  // giving x the value a twice would make image/a.png two times.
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
  // EXPECT lets the loop run on, so one run lists every entry whose painter is unknown.
  for (const Picture& picture : *pictures) EXPECT_NE(findPainter(picture.painter), nullptr) << picture.path;
}

// A picture shipped in one version for every language must not letter words in each: the Chinese screens would
// show the Japanese ones. Such a picture is localised, or carries no words.
TEST(PictureTable, OnlyLocalisedPicturesLetterWordsOfEachLanguage) {
  const Result<std::vector<Picture>> pictures = readPictureTable(install::sourceFolder() + "/assets/pictures.json");
  ASSERT_TRUE(pictures) << pictures.error();
  std::vector<std::string> variants;
  for (const Picture& picture : *pictures) {
    // A _zHs file marks a picture as localised. Cutting the 8 characters of "_zHs.png" leaves the
    // stem, so image/yes_zHs.png is kept as image/yes.
    if (picture.path.ends_with("_zHs.png")) variants.push_back(picture.path.substr(0, picture.path.size() - 8));
  }
  // The binary search below needs the stems in order.
  std::sort(variants.begin(), variants.end());
  for (const Picture& picture : *pictures) {
    // A label that is an object holds wording by language; a picture with any other label, or
    // none, is passed over.
    if (!picture.params["label"].isObject()) continue;
    const std::string stem = picture.path.substr(0, picture.path.size() - 4);
    // The stem of the base picture is in the list, but its variants are not: image/yes_tw has no
    // image/yes_tw_zHs.png beside it, so they are let through by their endings.
    EXPECT_TRUE(std::binary_search(variants.begin(), variants.end(), stem) || stem.ends_with("_tw") ||
                stem.ends_with("_zHs") || stem.ends_with("_zHt"))
        << picture.path;
  }
}

TEST(Check, FindsAssetLiteralsButNotPathsBuiltAtRunTime) {
  const std::string code = R"(setImage("image/ui/button_yes.png", "tw"); play("sound/click.wav");
    load("bgm/M" + n + ".wav"); font("image/font/" + prefix); thumb("image/document/item/<no>.png");
    logo("extension/logo/logo_vertical.png"); // every "image/document/....png" a story shows
    text::networkError; text::ok, hm::text::x;)";
  // Only whole literals count, in the order they appear. The pieces joined with +, the <no>
  // pattern and the dotted path in the code's comment are all left out.
  EXPECT_EQ(assetPathsIn(code), (std::vector<std::string>{"image/ui/button_yes.png", "sound/click.wav",
                                                          "extension/logo/logo_vertical.png"}));
  EXPECT_EQ(textNamesIn(code), (std::vector<std::string>{"networkError", "ok", "x"}));
}

// The world names items, souls and maps by number; their pictures follow from the numbers, and a new item without
// its icon would show white in every thumbnail.
TEST(Check, NamesTheWorldFileWhenAnItemSoulOrMapHasNoPicture) {
  const TemporaryFolder tree;
  ASSERT_TRUE(writeFile(tree.path() + "/server/world/items.json", R"({"items": [{"no": 1001}, {"no": 1002}]})"));
  ASSERT_TRUE(writeFile(tree.path() + "/server/world/souls.json", R"({"souls": [{"no": 30001}]})"));
  ASSERT_TRUE(writeFile(tree.path() + "/server/world/campaign.json", R"({"maps": [{"img": "map_1"}]})"));
  ASSERT_TRUE(writeFile(tree.path() + "/assets/pictures.json", R"({"pictures": {}})"));
  // Of the two items only 1001 has its picture. A soul needs three, _1 to _3, and only _2 is
  // there, so _1 and _3 must be reported.
  ASSERT_TRUE(writeFile(tree.path() + "/share/server/image/document/item/1001.png", "drawn"));
  ASSERT_TRUE(writeFile(tree.path() + "/share/server/image/document/soul/30001_2.png", "drawn"));

  const std::vector<std::string> problems =
      checkAssets(SourceFolders{tree.path() + "/assets"}, tree.path(), tree.path() + "/share");
  // Looks for one exact message and leaves room for other problems in the list.
  const auto reported = [&](const std::string& problem) {
    return std::find(problems.begin(), problems.end(), problem) != problems.end();
  };
  EXPECT_TRUE(reported("server/world/items.json: implies image/document/item/1002.png, which is not generated"));
  EXPECT_FALSE(reported("server/world/items.json: implies image/document/item/1001.png, which is not generated"));
  EXPECT_TRUE(reported("server/world/souls.json: implies image/document/soul/30001_1.png, which is not generated"));
  EXPECT_TRUE(reported("server/world/souls.json: implies image/document/soul/30001_3.png, which is not generated"));
  EXPECT_TRUE(reported("server/world/campaign.json: implies image/document/map/map_1.png, which is not generated"));
}

TEST(Check, ReadsTheSizeOfPngAndJpegPicturesAndRefusesOtherFiles) {
  // The lengths 16 and 8 are given because the bytes hold zeros, where a string made from the bare
  // literal would end. Width and height are big-endian: 0x0280 is 640 and 0x46 is 70.
  const std::string header =
      std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + std::string("\0\0\x02\x80\0\0\0\x46", 8);
  const Result<PictureSize> size = pictureSize(header);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 640);
  EXPECT_EQ(size->height, 70);
  EXPECT_FALSE(pictureSize("GIF89a and more bytes than a header"));

  // The generator's own JPEG writer, read back: a header of other markers comes before the frame's size.
  Canvas canvas(48, 20);
  const Result<PictureSize> jpeg = pictureSize(canvas.jpeg(90));
  ASSERT_TRUE(jpeg) << jpeg.error();
  EXPECT_EQ(jpeg->width, 48);
  EXPECT_EQ(jpeg->height, 20);
  // The path's ending picks the format, and quality 90 is what a .jpg gets; changing either breaks
  // this equality.
  EXPECT_EQ(canvas.encodeFor("image/bg.jpg"), canvas.jpeg(90)) << "the same drawing gives the same bytes";
  // The segment after the start marker claims 16 bytes from offset 4, which ends at 20, but the
  // data stops at 18 and no frame size was seen.
  EXPECT_FALSE(pictureSize(std::string("\xff\xd8\xff\xe0\0\x10JFIF", 10) + std::string(8, 'x')));
}

}  // namespace
}  // namespace hm::assets
