/*
 * Turns the world's tables into the files a game downloads: a SQLite database for each table,
 * further copies of the tables that have translated text, and three CSV level tables.
 * updateMasters drives the work: it compares a fingerprint of the world's files with the stamp
 * kept in the folder and returns at once when they agree. Otherwise it gathers the tables for each
 * language, writes the databases in parallel, then the level tables and last the stamp, so an
 * interrupted run is made again by the next call with the same world.
 */
#include "server/masters/master_build.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "base/hash.h"
#include "base/language.h"
#include "base/strings.h"
#include "server/world.h"
#include "server/world_files.h"

namespace hm::server {
namespace {

// Raise when the tables change shape, so that data folders made by an older server are made again.
constexpr int kLayoutVersion = 1;

// An object with a "ja" member counts as one text in several languages, so no ordinary object in
// the world's data may use that key.
bool isTranslation(const Json& value) { return value.isObject() && value.has("ja"); }

// Builds the database under a temporary name and renames it over the old one at the end, so a
// failure on the way leaves the file at path as it was.
Result<> writeDatabase(const MasterTable& table, const std::string& path) {
  const std::string temporary = path + ".new";
  // A file left by an interrupted run could already hold the table, and CREATE TABLE would then
  // fail.
  std::remove(temporary.c_str());
  try {
    SQLite::Database db(temporary, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Fixed settings and one transaction make the same bytes from the same rows.
    db.exec("PRAGMA journal_mode=OFF");
    // SQLite fixes the page size once the database has content, so this must come before CREATE
    // TABLE.
    db.exec("PRAGMA page_size=4096");
    std::vector<std::string> declared;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      declared.push_back("\"" + table.columns[i] + "\" " + table.types[i] + (i == 0 ? " PRIMARY KEY" : ""));
    }
    db.exec(fmt::format("CREATE TABLE {} ({})", table.name, join(declared, ", ")));
    std::string marks;
    for (std::size_t i = 0; i < table.columns.size(); ++i) marks += i == 0 ? "?" : ", ?";
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, fmt::format("INSERT INTO {} VALUES ({})", table.name, marks));
    for (const auto& row : table.rows) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        // The value and the column's declared type together choose the binding: a 7 in an INTEGER
        // column is bound as an integer, in a TEXT column as text. Arrays and objects are stored
        // as their JSON text.
        const Json& value = row[i];
        const int at = static_cast<int>(i) + 1;
        if (value.isNull()) {
          insert.bind(at);
        } else if (table.types[i] == "INTEGER" && value.int64()) {
          insert.bind(at, *value.int64());
        } else if (table.types[i] != "TEXT" && value.number()) {
          insert.bind(at, *value.number());
        } else {
          insert.bind(at, value.isArray() || value.isObject() ? value.dump() : value.text(""));
        }
      }
      insert.exec();
      insert.reset();
    }
    transaction.commit();
  } catch (const std::exception& error) {
    return Failure{fmt::format("cannot write {}: {}", path, error.what())};
  }
  std::error_code failed;
  // The database was closed at the end of the try block, so a finished file is moved.
  std::filesystem::rename(temporary, path, failed);
  if (failed) return Failure{fmt::format("cannot write {}: {}", path, failed.message())};
  return {};
}

// Fields are joined as they are, without quoting, so a value must hold no comma or line break.
std::string csv(const std::vector<std::string>& header, const Json& rows) {
  std::string text = join(header, ",") + "\n";
  for (const Json& row : rows.items()) {
    std::vector<std::string> fields;
    for (const std::string& column : header) fields.push_back(row[column].text(""));
    text += join(fields, ",") + "\n";
  }
  return text;
}

// The three level tables the game downloads as text.
Result<> writeLevelTables(const World& world, const std::string& folder) {
  const Json& levels = world.file("levels");
  Json heroRows = Json::array();
  for (std::size_t i = 0; i < levels["hero"].size(); ++i) {
    // The level comes from the position: the entry at index 0 is level 1.
    heroRows.push(Json::object({{"lv", i + 1}, {"exp", levels["hero"].at(i)["exp"]}}));
  }
  Json playerRows = Json::array();
  for (std::size_t i = 0; i < levels["player"].size(); ++i) {
    Json row = levels["player"].at(i);
    row.set("lv", i + 1);
    playerRows.push(std::move(row));
  }
  for (const auto& [name, text] : {std::pair{"heroexptable", csv({"lv", "exp"}, heroRows)},
                                   std::pair{"skillcosttable", csv({"lv", "money"}, levels["skillCost"])},
                                   std::pair{"lvexptable", csv({"lv", "exp", "staminaMax", "unitlv"}, playerRows)}}) {
    if (auto written = writeFile(folder + "/csv/" + name, text); !written) return written;
  }
  return {};
}

