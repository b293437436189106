/*
 * Turns a key and its scope into a file name and keeps the value as that file's text. Saving and
 * loading both ask fileName first, so a per-server key without a chosen server touches no file.
 */
#include "core/store/key_files.h"

#include <fmt/core.h>

#include "base/strings.h"
#include "core/session.h"
#include "platform/files.h"

namespace hm {

std::optional<std::string> KeyFiles::fileName(std::string_view key, KeyScope scope) const {
  if (key.empty()) return std::nullopt;
  if (scope == KeyScope::global) return std::string(key);
  if (!session_.serverNo) return std::nullopt;
  return fmt::format("server_{}\\{}", *session_.serverNo, key);
}

Result<> KeyFiles::dataSaveSys(std::string_view key, std::string_view value, KeyScope scope) {
  const std::optional<std::string> name = fileName(key, scope);
  if (!name) return Failure{fmt::format("the key {} has no file before a server is chosen", key)};
  return files_.write(Folder::documents, *name, value);
}

std::optional<std::string> KeyFiles::dataLoadSys(std::string_view key, KeyScope scope, Folder folder) {
  const std::optional<std::string> name = fileName(key, scope);
  if (!name) return std::nullopt;
  // Line ends are changed only in the returned text, not in the file.
  if (Result<std::string> text = files_.read(folder, *name)) return replaceAll(*text, "\r\n", "\n");
  // The resource folder is never written to, and a failed write is ignored because the answer is
  // none either way.
  if (folder != Folder::resource && !files_.doesFileExist(folder, *name)) (void)files_.write(folder, *name, "");
  return std::nullopt;
}

}  // namespace hm
