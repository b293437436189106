// The arena's and the potion cave's fronts on the server: the opponents offered around the player's place, the
// log of settled fights with their records, a work period collected once after its end, and raids that keep their
// target until the next is asked for, a few each day.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

class EventFronts : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = std::to_string(signUp());
    ask("init.php", "proc@init&mid@" + me);
  }
  void setLevel(int lv) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    SQLite::Statement write(state, "UPDATE players SET lv = ? WHERE mid = ?");
    write.bind(1, lv);
    write.bind(2, std::stoi(me));
    write.exec();
  }
  // Fights `eid` in a kind that keeps records: the record saved, then the win or the loss reported.
  std::int64_t fight(std::string_view script, int type, std::int64_t eid, bool win) {
    const std::string opponent = std::to_string(eid);
    const Json start = askJson(script, "t@start&mid@" + me + "&eid@" + opponent);
    const std::string id = std::to_string(start["logID"].int64(0));
    const std::string record = R"({"player":[{"no":10031}],"enemy":[{"no":10001}]})";
    EXPECT_NE(ask("arena_replay.php",
                  "t@set&mid@" + me + "&id@" + id + "&data@" + escape(record) + "&type@" + std::to_string(type)),
              "error");
    const std::string report = win ? "t@clear&mid@" + me + "&cid@" + opponent + "&random@4,2"
                                   : "t@lose&mid@" + me + "&eid@" + opponent + "&lid@" + id + "&random@4,2";
    EXPECT_NE(ask(script, report), "error") << report;
    return start["logID"].int64(0);
  }
  std::string me;
};

