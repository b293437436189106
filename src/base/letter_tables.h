// The letter tables, written at build time from the Unicode data and the world's list of what the faces draw. Only
// base/player_text.cpp reads them; everyone else asks it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hm::letters {

// A character and the points it folds to in its compatibility form, already followed to the end.
struct Folding {
  char32_t point;
  std::uint32_t first;
  std::uint32_t length;
};
struct MarkClass {
  char32_t point;
  int combining;
};
// Two points that compose into one.
struct Composition {
  char32_t first;
  char32_t second;
  char32_t composed;
};
struct LetterRange {
  char32_t first;
  char32_t last;
};

// Each sorted by point.
extern const Folding kFoldings[];
extern const std::size_t kFoldingsCount;
extern const char32_t kFoldedPoints[];
extern const MarkClass kMarkClasses[];
extern const std::size_t kMarkClassesCount;
extern const Composition kCompositions[];
extern const std::size_t kCompositionsCount;
extern const LetterRange kBlank[];
extern const std::size_t kBlankCount;
extern const LetterRange kRefused[];
extern const std::size_t kRefusedCount;
extern const LetterRange kDrawable[];
extern const std::size_t kDrawableCount;

}  // namespace hm::letters
