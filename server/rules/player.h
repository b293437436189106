// The player's own record: wallet, level, stamina and what the title reads, with the account's starting state.
#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <optional>
#include <string>

#include "base/result.h"
#include "server/exchange.h"

namespace hm::server {

struct Player {
  int mid = 0;
  std::string name;
  int lv = 1;
  std::int64_t exp = 0;
  int avatar = 0;
  std::int64_t money = 0;
  std::int64_t gem = 0;
  int stamina = 0;
  std::int64_t staminaTime = 0;
  int vipLevel = 0;
  std::int64_t vipExp = 0;
  int campState = 0;
  int dsNum = 1;
  int guildId = 0;
  std::string invite = "0";
  bool initDone = false;
  int country = 1;
  // Not stored: whether reading the record just now recovered stamina.
  bool staminaRecovered = false;
};

std::optional<Player> loadPlayer(SQLite::Database& db, int mid);

// Reads players one at a time through a query compiled once, for the lists that read every player.
class PlayerLookup {
 public:
  explicit PlayerLookup(SQLite::Database& db);
  std::optional<Player> find(int mid);

 private:
  SQLite::Statement query_;
};
void savePlayer(SQLite::Database& db, const Player& player);

// The account a request names in `mid`, served only when the device in the same body is the one bound to it. Makes
// the account's starting state on first use, since the game may ask for its wallet before its set-up is answered.
Result<Player> boundPlayer(Exchange& exchange);

// Whether an account id is bound to this device.
bool isBound(SQLite::Database& db, int mid, std::string_view device);

}  // namespace hm::server
