// The master databases the game downloads, made from the world: the same bytes on every run. The server writes them
// into its data folder at start whenever the world they came from has changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace hm::server {

struct World;

struct MasterTable {
  std::string name;
  std::vector<std::string> columns;  // `id` first
  std::vector<std::string> types;    // INTEGER, REAL or TEXT
  std::vector<std::vector<Json>> rows;

  Json rowJson(const std::vector<Json>& row) const;
};

// Every master table in one language; "ja" is the table itself, the others its copies.
std::vector<MasterTable> masterTables(const World& world, std::string_view language);
MasterTable campaignMasters(const World& world, std::string_view language);
// The tables that have copies, and the ending of a copy's name before its language code.
std::vector<std::string> translatedTables();
inline constexpr std::string_view kCopySuffix = "_";

// The settings row `appMasters`, every value as text, its texts (the credits) in one language.
Json appMastersRow(const World& world, std::string_view language);

// Writes localdb/<table> (and <table>_<language> for the copies) and the level tables under csv/ into the folder,
// unless they were made from this very world already.
Result<> updateMasters(const World& world, const std::string& folder);

// A world value in one language: every {"ja", "zHs", "zHt"} inside it becomes the text of that language.
Json translated(const Json& value, std::string_view language);

}  // namespace hm::server
