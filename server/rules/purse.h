// What the shops and exchanges keep per account beyond the wallet: coin balances of the coin shops and uses counted by
// server day. The mission counts that purchases and summons add to are `countMission` of missions.h.
#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string_view>

#include "base/json.h"
#include "server/exchange.h"
#include "server/rules/missions.h"

namespace hm::server {

std::int64_t coinBalance(SQLite::Database& db, int mid, std::string_view coin);
// Adds (or takes, with a negative delta) and gives the balance after; it never falls below 0.
std::int64_t addCoins(SQLite::Database& db, int mid, std::string_view coin, std::int64_t delta);

// How often the account did this on the current server day.
int usesToday(Exchange& exchange, int mid, std::string_view kind);
void countUse(Exchange& exchange, int mid, std::string_view kind);

// The price of the next use from a list that rises with each use of the day; past its end the last stands.
std::int64_t risingPrice(const Json& prices, int uses);

}  // namespace hm::server
