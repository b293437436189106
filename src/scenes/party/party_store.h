// The saved parties: one row of the device's `parties` table, a column of hero numbers and a column of soul numbers
// for each kind, and the server's copy, which the battle's start reads the souls from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/net/request.h"

namespace hm {

class TableCalls;

struct SavedParty {
  std::optional<std::string> heroes;  // none: the kind was never saved here
  std::optional<std::string> souls;
};

// The one row of the device's `parties` table, read and written a kind's two columns at a time.
struct PartyRow {
  // The kind's two columns; a column the row lacks is added first, so the next save has somewhere to go.
  static SavedParty read(TableCalls& db, const std::string& column);
  // Both columns in one statement, the values bound.
  static Result<> write(TableCalls& db, const std::string& column, const std::string& heroes, const std::string& souls);
};

std::optional<bool> readPartySave(std::string_view reply);
// The server's copy. It answers "ok" once stored.
struct PartySaveAsk : Request<"party.php", readPartySave> {
  int aid = 0;
  std::string column;
  std::string heroes;
  std::string souls;
  std::string payload() const {
    return hm::payload({{"proc", "save"}, {"mid", aid}, {"type", column}, {"data", heroes}, {"dsdata", souls}});
  }
};

}  // namespace hm
