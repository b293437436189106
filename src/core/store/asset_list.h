// The server's list of downloadable files as the download sees it: rows turned into entries once, the stamps and check
// maps kept in the key files, and which entries may be written where. A path from the server is never trusted: one
// that leaves the documents folder, or would overwrite a key file or a local table, is dropped with its row.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace hm {

// What the request layer hands back once its resends are spent.
struct ServiceReply {
  bool failed = false;  // the network, after every resend
  std::string text;
};

// Asset types: 1 master databases, 2 files stamped with them, 5 the start set, 6 the main set, 7 music and sound
// effects, 8 the later set.
inline constexpr int kMasterType = 1;
inline constexpr int kSoundType = 7;
inline constexpr int kMasterStampKey = 12;
inline constexpr std::array<int, 5> kStampKeys{5, 6, 7, 8, kMasterStampKey};

struct AssetFile {
  int id = 0;
  std::string dir;
  std::string name;
  int type = 0;
  std::int64_t modified = 0;

  // Masters and what comes with them share one stamp.
  int stampKey() const { return type == 1 || type == 2 ? kMasterStampKey : type; }
  std::string path() const { return dir + name; }
};

// "loadfilesTime5", "loadfilesCheck5".
std::string stampKeyName(int key);
std::string checkKeyName(int key);

// A file's id, as text, to the stamp of the copy on the device.
using CheckMap = std::map<int, std::int64_t>;
// Empty for anything that is not such a map, so a damaged key file costs a download and not the game.
CheckMap parseCheckMap(std::string_view text);
std::string checkMapText(const CheckMap& map);
// 0 for a missing, empty or damaged stamp.
std::int64_t parseStamp(const std::optional<std::string>& text);

enum class ListingKind { files, nothing, failed };
struct Listing {
  ListingKind kind = ListingKind::failed;
  std::vector<AssetFile> files;  // in the order the rows came, unsafe and incomplete rows left out
};
Listing parseListing(const ServiceReply& reply);

// Where an entry may be written in the documents folder, or nothing.
std::optional<std::string> assetDestination(const AssetFile& file);

struct FileLocation {
  std::string token;  // the address of the download token; empty when none is needed
  std::string url;    // the download base, followed by a file's path
};
// filedl.php's reply, or a failure for a word, a failed transfer or a reply without the base.
Result<FileLocation> parseFileLocation(const ServiceReply& reply);

}  // namespace hm
