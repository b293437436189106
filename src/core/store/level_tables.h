// The downloaded level tables (experience by hero level, skill costs, team experience) and the plain CSV routines
// they are read with: lines end with LF, CR or CR LF; fields are split at a separator, with no quoting.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

class KeyFiles;
class Files;

enum class LevelTable { heroLevels, skillCosts, teamLevels };

// Row n is line n + 1 of the file: a map from the header's field names to the values.
using KeyedRows = std::vector<std::map<std::string, std::string, std::less<>>>;

// "csv/heroexptable" and its kin.
std::string_view levelTableKey(LevelTable table);
// A blank line ends the table; a value beyond the header's columns is dropped, a missing one leaves its field out.
KeyedRows keyedRows(std::string_view text, std::string_view separator = ",");
// None when the key file is missing (which leaves it empty, so the next read gives no rows).
std::optional<KeyedRows> csv_to_keyedArray(KeyFiles& keys, LevelTable table);

// Rows of fields; empty lines are dropped.
std::vector<std::vector<std::string>> csv_to_array(std::string_view text, std::string_view separator = ",");
// Fields joined by ",", rows by LF, no line end after the last.
std::string csvText(const std::vector<std::vector<std::string>>& rows);

// The text between the first `start` at or after `from` (from 1) and the first `end` after it; the whole text when
// either is missing.
std::string subString(std::string_view text, std::string_view start, std::string_view end, std::size_t from = 1);

}  // namespace hm
