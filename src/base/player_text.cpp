/*
 * Decodes UTF-8 into code points, folds them by the letter tables and encodes the result. Folding
 * takes characters apart, sorts the marks behind each letter and then joins what can be joined;
 * the order matters, since joining relies on sorted marks. foldedText drops broken bytes and
 * judges nothing, while checkPlayerText and typeable fail on them and test the points both as
 * written and as folded. Nothing is kept between calls.
 */
#include "base/player_text.h"

#include <algorithm>
#include <vector>

#include "base/letter_tables.h"

namespace hm {
namespace {

// Hangul syllables fold and compose by arithmetic rather than by table.
constexpr char32_t kSyllableFirst = 0xAC00, kLeadFirst = 0x1100, kVowelFirst = 0x1161, kTailFirst = 0x11A7;
// A syllable's index is (lead * 21 + vowel) * 28 + tail, which gives 11172 syllables. Tail 0 means
// no tail, so kTailFirst itself is never written or joined.
constexpr char32_t kLeads = 19, kVowels = 21, kTails = 28, kSyllables = kLeads * kVowels * kTails;

// The ranges must be sorted and must not overlap: upper_bound finds the first range that begins
// after the point, so only the one before it can hold the point.
bool within(const letters::LetterRange* ranges, std::size_t count, char32_t point) {
  const letters::LetterRange* end = ranges + count;
  const auto* found = std::upper_bound(ranges, end, point,
                                       [](char32_t p, const letters::LetterRange& range) { return p < range.first; });
  return found != ranges && point <= (found - 1)->last;
}

bool blank(char32_t point) { return within(letters::kBlank, letters::kBlankCount, point); }
bool neverText(char32_t point) { return within(letters::kRefused, letters::kRefusedCount, point); }
bool drawable(char32_t point) { return within(letters::kDrawable, letters::kDrawableCount, point); }

// A point missing from the table has class 0, which the folding below treats as a letter.
int markClass(char32_t point) {
  const letters::MarkClass* end = letters::kMarkClasses + letters::kMarkClassesCount;
  const auto* found = std::lower_bound(letters::kMarkClasses, end, point,
                                       [](const letters::MarkClass& mark, char32_t p) { return mark.point < p; });
  return found != end && found->point == point ? found->combining : 0;
}

void foldPoint(char32_t point, std::vector<char32_t>& out) {
  if (point >= kSyllableFirst && point < kSyllableFirst + kSyllables) {
    // U+D55C has index 10588: lead 10588 / 588 = 18, vowel 4 / 28 = 0 and tail 10588 % 28 = 4, so
    // it becomes U+1112, U+1161, U+11AB.
    const char32_t index = point - kSyllableFirst;
    out.push_back(kLeadFirst + index / (kVowels * kTails));
    out.push_back(kVowelFirst + (index % (kVowels * kTails)) / kTails);
    if (index % kTails != 0) out.push_back(kTailFirst + index % kTails);
    return;
  }
  const letters::Folding* end = letters::kFoldings + letters::kFoldingsCount;
  const auto* found = std::lower_bound(letters::kFoldings, end, point,
                                       [](const letters::Folding& folding, char32_t p) { return folding.point < p; });
  if (found == end || found->point != point) {
    out.push_back(point);
    return;
  }
  out.insert(out.end(), letters::kFoldedPoints + found->first, letters::kFoldedPoints + found->first + found->length);
}

// 0 when the two do not compose.
char32_t composed(char32_t first, char32_t second) {
  // A lead and a vowel make a syllable without a tail, and the next branch can add one later:
  // U+1112 and U+1161 give U+D558, and U+11AB then makes it U+D55C.
  if (first >= kLeadFirst && first < kLeadFirst + kLeads && second >= kVowelFirst && second < kVowelFirst + kVowels) {
    return kSyllableFirst + ((first - kLeadFirst) * kVowels + (second - kVowelFirst)) * kTails;
  }
  if (first >= kSyllableFirst && first < kSyllableFirst + kSyllables && (first - kSyllableFirst) % kTails == 0 &&
      second > kTailFirst && second < kTailFirst + kTails) {
    return first + (second - kTailFirst);
  }
  const letters::Composition* end = letters::kCompositions + letters::kCompositionsCount;
  const auto* found = std::lower_bound(letters::kCompositions, end, std::pair{first, second},
                                       [](const letters::Composition& c, const std::pair<char32_t, char32_t>& key) {
                                         // The search compares both points, so the table must be
                                         // sorted by first and then by second.
                                         return std::pair{c.first, c.second} < key;
                                       });
  return found != end && found->first == first && found->second == second ? found->composed : 0;
}

// Strict UTF-8: an overlong form, a surrogate or a point past the last fails.
bool decode(std::string_view text, std::vector<char32_t>& out, bool dropBroken) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool whole = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      whole = (next >> 6) == 0x2;
      point = (point << 6) | (next & 0x3F);
    }
    // The smallest point that needs each length, indexed by length. The bytes C0 80 decode to 0,
    // below 0x80, and so fail as overlong.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    whole = whole && point >= kLeast[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    if (!whole) {
      if (!dropBroken) return false;
      // Only one byte is skipped, so that a good character right after a broken start survives: E3
      // 81 41 loses two bytes and keeps "A".
      ++i;
      continue;
    }
    out.push_back(point);
    i += length;
  }
  return true;
}

