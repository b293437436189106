// The trial and time-rift gates on the server: the weekday opens them, a start spends a try and starts the wait, a
// shut, spent or waiting gate refuses, and the next server day gives the tries back.
#include "server_fixture.h"

namespace hm::server {
namespace {

class GateScripts : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    mid = std::to_string(signUp());
    askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid);
  }
  Json gate(std::string_view script, int no) {
    const Json list = askJson(script, "t@check&mid@" + mid);
    for (const Json& each : list.items()) {
      if (each["no"].integer(0) == no) return each;
    }
    return Json();
  }
  std::string start(std::string_view script, int stage) {
    return ask(script, "t@start&mid@" + mid + "&cid@" + std::to_string(stage));
  }
  std::string mid;
};

TEST_F(GateScripts, TheWeekdayOpensGatesAndTheDayTurnsThem) {
  // The clock starts on a Tuesday: the first trial opens on Tuesdays, the second names its days.
  EXPECT_EQ(gate("trial.php", 1)["open"].text(""), "open");
  EXPECT_EQ(gate("trial.php", 2)["open"].text(""), "0135");
  EXPECT_EQ(start("trial.php", 4), "error");
  server->advanceClock(86400);  // Wednesday
  EXPECT_EQ(gate("trial.php", 2)["open"].text(""), "open");
  EXPECT_EQ(gate("trial.php", 1)["open"].text(""), "1246");
  EXPECT_EQ(start("trial.php", 1), "error");
}

TEST_F(GateScripts, ATrySpendsItselfAndWaitsUntilTheNextDay) {
  const Json before = gate("timeRift.php", 1);
  EXPECT_EQ(before["chanceNum"].integer(0), 2);
  EXPECT_TRUE(before["waittime"].isNull());  // no wait runs
  ASSERT_NE(start("timeRift.php", 1), "error");
  const Json after = gate("timeRift.php", 1);
  EXPECT_EQ(after["chanceNum"].integer(0), 1);
  EXPECT_GT(after["waittime"].integer(0), 0);
  EXPECT_EQ(start("timeRift.php", 2), "error");  // the same gate waits
  server->advanceClock(after["waittime"].integer(0));
  ASSERT_NE(start("timeRift.php", 2), "error");
  server->advanceClock(after["waittime"].integer(0));
  EXPECT_EQ(gate("timeRift.php", 1)["chanceNum"].integer(0), 0);
  EXPECT_EQ(start("timeRift.php", 1), "error");  // spent for today
  server->advanceClock(86400);
  EXPECT_EQ(gate("timeRift.php", 1)["chanceNum"].integer(0), 2);
}

TEST_F(GateScripts, AGateStageHasItsRecordForTheStageScreen) {
  const Json stage = askJson("trial.php", "t@prepare&mid@" + mid + "&cid@2");
  EXPECT_EQ(stage["stageno"].text(""), "2");
  EXPECT_EQ(stage["level"].integer(0), 30);
  EXPECT_FALSE(stage["enemy"].members().empty());
  EXPECT_EQ(ask("trial.php", "t@prepare&mid@" + mid + "&cid@99"), "error");
}

}  // namespace
}  // namespace hm::server
