// Hand-made bodies that try to act on another's account, to reach rows and files that are not theirs, or to leave
// half a change behind.
#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

std::string idsLoad(std::string_view condition) {
  return "type@first&findCase@load&table@ids&key@" + escape(condition) + "&limit@1&offset@0&order@" + escape("id ASC");
}

std::string idsSave(std::string_view key, std::string_view values) {
  return "findCase@save&table@ids&key@" + escape(key) + "&values@" + escape(values) + "&autoTime@false";
}

class Security : public ServerTest {
 protected:
  // What the account's own device sees of it, to tell whether a refused request changed anything.
  std::string snapshot(int me) {
    std::string seen;
    for (const auto& [script, verb] : {std::pair{"getPlayerData.php", "proc@pdata"},
                                       {"getPlayerData.php", "proc@mainStatus"},
                                       {"heropage.php", "proc@allhero"},
                                       {"item.php", "proc@allqty"},
                                       {"item.php", "proc@ds"}}) {
      seen += ask(script, fmt::format("{}&mid@{}", verb, me)) + "\n";
    }
    return seen;
  }

  std::int64_t stateCount(const std::string& query) {
    SQLite::Database state(folder.path() + "/data/state.sqlite");
    return state.execAndGet(query).getInt64();
  }
};

TEST_F(Security, EveryAccountScriptRefusesAnyoneButTheBoundDevice) {
  const int me = signUp();
  ASSERT_EQ(ask("init.php", fmt::format("proc@init&mid@{}", me)), "INIT END");
  const int other = signUp(kOtherDevice);
  const std::string before = snapshot(me);

  const std::vector<std::string> verbs{"init.php|proc@init",
                                       "init.php|proc@changeName&name@Thief",
                                       "getPlayerData.php|proc@pdata&country@0",
                                       "getPlayerData.php|proc@mainStatus",
                                       "getPlayerData.php|proc@stamina&tm@0",
                                       "heropage.php|proc@allhero",
                                       "item.php|proc@allqty",
                                       "item.php|proc@ds",
                                       "rulehelp.php|t@gold",
                                       "dailyevent.php|t@check",
                                       "quest.php|t@check"};
  // Who asks, and for which account: another device, no device, the account's id in another form, a rival that no
  // device holds, accounts that do not exist, and no account at all.
  const std::vector<std::pair<std::string, std::string>> askers{
      {std::to_string(me), std::string(kOtherDevice)},
      {std::to_string(me), ""},
      {std::to_string(me) + " OR 1=1", std::string(kDevice)},
      {"900001", std::string(kDevice)},
      {"0", std::string(kDevice)},
      {"-1", std::string(kDevice)},
      {"99999999999", std::string(kDevice)},
      {"", std::string(kDevice)},
  };
  for (const std::string& entry : verbs) {
    const std::string script = entry.substr(0, entry.find('|'));
    const std::string verb = entry.substr(entry.find('|') + 1);
    for (const auto& [mid, device] : askers) {
      const std::string payload = mid.empty() ? verb : verb + "&mid@" + mid;
      EXPECT_EQ(ask(script, payload, device), "error") << script << " " << payload << " from " << device;
    }
  }
  EXPECT_EQ(snapshot(me), before);
  EXPECT_EQ(askJson("getPlayerData.php", fmt::format("proc@pdata&mid@{}", me))["name"].text("?"), "");
  // The other device's own account was never given a starting state by these refusals.
  EXPECT_EQ(stateCount(fmt::format("SELECT COUNT(*) FROM players WHERE mid = {}", other)), 0);
}

