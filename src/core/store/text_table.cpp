/*
 * Loads every wording from SQLite into a map once and answers lookups from memory. getTextData
 * chooses the wording by language and passes it through spliceValues, which fills the numbered
 * places; the number overload formats its value and goes the same way. SQLite's exceptions stop at
 * open, which turns them into a Failure.
 */
#include "core/store/text_table.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include "base/numbers.h"
#include "base/strings.h"

namespace hm {

Result<TextTable> TextTable::open(const std::string& path, Language language) {
  try {
    SQLite::Database database(path, SQLite::OPEN_READONLY);
    SQLite::Statement query(database, "SELECT id, ja, zHs, zHt FROM hmr_text_data");
    std::map<int, TextWording> entries;
    while (query.executeStep()) {
      // If an id occurs twice, the row read last wins.
      entries[query.getColumn(0).getInt()] = {query.getColumn(1).getString(), query.getColumn(2).getString(),
                                              query.getColumn(3).getString()};
    }
    return TextTable(language, std::move(entries));
  } catch (const SQLite::Exception& failure) {
    return Failure{fmt::format("the text table {} cannot be read: {}", path, failure.what())};
  }
}

std::string TextTable::getTextData(TextId id, const std::vector<std::string>& values) const {
  const auto found = entries_.find(id.value);
  if (found == entries_.end()) return {};
  const TextWording& wording = found->second;
  const std::string* chosen = &wording.ja;
  if (language_ == Language::zHs && !wording.zHs.empty()) chosen = &wording.zHs;
  if (language_ == Language::zHt && !wording.zHt.empty()) chosen = &wording.zHt;
  return spliceValues(*chosen, values);
}

std::string TextTable::getTextData(TextId id, double value) const {
  return getTextData(id, std::vector{numberText(value)});
}

std::string spliceValues(const std::string& text, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open == std::string::npos) break;
    // A place ends at the first closing brace, so "{a{1}" is one unknown place and is kept as it
    // stands. Without a closing brace the loop ends and the rest is copied unchanged.
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    const std::string_view inside(text.data() + open + 1, close - open - 1);
    out.append(text, at, open - at);
    // The limit of three digits keeps std::stoi within the range of int.
    if (isDigits(inside) && inside.size() < 4) {
      const std::size_t place = static_cast<std::size_t>(std::stoi(std::string(inside)));
      // Places count from 1: with the values "a" and "b", "{2}/{1}/{3}" gives "b/a/".
      if (place >= 1 && place <= values.size()) out += values[place - 1];
    } else {
      out.append(text, open, close + 1 - open);
    }
    // The search moves on in the source text alone, so braces inside a spliced value are never
    // filled in turn.
    at = close + 1;
  }
  out.append(text, at);
  return out;
}

}  // namespace hm
