/*
 * Reads and writes whole files through POSIX calls, and handles folders through std::filesystem
 * with error codes in place of exceptions. Reading and writing keep the open file in a Descriptor,
 * which closes it on every way out. writeFile makes the folders, fills a draft beside the target
 * and renames it into place.
 */
#include "base/file_io.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace hm {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it must run before any other call that could change it.
Failure lastError(std::string_view action, const std::string& path) {
  return {fmt::format("cannot {} {}: {}", action, path, std::generic_category().message(errno))};
}

// Owns one open file. A negative number stands for a failed open and is not closed; copying is
// barred because two owners would close the same number.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int operator*() const { return number_; }

 private:
  int number_;
};

bool writeAll(int file, std::string_view bytes) {
  // A write may take only a part: of 10 bytes it may accept 4, and the next pass offers the other
  // 6. An interrupted call removes nothing and is tried again.
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

Result<std::string> readFile(const std::string& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (*file < 0) return lastError("read", path);
  std::string bytes;
  std::array<char, 65536> block;
  // Zero means the end of the file. An error is -1, which still enters the loop, where EINTR leads
  // to another try.
  while (const ssize_t size = ::read(*file, block.data(), block.size())) {
    if (size < 0 && errno != EINTR) return lastError("read", path);
    if (size > 0) bytes.append(block.data(), size);
  }
  return bytes;
}

Result<> writeFile(const std::string& path, std::string_view bytes, Flush flush) {
  if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) {
    if (auto made = makeFolders(folder); !made) return made;
  }
  // The thread id keeps two threads that write the same path from sharing a draft. The draft lies
  // in the target's folder, as rename cannot cross file systems.
  const std::string draft = fmt::format("{}.{}.tmp", path, ::gettid());
  const Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (*file < 0) return lastError("write", path);
  // The order matters: renaming before the sync could put a name on bytes that have not reached
  // the disk.
  if (writeAll(*file, bytes) && (flush == Flush::no || ::fsync(*file) == 0) &&
      ::rename(draft.c_str(), path.c_str()) == 0) {
    return {};
  }
  // Taken before the unlink, which may change errno.
  Failure failure = lastError("write", path);
  ::unlink(draft.c_str());
  return failure;
}

bool fileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

Result<> makeFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) return Failure{fmt::format("cannot make the folder {}: {}", path, error.message())};
  return {};
}

std::vector<std::string> listFolder(const std::string& path) {
  std::vector<std::string> names;
  std::error_code error;
  // An error on the way ends the walk, and the names found so far are still returned.
  for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> listFilesBelow(const std::string& path) {
  std::vector<std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error)) files.push_back(entry->path().lexically_relative(path));
  }
  std::sort(files.begin(), files.end());
  return files;
}

TemporaryFolder::TemporaryFolder() {
  std::error_code error;
  const fs::path parent = fs::temp_directory_path(error);
  path_ = (error ? fs::path("/tmp") : parent) / "harrowmere-XXXXXX";
  // mkdtemp replaces the six X in place, so path_ then holds the real name.
  made_ = ::mkdtemp(path_.data()) != nullptr;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // Without made_, path_ names no folder of this object, and nothing may be deleted.
  if (made_) fs::remove_all(path_, ignored);
}

}  // namespace hm
