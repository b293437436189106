/*
 * Runs loadSettings on real files: the first path names the shipped settings, the second the
 * overrides laid over them. The fixture's helper writes each text into a temporary folder and
 * hands back its path, so a case is a pair of paths. One test follows values through to the loaded
 * settings, the other feeds in bad overrides and looks at the error text.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include "base/file_io.h"

namespace hm {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = folder_.path() + "/" + name;
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and cannot stand
    // in a function that returns a string.
    EXPECT_TRUE(writeFile(path, text));
    return path;
  }
  TemporaryFolder folder_;
};

TEST_F(SettingsTest, OverridesLieOverTheShippedFields) {
  const std::string shipped = write("setting.json", "// shipped\n{\"url_login\": \"\"}");
  // An empty overrides path means there are none to lay over, which is no error.
  Result<Settings> plain = loadSettings(shipped, "");
  ASSERT_TRUE(plain) << plain.error();
  EXPECT_EQ(plain->urlLogin, "");

  Result<Settings> overridden = loadSettings(shipped, write("mine.json", R"({"url_login": "http://127.0.0.1:8080/"})"));
  ASSERT_TRUE(overridden) << overridden.error();
  EXPECT_EQ(overridden->urlLogin, "http://127.0.0.1:8080/");
}

TEST_F(SettingsTest, RefusesOverridesThatCannotBeFollowedWithOneClearLine) {
  const std::string shipped = write("setting.json", R"({"url_login": ""})");
  struct Case {
    std::string overrides;  // empty: the file is missing
    std::string says;
  };
  const Case cases[] = {
      {"", "cannot read"},
      {"{\"url_login\": ", "parse error"},
      {"[1, 2]", "holds no JSON object"},
      {R"({"url_logn": "x"})", "\"url_logn\", which is no setting"},
      {R"({"url_login": 3})", "url_login must be a text"},
  };
  for (const Case& c : cases) {
    // A path that was given but has no file behind it is refused, unlike the empty path above.
    const std::string path = c.overrides.empty() ? folder_.path() + "/absent.json" : write("bad.json", c.overrides);
    Result<Settings> settings = loadSettings(shipped, path);
    ASSERT_FALSE(settings) << c.overrides;
    EXPECT_NE(settings.error().find(c.says), std::string::npos) << settings.error();
    EXPECT_EQ(settings.error().find('\n'), std::string::npos) << settings.error();
  }
}

}  // namespace
}  // namespace hm
