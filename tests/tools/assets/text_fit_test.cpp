// The game's wording fits the places the screens give it, in each of the three languages, measured with the game's
// own text engine and faces. A line that runs past its box is cut off by the screen's edge or squeezed unreadable.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <map>

#include "assets/texts/text_table.h"
#include "base/install.h"
#include "platform/text_engine.h"

namespace hm::assets {
namespace {

struct Place {
  int first, last;  // the ids shown there
  double size;      // points
  double width;     // the widest a line may be, in points
  const char* where;
};

// Widths leave the screen's or panel's margins: the canvas is 320 points wide.
constexpr Place kPlaces[] = {
    {30001, 30013, 15, 300, "notice screen, one line each, centred"},
    {600121, 600121, 16, 300, "download screen's line"},
    {600101, 600120, 14, 300, "download tips, centred"},
    {40002, 40003, 12, 270, "server picker headings, on a divider 280 wide"},
    {40001, 40001, 12, 300, "the line while the only server logs in"},
    {60007, 60008, 14, 255, "account-transfer field labels, in a window 275 wide"},
    {60009, 60009, 12, 255, "account-transfer hint"},
    {130001, 130001, 12, 61, "footer tab label, tabs 61 apart"},
    {280001, 280001, 12, 61, "footer tab label"},
    {600005, 600007, 12, 61, "footer tab labels"},
    {600008, 600008, 14, 280, "footer hint, in a window 40 wider than the text"},
};

TEST(TextFit, EveryLineFitsWhereTheScreensShowIt) {
  const Result<std::vector<TextEntry>> entries = readTexts(install::sourceFolder() + "/assets/texts");
  ASSERT_TRUE(entries) << entries.error();
  std::map<int, const TextEntry*> byId;
  for (const TextEntry& entry : *entries) byId[entry.id] = &entry;

  for (const Language language : kLanguages) {
    TextEngine engine(language);
    for (const Place& place : kPlaces) {
      for (int id = place.first; id <= place.last; ++id) {
        const auto found = byId.find(id);
        ASSERT_NE(found, byId.end()) << "text " << id << " (" << place.where << ") is missing";
        const TextEntry& entry = *found->second;
        const std::string& text = language == Language::zHs   ? entry.zHs
                                  : language == Language::zHt ? entry.zHt
                                                              : entry.ja;
        const double width = engine.measure(text, {.size = place.size}).width;
        EXPECT_LE(width, place.width) << fmt::format("text {} in {} is {:.0f} points wide at size {} ({}): {}", id,
                                                     languageCode(language), width, place.size, place.where, text);
      }
    }
  }
}

}  // namespace
}  // namespace hm::assets
