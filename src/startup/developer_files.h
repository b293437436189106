// What the title writes for the developer in the desktop simulator: a statement that lists every file of the
// temporary folder in the server's download table, the addresses a cache purge needs, and the deployment settings
// the server tools read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace hm {

class Files;
class KeyFiles;

struct DeveloperFile {
  std::string directory;  // relative to the temporary folder, ending in "/"; "" at its top
  std::string name;
};

// Files of the temporary folder, walking into every entry whose name marks no file (no picture, sound or master).
std::vector<DeveloperFile> temporaryFiles(const Files& files);

// The asset type a file is listed under: sounds 7, master databases 1, everything else 6.
int listedType(const DeveloperFile& file);

// A text as an SQL literal: quoted, with its quotes and backslashes doubled, so a file named "it's.png" stays one
// value.
std::string sqlText(std::string_view text);

// One statement that lists the files, or refreshes the time of those already listed.
std::string listingStatement(const std::vector<DeveloperFile>& listed);

// The download address of each file, one a line.
std::string purgeList(const std::vector<DeveloperFile>& listed, std::string_view downloadHost);

// Writes makeSQL, delCache and the settings' server, LVS, credit and langLDB.
void writeDeveloperFiles(const Files& files, KeyFiles& keys, const Json& settings);

}  // namespace hm
