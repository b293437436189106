/*
 * Walks the temporary folder into a flat list of directory and name pairs, then turns that list
 * into an SQL statement and a list of download addresses. Both are saved as key files, along with
 * four of the settings. The folder is walked once per write, so the two texts name the same files
 * in the same order.
 */
#include "startup/developer_files.h"

#include <fmt/format.h>

#include "base/strings.h"
#include "core/store/key_files.h"
#include "platform/files.h"

namespace hm {
namespace {

// Matches anywhere in the name, so "a.png.tmp" counts as a file, and so does a folder with
// "Masters" in its name, which is then not entered.
bool marksFile(std::string_view name) {
  return contains(name, ".jpg") || contains(name, ".png") || contains(name, ".wav") || contains(name, "Masters");
}

void walk(const Files& files, const std::string& directory, std::vector<DeveloperFile>& found, int depth) {
  // A folder that links back into itself would otherwise be walked for ever.
  if (depth > 16) return;
  for (const std::string& name : files.list(Folder::temporary, directory)) {
    const std::string path = directory + name;
    if (!marksFile(name) && files.isFolder(Folder::temporary, path)) {
      // The added slash keeps every directory ending in "/", which purgeList relies on when it
      // joins directory and name.
      walk(files, path + "/", found, depth + 1);
    } else {
      found.push_back({.directory = directory, .name = name});
    }
  }
}

}  // namespace

std::vector<DeveloperFile> temporaryFiles(const Files& files) {
  std::vector<DeveloperFile> found;
  walk(files, "", found, 0);
  return found;
}

// The order matters: a .wav under localdb is still 7, and a "Masters" file outside localdb falls
// through to 6.
int listedType(const DeveloperFile& file) {
  if (contains(file.name, ".wav")) return 7;
  if (contains(file.name, "Masters") && contains(file.directory, "localdb")) return 1;
  return 6;
}

std::string sqlText(std::string_view text) { return "'" + replaceAll(replaceAll(text, "\\", "\\\\"), "'", "''") + "'"; }

std::string listingStatement(const std::vector<DeveloperFile>& listed) {
  std::vector<std::string> rows;
  rows.reserve(listed.size());
  for (const DeveloperFile& file : listed) {
    rows.push_back(fmt::format("(NULL, {}, {}, 1, {}, UNIX_TIMESTAMP())", sqlText(file.directory), sqlText(file.name),
                               listedType(file)));
  }
  // An INSERT without rows is not valid SQL, so an empty list gives an empty text.
  if (rows.empty()) return "";
  return "INSERT INTO loadfiles (id, directory, name, flag, type, modified) VALUES " + join(rows, ", ") +
         " ON DUPLICATE KEY UPDATE modified = VALUES(modified);";
}

std::string purgeList(const std::vector<DeveloperFile>& listed, std::string_view downloadHost) {
  std::string lines;
  // Nothing is put between host and directory, so the host setting must bring its own slash.
  for (const DeveloperFile& file : listed) lines += fmt::format("{}{}{}\n", downloadHost, file.directory, file.name);
  return lines;
}

void writeDeveloperFiles(const Files& files, KeyFiles& keys, const Json& settings) {
  const std::vector<DeveloperFile> listed = temporaryFiles(files);
  (void)keys.dataSaveSys("makeSQL", listingStatement(listed));
  (void)keys.dataSaveSys("delCache", purgeList(listed, settings["url_download"].text("")));
  // Each pair is the key to save under and the settings field to read; they differ only for LVS,
  // which comes from loadserver.
  for (const auto& [key, field] : {std::pair{"server", "server"}, std::pair{"LVS", "loadserver"},
                                   std::pair{"credit", "credit"}, std::pair{"langLDB", "langLDB"}}) {
    (void)keys.dataSaveSys(key, settings[field].dump());
  }
}

}  // namespace hm
