/*
 * Settles where the game's three folders lie and carries out its file work inside them. Opening
 * picks the documents folder, makes it private, proves it writable and only then makes the
 * temporary one, so a Files object exists only if all of that worked. Afterwards a relative name
 * is checked and joined to its folder by path(), and changes go through writablePath(), which
 * first turns away the resource folder. Backup marks are kept in memory under those full paths, so
 * removal has to drop them too.
 */
#include "platform/files.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/install.h"
#include "base/safe_path.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one look the same to the caller.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

Failure unusableDocuments(const std::string& path, std::string_view why) {
  return {fmt::format("cannot keep the game's data in {}: {}", path, why)};
}

// Makes the last folder of `path` with mode 0700 so that no other user reads the player's account, and its parents
// as the system would.
Result<> makePrivateFolder(const std::string& path) {
  std::error_code error;
  // A folder that already exists is accepted with whatever mode it has; only a new one is made
  // private.
  if (fs::is_directory(path, error)) return {};
  if (fs::exists(path, error)) return unusableDocuments(path, "it is not a folder");
  if (const fs::path parent = fs::path(path).parent_path(); !parent.empty()) {
    fs::create_directories(parent, error);
    if (error) return unusableDocuments(path, error.message());
  }
  // EEXIST is let through because another process may make the folder between the check above and
  // this call.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    return unusableDocuments(path, std::generic_category().message(errno));
  }
  // mkdir obeys the umask, which may take more away but never adds; make sure of the exact mode.
  ::chmod(path.c_str(), 0700);
  return {};
}

// Only writing shows whether a folder takes files: permissions, a read-only mount and a full disk all look alike.
Result<> checkWritable(const std::string& folder) {
  // The process id keeps two runs that start together from using the same probe file.
  const std::string probe = fmt::format("{}/.write-check-{}", folder, ::getpid());
  if (auto written = writeFile(probe, "ok"); !written) return unusableDocuments(folder, "it cannot be written to");
  ::unlink(probe.c_str());
  return {};
}

}  // namespace

std::string documentsFolderFor(std::string_view xdgDataHome, std::string_view home) {
  // A relative value is passed over: "data" with a home of "/home/player" gives
  // "/home/player/.local/share/harrowmere".
  if (xdgDataHome.starts_with('/')) return fmt::format("{}/harrowmere", xdgDataHome);
  if (!home.empty()) return fmt::format("{}/.local/share/harrowmere", home);
  return "";
}

Result<Files> Files::open(const FilesOptions& options) {
  std::string documents = options.dataDir;
  if (documents.empty()) documents = documentsFolderFor(environment("XDG_DATA_HOME"), environment("HOME"));
  if (documents.empty()) return Failure{"cannot find a folder for the game's data: set HOME or give --data-dir"};
  std::error_code error;
  // Made absolute so that a later change of the working directory does not move the game's data.
  documents = fs::absolute(documents, error).lexically_normal();
  // Normalising keeps a trailing slash, which would double up when names are joined on with "/".
  // The root itself keeps its only one.
  if (documents.size() > 1 && documents.ends_with('/')) documents.pop_back();

  if (auto made = makePrivateFolder(documents); !made) return made.failure();
  if (auto writable = checkWritable(documents); !writable) return writable.failure();

  auto temporary = std::make_unique<TemporaryFolder>();
  if (!*temporary) return Failure{"cannot make a temporary folder: " + std::generic_category().message(errno)};

  std::string resource = options.resourceDir.empty() ? install::resourceFolder() : options.resourceDir;
  return Files(std::move(resource), std::move(documents), std::move(temporary));
}

// The temporary folder is reached through a pointer that moving takes away, so do not ask a
// moved-from Files for it.
const std::string& Files::folder(Folder folder) const {
  switch (folder) {
    case Folder::documents: return documents_;
    case Folder::temporary: return temporary_->path();
    case Folder::resource: break;
  }
  return resource_;
}

Result<std::string> Files::path(Folder folder, std::string_view relative) const {
  const auto safe = safeRelativePath(relative);
  if (!safe) return Failure{fmt::format("refused the path \"{}\": it leaves its folder", relative)};
  return fmt::format("{}/{}", this->folder(folder), *safe);
}

Result<std::string> Files::writablePath(Folder folder, std::string_view relative) const {
  if (folder == Folder::resource) return Failure{fmt::format("cannot change {}: it ships with the game", relative)};
  return path(folder, relative);
}

bool Files::doesFileExist(Folder folder, std::string_view relative) const {
  const auto full = path(folder, relative);
  std::error_code error;
  // A refused path and a failed lookup both read as "does not exist".
  return full && fs::exists(*full, error);
}

bool Files::isFolder(Folder folder, std::string_view relative) const {
  // An empty name means the folder itself here and has to bypass path(), which refuses it.
  const auto full = relative.empty() ? Result<std::string>(this->folder(folder)) : path(folder, relative);
  std::error_code error;
  return full && fs::is_directory(*full, error);
}

Result<std::string> Files::read(Folder folder, std::string_view relative) const {
  const auto full = path(folder, relative);
  if (!full) return full.failure();
  return readFile(*full);
}

Result<> Files::write(Folder folder, std::string_view relative, std::string_view bytes, Flush flush) {
  const auto full = writablePath(folder, relative);
  if (!full) return full.failure();
  return writeFile(*full, bytes, flush);
}

Result<> Files::makeFolder(Folder folder, std::string_view relative) {
  const auto full = writablePath(folder, relative);
  if (!full) return full.failure();
  return makeFolders(*full);
}

std::vector<std::string> Files::list(Folder folder, std::string_view relative) const {
  if (relative.empty()) return listFolder(this->folder(folder));
  const auto full = path(folder, relative);
  // A refused path gives an empty list, just as an empty folder would.
  return full ? listFolder(*full) : std::vector<std::string>{};
}

Result<> Files::remove(Folder folder, std::string_view relative) {
  const auto full = writablePath(folder, relative);
  if (!full) return full.failure();
  std::error_code error;
  fs::remove_all(*full, error);
  // After a failure the marks stay, even if part of the folder is already gone.
  if (error) return Failure{fmt::format("cannot remove {}: {}", *full, error.message())};
  // Drops the marks of the path and of all beneath it. The added slash matters: removing "a/b"
  // forgets "a/b/c" but keeps "a/bc".
  std::erase_if(outOfBackup_,
                [&](const std::string& marked) { return marked == *full || marked.starts_with(*full + "/"); });
  return {};
}

Result<> Files::keepOutOfBackup(Folder folder, std::string_view relative) {
  const auto full = writablePath(folder, relative);
  if (!full) return full.failure();
  std::error_code error;
  if (!fs::exists(*full, error)) return Failure{fmt::format("cannot mark {}: it does not exist", *full)};
  outOfBackup_.insert(*full);
  return {};
}

bool Files::keptOutOfBackup(Folder folder, std::string_view relative) const {
  // Asking uses path() rather than writablePath(), so a resource file simply answers false.
  const auto full = path(folder, relative);
  return full && outOfBackup_.contains(*full);
}

}  // namespace hm
