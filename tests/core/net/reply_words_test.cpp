/*
 * Runs replySays over a table of replies and words to fix where a server's word counts: anywhere
 * in a plain reply, but only in certain places of a JSON one.
 */
#include "core/net/reply_words.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

// The same word can go either way by its place: "error" as the value of status is said, as the
// value of afterName it is not, and a result nested under manifest is not read at all.
TEST(ReplyWords, JsonRepliesSayAWordOnlyInTheirOwnKeysResultOrAWholeValue) {
  struct Case {
    const char* reply;
    const char* word;
    bool says;
  };
  const Case cases[] = {
      // Plain replies are read as written.
      {"error", "error", true},
      {"lv error", "error", true},
      {"maintenanceMode", "maintenanceMode", true},
      {"BAN", "BAN", true},
      {"URBAN", "BAN", true},
      {"NoData", "error", false},
      {"{broken error", "error", true},
      // Free text inside JSON is never read.
      {R"({"name":"URBAN","lv":3})", "BAN", false},
      {R"([{"guildName":"terror"}])", "error", false},
      {R"([{"name":"MISSION.png","dir":"image/"}])", "MISS", false},
      {R"({"afterName":"error"})", "error", false},
      {R"({"guildName":"BAN"})", "BAN", false},
      {R"({"status":"error"})", "error", true},  // the whole of a top-level value
      {R"({"announce":"no error here"})", "error", false},
      {R"({"manifest":{"result":"error"}})", "error", false},
      // What the server itself says.
      {R"({"result":"error"})", "error", true},
      {R"({"result":"lv error"})", "error", true},
      {R"({"error":1})", "error", true},
      {R"({"errorCode":3})", "error", true},
      {R"(["error"])", "error", true},
      {R"(["BAN","x"])", "BAN", true},
      {R"(["URBAN"])", "BAN", false},
      {R"( {"maintenanceMode":true})", "maintenanceMode", true},
  };
  // Both the reply and the word are printed on failure, since several rows share a word.
  for (const Case& c : cases) EXPECT_EQ(replySays(c.reply, c.word), c.says) << c.reply << " / " << c.word;
}

}  // namespace
}  // namespace hm
