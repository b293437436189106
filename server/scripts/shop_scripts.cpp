// The shops: each counter of world/shop.json ("normal", "rare", "exchange", "grandArena", "crusade", "guild") sells
// a few of its goods, chosen afresh each server day and on a paid refresh. Every counter answers the same three
// verbs on its own script: t@shop lists, t@srefresh restocks, t@buy takes a slot.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "base/random.h"
#include "server/clock.h"
#include "server/rules/grants.h"
#include "server/rules/player.h"
#include "server/rules/purse.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// One row of a player's stock at a counter. The slot number counts from 1 and is what the client
// sends back to buy. A new row starts unsold, so restock can leave the last field at its default.
struct Slot {
  int slot = 0;
  int item = 0;
  int qty = 0;
  std::int64_t price = 0;
  bool sold = false;
};

// The wallet or coin balance that pays at a counter.
std::int64_t balance(Exchange& exchange, const Player& player, std::string_view currency) {
  // Money and gems are read from the Player in memory, while another currency name is taken as a
  // coin and looked up in the database by that name.
  if (currency == "money") return player.money;
  if (currency == "gem") return player.gem;
  return coinBalance(exchange.db, player.mid, currency);
}

// Takes the price without looking at the balance, so callers compare it with balance first. Money
// and gems change just in the Player in memory and need savePlayer afterwards; coins go to
// addCoins as a negative amount.
void pay(Exchange& exchange, Player& player, std::string_view currency, std::int64_t price) {
  if (currency == "money")
    player.money -= price;
  else if (currency == "gem")
    player.gem -= price;
  else
    addCoins(exchange.db, player.mid, currency, -price);
}

// Reads the rows of the given day alone. Stock left from an earlier day therefore comes back as an
// empty list, which the list handler takes as its sign to restock.
std::vector<Slot> loadStock(Exchange& exchange, int mid, std::string_view counter, std::int64_t day) {
  SQLite::Statement query(
      exchange.db,
      "SELECT slot, item, qty, price, sold FROM shop_stock WHERE mid = ? AND counter = ? AND day = ?"
      " ORDER BY slot");
  query.bind(1, mid);
  query.bind(2, std::string(counter));
  query.bind(3, day);
  std::vector<Slot> stock;
  while (query.executeStep()) {
    stock.push_back({query.getColumn(0).getInt(), query.getColumn(1).getInt(), query.getColumn(2).getInt(),
                     query.getColumn(3).getInt64(), query.getColumn(4).getInt() != 0});
  }
  return stock;
}

