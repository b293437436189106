/*
 * Reads one reply as a download listing, a file location, a check map and the rows of three owned
 * tables, dropping every result but the listing's files, whose destinations are checked.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/store/asset_list.h"
#include "core/store/local_tables.h"
#include "core/store/table_rebuild.h"
#include "replies.h"

namespace hm::fuzz {

namespace {

// A listed file is written where its destination says, below the documents folder: never above it, never absolute.
void checkDestination(const AssetFile& file) {
  const std::optional<std::string> destination = assetDestination(file);
  if (!destination) return;
  // The test works on the text alone: "..a/b" passes, since its first part only begins with dots,
  // while "a/../b" counts as escaping although it would end up inside.
  const bool escapes = destination->starts_with('/') || *destination == ".." || destination->starts_with("../") ||
                       destination->find("/../") != std::string::npos || destination->ends_with("/..");
  if (escapes) {
    std::fprintf(stderr, "a listed file would be written outside the documents folder: %s\n", destination->c_str());
    // The abort is what makes the fuzz engine keep the input as a failure; the message alone would
    // let the run go on.
    std::abort();
  }
}

}  // namespace

void readAsStore(std::string_view reply) {
  const ServiceReply service{.text = std::string(reply)};
  for (const AssetFile& file : parseListing(service).files) checkDestination(file);
  static_cast<void>(parseFileLocation(service));
  static_cast<void>(parseCheckMap(reply));
  for (const OwnedTable table : {OwnedTable::items, OwnedTable::heroes, OwnedTable::dragonSouls}) {
    static_cast<void>(rebuildRows(table, reply));
  }
}

}  // namespace hm::fuzz
