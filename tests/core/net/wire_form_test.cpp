#include "core/net/wire_form.h"
#include "core/net/payload.h"

#include <gtest/gtest.h>

#include "core/net/net_fixture.h"

namespace hm {
namespace {

TEST(Escape, EncodesEveryByteButLettersDigitsAndSpacesAndTurnsLineFeedsIntoCrLf) {
  struct Case {
    std::string text;
    std::string wire;
  };
  const Case cases[] = {
      {"A b-1", "A+b%2D1"},
      {"\n", "%0D%0A"},
      {"a b\nc", "a+b%0D%0Ac"},
      {"-_.~", "%2D%5F%2E%7E"},
      {"t@check&mid@7", "t%40check%26mid%407"},
      {"key=\"x\"", "key%3D%22x%22"},
      {"%+", "%25%2B"},
      {"\xE3\x81\x82", "%E3%81%82"},  // one character of three bytes
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(escape(c.text), c.wire) << c.text;
}

TEST(Escape, AnEscapedValueKeepsThePairsOfItsPayloadApart) {
  const std::string name = escape("a&b@c=d");
  const std::string text = payload({{"proc", "changeName"}, {"mid", "7"}, {"name", name}});
  EXPECT_EQ(split(text, "&").size(), 3u);
  EXPECT_EQ(split(text, "@").size(), 4u);
}

TEST(Payload, WritesNumbersInDecimalAndLeavesOutTheEmptyOptionals) {
  const std::optional<int> none, three = 3;
  const std::optional<std::string> word = "x";
  const std::int64_t big = -9007199254740993;
  EXPECT_EQ(payload({{"t", "map"}, {"mid", 7}, {"cno", none}, {"no", three}, {"w", word}, {"q", big}}),
            "t@map&mid@7&no@3&w@x&q@-9007199254740993");
  // A pair left out at the front leaves no "&" behind.
  EXPECT_EQ(payload({{"a", none}, {"b", std::size_t{4}}}), "b@4");
}

struct WireForm : test::NetFixture, ::testing::Test {};

TEST_F(WireForm, APostCarriesThePayloadAsTheFieldNameAndTheDeviceIdAsItsValue) {
  struct Case {
    std::string udid;
    std::string payload;
    std::string body;
  };
  const Case cases[] = {
      {"", "t@check&mid@7", "t%40check%26mid%407"},
      {"0f3c-1700000000", "t@check&mid@7", "t%40check%26mid%407=0f3c-1700000000"},
      {"ab-1", "proc@name&name@a b\n", "proc%40name%26name%40a+b%0D%0A=ab-1"},
  };
  for (const Case& c : cases) {
    session.udid = c.udid;
    http.sent.clear();
    requests.getDBdata("http://game.example/hmrphp/home.php", c.payload, [](const ReplyEvent&) {});
    ASSERT_EQ(http.sent.size(), 1u);
    const HttpRequest& sent = http.sent.front();
    EXPECT_EQ(sent.method, HttpMethod::post);
    EXPECT_EQ(sent.url, "http://game.example/hmrphp/home.php");
    EXPECT_EQ(sent.body, c.body);
    ASSERT_EQ(sent.headers.size(), 3u);
    EXPECT_EQ(sent.headers[0].name, "Content-Type");
    EXPECT_EQ(sent.headers[0].value, "application/x-www-form-urlencoded");
    EXPECT_EQ(sent.headers[1].name, "Accept-Language");
    EXPECT_EQ(sent.headers[1].value, "en-US");
    EXPECT_EQ(sent.headers[2].name, "Content-Length");
    EXPECT_EQ(sent.headers[2].value, std::to_string(c.body.size()));
    http.settle();
  }
}

TEST_F(WireForm, TheStatementEndpointTakesAnOrdinaryFormWithTheDeviceIdLast) {
  session.udid = "ab-1";
  requests.getDBdataSQL("http://sql.example/hmrphp/dbiosql.php", {{"sql", "loadfiles"}, {"args", R"({"a":"x y&z"})"}},
                        [](const ReplyEvent&) {});
  ASSERT_EQ(http.sent.size(), 1u);
  EXPECT_EQ(http.sent[0].url, "http://sql.example/hmrphp/dbiosql.php");
  EXPECT_EQ(http.sent[0].body, "sql=loadfiles&args=%7B%22a%22%3A%22x+y%26z%22%7D&val=ab%2D1");
}

}  // namespace
}  // namespace hm
