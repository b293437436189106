// Reading a story's JSON text into steps, and the line each step says.
#include <gtest/gtest.h>

#include "story/story_steps.h"
#include "story/story_text.h"

namespace hm {
namespace {

// One wrong element spoils the whole list, and a JSON string that merely contains a list is not
// unpacked.
TEST(StorySteps, WhatIsNoListOfStepsIsNoStory) {
  for (const char* data : {"", "nonsense", "{}", "[]", "[1]", "[{\"text\":\"a\"}, \"b\"]", "\"[{}]\""}) {
    EXPECT_FALSE(decodeStory(data)) << data;
  }
  // A step may leave out every key; only the list itself must not be empty.
  EXPECT_TRUE(decodeStory("[{}]"));
}

// `p` stands for `params` and `m` for `macro`; both spellings must read alike.
TEST(StorySteps, ShortSpellingsAndAutoOfAnyValueAreRead) {
  const auto steps = decodeStory(R"([
    {"newimg":[{"name":"rio","file":"adv/rio","p":{"x":80,"alpha":0}}],
     "transition":[{"name":"rio","m":"jump"},{"name":"rio","params":{"x":20,"time":300},"macro":"shake"},
                   {"name":"rio","m":"dance"}],
     "auto":0},
    {"bgm":"","color":[{"name":"bg","params":[10,20,30,40]}],"pos":[{"x":40},{"name":"rio"}],"text":"a"}])");
  ASSERT_TRUE(steps);
  ASSERT_EQ(steps->size(), 2u);
  const AdvStep& first = (*steps)[0];
  // `auto` is 0 here and still counts: the key's presence sets the flag.
  EXPECT_TRUE(first.autoAdvance);
  // No `bgm` key leaves the music unset, while the second step's empty one is kept as an empty
  // name. The two must stay distinct.
  EXPECT_FALSE(first.music);
  ASSERT_EQ(first.pictures.size(), 1u);
  // Compares all properties at once: an alpha of 0 is kept as given, and those not named stay
  // unset.
  EXPECT_EQ(first.pictures[0].props, (PictureProps{.x = 80, .alpha = 0}));
  // The unknown macro is passed over; a tween wins over a macro given beside it.
  ASSERT_EQ(first.moves.size(), 2u);
  EXPECT_EQ(first.moves[0].macro, StoryMacro::jump);
  ASSERT_TRUE(first.moves[1].tween);
  EXPECT_FALSE(first.moves[1].macro);
  EXPECT_EQ(first.moves[1].tween->time, 300);
  const AdvStep& second = (*steps)[1];
  EXPECT_EQ(second.music, "");
  EXPECT_FALSE(second.autoAdvance);
  EXPECT_EQ(second.tints.at(0).color, (Color{10, 20, 30, 40}));
  ASSERT_EQ(second.tails.size(), 2u);
  // A tail is placed either by its own x or by the name of a picture.
  EXPECT_EQ(second.tails[0].x, 40);
  EXPECT_EQ(second.tails[1].name, "rio");
}

// `rev` has length 0, so it is a known macro that does not hold its step.
TEST(StorySteps, MacrosHoldTheirStepForTheirLength) {
  const std::pair<const char*, double> cases[] = {{"jump", 200}, {"off", 200},   {"on", 200},
                                                  {"turn", 600}, {"shake", 400}, {"rev", 0}};
  for (const auto& [name, wait] : cases) {
    ASSERT_TRUE(storyMacroNamed(name)) << name;
    EXPECT_EQ(macroWait(*storyMacroNamed(name)), wait) << name;
  }
}

TEST(StoryText, TheLineOfTheLanguageWithBreaksAndTheName) {
  const AdvStep both{.text = "やあ、mastersname。￥ｎmastersname！", .text2 = "hi mastersname"};
  const AdvStep japaneseOnly{.text = "やあ"};
  // Both places of the name are filled, and the full-width `￥ｎ` becomes a real line break.
  EXPECT_EQ(storyLine(both, Language::ja, "Ida"), "やあ、Ida。\nIda！");
  EXPECT_EQ(storyLine(both, Language::zHt, "Ida"), "hi Ida");
  // Without a second text the line falls back to the Japanese one.
  EXPECT_EQ(storyLine(japaneseOnly, Language::zHs, "Ida"), "やあ");
  // A step without text gives a single space, one with an empty text gives an empty line.
  EXPECT_EQ(storyLine(AdvStep{}, Language::ja, "Ida"), " ");
  EXPECT_EQ(storyLine(AdvStep{.text = ""}, Language::ja, "Ida"), "");
}

TEST(StoryText, ANameIsPutInAsTyped) {
  // Spelled breaks in a name stay text: the engine would read them as breaks, and the reveal would count them so.
  const std::string line = fillStoryLine("[mastersname]", "a\\nb￥ｎc");
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_EQ(line.find("\\n"), std::string::npos);
  EXPECT_EQ(line.find("￥ｎ"), std::string::npos);
  EXPECT_EQ(fillStoryLine("mastersname", "A&B@c"), "A&B@c");
}

TEST(StoryText, ABreakIsOneCharacterOfTheReveal) {
  // Three characters once filled: 灯, the newline and を. Counting goes by character, not by byte,
  // as 灯 alone takes three bytes in UTF-8.
  const std::string line = fillStoryLine("灯￥ｎを", "");
  EXPECT_EQ(firstCharacters(line, 1), "灯");
  EXPECT_EQ(firstCharacters(line, 2), "灯\n");
  EXPECT_EQ(firstCharacters(line, 3), "灯\nを");
  // A count past the end gives the whole line.
  EXPECT_EQ(firstCharacters(line, 9), line);
}

}  // namespace
}  // namespace hm