// Nothing is checked here; the points must already be valid, as those from decode are.
void encode(char32_t point, std::string& out) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

std::vector<char32_t> folded(const std::vector<char32_t>& points) {
  std::vector<char32_t> out;
  out.reserve(points.size());
  for (const char32_t point : points) foldPoint(point, out);
  // Marks in a row stand in the order of their classes, whatever order they were typed in.
  for (std::size_t i = 0; i < out.size();) {
    if (markClass(out[i]) == 0) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < out.size() && markClass(out[j]) != 0) ++j;
    // The sort must be stable, because marks of one class keep the order they were typed in.
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(i), out.begin() + static_cast<std::ptrdiff_t>(j),
                     [](char32_t a, char32_t b) { return markClass(a) < markClass(b); });
    i = j;
  }
  if (out.empty()) return out;
  // Each mark joins the letter before it where a character holds both and no mark of its class or a letter stands
  // between them.
  std::size_t starter = 0;
  // 256 stands above the mark classes, so when the text opens with a mark nothing joins it, and
  // joining begins only after the first letter.
  int lastClass = markClass(out[0]) == 0 ? 0 : 256;
  std::size_t kept = 1;
  for (std::size_t i = 1; i < out.size(); ++i) {
    const char32_t point = out[i];
    const int pointClass = markClass(point);
    const char32_t joined = composed(out[starter], point);
    // lastClass is the class of the last point kept, and 0 means nothing stands between the letter
    // and this point. A joined mark leaves it unchanged, so "a", U+0323, U+0302 becomes U+1EA1 and
    // then U+1EAD.
    if (joined != 0 && (lastClass < pointClass || lastClass == 0)) {
      out[starter] = joined;
      continue;
    }
    // This must come before kept moves on, since kept is the place the new letter is about to
    // take. Writing in place works because kept never passes i.
    if (pointClass == 0) starter = kept;
    lastClass = pointClass;
    out[kept++] = point;
  }
  out.resize(kept);
  return out;
}

}  // namespace

std::string foldedText(std::string_view text) {
  std::vector<char32_t> points;
  decode(text, points, true);
  std::string out;
  for (const char32_t point : folded(points)) encode(point, out);
  return out;
}

CheckedText checkPlayerText(std::string_view text) {
  std::vector<char32_t> points;
  // A default CheckedText already says refused and holds no text, so the early returns need
  // nothing more.
  if (!decode(text, points, false)) return {};
  // A blank is what folds to blanks alone: the ideographic space, the no-break space, a zero-width mark.
  const auto isBlank = [](char32_t point) {
    std::vector<char32_t> out;
    foldPoint(point, out);
    // all_of is true for an empty result, so a character that folds to nothing counts as blank
    // too.
    return blank(point) || std::all_of(out.begin(), out.end(), blank);
  };
  const auto first = std::find_if_not(points.begin(), points.end(), isBlank);
  // The backward search stops at first, so a text of blanks alone gives last == first and not a
  // range that runs backwards.
  const auto last = std::find_if_not(points.rbegin(), std::make_reverse_iterator(first), isBlank).base();
  if (first == last) return {.verdict = TextVerdict::empty};
  const std::vector<char32_t> kept(first, last);
  std::string written;
  for (const char32_t point : kept) {
    // A blank inside stays when it is a space a face draws; the others are refused with every other non-text. What is
    // kept as written is drawn as written, so each character must be drawn before and after it is folded.
    if (neverText(point) || !drawable(point)) return {};
    encode(point, written);
  }
  std::string out;
  // The text is folded as a whole and not point by point, because a mark may join the letter
  // before it. Folding can also bring in points the loop above never saw, hence the second test.
  for (const char32_t point : folded(kept)) {
    if (neverText(point) || !drawable(point)) return {};
    encode(point, out);
  }
  return {.verdict = TextVerdict::ok, .written = std::move(written), .text = std::move(out)};
}

bool typeable(std::string_view character) {
  std::vector<char32_t> points;
  // An empty string or two characters fail here. A blank that can be drawn passes, though
  // checkPlayerText would trim it at either end.
  if (!decode(character, points, false) || points.size() != 1 || neverText(points[0]) || !drawable(points[0])) {
    return false;
  }
  const std::vector<char32_t> out = folded(points);
  return std::all_of(out.begin(), out.end(), [](char32_t p) { return !neverText(p) && drawable(p); });
}

}  // namespace hm
