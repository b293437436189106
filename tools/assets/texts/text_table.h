// The game's texts: hand-written in assets/texts/<block>.json as entries {id, name, note, ja, zHs, zHt}, built into
// the SQLite table the game reads and into a header of names, so code writes text::networkError and not 10017.
//
// An argument place is "{1}", "{2}" ...: the first, second ... value given. A single value fills "{1}". Each language
// puts the places where its sentence needs them, but all three must have the same places.
#pragma once

#include <string>
#include <vector>

#include "base/result.h"

namespace hm::assets {

struct TextEntry {
  int id = 0;
  std::string name;  // lowerCamelCase, unique
  std::string note;  // English, for maintainers
  std::string ja, zHs, zHt;
  std::string file;  // where it is written, for messages
};

// Every entry of the folder, by id. Fails on a file that does not parse or an entry without id or name.
Result<std::vector<TextEntry>> readTexts(const std::string& folder);

// What is wrong with the entries, each naming the file and the reason: twice-used ids or names, the ids that must
// stay absent, a missing note or translation, argument places that differ between the languages.
std::vector<std::string> textProblems(const std::vector<TextEntry>& entries);

// The argument places of a text, sorted: "{2} of {1}" has 1 and 2.
std::vector<int> argumentPlaces(const std::string& text);

// The SQLite file: table hmr_text_data (id, ja, zHs, zHt), rows by id, the same bytes for the same entries.
Result<std::string> textTableFile(const std::vector<TextEntry>& entries);
// The header: namespace hm::text { inline constexpr TextId name{id}; ... }
std::string textHeader(const std::vector<TextEntry>& entries);
// Writes the header only when it differs, so that a change of wording alone rebuilds no code.
Result<> writeTextHeader(const std::string& folder, const std::string& path);

}  // namespace hm::assets
