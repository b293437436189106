#include "core/store/asset_download.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/strings.h"

#include "core/store/download_fixture.h"

namespace hm {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

class AssetDownloadTest : public testing::DownloadFixture {
 protected:
  // The listing as the server gives it now, for counting what a pass should fetch.
  std::vector<AssetFile> listed(std::vector<int> types) {
    Json stamps = Json::object();
    for (int type : types) stamps.set(std::to_string(type), "0");
    const std::string reply = server_->handle(
        "dbiosql.php", "sql=loadfiles&args=" +
                           testing::formEncoded(Json::object({{"typeStamps", stamps}, {"withMasters", 1}}).dump()));
    return parseListing({.text = reply}).files;
  }
};

TEST_F(AssetDownloadTest, AFirstPassFetchesTenAtATimeBehindTheScreenAndOpensTheMasters) {
  const auto files = listed({5, 6});
  ASSERT_GT(files.size(), 20u);
  ASSERT_TRUE(runPass({5, 6}, TipsMode::random));

  EXPECT_EQ(transport_->mostGetsOut, 10u);
  EXPECT_EQ(transport_->gets.size(), files.size());
  for (const AssetFile& file : files) EXPECT_TRUE(onDevice(file.path())) << file.path();
  // A file whose name holds a reply word is an ordinary file.
  EXPECT_TRUE(onDevice("image/ui/MISSION.png"));
  EXPECT_THAT(opened_, Contains("heroMasters"));
  EXPECT_THAT(opened_, Contains("itemMasters"));
  EXPECT_EQ(lookupsFilled_, 1);
  EXPECT_NE(keys_["loadfilesTime5"], "0");
  EXPECT_NE(keys_["loadfilesTime12"], "0");
  EXPECT_EQ(keys_["loadfilesTime7"], "0");
  EXPECT_EQ(keys_["loadfilesCheck12"], "");  // made empty, never filled
  EXPECT_EQ(parseCheckMap(keys_["loadfilesCheck6"]).size(), 24u);

  EXPECT_TRUE(sawScreen_);
  EXPECT_EQ(layer_.childCount(), 0);
  EXPECT_TRUE(device_.idleTimer());
  EXPECT_EQ(networkErrors_, 0);
}

TEST_F(AssetDownloadTest, ASecondPassFetchesNothingAndStillOpensTheMasters) {
  ASSERT_TRUE(runPass({5, 6}));
  const auto firstOpened = opened_.size();
  const auto stamps = keys_;
  transport_->gets.clear();
  opened_.clear();

  ASSERT_TRUE(runPass({5, 6}));
  EXPECT_THAT(transport_->gets, IsEmpty());
  EXPECT_EQ(opened_.size(), firstOpened);
  EXPECT_EQ(lookupsFilled_, 2);
  EXPECT_EQ(keys_, stamps);
}

TEST_F(AssetDownloadTest, AMasterMissingFromTheDeviceIsFetchedWhateverItsStamp) {
  ASSERT_TRUE(runPass({5}));
  ASSERT_TRUE(files_.remove(Folder::documents, "localdb/heroMasters"));
  transport_->gets.clear();
  ASSERT_TRUE(runPass({5}));
  ASSERT_EQ(transport_->gets.size(), 1u);
  EXPECT_THAT(transport_->gets[0], ::testing::EndsWith("localdb/heroMasters"));
  EXPECT_TRUE(onDevice("localdb/heroMasters"));
}

TEST_F(AssetDownloadTest, AnInterruptedPassGoesOnWhereItStopped) {
  const auto files = listed({5, 6});
  int served = 0;
  // The masters come first, then fifteen other files, and then the network breaks.
  transport_->fault = [&](const HttpRequest& request) -> std::optional<HttpReply> {
    if (contains(request.url, "localdb/") || ++served <= 15) return std::nullopt;
    return HttpReply{.error = "cut", .networkFailure = true};
  };
  EXPECT_FALSE(runPass({5, 6}));
  // One alert for the pass, however many files fail for good, and the way back to the title.
  EXPECT_EQ(alerts_.openCount(), 1);
  EXPECT_EQ(alerts_.topmost()->title, "text 1t2022");
  EXPECT_TRUE(alerts_.answer(1));
  EXPECT_EQ(toTitle_, 1);
  EXPECT_EQ(layer_.childCount(), 0);
  EXPECT_EQ(keys_["loadfilesTime5"], "0");
  EXPECT_EQ(keys_["loadfilesTime6"], "0");
  const auto saved = parseCheckMap(keys_["loadfilesCheck5"]).size() + parseCheckMap(keys_["loadfilesCheck6"]).size();
  // Maps are written with the first finished file and every tenth after it, so some of the fifteen are on record.
  EXPECT_GT(saved, 0u);
  EXPECT_LE(saved, 15u);

  transport_->fault = nullptr;
  transport_->gets.clear();
  EXPECT_TRUE(runPass({5, 6}));
  EXPECT_EQ(transport_->gets.size(), files.size() - saved);
  for (const AssetFile& file : files) EXPECT_TRUE(onDevice(file.path())) << file.path();
}

TEST_F(AssetDownloadTest, ACutOrRefusedTransferIsTriedAgainAndNotStoredAsCurrent) {
  std::map<std::string, int> tries;
  transport_->fault = [&](const HttpRequest& request) -> std::optional<HttpReply> {
    const int tried = ++tries[request.url];
    if (request.url.ends_with("tip3.png") && tried == 1) return HttpReply{.error = "cut", .networkFailure = true};
    if (request.url.ends_with("tip4.png") && tried <= 2) return HttpReply{.status = 500, .body = "oops"};
    if (request.url.ends_with("frame.png")) return HttpReply{.status = 404};
    return std::nullopt;
  };
  EXPECT_FALSE(runPass({5, 6}));
  EXPECT_TRUE(onDevice("image/document/tips/tip3.png"));
  EXPECT_EQ(*files_.read(Folder::documents, "image/document/tips/tip4.png"), "bytes of image/document/tips/tip4.png");
  EXPECT_FALSE(onDevice("image/ui/frame.png"));
  // A file that never arrives whole is tried ten times and never recorded as held.
  const auto frame = std::ranges::find_if(tries, [](const auto& entry) { return entry.first.ends_with("frame.png"); });
  ASSERT_NE(frame, tries.end());
  EXPECT_EQ(frame->second, kFileTries);
  const auto files = listed({5});
  const auto frameFile = std::ranges::find_if(files, [](const AssetFile& file) { return file.name == "frame.png"; });
  ASSERT_NE(frameFile, files.end());
  EXPECT_FALSE(parseCheckMap(keys_["loadfilesCheck5"]).contains(frameFile->id));
}

TEST_F(AssetDownloadTest, ADeclinedSoundPromptWritesNothingAndTheNextPassAsksAgain) {
  bool done = false;
  download_->networkFileDL({.types = {7}, .done = [&] { done = true; }});
  step(3);
  ASSERT_EQ(alerts_.openCount(), 1);
  EXPECT_EQ(alerts_.topmost()->message, "text 600100");
  ASSERT_TRUE(alerts_.answer(1));
  EXPECT_TRUE(done);
  EXPECT_EQ(keys_["loadfilesTime7"], "0");
  EXPECT_FALSE(onDevice("sound/click.wav"));

  done = false;
  download_->networkFileDL({.types = {7}, .done = [&] { done = true; }});
  step(3);
  ASSERT_TRUE(alerts_.answer(2));
  for (int frame = 0; frame < 100 && !done; ++frame) step();
  EXPECT_TRUE(done);
  EXPECT_TRUE(onDevice("sound/click.wav"));
  EXPECT_TRUE(onDevice("bgm/harbour.wav"));
  EXPECT_THAT(opened_, IsEmpty());  // a sound pass lists no masters
  EXPECT_NE(keys_["loadfilesTime7"], "0");
}

TEST_F(AssetDownloadTest, APassAskedForWhileOneRunsWaitsForIt) {
  std::vector<int> order;
  download_->networkFileDL({.types = {5}, .done = [&] { order.push_back(1); }});
  download_->networkFileDL({.types = {6}, .done = [&] { order.push_back(2); }});
  for (int frame = 0; frame < 2000 && order.size() < 2; ++frame) {
    step();
    EXPECT_LE(transport_->mostGetsOut, 10u);
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(onDevice("image/document/tips/tip0.png"));
}

// A maintenance reply is never answered, so the pass would wait on it for ever with its screen over the title.
TEST_F(AssetDownloadTest, AnAbandonedPassTakesItsScreenDownAndLetsTheNextOneRun) {
  DownloadServices stuck = services();
  stuck.location = [](ServiceAnswer) {};
  AssetDownload download(std::move(stuck));
  int done = 0;
  download.networkFileDL({.types = {5}, .done = [&] { ++done; }});
  download.networkFileDL({.types = {6}, .done = [&] { ++done; }});
  step(30);
  ASSERT_TRUE(download.running());
  ASSERT_GT(layer_.childCount(), 0u);
  download.abandon();
  EXPECT_FALSE(download.running());
  EXPECT_EQ(layer_.childCount(), 0u);
  step(30);
  EXPECT_EQ(done, 0);  // the waiting pass went with it
  EXPECT_FALSE(download.running());
  download.networkFileDL({.types = {5}, .done = [&] { ++done; }});
  EXPECT_TRUE(download.running());
}

TEST_F(AssetDownloadTest, AFailedListingShowsTheNetworkAlertAndCallsNothingBack) {
  DownloadServices broken = services();
  broken.listing = [](const Json&, ServiceAnswer answer) { answer({.failed = true}); };
  AssetDownload download(std::move(broken));
  bool done = false;
  download.networkFileDL({.types = {5}, .done = [&] { done = true; }});
  EXPECT_FALSE(done);
  EXPECT_FALSE(download.running());
  EXPECT_EQ(networkErrors_, 1);
}

}  // namespace
}  // namespace hm
