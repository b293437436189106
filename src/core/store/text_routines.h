// Character-aware cuts of player names and message texts, and the counts the screens make of them. Positions count
// characters from 1; a negative position counts from the end.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace hm {

// The length in bytes of the character that starts with this byte; 1 for a byte that starts none.
int utf8CharBytes(unsigned char first);
std::size_t utf8Len(std::string_view text);
// Characters `first` to `last`, both included: -1 is the last, 0 reads as 1, and a `last` before `first` gives "".
std::string utf8Sub(std::string_view text, long first, long last = -1);
// Every character that is a key of the map replaced by its value.
std::string utf8Replace(std::string_view text, const std::map<std::string, std::string, std::less<>>& replacements);
// Matches of `pattern` that do not overlap; an empty pattern matches nothing.
int stringCount(std::string_view text, std::string_view pattern);

}  // namespace hm
