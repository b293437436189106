/*
 * Settles a player's language code: a recognised request value wins and is stored under his mid,
 * else the stored one is read back, else his country decides.
 */
#include "server/scripts/language.h"

#include <SQLiteCpp/Statement.h>

#include <string_view>

#include "server/rules/player.h"

namespace hm::server::scripts {

std::string languageOf(const Exchange& exchange, const Player& player) {
  const std::string_view asked = exchange.request["lang"];
  // Any other value, an unknown code included, leaves the stored row untouched.
  if (asked == "ja" || asked == "zHs" || asked == "zHt") {
    SQLite::Statement keep(exchange.db, "INSERT OR REPLACE INTO languages (mid, lang) VALUES (?, ?)");
    keep.bind(1, player.mid);
    keep.bind(2, std::string(asked));
    keep.exec();
    return std::string(asked);
  }
  SQLite::Statement kept(exchange.db, "SELECT lang FROM languages WHERE mid = ?");
  kept.bind(1, player.mid);
  if (kept.executeStep()) return kept.getColumn(0).getString();
  return player.country == 1 ? "ja" : "zHs";
}

}  // namespace hm::server::scripts
