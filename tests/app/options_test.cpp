/*
 * Checks how the game's command line becomes GameOptions, and how those options choose the data
 * folder. The parse helper runs the same two steps for each case, addGameOptions and then
 * parseCommandLine, and hands back either the filled options or the parser's failure.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <vector>

namespace hm {
namespace {

Result<GameOptions> parse(std::vector<const char*> args) {
  // The parser takes the first argument as the program's name, so without this the first option of
  // a case would be skipped.
  args.insert(args.begin(), "harrowmere");
  CLI::App cli;
  GameOptions options;
  addGameOptions(cli, options);
  Result<Parsed> parsed = parseCommandLine(cli, static_cast<int>(args.size()), args.data());
  if (!parsed) return parsed.failure();
  return options;
}

TEST(GameOptions, ReadTheGamesCommandLine) {
  Result<GameOptions> none = parse({});
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->language);
  EXPECT_FALSE(none->veteran);

  Result<GameOptions> all =
      parse({"--lang", "zh-Hant", "--data-dir", "/tmp/d", "--settings", "s.json", "--veteran", "--simulator"});
  ASSERT_TRUE(all) << all.error();
  EXPECT_EQ(all->language, Language::zHt);
  EXPECT_EQ(all->dataDir, "/tmp/d");
  EXPECT_EQ(all->settingsFile, "s.json");
  EXPECT_TRUE(all->veteran);
  EXPECT_TRUE(all->simulator);
  EXPECT_EQ(parse({"--lang", "zh-Hans"})->language, Language::zHs);
  EXPECT_EQ(parse({"--lang", "ja"})->language, Language::ja);
}

TEST(GameOptions, RefuseMistakesInOneLine) {
  // An unknown language, an option without its value, an unknown option and a stray word must each
  // give an error.
  for (const auto& args :
       std::vector<std::vector<const char*>>{{"--lang", "fr"}, {"--lang"}, {"--fast"}, {"extra"}, {"--data-dir"}}) {
    Result<GameOptions> options = parse(args);
    ASSERT_FALSE(options) << args[0];
    EXPECT_FALSE(options.error().empty());
    // The message must fit on one line, so a line break anywhere in it fails.
    EXPECT_EQ(options.error().find('\n'), std::string::npos) << options.error();
  }
}

TEST(GameOptions, KeepTheVeteransDataApart) {
  EXPECT_EQ(dataFolderFor({}, "/home/p/.local/share/harrowmere"), "/home/p/.local/share/harrowmere");
  // The veteran's subfolder is added after the base is chosen: "/d" replaces the default folder,
  // then becomes "/d/veteran".
  EXPECT_EQ(dataFolderFor({.veteran = true}, "/home/p/h"), "/home/p/h/veteran");
  EXPECT_EQ(dataFolderFor({.dataDir = "/d", .veteran = true}, "/home/p/h"), "/d/veteran");
  EXPECT_EQ(dataFolderFor({.dataDir = "/d"}, "/home/p/h"), "/d");
}

}  // namespace
}  // namespace hm
