// Every character a player may write is drawn by the game's own faces, so no name shows as boxes on any screen.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/letter_tables.h"
#include "base/player_text.h"

namespace hm {
namespace {

TEST(Faces, DrawEveryCharacterThatAPlayerMayWrite) {
  ASSERT_TRUE(FcInit());
  FcCharSet* drawn = FcCharSetCreate();
  for (const char* family : {"M PLUS 1", "Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans CJK TC"}) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    ASSERT_NE(match, nullptr) << family;
    FcChar8* found = nullptr;
    ASSERT_EQ(FcPatternGetString(match, FC_FAMILY, 0, &found), FcResultMatch);
    // A face that is not installed is stood in for by another, whose letters would prove nothing.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(found)), family);
    FcCharSet* letters = nullptr;
    ASSERT_EQ(FcPatternGetCharSet(match, FC_CHARSET, 0, &letters), FcResultMatch);
    FcCharSet* both = FcCharSetUnion(drawn, letters);
    FcCharSetDestroy(drawn);
    drawn = both;
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
  int missing = 0;
  for (std::size_t i = 0; i < letters::kDrawableCount; ++i) {
    for (char32_t point = letters::kDrawable[i].first; point <= letters::kDrawable[i].last; ++point) {
      if (!FcCharSetHasChar(drawn, point) && ++missing <= 20)
        ADD_FAILURE() << std::hex << "U+" << static_cast<std::uint32_t>(point);
    }
  }
  EXPECT_EQ(missing, 0);
  FcCharSetDestroy(drawn);
}

// The faces hold the emoji's black-and-white cousins and the flag letters, and the emoji face would stand in for
// them in colour or as a white shape: none of them is let through.
TEST(Faces, LeaveOutWhatWouldBeDrawnAsAnEmojiOrABox) {
  for (const char* character :
       {"\U0001f600", "\U0001f1ef", "\u26bd", "\u2b50", "\u0c15", "\ufdfd", "\ufffd", "\u200d"}) {
    EXPECT_FALSE(typeable(character)) << character;
  }
  for (const char* character : {"A", "\u00e9", "あ", "ア", "漢", "한", "\u2605", "\u2190", "\uff21", "\uff71"}) {
    EXPECT_TRUE(typeable(character)) << character;
  }
}

}  // namespace
}  // namespace hm
