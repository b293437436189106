#include "core/store/asset_list.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/safe_path.h"
#include "base/strings.h"
#include "core/net/reply_words.h"

namespace hm {
namespace {

std::optional<AssetFile> entryOf(const Json& row) {
  const auto id = row["id"].integer();
  const auto type = row["type"].integer();
  const auto modified = row["modified"].int64();
  const auto name = row["name"].text();
  if (!id || !type || !modified || !name || name->empty()) return std::nullopt;
  AssetFile file{.id = *id, .dir = row["directory"].text(""), .name = *name, .type = *type, .modified = *modified};
  if (!file.dir.empty() && !file.dir.ends_with('/')) file.dir += '/';
  return file;
}

// The local tables of the old single-folder layout lie among the masters.
bool isLocalTableName(std::string_view name) {
  for (std::string_view table :
       {"parties", "advChecks", "tutoChecks", "eventChecks", "items", "heroes", "dragonSouls"}) {
    if (name == table) return true;
  }
  return false;
}

}  // namespace

std::string stampKeyName(int key) { return fmt::format("loadfilesTime{}", key); }
std::string checkKeyName(int key) { return fmt::format("loadfilesCheck{}", key); }

CheckMap parseCheckMap(std::string_view text) {
  CheckMap map;
  const auto json = Json::parse(text);
  if (!json || !json->isObject()) return map;
  for (const auto& member : json->members()) {
    const auto id = toInt(member.key);
    const auto modified = member.value.int64();
    if (!id || !modified) return {};
    map[*id] = *modified;
  }
  return map;
}

std::string checkMapText(const CheckMap& map) {
  // The ids are distinct already, so the object is written out directly: adding them one by one to a JSON object
  // looks for each among those before it, and the record is written every tenth file of a download thousands long.
  std::string text = "{";
  for (const auto& [id, modified] : map) {
    if (text.size() > 1) text += ',';
    text += fmt::format("\"{}\":{}", id, modified);
  }
  return text + '}';
}

std::int64_t parseStamp(const std::optional<std::string>& text) {
  if (!text) return 0;
  return toInt64(*text).value_or(0);
}

Listing parseListing(const ServiceReply& reply) {
  if (reply.failed) return {};
  if (reply.text == "null") return {.kind = ListingKind::nothing};
  const auto rows = Json::parse(reply.text);
  if (!rows || !rows->isArray()) {
    if (replySays(reply.text, "MISS")) return {.kind = ListingKind::nothing};
    return {};
  }
  Listing listing{.kind = ListingKind::files};
  for (const Json& row : rows->items()) {
    auto file = entryOf(row);
    if (file && assetDestination(*file)) listing.files.push_back(std::move(*file));
  }
  return listing;
}

std::optional<std::string> assetDestination(const AssetFile& file) {
  auto path = safeRelativePath(file.path());
  if (!path) return std::nullopt;
  const auto parts = split(*path, "/");
  // Key files lie at the top of the documents folder, and each server's tables and keys in its own folder.
  if (parts.size() < 2 || parts.front().starts_with("server_")) return std::nullopt;
  if (file.type == kMasterType && !isIdentifier(file.name)) return std::nullopt;
  if (parts.front() == "localdb" && (isLocalTableName(parts.back()) || (file.type != 1 && file.type != 2))) {
    return std::nullopt;
  }
  return path;
}

Result<FileLocation> parseFileLocation(const ServiceReply& reply) {
  if (reply.failed) return Failure{"the download address did not arrive"};
  for (std::string_view word : {"NoData", "MISS", "null", "error"}) {
    if (replySays(reply.text, word)) return Failure{fmt::format("the download address was refused: {}", word)};
  }
  const auto json = Json::parse(reply.text);
  if (!json || !json->isObject()) return Failure{"the download address is not a record"};
  const auto url = (*json)["url"].text();
  if (!url || url->empty()) return Failure{"the download address names no base"};
  return FileLocation{.token = (*json)["token"].text(""), .url = *url};
}

}  // namespace hm
