/*
 * Writes a small tree of made and drawn files into a temporary folder and checks the listing built
 * from it. One test compares ids, order, types and bytes with a fixed table, then asks for paths
 * that must not be found. The other lets four threads read a listing made later and compares what
 * they saw with one made directly.
 */
#include "server/downloads.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/file_io.h"

namespace hm::server {
namespace {

class DownloadsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // braced entries convert to it.
    for (const auto& [path, bytes] : {std::pair{"made/localdb/heroMasters", "masters"},
                                      {"made/image/a.png", "made a"},
                                      {"assets/image/a.png", "drawn a"},
                                      {"assets/image/ab.png", "ab"},
                                      {"assets/image/a/b.png", "a b"},
                                      {"assets/sound/bgm.ogg", "bgm"},
                                      {"assets/top.png", "outside every directory"},
                                      {"assets/.cache/x.png", "hidden"}}) {
      ASSERT_TRUE(writeFile(folder.path() + "/" + path, bytes));
    }
  }

  std::string made() const { return folder.path() + "/made"; }
  std::string assets() const { return folder.path() + "/assets"; }

  TemporaryFolder folder;
  // "sound/bgm.ogg" gets type 6 by its prefix and images fall to 5, while heroMasters is expected
  // as 1, which neither value here gives.
  const Json rules = *Json::parse(R"({"rules": [{"prefix": "sound/", "type": 6}], "otherwise": 5})");
};

// The ids follow the whole relative path, "a/b.png" before "ab.png", and a made file stands in for a drawn one.
TEST_F(DownloadsTest, FilesAreNumberedInPathOrderAndFoundByPath) {
  const Downloads listed = listDownloads(made(), assets(), rules);
  struct Expected {
    const char* directory;
    const char* name;
    int type;
    const char* bytes;
  };
  // In byte order '.' (46) comes before '/' (47) and 'b' (98), hence a.png, a/b.png, ab.png.
  const Expected expected[] = {{"image/", "a.png", 5, "made a"},
                               {"image/a/", "b.png", 5, "a b"},
                               {"image/", "ab.png", 5, "ab"},
                               {"localdb/", "heroMasters", 1, "masters"},
                               {"sound/", "bgm.ogg", 6, "bgm"}};
  // Eight files are written and five listed; a fatal check, since the loop indexes by the expected
  // count.
  ASSERT_EQ(listed.files.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const DownloadFile& file = listed.files[i];
    EXPECT_EQ(file.id, static_cast<int>(i) + 1);
    EXPECT_EQ(file.directory, expected[i].directory);
    EXPECT_EQ(file.name, expected[i].name);
    EXPECT_EQ(file.type, expected[i].type);
    EXPECT_GT(file.modified, 0);
    const auto bytes = listed.read(file.directory + file.name);
    ASSERT_TRUE(bytes) << file.name;
    EXPECT_EQ(*bytes, expected[i].bytes);
  }
  // Near misses of listed paths, names sorting before and after them all, and files that exist on
  // disk but are not listed.
  for (const char* absent : {"image/a", "image/a/", "image/a/b.pn", "image/a.png/x", "a.png", "zzz/last.png", "top.png",
                             ".cache/x.png", "image/../top.png"}) {
    EXPECT_FALSE(listed.read(absent)) << absent;
  }
}

// Readers that come before the listing is made wait for it, and all see the listing made at once.
TEST_F(DownloadsTest, TheListingMadeLaterIsTheSameForEveryReader) {
  const Downloads now = listDownloads(made(), assets(), rules);
  const LaterDownloads later(made(), assets(), rules);
  std::vector<std::thread> readers;
  // Sized before the threads start, so their references stay valid; each thread fills only its own
  // element and needs no lock.
  std::vector<std::vector<std::string>> seen(4);
  for (auto& paths : seen) {
    readers.emplace_back([&later, &paths] {
      for (const DownloadFile& file : later.get().files) {
        paths.push_back(std::to_string(file.id) + " " + file.directory + file.name + " " + file.path);
      }
    });
  }
  for (std::thread& reader : readers) reader.join();
  std::vector<std::string> expected;
  for (const DownloadFile& file : now.files) {
    expected.push_back(std::to_string(file.id) + " " + file.directory + file.name + " " + file.path);
  }
  // Keeps the comparison below from passing on empty lists.
  ASSERT_EQ(expected.size(), 5u);
  for (const auto& paths : seen) EXPECT_EQ(paths, expected);
}

}  // namespace
}  // namespace hm::server