TEST_F(Security, AccountRowsAreReadAndChangedOnlyByTheirDeviceOrTheirCode) {
  const int me = signUp();
  const int other = signUp(kOtherDevice);
  const std::string mine = fmt::format(R"({{"id":{}}})", me);
  // Five digits that start with 0 travel as the bare number 01234, which is still the code "01234".
  EXPECT_EQ(ask("dbio.php", idsSave(mine, R"({"pass":"01234"})")), "UPDATE");

  const std::vector<std::pair<std::string, std::string>> refusedLoads{
      {fmt::format(R"({{"oudid":"{}"}})", kDevice), "error"},  // another device's id as the condition
      {mine, "NoData"},                                        // the id alone, from a device it is not bound to
      {fmt::format(R"({{"id":{},"pass":""}})", me), "error"},
      {fmt::format(R"({{"id":{},"pass":1234}})", me), "NoData"},
      {fmt::format(R"({{"id":{},"pass":"1234"}})", me), "NoData"},
      {fmt::format(R"({{"id":{},"pass":01235}})", me), "NoData"},
      {fmt::format(R"({{"id":{},"pass":01234}})", other), "NoData"},
      {fmt::format(R"({{"id":{},"oudid":"{}"}})", me, kDevice), "error"},
      {R"({"pass":01234})", "error"},
  };
  for (const auto& [condition, answer] : refusedLoads) {
    EXPECT_EQ(ask("dbio.php", idsLoad(condition), kOtherDevice), answer) << condition;
  }
  const std::vector<std::pair<std::string, std::string>> refusedSaves{
      {mine, R"({"pass":"99999"})"},                             // a code set by another device
      {mine, fmt::format(R"({{"oudid":"{}"}})", kOtherDevice)},  // a device id set by the id alone
      {fmt::format(R"({{"id":{},"pass":""}})", me), fmt::format(R"({{"oudid":"{}","pass":""}})", kOtherDevice)},

      {fmt::format(R"({{"id":{},"pass":01234}})", me), R"({"oudid":"NEW-1","pass":"01234"})"},  // a code kept
      {fmt::format(R"({{"id":{},"pass":01234}})", me), R"({"oudid":"NEW-1","pass":"","id":7})"},
      {R"({"id":""})", R"({"oudid":"NEW-1"})"},  // an account for another device
  };
  for (const auto& [key, values] : refusedSaves) {
    EXPECT_EQ(ask("dbio.php", idsSave(key, values), kOtherDevice), "error") << key << " " << values;
  }
  // A wrong code is answered, so that the miss counts.
  EXPECT_EQ(ask("dbio.php", idsSave(fmt::format(R"({{"id":{},"pass":01235}})", me), R"({"oudid":"NEW-1","pass":""})"),
                kOtherDevice),
            "NoData");
  // Nothing of that moved the account.
  EXPECT_EQ(askJson("dbio.php", idsLoad(fmt::format(R"({{"oudid":"{}"}})", kDevice)))["pass"].text(""), "01234");

  const Json found = askJson("dbio.php", idsLoad(fmt::format(R"({{"id":{},"pass":01234}})", me)), kOtherDevice);
  EXPECT_EQ(found["id"].integer(), me);
  EXPECT_EQ(found["oudid"].text("?"), "") << "another device's id is not handed out";
  EXPECT_EQ(ask("dbio.php", idsSave(fmt::format(R"({{"id":{},"pass":"01234"}})", me), R"({"oudid":"NEW-1","pass":""})"),
                kOtherDevice),
            "UPDATE");
  EXPECT_EQ(askJson("dbio.php", idsLoad(R"({"oudid":"NEW-1"})"), "NEW-1")["id"].integer(), me);
}

