// The heroes that guild members lend to their guild: what the mercenary window shows and changes, and what the
// party screen's hire reads. A lent hero earns its hire price for its owner, paid out when he recalls it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/exchange.h"
#include "server/rules/heroes.h"

namespace hm::server::scripts {

struct LentHero {
  std::int64_t id = 0;  // the lending's own id
  int mid = 0;          // the owner
  std::string name;     // the owner's name
  HeroRow hero;
  std::int64_t at = 0;  // when it was lent
  std::int64_t money = 0;
  bool rival = false;  // lent by one of the server's own players
};

// guild.php t@mercenary.
Reply guildMercenaryWindow(Exchange& exchange);

// The heroes lent to the guild by members who are still in it, by owner level, then by lending. The rivals in the
// guild lend their strongest hero the first time the guild's heroes are read.
std::vector<LentHero> guildMercenaries(Exchange& exchange, int gid);
// A hire of a lent hero: its price goes to the hero's earnings.
void creditHire(Exchange& exchange, std::int64_t lending, std::int64_t price);

}  // namespace hm::server::scripts
