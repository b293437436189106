#include <gmock/gmock.h>

#include "server/request.h"
#include "server_fixture.h"

namespace hm::server {
namespace {

struct BodyCase {
  std::string body;
  bool decodes;
  std::string device;
  std::vector<Request::Pair> pairs;
  std::string bareWord;
};

TEST(GameBody, DecodesAsTheGameEncodes) {
  const std::vector<BodyCase> cases{
      {"t%40check%26mid%407=AB-12", true, "AB-12", {{"t", "check"}, {"mid", "7"}}, ""},
      {"t%40check%26mid%407", true, "", {{"t", "check"}, {"mid", "7"}}, ""},
      {"getTime=AB-12", true, "AB-12", {}, "getTime"},
      // Outside text is escaped twice, once by the caller and once by the request layer.
      {body("proc@changeName&mid@3&name@" + escape("a b&c@d\n"), "X"),
       true,
       "X",
       {{"proc", "changeName"}, {"mid", "3"}, {"name", "a b&c@d\r\n"}},
       ""},
      {body("key@" + escape(R"({"id":"","v":"1&2"})"), "X"), true, "X", {{"key", R"({"id":"","v":"1&2"})"}}, ""},
      {"t%40check%26mid%407=AB%3D", false, "", {}, ""},  // a device id is digits, letters and "-"
      {"t%40check%26t%408=AB", false, "", {}, ""},       // one key twice
      {"t%40check&mid=7", false, "", {}, ""},            // two form fields
      {"t%4", false, "", {}, ""},                        // a cut escape
      {"t%40%zz", false, "", {}, ""},                    // a broken one
      {"", false, "", {}, ""},
      {"%26%26", false, "", {}, ""},      // pieces without "@"
      {"ke%20y%40v", false, "", {}, ""},  // a key that is no word
      {std::string(kMaxBodyBytes + 1, 'a'), false, "", {}, ""},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 80));
    auto decoded = decodeGameBody(c.body);
    ASSERT_EQ(static_cast<bool>(decoded), c.decodes) << (decoded ? "" : decoded.error());
    if (!c.decodes) continue;
    EXPECT_EQ(decoded->device(), c.device);
    EXPECT_EQ(decoded->pairs(), c.pairs);
    EXPECT_EQ(decoded->bareWord(), c.bareWord);
  }
}

TEST(FormBody, DecodesNamedFields) {
  auto fields = decodeForm("sql=loadfiles&args=%7B%22a%22%3A1%7D&val=AB-1");
  ASSERT_TRUE(fields);
  EXPECT_THAT(*fields, testing::ElementsAre(Request::Pair{"sql", "loadfiles"}, Request::Pair{"args", R"({"a":1})"},
                                            Request::Pair{"val", "AB-1"}));
  EXPECT_FALSE(decodeForm("sql=%G1"));
}

}  // namespace
}  // namespace hm::server