TEST_F(EventFronts, TheArenaOffersThePlacesAboveAndLogsItsFightsForReplay) {
  // Without a defence the player is not ranked and meets the weakest three.
  Json front = askJson("arena.php", "t@check&mid@" + me);
  EXPECT_EQ(front["myrank"].integer(), 0);
  ASSERT_EQ(front["list"].items().size(), 3u);
  const int last = front["list"].at(2)["rank"].integer(0);
  EXPECT_EQ(front["list"].at(0)["rank"].integer(), last - 2);
  EXPECT_FALSE(front["list"].at(0)["heros"].items().empty());

  // His defence, saved apart from the attack party, ranks him; the opponents are the three places above.
  ASSERT_EQ(askJson("party.php", "proc@save&mid@" + me + "&type@arenaDefense&data@10031,10032")["result"].text(""),
            "ok");
  front = askJson("arena.php", "t@check&mid@" + me);
  const int place = front["myrank"].integer(0);
  ASSERT_GT(place, 3);
  EXPECT_EQ(front["arenaDefense"].text(""), "10031,10032");
  EXPECT_GT(front["power"].integer(0), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(front["list"].at(i)["rank"].integer(), place - 3 + i);

  setLevel(10);
  const std::int64_t rival = front["list"].at(2)["mid"].int64(0);
  const std::int64_t won = fight("arena.php", 0, rival, true);
  const std::int64_t lost = fight("arena.php", 0, rival, false);
  const Json log = askJson("arena.php", "t@log&mid@" + me)["list"];
  ASSERT_EQ(log.items().size(), 2u);
  EXPECT_EQ(log.at(0)["id"].int64(), lost);
  EXPECT_EQ(log.at(0)["win"].integer(), 0);
  EXPECT_EQ(log.at(1)["id"].int64(), won);
  EXPECT_EQ(log.at(1)["win"].integer(), 1);
  EXPECT_EQ(log.at(1)["attack"].integer(), 1);
  EXPECT_EQ(log.at(1)["eid"].int64(), rival);
  EXPECT_FALSE(log.at(1)["name"].text("").empty());
  EXPECT_EQ(askJson("arena.php", "t@check&mid@" + me)["arenaWin"].integer(), 1);
  // Both fights count for the day's arena mission.
  EXPECT_EQ(askJson("dailyevent.php", "t@check&mid@" + me)["arenaCnt"]["now"].integer(), 2);
}

TEST_F(EventFronts, AnArenaWinRecordsABetterPlaceOnceAndPaysForThePlacesGained) {
  // The late-game account, whose heroes rank him well above the last place once he keeps a defence.
  constexpr std::string_view kVeteran = "HARROWMERE-VETERAN-0000-0000-000000000001";
  const Json row =
      askJson("dbio.php",
              "type@first&findCase@load&table@ids&key@" + escape(R"({"oudid":")" + std::string(kVeteran) + R"("})") +
                  "&limit@1&offset@0&order@id ASC",
              kVeteran);
  const std::string veteran = std::to_string(row["id"].integer(0));
  const auto win = [&](std::int64_t eid) {
    const std::string opponent = std::to_string(eid);
    const std::string id =
        std::to_string(askJson("arena.php", "t@start&mid@" + veteran + "&eid@" + opponent, kVeteran)["logID"].int64(0));
    const std::string record = escape(R"({"player":[{"no":10031}],"enemy":[{"no":10001}]})");
    EXPECT_NE(ask("arena_replay.php", "t@set&mid@" + veteran + "&id@" + id + "&data@" + record + "&type@0", kVeteran),
              "error");
    return askJson("arena.php", "t@clear&mid@" + veteran + "&cid@" + opponent + "&random@4,2", kVeteran);
  };
  Json front = askJson("arena.php", "t@check&mid@" + veteran, kVeteran);
  const int last = front["list"].at(2)["rank"].integer(0);
  const std::int64_t rival = front["list"].at(0)["mid"].int64(0);
  EXPECT_FALSE(win(rival).has("mybest"));  // unranked, he holds no place to record

  ASSERT_EQ(
      askJson("party.php", "proc@save&mid@" + veteran + "&type@arenaDefense&data@10031,10032", kVeteran)["result"].text(
          ""),
      "ok");
  const int place = askJson("arena.php", "t@check&mid@" + veteran, kVeteran)["myrank"].integer(0);
  ASSERT_LT(place, last + 1);
  // His first best is counted from the ranking's last place, which is now his own count.
  const Json best = win(rival)["mybest"];
  EXPECT_EQ(best["brank"].integer(), last + 1);
  EXPECT_EQ(best["arank"].integer(), place);
  EXPECT_EQ(best["up"].integer(), last + 1 - place);
  EXPECT_GT(best["getGem"].integer(0), 0);
  EXPECT_FALSE(win(rival).has("mybest"));  // the same place again is no new best
}

TEST_F(EventFronts, AFoughtDefenceFlagsTheArenaAtHomeUntilTheLogIsRead) {
  ASSERT_EQ(askJson("party.php", "proc@save&mid@" + me + "&type@arenaDefense&data@10031")["result"].text(""), "ok");
  const auto flag = [this] { return askJson("home.php", "t@check&mid@" + me)["arena"]["flag"].integer(); };
  EXPECT_EQ(flag(), 0);
  // Another player of this server attacks the defence and wins.
  const std::string other = std::to_string(signUp(kOtherDevice));
  ask("init.php", "proc@init&mid@" + other, kOtherDevice);
  const Json start = askJson("arena.php", "t@start&mid@" + other + "&eid@" + me, kOtherDevice);
  const std::string id = std::to_string(start["logID"].int64(0));
  const std::string record = escape(R"({"player":[{"no":10031}],"enemy":[{"no":10031}]})");
  ASSERT_NE(ask("arena_replay.php", "t@set&mid@" + other + "&id@" + id + "&data@" + record + "&type@0", kOtherDevice),
            "error");
  EXPECT_EQ(flag(), 0);  // not until it is reported
  ASSERT_NE(ask("arena.php", "t@clear&mid@" + other + "&cid@" + me + "&random@3", kOtherDevice), "error");
  EXPECT_EQ(flag(), 1);
  const Json log = askJson("arena.php", "t@log&mid@" + me)["list"];
  ASSERT_EQ(log.items().size(), 1u);
  EXPECT_EQ(log.at(0)["attack"].integer(), 0);
  EXPECT_EQ(log.at(0)["win"].integer(), 0);
  EXPECT_EQ(flag(), 0);
}

TEST_F(EventFronts, TheCaveWorksForAnOfferedPeriodAndItsProductsComeOnceAfterIt) {
  EXPECT_EQ(askJson("cave.php", "t@check&mid@" + me)["state"].integer(), 1);
  for (const std::string_view hours : {"2", "0", "-1", "x", ""}) {
    EXPECT_EQ(ask("cave.php", "t@work&mid@" + me + "&hours@" + std::string(hours)), "error") << hours;
  }
  EXPECT_EQ(ask("cave.php", "t@collect&mid@" + me), "error");
  const Json work = askJson("cave.php", "t@work&mid@" + me + "&hours@4");
  EXPECT_EQ(work["end"].int64(), kStart + 4 * 3600);
  EXPECT_EQ(ask("cave.php", "t@work&mid@" + me + "&hours@1"), "error");  // at work
  EXPECT_EQ(ask("cave.php", "t@collect&mid@" + me), "error");            // not yet over
  const Json check = askJson("cave.php", "t@check&mid@" + me);
  EXPECT_EQ(check["end"].int64(), kStart + 4 * 3600);
  EXPECT_EQ(check["state"].integer(), 0);

  server->advanceClock(4 * 3600);
  EXPECT_EQ(ask("cave.php", "t@work&mid@" + me + "&hours@1"), "error");  // the products wait
  const Json collected = askJson("cave.php", "t@collect&mid@" + me);
  bool potions = false;
  for (const Json& reward : collected["reward"].items()) {
    if (reward["no"].integer(0) == 4001) potions = reward["qty"].integer(0) == 8;
  }
  EXPECT_TRUE(potions) << collected.dump();
  EXPECT_EQ(ask("cave.php", "t@collect&mid@" + me), "error");
  EXPECT_EQ(askJson("cave.php", "t@check&mid@" + me)["state"].integer(), 1);
  EXPECT_NE(ask("cave.php", "t@work&mid@" + me + "&hours@1"), "error");
}

TEST_F(EventFronts, ARaidKeepsItsTargetUntilTheNextIsAskedForAndTheDayHasThree) {
  setLevel(30);
  ASSERT_EQ(askJson("party.php", "proc@save&mid@" + me + "&type@caveDefense&data@10032")["result"].text(""), "ok");
  EXPECT_EQ(askJson("cave.php", "t@check&mid@" + me)["defenseParty"].text(""), "10032");
  std::int64_t previous = 0;
  for (int raid = 0; raid < 3; ++raid) {
    SCOPED_TRACE(raid);
    const Json target = askJson("cave.php", "t@raid&mid@" + me + "&next@1");
    EXPECT_EQ(target["state"].text("?"), "");
    EXPECT_EQ(target["raids"].integer(), 3 - raid);
    EXPECT_FALSE(target["heroes"].members().empty());
    const std::int64_t eid = target["eid"].int64(0);
    EXPECT_NE(eid, previous);
    EXPECT_EQ(askJson("cave.php", "t@raid&mid@" + me + "&next@1")["eid"].int64(), eid);  // not fought yet
    fight("cave.php", 3, eid, raid != 1);
    const Json after = askJson("cave.php", "t@raid&mid@" + me);
    EXPECT_EQ(after["eid"].int64(), eid);
    EXPECT_EQ(after["state"].text(""), raid != 1 ? "win" : "lose");
    previous = eid;
  }
  const Json spent = askJson("cave.php", "t@raid&mid@" + me + "&next@1");
  EXPECT_EQ(spent["state"].text(""), "end");
  EXPECT_EQ(spent["raids"].integer(), 0);
  EXPECT_EQ(askJson("cave.php", "t@log&mid@" + me)["list"].items().size(), 3u);
}

}  // namespace
}  // namespace hm::server