// Each hash is handed on to the next call, so a change to a file's name or text, or to the layout
// version, gives a new stamp and has the masters made again.
std::uint64_t worldFingerprint() {
  std::uint64_t hash = hashBytes(std::to_string(kLayoutVersion));
  for (const WorldFile& file : worldFiles()) hash = hashBytes(file.text, hashBytes(file.name, hash));
  return hash;
}

}  // namespace

// Nested values become JSON text, as writeDatabase stores them. A row shorter than the columns
// leaves the remaining keys out.
Json MasterTable::rowJson(const std::vector<Json>& row) const {
  Json record = Json::object();
  for (std::size_t i = 0; i < columns.size() && i < row.size(); ++i) {
    const Json& value = row[i];
    record.set(columns[i], value.isArray() || value.isObject() ? Json(value.dump()) : value);
  }
  return record;
}

Json translated(const Json& value, std::string_view language) {
  // This test comes before the walk over members, since a translation is an object too: it must
  // collapse to one text, while an ordinary object keeps its keys and has its values translated.
  if (isTranslation(value)) return Json(inLanguage(value, language));
  if (value.isArray())
    return Json::arrayOf(value.items(), [&](const Json& item) { return translated(item, language); });
  if (!value.isObject()) return value;
  Json copy = Json::object();
  for (const auto& member : value.members()) copy.set(member.key, translated(member.value, language));
  return copy;
}

Json appMastersRow(const World& world, std::string_view language) {
  Json row = Json::object({{"id", "1"}});
  Json translatedNames = Json::arrayOf(translatedTables());
  // No other hosts: the game draws a host from `loadserver` whenever that text is not empty, and from "[]" it would
  // draw among none.
  row.set("server", "{}").set("loadserver", "");
  row.set("langLDB", translatedNames.dump()).set("langLDBname", std::string(kCopySuffix));
  for (const auto& member : world.settings()["appMasters"].members()) {
    const Json value = translated(member.value, language);
    row.set(member.key, value.isArray() || value.isObject() ? value.dump() : value.text(""));
  }
  return row;
}

Result<> updateMasters(const World& world, const std::string& folder) {
  const std::string stampPath = folder + "/made-from";
  const std::string stamp = fmt::format("{:016x}\n", worldFingerprint());
  // A stamp that cannot be read counts as out of date, so a new folder is filled in full.
  if (auto old = readFile(stampPath); old && *old == stamp) return {};
  if (auto made = makeFolders(folder + "/localdb"); !made) return made;
  std::vector<std::pair<MasterTable, std::string>> files;
  for (const Language language : kLanguages) {
    const std::string_view code = languageCode(language);
    const bool base = language == Language::ja;
    const std::vector<std::string> copies = translatedTables();
    for (MasterTable& table : masterTables(world, code)) {
      const bool hasCopy = std::find(copies.begin(), copies.end(), table.name) != copies.end();
      // Japanese gets every table under its plain name; another language gets just the tables
      // listed as translated, with the suffix and its code added to the name.
      if (!base && !hasCopy) continue;
      std::string file = base ? table.name : table.name + std::string(kCopySuffix) + std::string(code);
      files.emplace_back(std::move(table), folder + "/localdb/" + file);
    }
  }
  // Each table is a database of its own, and most of its writing is waiting for the disk to keep it, so a few are
  // written at once. The first failure is the one told; the stamp below is written only when every file is.
  constexpr std::size_t kWriters = 3;
  // Writers take files in strides: of seven, the first writes 0, 3 and 6, the second 1 and 4, the
  // third 2 and 5. No file has two writers, and files must not change until they are done.
  std::vector<std::future<Result<>>> writers;
  for (std::size_t first = 0; first < kWriters; ++first) {
    writers.push_back(std::async(std::launch::async | std::launch::deferred, [&files, first]() -> Result<> {
      for (std::size_t i = first; i < files.size(); i += kWriters) {
        if (auto written = writeDatabase(files[i].first, files[i].second); !written) return written;
      }
      return {};
    }));
  }
  Result<> outcome;
  // Every writer is waited for even after a failure, since they read files by reference. A failed
  // writer drops the rest of its own share while the others go on, and the failure kept is that of
  // the lowest-numbered writer.
  for (std::future<Result<>>& writer : writers) {
    Result<> written = writer.get();
    if (outcome && !written) outcome = std::move(written);
  }
  if (!outcome) return outcome;
  if (auto written = writeLevelTables(world, folder); !written) return written;
  return writeFile(stampPath, stamp);
}

}  // namespace hm::server