// Draws the counter's slots from its goods, each good at most once, and writes them for the day.
std::vector<Slot> restock(Exchange& exchange, int mid, std::string_view counter, const Json& rules,
                          std::uint64_t salt) {
  // The delete names no day, so it clears leftover rows of earlier days together with today's.
  // That leaves one stock per player and counter, which the update in buy relies on.
  SQLite::Statement clear(exchange.db, "DELETE FROM shop_stock WHERE mid = ? AND counter = ?");
  clear.bind(1, mid);
  clear.bind(2, std::string(counter));
  clear.exec();
  const Json& goods = rules["goods"];
  std::vector<std::size_t> order(goods.size());
  // Holds positions in the goods list, starting as 0, 1, 2 and so on. Shuffling positions instead
  // of drawing at random each time is what keeps a good from appearing twice.
  std::iota(order.begin(), order.end(), 0);
  // The draw follows from the time, the player and the salt alone, so equal values give equal
  // stock. The unsigned arithmetic may wrap around, which is harmless for a seed.
  Random random(static_cast<std::uint64_t>(exchange.now) * 2'654'435'761u + static_cast<std::uint64_t>(mid) * 31u +
                salt);
  // Shuffles from the back: the last open place swaps with one picked from those up to and
  // including itself, then is left alone. With no goods or a single one the loop does not run.
  for (std::size_t i = order.size(); i > 1; --i) {
    std::swap(order[i - 1], order[static_cast<std::size_t>(random.between(0, static_cast<int>(i) - 1))]);
  }
  // A counter with fewer goods than slots sells them all: 4 goods and 6 slots give 4 rows. Six
  // slots is the fallback of the rules.
  const std::size_t slots = std::min(order.size(), static_cast<std::size_t>(rules["slots"].integer(6)));
  // The choice is already made here; sorting the chosen positions brings back the order of the
  // goods list. Picks 7, 2 and 5 are shown as 2, 5 and 7.
  std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(slots));
  std::vector<Slot> stock;
  for (std::size_t i = 0; i < slots; ++i) {
    const Json& good = goods.at(order[i]);
    // The price and quantity are copied into the stock, so a purchase later in the day pays what
    // was listed and does not read the goods list again.
    stock.push_back({static_cast<int>(i) + 1, good["item"].integer(0), good["qty"].integer(1), good["price"].int64(0)});
    SQLite::Statement write(exchange.db,
                            "INSERT INTO shop_stock (mid, counter, slot, item, qty, price, sold, day)"
                            " VALUES (?, ?, ?, ?, ?, ?, 0, ?)");
    write.bind(1, mid);
    write.bind(2, std::string(counter));
    write.bind(3, stock.back().slot);
    write.bind(4, stock.back().item);
    write.bind(5, stock.back().qty);
    write.bind(6, stock.back().price);
    // The day comes from the same clock value that list and buy use to load the stock, so rows
    // written in this request are found by later ones of the same server day.
    write.bind(7, serverDate(exchange.now).day);
    write.exec();
  }
  return stock;
}

std::string listing(Exchange& exchange, const Player& player, const Json& rules, const std::vector<Slot>& stock) {
  Json list = Json::array();
  for (const Slot& slot : stock) {
    list.push(Json::object({{"no", slot.slot},
                            {"item", slot.item},
                            {"qty", slot.qty},
                            {"price", slot.price},
                            {"sold", slot.sold ? 1 : 0}}));
  }
  const std::string currency = rules["currency"].text("money");
  Json reply = Json::object({{"list", list},
                             {"currency", currency},
                             {"refreshPrice", rules["refresh"]["price"].int64(0)},
                             {"refreshCurrency", rules["refresh"]["currency"].text("gem")},
                             {"gem", player.gem},
                             {"money", player.money}});
  // For a coin this adds its balance under the coin's own name. For money or gems the key is
  // already in the reply with the same value.
  reply.set(currency, balance(exchange, player, currency));
  return reply.dump();
}

// Borrows the name and the rules without copying them, so it must not outlive the world data or
// the caller's text. It is built for a single request.
struct Counter {
  std::string_view name;
  const Json& rules;
};

// The gate shared by the three verbs. It also makes sure the counter exists before a handler reads
// its rules. The Player it returns is a working copy that the handlers change and then save.
Result<Player> customer(Exchange& exchange, const Counter& counter) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  if (counter.rules.isNull()) return refused("no such counter");
  if (counter.rules["guildOnly"].flag() && player->guildId == 0) return refused("not in a guild");
  return player;
}

Reply list(Exchange& exchange, const Counter& counter) {
  auto player = customer(exchange, counter);
  if (!player) return player.failure();
  std::vector<Slot> stock = loadStock(exchange, player->mid, counter.name, serverDate(exchange.now).day);
  // Empty means no stock was drawn yet today. Salt 0 is kept for this free draw; paid refreshes
  // start at 1.
  if (stock.empty()) stock = restock(exchange, player->mid, counter.name, counter.rules, 0);
  return listing(exchange, *player, counter.rules, stock);
}

