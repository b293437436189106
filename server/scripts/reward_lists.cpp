/*
 * Translates between the world's reward lists and the shapes the game's replies use. One function
 * only reformats a list for display and changes nothing; the other hands the list to grantRewards,
 * picks the heroes out of what comes back, and compares the player before and after to report a
 * level gained. The player passed in is changed in place and then saved, so the caller's copy
 * stays current.
 */
#include "server/scripts/reward_lists.h"

#include <string>

#include "server/rules/experience.h"
#include "server/rules/grants.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/stamina.h"

namespace hm::server::scripts {

// For example, [{"t": "gold", "qty": 500}] with kindKey "type" becomes {"1": {"type": "gold",
// "qty": 500}}. An empty list gives an empty object.
Json rewardRows(const Json& rewards, std::string_view kindKey) {
  Json rows = Json::object();
  int row = 0;
  for (const Json& reward : rewards.items()) {
    // World lists name the kind under either key; "type" wins when both are there.
    const std::string kind = reward.has("type") ? reward["type"].text("") : reward["t"].text("");
    Json entry = Json::object({{std::string(kindKey), kind}, {"qty", reward["qty"].int64(1)}});
    if (reward.has("no")) entry.set("no", reward["no"].integer(0));
    // The counter goes up before it is used, so the keys start at "1", not "0".
    rows.set(std::to_string(++row), std::move(entry));
  }
  return rows;
}

Granted grantList(Exchange& exchange, Player& player, const Json& rewards) {
  // These three values must be read before grantRewards runs, because the grant can raise the
  // level and stamina on this same player object.
  const int lvBefore = player.lv;
  const int staminaBefore = player.stamina;
  const int capBefore = staminaCap(exchange.world, player.lv);
  Granted granted;
  const Json given = grantRewards(exchange, player, rewards);
  for (const Json& entry : given.items()) {
    const Json& hero = entry["hero"];
    // Rewards that brought no hero have nothing to tell in the `Hero` list.
    if (hero.isNull()) continue;
    const int no = hero["no"].integer(0);
    const bool fresh = hero["new"].integer(0) == 1;
    // A hero new to the player reports a qty of 0; one he already had reports the qty from the
    // grant. The sno is the hero's number moved up by the soul-stone offset.
    granted.heroes.push(Json::object({{"no", no},
                                      {"new", fresh ? 1 : 0},
                                      {"rank", hero["rank"].integer(1)},
                                      {"color", hero["color"].integer(1)},
                                      {"power", hero["power"].number(0)},
                                      {"sno", no + kSoulStoneOffset},
                                      {"qty", fresh ? 0 : hero["qty"].integer(0)}}));
  }
  // Without a level gained, levelup keeps its default value. In the pairs, b stands for before and
  // a for after.
  if (player.lv > lvBefore) {
    granted.levelup = Json::object({{"bLv", lvBefore},
                                    {"aLv", player.lv},
                                    {"bStamina", staminaBefore},
                                    {"aStamina", player.stamina},
                                    {"bStaminaMax", capBefore},
                                    {"aStaminaMax", staminaCap(exchange.world, player.lv)},
                                    {"bUnitLv", heroLevelCap(exchange.world, lvBefore)},
                                    {"aUnitLv", heroLevelCap(exchange.world, player.lv)}});
  }
  // Saved after the whole list is granted, whether or not the level rose.
  savePlayer(exchange.db, player);
  return granted;
}

}  // namespace hm::server::scripts
