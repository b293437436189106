#include "base/player_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/player_text_cases.h"

namespace hm {
namespace {

TEST(PlayerText, EachTextIsFoldedTrimmedAndJudgedByTheOneRule) {
  for (const auto& c : player_text_cases::kCases) {
    SCOPED_TRACE(c.why);
    const CheckedText checked = checkPlayerText(c.typed);
    EXPECT_EQ(checked.verdict, c.verdict);
    EXPECT_EQ(checked.text, c.kept);
    EXPECT_EQ(checked.written, c.written);
  }
}

// The compatibility form, as the cases where getting it wrong would let one name pass for another.
TEST(PlayerText, FoldsToTheCompatibilityForm) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\uff45\uff52\uff52\uff4f\uff52", "error"},  // full width
      {"\uff8a\uff9f", "パ"},                       // half-width kana with its mark
      {"\u30cf\u309a", "パ"},                       // whole kana with a combining mark
      {"\u2460\u2474", "1(1)"},                     // enclosed numbers
      {"\ufb01n", "fin"},                           // a ligature
      {"A\u030a", "\u00c5"},                        // a letter and its ring
      {"\u212b", "\u00c5"},                         // the angstrom sign is that letter
      {"e\u0323\u0301", "\u1eb9\u0301"},            // marks reordered by class, then the first joins
      {"e\u0301\u0323", "\u1eb9\u0301"},            // typed the other way round: the same
      {"\u1100\u1161\u11a8", "각"},                 // jamo into a syllable
      {"\u3131\u314f", "가"},                       // compatibility jamo too
      {"\u1e9b\u0323", "\u1e69"},                   // long s with dots
      {"\u00bd", "1\u20442"},                       // a vulgar fraction
      {"a\xffz", "az"},                             // broken bytes go
  };
  for (const auto& [typed, folded] : cases) EXPECT_EQ(foldedText(typed), folded) << typed;
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

std::string utf8Of(std::string_view points) {
  std::string out;
  std::size_t at = 0;
  while (at < points.size()) {
    const std::size_t space = std::min(points.find(' ', at), points.size());
    const auto point = static_cast<char32_t>(std::stoul(std::string(points.substr(at, space - at)), nullptr, 16));
    if (point < 0x80) {
      out += static_cast<char>(point);
    } else if (point < 0x800) {
      out += {static_cast<char>(0xC0 | (point >> 6)), static_cast<char>(0x80 | (point & 0x3F))};
    } else if (point < 0x10000) {
      out += {static_cast<char>(0xE0 | (point >> 12)), static_cast<char>(0x80 | ((point >> 6) & 0x3F)),
              static_cast<char>(0x80 | (point & 0x3F))};
    } else {
      out += {static_cast<char>(0xF0 | (point >> 18)), static_cast<char>(0x80 | ((point >> 12) & 0x3F)),
              static_cast<char>(0x80 | ((point >> 6) & 0x3F)), static_cast<char>(0x80 | (point & 0x3F))};
    }
    at = space + 1;
  }
  return out;
}

// Unicode's own test of the forms, which the same package installs: every line's source and every one of its forms
// folds to the line's compatibility form.
TEST(PlayerText, FoldsEveryLineOfUnicodesOwnTestAsUnicodeDoes) {
  FILE* lines = popen("bzcat /usr/share/unicode/NormalizationTest.txt.bz2 2>/dev/null", "r");
  ASSERT_NE(lines, nullptr);
  char buffer[1024];
  int checked = 0;
  int wrong = 0;
  while (std::fgets(buffer, sizeof buffer, lines) != nullptr) {
    const std::string line(buffer);
    if (line.empty() || line[0] == '#' || line[0] == '@') continue;
    std::vector<std::string> columns;
    std::size_t at = 0;
    for (int k = 0; k < 5; ++k) {
      const std::size_t semicolon = line.find(';', at);
      if (semicolon == std::string::npos) break;
      columns.push_back(utf8Of(std::string_view(line).substr(at, semicolon - at)));
      at = semicolon + 1;
    }
    if (columns.size() != 5) continue;
    ++checked;
    for (const std::string& column : columns) {
      if (foldedText(column) != columns[3] && ++wrong <= 10) ADD_FAILURE() << line;
    }
  }
  pclose(lines);
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(checked, 15000) << "the test file of the unicode-data package was not read";
}

}  // namespace
}  // namespace hm
