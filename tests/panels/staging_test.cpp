// What each entry shows, decided apart from the screen.
#include "panels/staging.h"

#include <gtest/gtest.h>

#include "core/store/masters.h"
#include "text/ids.h"

namespace hm {
namespace {

// All three entries carry rank 4, so the captions can differ only through the kind: the rank
// reaches the arguments for a rank-up and is left out for the other two. The change's quantity of
// 30 does not turn up among its arguments either.
TEST(StagingCaption, NewHeroesHaveNoneRankUpsSayTheRankAndChangesTheirOwnLine) {
  struct Case {
    StagingEntry entry;
    std::optional<TextId> text;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {{.type = StagingKind::newHero, .no = HeroId(10006), .rank = 4}, std::nullopt, {}},
      {{.type = StagingKind::rankUp, .no = HeroId(10006), .rank = 4}, text::rankUpCaption, {"4"}},
      {{.type = StagingKind::changeInfo, .no = HeroId(10006), .rank = 4, .qty = 30}, text::changeCaption, {}},
  };
  for (const Case& c : cases) {
    const Caption caption = captionFor(c.entry);
    // The kind goes into the message as a number, so that a failure inside the loop tells which
    // case it came from.
    EXPECT_EQ(caption.text, c.text) << static_cast<int>(c.entry.type);
    EXPECT_EQ(caption.arguments, c.arguments) << static_cast<int>(c.entry.type);
  }
}

// A change shares the new hero's banner. The Traditional Chinese file ends in "_tw" while the
// Simplified one ends in "_zHs", so the suffix cannot be built from the language's name alone.
TEST(StagingLabel, RankUpsHaveTheirOwnBannerInEachChineseScript) {
  struct Case {
    StagingKind kind;
    Language language;
    const char* path;
  };
  const Case cases[] = {
      {StagingKind::newHero, Language::ja, "image/ui/stagingHeroes/unit_get.png"},
      {StagingKind::changeInfo, Language::ja, "image/ui/stagingHeroes/unit_get.png"},
      {StagingKind::rankUp, Language::ja, "image/ui/stagingHeroes/rankup.png"},
      {StagingKind::newHero, Language::zHs, "image/ui/stagingHeroes/unit_get_zHs.png"},
      {StagingKind::rankUp, Language::zHs, "image/ui/stagingHeroes/rankup_zHs.png"},
      {StagingKind::rankUp, Language::zHt, "image/ui/stagingHeroes/rankup_tw.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(labelPicturePath(c.kind, c.language), c.path);
}

TEST(StagingNames, ComeFromTheHeroMasterRowAndAreEmptyWithoutOne) {
  Masters masters;
  masters.setHero(10006, Json::object({{"no", 10006}, {"nickname", "Fist of the lake"}, {"name", "Garo"}}));
  const HeroNames known = heroNames(masters, HeroId(10006));
  EXPECT_EQ(known.nickname, "Fist of the lake");
  EXPECT_EQ(known.name, "Garo");
  // No row was set for 10007: the lookup has to come back with empty names and not fail.
  const HeroNames unknown = heroNames(masters, HeroId(10007));
  EXPECT_EQ(unknown.nickname, "");
  EXPECT_EQ(unknown.name, "");
}

// The plate is 200 wide. Up to and including that width the factor stays 1, and a width of 0 gives
// 1 too, with no division by it. Beyond it the factor is 200 / width: 400 gives 0.5, and 250 gives
// 0.8, which brings the text back to exactly 200.
TEST(StagingNames, OnlyTextsWiderThanThePlateAreSqueezed) {
  EXPECT_DOUBLE_EQ(squeezeToWidth(0), 1);
  EXPECT_DOUBLE_EQ(squeezeToWidth(120), 1);
  EXPECT_DOUBLE_EQ(squeezeToWidth(200), 1);
  EXPECT_DOUBLE_EQ(squeezeToWidth(400), 0.5);
  EXPECT_DOUBLE_EQ(squeezeToWidth(250) * 250, 200);
}

}  // namespace
}  // namespace hm