TEST_F(Security, FiveWrongTriesSpendATransferCode) {
  const int me = signUp();
  const std::string mine = fmt::format(R"({{"id":{}}})", me);
  ASSERT_EQ(ask("dbio.php", idsSave(mine, R"({"pass":"40417"})")), "UPDATE");
  const auto tryCode = [&](std::string_view code) {
    return ask("dbio.php", idsLoad(fmt::format(R"({{"id":{},"pass":"{}"}})", me, code)), kOtherDevice);
  };
  const auto move = [&](std::string_view code) {
    return ask("dbio.php",
               idsSave(fmt::format(R"({{"id":{},"pass":"{}"}})", me, code), R"({"oudid":"NEW-2","pass":""})"),
               kOtherDevice);
  };
  // Four misses, by look-up and by save alike, then the right code still opens; a right try starts the count anew.
  for (const char* wrong : {"00000", "11111"}) EXPECT_EQ(tryCode(wrong), "NoData");
  for (const char* wrong : {"22222", "33333"}) EXPECT_EQ(move(wrong), "NoData");
  EXPECT_EQ(
      askJson("dbio.php", idsLoad(fmt::format(R"({{"id":{},"pass":"40417"}})", me)), kOtherDevice)["id"].integer(), me);
  for (const char* wrong : {"00001", "00002", "00003", "00004"}) EXPECT_EQ(tryCode(wrong), "NoData");
  EXPECT_EQ(move("00005"), "NoData");
  EXPECT_EQ(tryCode("40417"), "NoData") << "the fifth miss in a row spent the code";
  EXPECT_EQ(move("40417"), "NoData");
  // The account's own device makes a new one, which opens.
  ASSERT_EQ(ask("dbio.php", idsSave(mine, R"({"pass":"51234"})")), "UPDATE");
  EXPECT_EQ(move("51234"), "UPDATE");
}

TEST_F(Security, ARefusalLeavesNothingOfWhatTheRequestHadWritten) {
  const int me = signUp();
  // Asking for a help topic that does not exist first makes the new account's starting state, then fails.
  EXPECT_EQ(ask("rulehelp.php", fmt::format("t@nothing&mid@{}", me)), "error");
  EXPECT_EQ(stateCount(fmt::format("SELECT COUNT(*) FROM players WHERE mid = {}", me)), 0);
  EXPECT_EQ(stateCount(fmt::format("SELECT COUNT(*) FROM heroes WHERE mid = {}", me)), 0);
  EXPECT_EQ(stateCount(fmt::format("SELECT COUNT(*) FROM items WHERE mid = {}", me)), 0);
  // A resent creation makes no second account.
  EXPECT_EQ(ask("dbio.php", idsSave(R"({"id":""})", fmt::format(R"({{"oudid":"{}"}})", kDevice))), "INSERT");
  EXPECT_EQ(stateCount(fmt::format("SELECT COUNT(*) FROM ids WHERE oudid = '{}'", kDevice)), 1);
  EXPECT_EQ(ask("init.php", fmt::format("proc@init&mid@{}", me)), "INIT END");
  EXPECT_EQ(stateCount(fmt::format("SELECT COUNT(*) FROM heroes WHERE mid = {}", me)), 2);
}

TEST_F(Security, RecordTablesTakeNewRowsForTheAskingAccountOnly) {
  const int me = signUp();
  const int other = signUp(kOtherDevice);
  const auto save = [&](std::string_view table, std::string_view key, std::string_view values) {
    return ask("dbio.php", fmt::format("findCase@save&table@{}&key@{}&values@{}&autoTime@false", table, escape(key),
                                       escape(values)));
  };
  EXPECT_EQ(save("logs", R"({"id":""})", fmt::format(R"({{"mid":{},"kind":"k","data":"d"}})", other)), "error");
  EXPECT_EQ(save("logs", R"({"id":"1"})", fmt::format(R"({{"mid":{},"kind":"k"}})", me)), "error");
  EXPECT_EQ(save("logs", R"({"id":""})", fmt::format(R"({{"mid":{},"at":1}})", me)), "error");
  EXPECT_EQ(save("logs", R"({"id":""})", fmt::format(R"({{"mid":{},"kind; DROP TABLE ids":1}})", me)), "error");
  EXPECT_EQ(save("ids; DROP TABLE ids", R"({"id":""})", "{}"), "error");
  EXPECT_EQ(stateCount("SELECT COUNT(*) FROM logs"), 0);
  EXPECT_EQ(
      save("logs", R"({"id":""})", fmt::format(R"({{"mid":{},"kind":"k","data":"x'); DROP TABLE ids; --"}})", me)),
      "INSERT");
  EXPECT_EQ(stateCount("SELECT COUNT(*) FROM logs"), 1);
  EXPECT_EQ(stateCount("SELECT COUNT(*) FROM ids"), 3);  // the veteran's, mine and the other's
}

}  // namespace
}  // namespace hm::server
