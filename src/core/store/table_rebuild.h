// Rebuilds a table of what the player owns from the server's list. The old rows stay until a list has arrived and
// are then replaced in one transaction, so a failed reply never leaves the player without heroes or items.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "core/store/local_tables.h"
#include "platform/lifetime.h"

namespace hm {

class TableCalls;
class LoadingCover;
class RequestLayer;

// The values of each row to write, column by column as columnsOf gives them; none when the reply is no list.
// `null` and `[]` are the empty list. A field that is missing, null or no number takes the column's default.
std::optional<std::vector<std::vector<Json>>> rebuildRows(OwnedTable table, std::string_view reply);

// Drops and makes the table anew with these rows, 200 to a statement, all in one transaction.
Result<> replaceRows(TableCalls& db, OwnedTable table, const std::vector<std::vector<Json>>& rows);

class TableRebuild {
 public:
  TableRebuild(RequestLayer& requests, TableCalls& db, LoadingCover& cover)
      : requests_(requests), db_(db), cover_(cover) {}

  // Asks for the list and writes it, also after `lifetime` has ended; `done` is told whether the rows were replaced
  // and ends with the lifetime. The invisible cover runs meanwhile and stops after `done`. A maintenance or ban reply
  // ends the rebuild there, with the rows kept and the cover running, as every request does.
  void localDBreload(OwnedTable table, int aid, std::function<void(bool replaced)> done = {},
                     LifetimeId lifetime = kGameLifetime);

 private:
  RequestLayer& requests_;
  TableCalls& db_;
  LoadingCover& cover_;
};

}  // namespace hm
