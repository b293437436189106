// The start-up screens' decisions on their own: the server list and its picker, the notice's lines, the name's answer.
#include <gtest/gtest.h>

#include "core/net/wire_form.h"
#include "server/request.h"
#include "startup/first_party.h"
#include "startup/logo_scene.h"
#include "startup/naming_scene.h"
#include "startup/server_list.h"
#include "text/ids.h"

namespace hm {
namespace {

// No sqlip is set, since the rules tested with these lists look only at the numbers.
ServerList serversNumbered(std::initializer_list<int> numbers) {
  ServerList servers;
  for (int no : numbers)
    servers[no] = {.id = no, .ip = "10.0.0." + std::to_string(no), .viewname = "s" + std::to_string(no)};
  return servers;
}

TEST(ServerList, ReadsRecordsWhoseNumbersMayBeTextAndRefusesWhatIsNoList) {
  // One id is text and the other a number; both must end up as integer keys.
  const std::optional<ServerList> read = parseServerList(
      R"([{"id":"2","ip":"b.example","sqlip":"sb.example","viewname":"Harbour"},{"id":1,"ip":"a.example","viewname":"Lakeside"}])");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ(read->at(2).sqlip, "sb.example");
  EXPECT_EQ(read->at(2).viewname, "Harbour");
  // Without a statement host, the script host serves both.
  EXPECT_EQ(read->at(1).sqlip, "a.example");

  // In an object of records the member names don't count: the record under "x" is filed under its
  // own id, 3.
  const std::optional<ServerList> keyed = parseServerList(R"({"x":{"id":3,"ip":"c.example","viewname":"Forge"}})");
  ASSERT_TRUE(keyed);
  EXPECT_TRUE(keyed->contains(3));

  // These must give no list at all, which is different from an empty one. "null" and "12" are
  // valid JSON, so parsing without an error is not enough to make a list.
  for (const char* refused : {"NoData", "MISS", "null", "error", "a database error", "<html>", "", "12"}) {
    EXPECT_FALSE(parseServerList(refused)) << refused;
  }
  // A list of no server that can be logged in to is a list all the same, an empty one.
  for (const char* none : {"[]", "{}", R"([{"id":0,"ip":"a"}])", R"([{"id":1}])"}) {
    // The optional holds a value and the map inside it is empty. A record with id 0 or without an
    // ip is dropped without refusing the whole reply. The server choice depends on the difference:
    // after an earlier choice, "[]" asks again while "MISS" leads to the title.
    const std::optional<ServerList> empty = parseServerList(none);
    ASSERT_TRUE(empty) << none;
    EXPECT_TRUE(empty->empty()) << none;
  }
  // A server's label is its own: one called "error" is listed like any other.
  EXPECT_TRUE(parseServerList(R"([{"id":1,"ip":"a.example","viewname":"error"}])"));
}

TEST(ServerList, CountsTheRunFromOneListsItHighestFirstAndOffersTheLastEvenBeyondAGap) {
  struct Case {
    std::initializer_list<int> numbers;
    int counted;
    std::vector<int> rows;
    std::optional<int> direct;
  };
  // The count runs up from 1 and stops at the first missing number. For 1, 2, 4 it stops before 3,
  // giving a count of 2 and rows 2, 1. For 2, 3 there is no 1, so the count is 0 and there are no
  // rows, yet the direct login still finds 2, the lowest number present.
  for (const Case& c : {Case{{1}, 1, {1}, 1}, Case{{1, 2, 4}, 2, {2, 1}, 1}, Case{{2, 3}, 0, {}, 2},
                        Case{{1, 2, 3, 4, 5, 6}, 6, {6, 5, 4, 3, 2, 1}, 1}}) {
    const ServerList servers = serversNumbered(c.numbers);
    EXPECT_EQ(countedServers(servers), c.counted);
    EXPECT_EQ(pickerRows(servers), c.rows);
    EXPECT_EQ(directServer(servers), c.direct);
  }
  const ServerList gap = serversNumbered({1, 2, 4});
  // Server 4 lies past the gap and has no row of its own, but is in the list, so it can be offered
  // as the last one played. A number not in the list, an empty text, a missing key or a word gives
  // nothing.
  EXPECT_EQ(lastServer(gap, "4"), 4);
  EXPECT_EQ(lastServer(gap, "3"), std::nullopt);
  EXPECT_EQ(lastServer(gap, ""), std::nullopt);
  EXPECT_EQ(lastServer(gap, std::nullopt), std::nullopt);
  EXPECT_EQ(lastServer(gap, "two"), std::nullopt);
}

TEST(ServerList, OnlyAListOfMoreThanFourRowsScrolls) {
  EXPECT_EQ(pickerScrollHeight(1), 0);
  EXPECT_EQ(pickerScrollHeight(4), 0);
  // Rows stand 57.5 apart and 15 is taken off once: five rows scroll 57.5 - 15 = 42.5, eight rows
  // 4 * 57.5 - 15 = 215.
  EXPECT_EQ(pickerScrollHeight(5), 42.5);
  EXPECT_EQ(pickerScrollHeight(8), 4 * 57.5 - 15);
}

TEST(Notice, BlocksStandInTheMiddleInStepsOfFifteen) {
  // Line numbers start from 1, so the last line's number equals the count.
  const auto block = [](bool carrier) {
    const std::vector<std::optional<TextId>> lines = noticeLines(carrier);
    const int count = static_cast<int>(lines.size());
    return std::tuple{count, noticeLineY(1, count), noticeLineY(count, count), lines.front(), lines.back()};
  };
  // Four lines take three steps of 15, from 225 to 270; the seventeen below take sixteen, from
  // 127.5 to 367.5. Both blocks are centred on 247.5.
  EXPECT_EQ(block(true),
            std::tuple(4, 225.0, 270.0, std::optional(text::noticeLine7), std::optional(text::noticeLine9)));
  EXPECT_EQ(block(false),
            std::tuple(17, 127.5, 367.5, std::optional(text::noticeLine1), std::optional(text::noticeTapToStart)));
  // An entry without a text is a blank line; it is part of the count and so takes up a step.
  EXPECT_FALSE(noticeLines(true)[1]);
  EXPECT_EQ(logoPicture(320, 480), "extension/logo/logo_vertical.png");
  EXPECT_EQ(logoPicture(480, 320), "extension/logo/logo_parallel.png");
}

TEST(Naming, TheServersWordsCountOnlyWhereItPutsThemNeverInsideTheStoredName) {
  struct Case {
    const char* reply;
    NameAnswer answer;
    const char* stored;
  };
  // "Belong" contains "long" and "terror" contains "error", so searching the whole reply for the
  // server's words would refuse good names. The bare reply "name too long" holds both "name" and
  // "long", and the length must win.
  for (const Case& c : {
           Case{R"({"afterName":"Belong"})", NameAnswer::accepted, "Belong"},
           Case{R"({"afterName":"terror"})", NameAnswer::accepted, "terror"},
           Case{R"({"afterName":"name"})", NameAnswer::accepted, "name"},
           Case{R"({"afterName":"A&B@c"})", NameAnswer::accepted, "A&B@c"},
           Case{"error", NameAnswer::failed, ""},
           Case{"none", NameAnswer::empty, ""},
           Case{"name", NameAnswer::refused, ""},
           Case{"long", NameAnswer::tooLong, ""},
           Case{"name too long", NameAnswer::tooLong, ""},
           // What holds no stored name is no success.
           Case{"", NameAnswer::failed, ""},
           Case{"INSERT", NameAnswer::failed, ""},
           Case{R"({"name":"x"})", NameAnswer::failed, ""},
           Case{"<html>502</html>", NameAnswer::failed, ""},
       }) {
    const NameVerdict verdict = judgeName(c.reply);
    EXPECT_EQ(verdict.answer, c.answer) << c.reply;
    EXPECT_EQ(verdict.stored, c.stored) << c.reply;
  }
  EXPECT_EQ(nameNotice(NameAnswer::accepted), std::nullopt);
  EXPECT_EQ(nameNotice(NameAnswer::tooLong), text::nameTooLong);
  EXPECT_EQ(nameNotice(NameAnswer::failed), text::nameFailed);
}

TEST(Naming, ANameReachesTheServerWholeWhateverItHolds) {
  for (const char* name : {"A&B@c", "湖の灯り", "名前=100%", "a+b c", ""}) {
    // A round trip through the form body and the server's own decoder. The names hold &, =, %, +
    // and spaces, which mean something in a form, and text beyond ASCII.
    Result<server::Request> read = server::decodeGameBody(gameBody(changeNamePayload(42, name), "device"));
    ASSERT_TRUE(read) << name;
    EXPECT_EQ((*read)["proc"], "changeName");
    EXPECT_EQ((*read)["mid"], "42");
    EXPECT_EQ((*read)["name"], name);
    // Exactly three pairs shows that no part of a name became a field of its own and that an empty
    // name is still sent.
    EXPECT_EQ(read->pairs().size(), 3u) << name;
  }
}

}  // namespace
}  // namespace hm
