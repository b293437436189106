// Small values kept each as the whole text of one file in the documents folder: volumes, device ids, download stamps,
// reminder switches. A per-server key is named "server_<N>\<key>", the backslash being part of the file's name, so
// it lies beside the global ones and not in the server's table folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/display_model.h"

namespace hm {

class Files;
struct Session;

enum class KeyScope { global, perServer };

class KeyFiles {
 public:
  KeyFiles(Files& files, const Session& session) : files_(files), session_(session) {}

  // Writes a new file and renames it over the old, so a failure or a power cut leaves the old value whole: the
  // device id in `uuid_<N>` is the account.
  Result<> dataSaveSys(std::string_view key, std::string_view value, KeyScope scope = KeyScope::global);
  // The text with CR LF read as LF, or none when the file is missing or unreadable. A missing file is then made
  // empty, so the next read finds the empty text; a file that exists is never touched.
  std::optional<std::string> dataLoadSys(std::string_view key, KeyScope scope = KeyScope::global,
                                         Folder folder = Folder::documents);

  // The file's name in its folder; a per-server key before server choice has none.
  std::optional<std::string> fileName(std::string_view key, KeyScope scope) const;

 private:
  Files& files_;
  const Session& session_;
};

}  // namespace hm
