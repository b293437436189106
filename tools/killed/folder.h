// What the killed runs read in a game's data folder: the activity a changed file belongs to, the databases and their
// integrity, the account the folder holds, and a watch over every change of a file below it.
#pragma once

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"

namespace hm::killed {

namespace fs = std::filesystem;

enum class Activity { download, save, account, transfer };
inline constexpr std::array kActivities = {Activity::download, Activity::save, Activity::account, Activity::transfer};

inline const char* nameOf(Activity activity) {
  switch (activity) {
    case Activity::download: return "download";
    case Activity::save: return "save";
    case Activity::account: return "account";
    case Activity::transfer: break;
  }
  return "transfer";
}

// What a changed file is part of, by where it lies in the data folder; none for the folder's own write probe.
inline std::optional<Activity> activityOf(const std::string& relative) {
  const std::string file = fs::path(relative).filename();
  if (file.starts_with(".write-check")) return std::nullopt;
  // The local server makes the files it serves as they are first asked for.
  if (relative.starts_with("image/") || relative.starts_with("sound/") || relative.starts_with("localdb/") ||
      relative.starts_with("local_server/files/") || file.starts_with("loadfiles"))
    return Activity::download;
  if (file.starts_with("uuid")) return Activity::account;
  return Activity::save;
}

// A file written beside its place and renamed into it once whole, which nothing reads before: the local server's
// master tables ("NAME.new"), key files and what the local server hands over ("NAME.THREAD.tmp") and HTTP
// downloads ("NAME.PROCESS.NUMBER.part"). A kill may leave one half written, while its place keeps the last whole
// file; the next write of that file starts it afresh.
inline bool isDraft(const std::string& relative) {
  const std::string file = fs::path(relative).filename();
  // Counts the dot-separated runs of digits just before the suffix.
  auto numbered = [&file](std::string_view suffix, int numbers) {
    if (!file.ends_with(suffix)) return false;
    std::string_view rest = std::string_view(file).substr(0, file.size() - suffix.size());
    for (int n = 0; n < numbers; ++n) {
      const std::size_t dot = rest.rfind('.');
      if (dot == std::string_view::npos || dot + 1 == rest.size()) return false;
      if (rest.substr(dot + 1).find_first_not_of("0123456789") != std::string_view::npos) return false;
      rest = rest.substr(0, dot);
    }
    return !rest.empty();
  };
  return numbered(".new", 0) || numbered(".tmp", 1) || numbered(".part", 2);
}

// Every file of the folder that begins as an SQLite database does, drafts left aside.
inline std::vector<std::string> databasesIn(const std::string& folder) {
  std::vector<std::string> found;
  for (const std::string& relative : hm::listFilesBelow(folder)) {
    if (isDraft(relative)) continue;
    std::ifstream file(folder + "/" + relative, std::ios::binary);
    std::array<char, 16> head{};
    if (file.read(head.data(), head.size()) && std::string(head.data(), 15) == "SQLite format 3") {
      found.push_back(relative);
    }
  }
  return found;
}

// "ok", or what the check or the opening said.
inline std::string integrityOf(const std::string& path) {
  try {
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    return db.execAndGet("PRAGMA integrity_check").getString();
  } catch (const SQLite::Exception& failure) {
    return failure.what();
  }
}

inline std::string readText(const std::string& path) {
  const hm::Result<std::string> text = hm::readFile(path);
  return text ? *text : std::string();
}

// The account the local server holds for the device id the folder keeps, as the kill left them.
// An id kept aside by a transfer that the server has bound to an account wins: the next start adopts it.
struct Account {
  std::string device;
  long long aid = 0;
  std::string name;
};

inline Account accountOf(const std::string& folder, const std::string& device) {
  Account account{.device = device};
  const std::string state = folder + "/local_server/state.sqlite";
  if (device.empty() || !fs::exists(state)) return account;
  try {
    SQLite::Database db(state, SQLite::OPEN_READWRITE);
    SQLite::Statement id(db, "SELECT id FROM ids WHERE oudid = ?");
    id.bind(1, device);
    if (!id.executeStep()) return account;
    account.aid = id.getColumn(0).getInt64();
    SQLite::Statement name(db, "SELECT name FROM players WHERE mid = ?");
    name.bind(1, static_cast<std::int64_t>(account.aid));
    if (name.executeStep()) account.name = name.getColumn(0).getString();
  } catch (const SQLite::Exception&) {
  }
  return account;
}

inline Account accountIn(const std::string& folder) {
  if (Account moved = accountOf(folder, readText(folder + "/uuidMoving_1")); moved.aid > 0) return moved;
  return accountOf(folder, readText(folder + "/uuid_1"));
}

// Watches a folder and all below it, adding each folder made later.
class Watch {
 public:
  explicit Watch(std::string root) : root_(std::move(root)), fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) { add(""); }
  ~Watch() { ::close(fd_); }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  int fd() const { return fd_; }

  // The files changed since the last call, relative to the root.
  std::vector<std::string> changes() {
    std::vector<std::string> changed;
    alignas(inotify_event) std::array<char, 65536> buffer;
    for (;;) {
      const ssize_t size = ::read(fd_, buffer.data(), buffer.size());
      if (size <= 0) break;
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        const auto folder = folders_.find(event->wd);
        if (folder == folders_.end() || event->len == 0) continue;
        const std::string relative = folder->second.empty() ? event->name : folder->second + "/" + event->name;
        if (event->mask & IN_ISDIR) {
          if (event->mask & (IN_CREATE | IN_MOVED_TO)) add(relative);
          continue;
        }
        if (event->mask & (IN_MODIFY | IN_MOVED_TO)) changed.push_back(relative);
      }
    }
    return changed;
  }

 private:
  void add(const std::string& relative) {
    const std::string path = relative.empty() ? root_ : root_ + "/" + relative;
    const int wd = ::inotify_add_watch(fd_, path.c_str(), IN_MODIFY | IN_MOVED_TO | IN_CREATE | IN_ONLYDIR);
    if (wd >= 0) folders_[wd] = relative;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path, error)) {
      if (entry.is_directory(error)) add(fs::path(entry.path()).lexically_relative(root_));
    }
  }

  std::string root_;
  int fd_;
  std::map<int, std::string> folders_;
};

}  // namespace hm::killed