Reply refresh(Exchange& exchange, const Counter& counter) {
  auto player = customer(exchange, counter);
  if (!player) return player.failure();
  const Json& cost = counter.rules["refresh"];
  const std::string currency = cost["currency"].text("gem");
  const std::int64_t price = cost["price"].int64(0);
  // A counter whose rules give no refresh price reads as price 0 and restocks for free.
  if (balance(exchange, *player, currency) < price) return refused("too poor to refresh");
  pay(exchange, *player, currency, price);
  const std::string uses = "refresh:" + std::string(counter.name);
  // Read before countUse adds this refresh, so the first one of the day sees 0 and draws with salt
  // 1, the second sees 1 and draws with salt 2. The changing salt gives two refreshes at the same
  // clock value different seeds.
  const int refreshed = usesToday(exchange, player->mid, uses);
  countUse(exchange, player->mid, uses);
  std::vector<Slot> stock =
      restock(exchange, player->mid, counter.name, counter.rules, static_cast<std::uint64_t>(refreshed) + 1);
  // Writes back the money or gems that pay took from the Player in memory.
  savePlayer(exchange.db, *player);
  return listing(exchange, *player, counter.rules, stock);
}

Reply buy(Exchange& exchange, const Counter& counter) {
  auto player = customer(exchange, counter);
  if (!player) return player.failure();
  const auto no = exchange.request.number("no");
  // Loaded for today, so a slot number from yesterday's list finds nothing until the counter is
  // listed or refreshed again.
  const std::vector<Slot> stock = loadStock(exchange, player->mid, counter.name, serverDate(exchange.now).day);
  // The lambda tests the request's number first, so a missing or unreadable one matches no slot
  // and ends as a refusal.
  const auto slot = std::find_if(stock.begin(), stock.end(), [&](const Slot& s) { return no && s.slot == *no; });
  if (slot == stock.end()) return refused("no such slot");
  // A sold slot and a short purse are answered with plain words, the other failures through
  // refused.
  if (slot->sold) return std::string("sold");
  const std::string currency = counter.rules["currency"].text("money");
  if (balance(exchange, *player, currency) < slot->price) return std::string("short");
  pay(exchange, *player, currency, slot->price);
  const std::int64_t after = addItem(exchange.db, player->mid, slot->item, slot->qty);
  // No day is needed in the condition, because restock removes the counter's old rows before it
  // writes new ones.
  SQLite::Statement mark(exchange.db, "UPDATE shop_stock SET sold = 1 WHERE mid = ? AND counter = ? AND slot = ?");
  mark.bind(1, player->mid);
  mark.bind(2, std::string(counter.name));
  mark.bind(3, slot->slot);
  mark.exec();
  savePlayer(exchange.db, *player);
  Json reply = Json::object(
      {{"item", slot->item}, {"qty", slot->qty}, {"aqty", after}, {"gem", player->gem}, {"money", player->money}});
  // Read after the payment, so the client gets the balance that remains.
  reply.set(currency, balance(exchange, *player, currency));
  return reply.dump();
}

}  // namespace

Reply counterShop(Exchange& exchange, std::string_view name) {
  // An unknown counter name leaves the rules null, which customer turns into a refusal before a
  // handler uses them.
  const Counter counter{name, exchange.world.file("shop")["shops"][std::string(name)]};
  const std::string_view verb = exchange.request["t"];
  if (verb == "shop") return list(exchange, counter);
  if (verb == "srefresh") return refresh(exchange, counter);
  if (verb == "buy") return buy(exchange, counter);
  return refused("no such verb");
}

// The normal shop and the rare one share the script; `type@rare` names the rare one.
Reply shop(Exchange& exchange) {
  // Selling is no counter verb, so it must be picked out before counterShop, which would refuse
  // it.
  if (exchange.request["t"] == "sell") return sellItems(exchange);
  return counterShop(exchange, exchange.request["type"] == "rare" ? "rare" : "normal");
}
Reply exchangeShop(Exchange& exchange) {
  // As with selling, the stone exchange is taken out first; the other verbs belong to the counter.
  if (exchange.request["t"] == "exchange") return exchangeStones(exchange);
  return counterShop(exchange, "exchange");
}
Reply crusadeShop(Exchange& exchange) { return counterShop(exchange, "crusade"); }
Reply guildShop(Exchange& exchange) { return counterShop(exchange, "guild"); }

}  // namespace hm::server::scripts
