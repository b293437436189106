/*
 * Checks the table service from both ends: the exact bodies and addresses it sends, and how it
 * turns replies into a saved flag, a row or the clock. Tests of what is sent read the last
 * recorded request straight after the call, with no need to poll, because a request is recorded
 * when it starts. Tests of replies script an answer and settle first. Conditions and values travel
 * as JSON inside a payload of pairs, so they are escaped on their own before the body is.
 */
#include "core/net/table_service.h"

#include <gtest/gtest.h>

#include "core/net/net_fixture.h"

namespace hm {
namespace {

struct TableServiceTest : test::NetFixture, ::testing::Test {
  TableService tables{requests};
  ReplyHandler ignore = [](const ReplyEvent&) {};

  // Needs at least one request sent. The reference points into the growing list, so it should be
  // used before the next send.
  const HttpRequest& last() { return http.sent.back(); }
};

TEST_F(TableServiceTest, ALoadByDeviceIdSendsItsConditionAsEscapedJsonWithTheDefaults) {
  session.udid = "3f2a-1700000000";
  tables.loadDB("ids", Json::object({{"oudid", session.udid}}), ignore);
  EXPECT_EQ(last().url, settings.url_main);
  // The pairs come in this order, each value as the service decodes it.
  const std::string body = last().body.substr(0, last().body.find('='));
  // Only the outer escaping is undone here, so the condition still shows its own: %7B is the
  // opening brace and %2D the hyphen of the device id.
  EXPECT_EQ(test::percentDecoded(body),
            "type@first&findCase@load&table@ids&key@%7B%22oudid%22%3A%223f2a%2D1700000000%22%7D&limit@1&offset@0&"
            "order@id ASC");
  EXPECT_EQ(pairOf(last(), "key"), R"({"oudid":"3f2a-1700000000"})");
}

// The number of digits decides: 15 go as a number, 16 stay text. A double holds every whole number
// up to 9007199254740992, which has 16 digits, so any 15 digits are exact. A leading zero, a sign
// or a letter also keeps the text, while "0" alone is a number.
TEST_F(TableServiceTest, ConditionValuesTravelAsNumbersOnlyWhenTheirDigitsAreExact) {
  struct Case {
    Json value;
    std::string sent;
  };
  const Case cases[] = {
      {Json(12), R"({"c":12})"},
      {Json("12"), R"({"c":12})"},
      {Json("0"), R"({"c":0})"},
      {Json("0123"), R"({"c":"0123"})"},  // a transfer code keeps its zero
      {Json("1234567890123456"), R"({"c":"1234567890123456"})"},
      {Json("123456789012345"), R"({"c":123456789012345})"},
      {Json("12a"), R"({"c":"12a"})"},
      {Json("-3"), R"({"c":"-3"})"},
      {Json("a&b@c"), R"({"c":"a&b@c"})"},
  };
  for (const Case& c : cases) {
    tables.loadDB("ids", Json::object({{"c", c.value}}), ignore);
    EXPECT_EQ(pairOf(last(), "key"), c.sent);
  }
  // A condition without members is sent as an empty value and not as a pair of braces.
  tables.loadDB("appMasters", Json::object(), ignore);
  EXPECT_EQ(pairOf(last(), "key"), "");
}

TEST_F(TableServiceTest, ASaveKeepsTextsAsTextsAndSendsItsFlag) {
  // An empty id stays an empty text in the condition. The values are not turned into numbers, so
  // "0042" keeps its zeros.
  tables.saveDB("ids", Json::object({{"id", ""}}), Json::object({{"oudid", "x"}, {"pass", "0042"}}), ignore);
  EXPECT_EQ(pairOf(last(), "findCase"), "save");
  EXPECT_EQ(pairOf(last(), "key"), R"({"id":""})");
  EXPECT_EQ(pairOf(last(), "values"), R"({"oudid":"x","pass":"0042"})");
  EXPECT_EQ(pairOf(last(), "autoTime"), "true");
  tables.saveDB("ids", Json::object({{"id", 3}}), Json::object({{"pass", "1"}}), ignore, kGameLifetime, false);
  EXPECT_EQ(pairOf(last(), "autoTime"), "false");
  EXPECT_EQ(pairOf(last(), "key"), R"({"id":3})");
}

TEST_F(TableServiceTest, SavesSucceedOnlyOnTheirTwoWords) {
  const std::pair<HttpReply, bool> cases[] = {
      {test::ScriptedHttp::reply("INSERT"), true}, {test::ScriptedHttp::reply("UPDATE"), true},
      {test::ScriptedHttp::reply("error"), false}, {test::ScriptedHttp::reply(""), false},
      {{.status = 500, .body = "INSERT"}, false},  {test::ScriptedHttp::deadNetwork(), false},
  };
  for (const auto& [reply, saved] : cases) {
    // The capture names a plain reference to the structured binding. It lasts for this round only,
    // which is enough because settle runs before the round ends.
    http.answer = [&reply = reply](const HttpRequest&) { return reply; };
    // Stays empty if the callback does not run, which then differs from both true and false.
    std::optional<bool> heard;
    tables.saveRow("ids", Json::object({{"id", ""}}), Json::object({{"oudid", "x"}}), [&](bool ok) { heard = ok; });
    http.settle();
    EXPECT_EQ(heard, saved) << reply.body;
  }
}

TEST_F(TableServiceTest, ARowLoadTellsNoDataFromFailure) {
  // The numbers stand for the outcome: 0 is no row without a failure, 1 is a row, 2 is a failure.
  // "[1]" is valid JSON but not an object, so it fails.
  const std::pair<std::string, int> cases[] = {
      {"NoData", 0}, {R"({"id":"4","oudid":"x"})", 1}, {"error", 2}, {"", 2}, {"[1]", 2}};
  for (const auto& [reply, expected] : cases) {
    http.answer = [&reply = reply](const HttpRequest&) { return test::ScriptedHttp::reply(reply); };
    std::optional<TableService::RowReply> heard;
    tables.loadRow("ids", Json::object({{"id", 4}}), [&](TableService::RowReply row) { heard = std::move(row); });
    http.settle();
    ASSERT_TRUE(heard) << reply;
    EXPECT_EQ(heard->failed ? 2 : heard->row ? 1 : 0, expected) << reply;
  }
}

TEST_F(TableServiceTest, TheClockIsSetOnlyFromAWholeNumber) {
  // The clock carries over from case to case. The first reply moves it from 1000 to 1700000123,
  // the next three must leave it there, and the last shows that blanks around the number are
  // allowed.
  session.timeMaster = 1000;
  const std::pair<std::string, std::int64_t> cases[] = {{"1700000123", 1700000123},
                                                        {"error", 1700000123},
                                                        {"", 1700000123},
                                                        {"17e5", 1700000123},
                                                        {" 1700000200\n", 1700000200}};
  for (const auto& [reply, clock] : cases) {
    http.answer = [&reply = reply](const HttpRequest&) { return test::ScriptedHttp::reply(reply); };
    tables.SuspendtimeCheckFnc(session);
    http.settle();
    EXPECT_EQ(session.timeMaster, clock) << reply;
  }
  EXPECT_EQ(http.sent.back().body, "getTime");
}

TEST_F(TableServiceTest, StatementsGoToTheStatementHostWithTheirArgumentsAsJson) {
  tables.getDBsql("loadfiles", Json::object({{"withMasters", 1}}), ignore);
  EXPECT_EQ(last().url, settings.url_main_sql);
  // The session's host may carry a port, which goes into the address unchanged.
  session.serverSqlName = "sql.example:81";
  session.udid = "d-1";
  tables.getDBsql("loadfiles", Json::object(), ignore);
  EXPECT_EQ(last().url, "http://sql.example:81/hmrphp/dbiosql.php");
  // Unlike a load's condition, empty arguments are sent as a pair of braces. The device id goes
  // along as val.
  EXPECT_EQ(last().body, "sql=loadfiles&args=%7B%7D&val=d%2D1");
}

TEST(HanAlphaNumTest, EveryByteIsADigitAndTheEmptyTextPasses) {
  EXPECT_TRUE(isHanAlphaNum("0123"));
  EXPECT_TRUE(isHanAlphaNum(""));
  EXPECT_FALSE(isHanAlphaNum("12 "));
  EXPECT_FALSE(isHanAlphaNum("1.5"));
  // Three bytes in UTF-8, none of them an ASCII digit, so a digit by meaning is still refused.
  EXPECT_FALSE(isHanAlphaNum("\xEF\xBC\x91"));  // a full-width one
}

}  // namespace
}  // namespace hm
