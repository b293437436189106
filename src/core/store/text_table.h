// Every text the game shows, looked up by its id in the player's language, with values spliced into its places
// ("{1}", "{2}" ...). The table comes from the generated SQLite file hmr_text_data.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/ids.h"
#include "base/language.h"
#include "base/result.h"

namespace hm {

struct TextWording {
  std::string ja, zHs, zHt;
};

class TextTable {
 public:
  TextTable() = default;
  TextTable(Language language, std::map<int, TextWording> entries)
      : language_(language), entries_(std::move(entries)) {}

  // Reads the table hmr_text_data (id, ja, zHs, zHt) of the file.
  static Result<TextTable> open(const std::string& path, Language language);

  // The text in the current language, or the Japanese one when its translation is empty; the empty text for an id
  // the table does not hold. A place without a value reads as the empty text.
  std::string getTextData(TextId id, const std::vector<std::string>& values = {}) const;
  // A number fills the first place, written as a player reads it. A single text goes in braces: getTextData(id,
  // {name}).
  std::string getTextData(TextId id, double value) const;

  Language language() const { return language_; }
  bool empty() const { return entries_.empty(); }

 private:
  Language language_ = Language::ja;
  std::map<int, TextWording> entries_;
};

// "{1} of {2}" with the values in their places.
std::string spliceValues(const std::string& text, const std::vector<std::string>& values);

}  // namespace hm
