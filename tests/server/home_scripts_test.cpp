// The home status: which facilities open by level and VIP level, the shut ones that are not built yet, and the
// newest version only when asked.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

class HomeScripts : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    mid = std::to_string(signUp());
    askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid);
  }
  void setLevels(int lv, int vip) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    SQLite::Statement write(state, "UPDATE players SET lv = ?, vipLevel = ? WHERE mid = ?");
    write.bind(1, lv);
    write.bind(2, vip);
    write.bind(3, std::stoi(mid));
    write.exec();
  }
  std::string mid;
};

TEST_F(HomeScripts, OnlyBuiltFacilitiesOpenAndTheRestSayWhy) {
  const Json status = askJson("home.php", "t@check&mid@" + mid + "&device@Google");
  EXPECT_EQ(status["list"]["campaign"]["flag"].integer(), 1);
  EXPECT_EQ(status["list"]["mail"]["flag"].integer(), 1);
  // Below its level a facility gives the level alone.
  EXPECT_EQ(status["list"]["arena"]["flag"].integer(), 0);
  EXPECT_EQ(status["list"]["arena"]["lv"].integer(), 10);
  EXPECT_FALSE(status["list"]["arena"].has("ngtxt"));
  EXPECT_EQ(status["list"].size(), 18u);
  EXPECT_EQ(status["mail"]["flag"].integer(), 1);  // the welcome letter waits
  // The greeting: the news of the day, the banners and the tips; no review prompt below its level.
  EXPECT_EQ(status["news"]["id"].integer(), 3);
  EXPECT_EQ(status["banner"].size(), 3u);
  EXPECT_GT(status["tips"].size(), 0u);
  EXPECT_FALSE(status.has("review"));
  EXPECT_FALSE(status.has("latestVer"));

  // Past its level, a facility opens.
  setLevels(40, 5);
  const Json later = askJson("home.php", "t@check&mid@" + mid + "&device@Google&vercheck@1");
  EXPECT_EQ(later["list"]["challenge"]["flag"].integer(), 1);
  EXPECT_FALSE(later["list"]["challenge"].has("ngtxt"));
  EXPECT_EQ(later["list"]["arena"]["flag"].integer(), 1);
  EXPECT_EQ(later["list"]["rareshop"]["vip"].integer(), 4);
  // A built facility behind a VIP level opens once the level is reached.
  EXPECT_EQ(later["list"]["rareshop"]["flag"].integer(), 1);
  EXPECT_FALSE(later["list"]["rareshop"].has("ngtxt"));
  EXPECT_TRUE(later.has("latestVer"));
}

TEST_F(HomeScripts, AnotherDeviceIsRefused) {
  EXPECT_EQ(ask("home.php", "t@check&mid@" + mid + "&device@Google", kOtherDevice), "error");
}

}  // namespace
}  // namespace hm::server
