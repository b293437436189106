/*
 * Keeps coin balances by account and coin, and counts of uses by account, kind and server day.
 * Both are written as upserts, so a first use needs no set-up and a missing row reads as 0.
 * risingPrice turns a count such as the one from usesToday into the price of the next use.
 */
#include "server/rules/purse.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <string>

#include "server/clock.h"

namespace hm::server {

std::int64_t coinBalance(SQLite::Database& db, int mid, std::string_view coin) {
  SQLite::Statement query(db, "SELECT qty FROM coins WHERE mid = ? AND coin = ?");
  query.bind(1, mid);
  query.bind(2, std::string(coin));
  return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

std::int64_t addCoins(SQLite::Database& db, int mid, std::string_view coin, std::int64_t delta) {
  // The floor holds for a new row as well as an old one: a balance of 30 with a delta of -50 ends
  // at 0. The shortfall is not reported, so a caller that must refuse a purchase has to compare
  // coinBalance first.
  SQLite::Statement add(db,
                        "INSERT INTO coins (mid, coin, qty) VALUES (?1, ?2, MAX(0, ?3))"
                        " ON CONFLICT (mid, coin) DO UPDATE SET qty = MAX(0, qty + ?3)");
  add.bind(1, mid);
  add.bind(2, std::string(coin));
  add.bind(3, delta);
  add.exec();
  return coinBalance(db, mid, coin);
}

namespace {

int countToday(Exchange& exchange, std::string_view table, int mid, std::string_view kind) {
  // SQLite cannot bind a table name, so it is joined into the text; the callers pass a literal.
  SQLite::Statement query(exchange.db,
                          "SELECT count FROM " + std::string(table) + " WHERE mid = ? AND kind = ? AND day = ?");
  query.bind(1, mid);
  query.bind(2, std::string(kind));
  // The day is part of the key, so a new day finds no row and starts from 0 without a reset.
  query.bind(3, serverDate(exchange.now).day);
  return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

void addToday(Exchange& exchange, std::string_view table, int mid, std::string_view kind, int times) {
  SQLite::Statement add(exchange.db, "INSERT INTO " + std::string(table) +
                                         " (mid, kind, day, count) VALUES (?1, ?2, ?3, ?4)"
                                         " ON CONFLICT (mid, kind, day) DO UPDATE SET count = count + ?4");
  add.bind(1, mid);
  add.bind(2, std::string(kind));
  add.bind(3, serverDate(exchange.now).day);
  add.bind(4, times);
  add.exec();
}

}  // namespace

int usesToday(Exchange& exchange, int mid, std::string_view kind) {
  return countToday(exchange, "daily_uses", mid, kind);
}

void countUse(Exchange& exchange, int mid, std::string_view kind) { addToday(exchange, "daily_uses", mid, kind, 1); }

std::int64_t risingPrice(const Json& prices, int uses) {
  // Must come first, as size() - 1 would wrap around on an empty list.
  if (prices.size() == 0) return 0;
  // For prices 50, 100, 200, no uses give 50, one gives 100, and two or more give 200; a negative
  // count is taken as 0.
  const std::size_t step = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, uses)), prices.size() - 1);
  return prices.at(step).int64(0);
}

}  // namespace hm::server
