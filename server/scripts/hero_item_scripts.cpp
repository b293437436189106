// The lists the game rebuilds its own tables from: owned heroes, items and dragon souls.
#include <SQLiteCpp/Statement.h>

#include <array>

#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/scripts/scripts.h"

namespace hm::server::scripts {
namespace {

// The heroes come from one query and each is shaped by heroJson, which also gets the world's
// files. A player without heroes gets an empty array, not a refusal.
Reply allHeroes(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  Json list = Json::array();
  for (const HeroRow& hero : loadHeroes(exchange.db, player->mid))
    list.push(heroJson(exchange.world, player->mid, hero));
  return list.dump();
}

Reply allItems(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  // An item used up may keep its row with a quantity of 0, and the filter leaves such rows out of
  // the list.
  SQLite::Statement query(exchange.db, "SELECT no, qty FROM items WHERE mid = ? AND qty > 0 ORDER BY no");
  query.bind(1, player->mid);
  Json list = Json::array();
  while (query.executeStep()) {
    // The quantity goes out as text here, while allSouls sends it as a number. Changing either one
    // changes the type the game receives.
    list.push(Json::object({{"mid", player->mid},
                            {"no", query.getColumn(0).getInt()},
                            {"qty", std::to_string(query.getColumn(1).getInt64())}}));
  }
  return list.dump();
}

Reply allSouls(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  // No filter on the quantity, unlike the items: a soul carries its level in the same row, and
  // compound sets the quantity to 0 at the highest level. Filtering as allItems does would hide
  // those souls.
  SQLite::Statement query(exchange.db, "SELECT no, lv, qty FROM dragon_souls WHERE mid = ? ORDER BY no");
  query.bind(1, player->mid);
  Json list = Json::array();
  while (query.executeStep()) {
    list.push(Json::object({{"mid", player->mid},
                            {"no", query.getColumn(0).getInt()},
                            {"lv", query.getColumn(1).getInt()},
                            {"qty", query.getColumn(2).getInt64()}}));
  }
  return list.dump();
}

}  // namespace

Reply heroPage(Exchange& exchange) {
  // The proc parameter picks the handler. Equipping and upgrading are handled by equipHero and
  // upgradeHero of the hero growth scripts.
  static constexpr std::array kVerbs{Verb{"allhero", allHeroes}, Verb{"param", unitParams}, Verb{"equip", equipHero},
                                     Verb{"upgrade", upgradeHero}, Verb{"skillup", skillUp}};
  return dispatch(exchange, "proc", kVerbs);
}

Reply item(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"allqty", allItems}, Verb{"ds", allSouls}, Verb{"composition", craftItem},
                                     Verb{"potion", usePotion}};
  return dispatch(exchange, "proc", kVerbs);
}

}  // namespace hm::server::scripts
