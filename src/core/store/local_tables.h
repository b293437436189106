// The three tables that mirror the server's lists of what the player owns (items, heroes, dragon souls): their
// layouts, how they are made, and the one routine that changes an item's quantity.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace hm {

class LocalDb;
class TableCalls;

enum class OwnedTable { items, heroes, dragonSouls };

struct Column {
  std::string name;
  // Filled in when a row gives no value; none for the columns declared without a default.
  std::optional<int> fallback;
};

std::string_view tableName(OwnedTable table);
// Every column after `id`, in the order the table declares them.
const std::vector<Column>& columnsOf(OwnedTable table);
// CREATE TABLE with `id` INTEGER PRIMARY KEY UNIQUE and each column INTEGER, with its default where it has one.
std::string createStatement(OwnedTable table);

// Opens the table in the server's folder and makes it when the file has none.
Result<> openOwnedTable(LocalDb& db, OwnedTable table);

struct ItemCount {
  int no = 0;
  std::int64_t afterQty = 0;
};

// Adds `delta` (negative to spend) to the quantity held of item `no`; an item not held gets a row when delta is 0 or
// more. Quantities have no lower bound and rows are never deleted, since screens read a 0 row as "once held".
Result<ItemCount> controllLocalItems(TableCalls& db, int aid, int no, std::int64_t delta);

}  // namespace hm
