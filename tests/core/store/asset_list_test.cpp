#include "core/store/asset_list.h"

#include <gtest/gtest.h>

#include <set>

#include "core/store/download_screen.h"

namespace hm {
namespace {

Json row(std::string_view directory, std::string_view name, int type = 5) {
  return Json::object({{"id", "3"},
                       {"directory", directory},
                       {"name", name},
                       {"flag", "1"},
                       {"type", type},
                       {"modified", "1700000000"}});
}

TEST(AssetDestination, PathsThatLeaveTheirFolderOrReplaceKeptStateAreRefused) {
  struct Case {
    const char* directory;
    const char* name;
    int type;
    std::optional<std::string> destination;
  };
  const std::vector<Case> cases = {
      {"image/ui/", "frame.png", 5, "image/ui/frame.png"},
      {"image/ui/", "MISSION.png", 5, "image/ui/MISSION.png"},
      {"localdb/", "heroMasters", 1, "localdb/heroMasters"},
      {"image/../sound/", "click.wav", 7, "sound/click.wav"},
      {"../", "outside.png", 5, std::nullopt},
      {"image/../../", "outside.png", 5, std::nullopt},
      {"/etc/", "passwd", 5, std::nullopt},
      {"", "uuid_1", 5, std::nullopt},                  // a key file
      {"", "loadfilesTime5", 5, std::nullopt},          // a stamp
      {"server_1/dbdata/", "heroes", 5, std::nullopt},  // a local table
      {"localdb/", "parties", 2, std::nullopt},         // a table of the old layout
      {"localdb/", "notes.txt", 5, std::nullopt},       // only masters live there
      {"localdb/", "hero Masters", 1, std::nullopt},    // a master's name is an identifier
      {"localdb/", "heroMasters;drop", 1, std::nullopt},
  };
  for (const Case& test : cases) {
    const AssetFile file{.id = 1, .dir = test.directory, .name = test.name, .type = test.type, .modified = 1};
    const auto listing = parseListing({.text = Json::array({row(test.directory, test.name, test.type)}).dump()});
    EXPECT_EQ(assetDestination(file), test.destination) << test.directory << test.name;
    EXPECT_EQ(listing.files.size(), test.destination ? 1u : 0u) << test.directory << test.name;
  }
}

TEST(Listing, WordsEndAPassOnlyWhereTheyAreTheReply) {
  EXPECT_EQ(parseListing({.text = "null"}).kind, ListingKind::nothing);
  EXPECT_EQ(parseListing({.text = "MISS"}).kind, ListingKind::nothing);
  EXPECT_EQ(parseListing({.text = "statement MISS here"}).kind, ListingKind::nothing);
  EXPECT_EQ(parseListing({.failed = true}).kind, ListingKind::failed);
  EXPECT_EQ(parseListing({.text = ""}).kind, ListingKind::failed);
  EXPECT_EQ(parseListing({.text = R"({"rows":1})"}).kind, ListingKind::failed);

  const auto mission = parseListing({.text = Json::array({row("image/", "MISSION.png")}).dump()});
  EXPECT_EQ(mission.kind, ListingKind::files);
  ASSERT_EQ(mission.files.size(), 1u);
  EXPECT_EQ(mission.files[0].modified, 1700000000);
  // Rows without what the pass reads are left out.
  const auto partial = parseListing({.text = R"([{"id":"1","name":"a.png","type":"5"},{"id":"x","name":"b.png"}])"});
  EXPECT_EQ(partial.kind, ListingKind::files);
  EXPECT_TRUE(partial.files.empty());
}

TEST(FileLocation, WordsAndRecordsWithoutABaseAreFailures) {
  for (const char* reply : {"NoData", "MISS", "null", "an error", "", "{}", R"({"token":"t"})", "[1]"}) {
    EXPECT_FALSE(parseFileLocation({.text = reply})) << reply;
  }
  EXPECT_FALSE(parseFileLocation({.failed = true, .text = R"({"url":"http://a/?p="})"}));
  const auto location = parseFileLocation({.text = R"({"token":"","url":"http://a/d?path=","note":"terror"})"});
  ASSERT_TRUE(location) << location.error();
  EXPECT_EQ(location->url, "http://a/d?path=");
  EXPECT_EQ(location->token, "");
}

TEST(CheckMap, ADamagedMapReadsAsEmptyAndAGoodOneSurvivesTheKeyFile) {
  for (const char* text : {"", "{", "[]", "[1,2]", R"({"a":1})", R"({"3":"soon"})", "null"}) {
    EXPECT_TRUE(parseCheckMap(text).empty()) << text;
  }
  const CheckMap map{{3, 1700000000}, {12, 5}};
  EXPECT_EQ(checkMapText(map), R"({"3":1700000000,"12":5})");
  EXPECT_EQ(parseCheckMap(checkMapText(map)), map);
  EXPECT_EQ(parseCheckMap(R"({"3":"1700000000"})"), (CheckMap{{3, 1700000000}}));
  EXPECT_EQ(parseStamp(std::nullopt), 0);
  EXPECT_EQ(parseStamp("junk"), 0);
  EXPECT_EQ(parseStamp("1700000000"), 1700000000);
}

TEST(DownloadScreen, TheFigureHasOneDecimalAtMostAndStaysWithinTheGauge) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0, "0 / 100%"}, {9, "9 / 100%"}, {12.345, "12.3 / 100%"}, {-3, "0 / 100%"}, {250, "100 / 100%"},
  };
  for (const auto& [percent, text] : cases) EXPECT_EQ(DownloadScreen::progressText(percent), text);
}

TEST(DownloadScreen, RandomTipsReachEveryTipAndNeverShowOneTwiceInARow) {
  Random random(7);
  std::set<int> first;
  for (int draw = 0; draw < 500; ++draw) first.insert(nextRandomTip(random, std::nullopt));
  EXPECT_EQ(first.size(), static_cast<std::size_t>(kRandomTips));
  EXPECT_GE(*first.begin(), 0);
  EXPECT_LT(*first.rbegin(), kRandomTips);
  for (int last = 0; last < kRandomTips; ++last) {
    std::set<int> next;
    for (int draw = 0; draw < 500; ++draw) next.insert(nextRandomTip(random, last));
    EXPECT_FALSE(next.contains(last));
    EXPECT_EQ(next.size(), static_cast<std::size_t>(kRandomTips - 1)) << last;
  }
}

}  // namespace
}  // namespace hm
