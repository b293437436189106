// The game's three folders: what ships with it (resource, read only), what it keeps between runs (documents) and what
// it drops at the end of a run (temporary). Every path the game names is relative to one of them and may not leave it.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "base/result.h"
#include "platform/display_model.h"

namespace hm {

struct FilesOptions {
  // The documents folder; empty for the user's data folder (see documentsFolderFor).
  std::string dataDir;
  // Empty for the installed one.
  std::string resourceDir;
};

// $XDG_DATA_HOME/harrowmere when that is an absolute path, else $HOME/.local/share/harrowmere; empty when neither
// variable helps.
std::string documentsFolderFor(std::string_view xdgDataHome, std::string_view home);

class Files {
 public:
  // Makes the documents folder (private to the user) when it is missing, checks that it takes a file, and makes this
  // run's temporary folder. A failure says which folder and why, in a line fit for the player.
  static Result<Files> open(const FilesOptions& options = {});

  const std::string& folder(Folder folder) const;
  // The full path of `relative` inside `folder`, or a failure when it is empty, absolute or climbs out.
  Result<std::string> path(Folder folder, std::string_view relative) const;
  Result<std::string> path(const PicturePath& picture) const { return path(picture.folder, picture.path); }

  bool doesFileExist(Folder folder, std::string_view relative) const;
  bool isFolder(Folder folder, std::string_view relative) const;
  Result<std::string> read(Folder folder, std::string_view relative) const;
  // Atomic: the file holds the old bytes or the new. The resource folder refuses every change.
  Result<> write(Folder folder, std::string_view relative, std::string_view bytes, Flush flush = Flush::no);
  Result<> makeFolder(Folder folder, std::string_view relative);
  // The names inside a folder, sorted; "" lists the folder itself.
  std::vector<std::string> list(Folder folder, std::string_view relative = "") const;
  // Removes a file, or a folder with all it holds. Removing what is not there succeeds.
  Result<> remove(Folder folder, std::string_view relative);

  // Marks a file as one the system's backup should skip, because it can be downloaded again. A desktop has no such
  // backup, so the mark is only kept, for the game to ask about.
  Result<> keepOutOfBackup(Folder folder, std::string_view relative);
  bool keptOutOfBackup(Folder folder, std::string_view relative) const;

 private:
  Files(std::string resource, std::string documents, std::unique_ptr<TemporaryFolder> temporary)
      : resource_(std::move(resource)), documents_(std::move(documents)), temporary_(std::move(temporary)) {}
  Result<std::string> writablePath(Folder folder, std::string_view relative) const;

  std::string resource_;
  std::string documents_;
  std::unique_ptr<TemporaryFolder> temporary_;
  std::set<std::string> outOfBackup_;
};

}  // namespace hm
