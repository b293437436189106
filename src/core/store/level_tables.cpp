/*
 * Cuts CSV text into rows and fields and joins them back. Both readers take their lines from one
 * splitter, whose views point into the caller's text, then copy the fields into strings, so the
 * rows they return outlive that text. Nothing is escaped on writing, so a field holding a comma
 * reads back as two.
 */
#include "core/store/level_tables.h"

#include "base/strings.h"
#include "core/store/key_files.h"

namespace hm {
namespace {

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> found;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\n' && text[at] != '\r') continue;
    found.push_back(text.substr(start, at - start));
    // Steps over the LF of a CR LF pair; counted as its own line end, it would add an empty line
    // after the header and keyedRows would stop with no rows.
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    start = at + 1;
  }
  if (start < text.size()) found.push_back(text.substr(start));
  return found;
}

}  // namespace

std::string_view levelTableKey(LevelTable table) {
  switch (table) {
    case LevelTable::heroLevels: return "csv/heroexptable";
    case LevelTable::skillCosts: return "csv/skillcosttable";
    case LevelTable::teamLevels: return "csv/lvexptable";
  }
  return {};
}

KeyedRows keyedRows(std::string_view text, std::string_view separator) {
  KeyedRows rows;
  const std::vector<std::string_view> all = lines(text);
  if (all.empty()) return rows;
  const std::vector<std::string> names = split(all.front(), separator);
  for (std::size_t line = 1; line < all.size(); ++line) {
    const std::vector<std::string> values = split(all[line], separator);
    // An empty first field ends the table too: ",5" stops the reading, and later lines are
    // ignored.
    if (values.empty() || values.front().empty()) break;
    auto& row = rows.emplace_back();
    // When the header repeats a name, emplace keeps the leftmost value.
    for (std::size_t column = 0; column < names.size() && column < values.size(); ++column)
      row.emplace(names[column], values[column]);
  }
  return rows;
}

std::optional<KeyedRows> csv_to_keyedArray(KeyFiles& keys, LevelTable table) {
  const std::optional<std::string> text = keys.dataLoadSys(levelTableKey(table));
  if (!text) return std::nullopt;
  return keyedRows(*text);
}

std::vector<std::vector<std::string>> csv_to_array(std::string_view text, std::string_view separator) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string_view line : lines(text)) {
    // Unlike keyedRows, reading goes on after an empty line.
    if (line.empty()) continue;
    rows.push_back(split(line, separator));
  }
  return rows;
}

std::string csvText(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> joined;
  joined.reserve(rows.size());
  for (const auto& row : rows) joined.push_back(join(row, ","));
  return join(joined, "\n");
}

std::string subString(std::string_view text, std::string_view start, std::string_view end, std::size_t from) {
  // `from` counts from 1, and 0 acts as 1. With "a[b]c", "[" and "]", opened is 1, inside 2 and
  // closed 3, giving "b".
  const std::size_t opened = text.find(start, from > 0 ? from - 1 : 0);
  if (opened == std::string_view::npos || start.empty()) return std::string(text);
  const std::size_t inside = opened + start.size();
  const std::size_t closed = text.find(end, inside);
  if (closed == std::string_view::npos || end.empty()) return std::string(text);
  return std::string(text.substr(inside, closed - inside));
}

}  // namespace hm
