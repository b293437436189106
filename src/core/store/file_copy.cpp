#include "core/store/file_copy.h"

#include "platform/files.h"

namespace hm {

CopyOutcome copyFile(Files& files, CopyTarget from, CopyTarget to, bool overwrite) {
  if (!files.doesFileExist(from.folder, from.name) || files.isFolder(from.folder, from.name))
    return CopyOutcome::sourceMissing;
  if (!overwrite && files.doesFileExist(to.folder, to.name)) return CopyOutcome::kept;
  const Result<std::string> bytes = files.read(from.folder, from.name);
  if (!bytes) return CopyOutcome::failed;
  // The write is whole or not at all, so a failed copy never leaves half a file behind.
  if (!files.write(to.folder, to.name, *bytes)) return CopyOutcome::failed;
  return CopyOutcome::copied;
}

}  // namespace hm
