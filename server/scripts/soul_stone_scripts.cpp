// Soul stones: a hero summoned from the stones it asks for (hero_encount.php t@getHero), and the campaign stages
// where a hero's stones drop (evolution.php t@info).
#include <array>
#include <cstdint>

#include "base/json.h"
#include "base/numbers.h"
#include "server/rules/grants.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

const Json& stoneRules(const World& world) { return world.file("items")["soulStones"]; }

// A value of the stone rules that goes by the hero's first rank, 1 to 3.
const Json& byRank(const Json& list, const Json& hero) {
  // Keeps the rank inside the list: a rank below 1 reads the first entry, one past the end reads
  // the last. Rank 5 with a list of three takes index 2.
  const int rank = std::max(1, hero["rank"].integer(1));
  return list.at(static_cast<std::size_t>(std::min<int>(rank, static_cast<int>(list.size())) - 1));
}

// Trades soul stones for a hero the player does not own yet. Ownership and the stone count are
// settled before the stones are taken, so a refusal costs nothing.
Reply summonHero(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<std::int64_t> no = toInt64(exchange.request["no"]);
  if (!no) return refused("no hero named");
  const Json& hero = exchange.world.hero(static_cast<int>(*no));
  if (hero.isNull()) return refused("no such hero");
  if (loadHero(exchange.db, player->mid, static_cast<int>(*no))) return refused("already owned");
  const std::int64_t needed = byRank(stoneRules(exchange.world)["summon"], hero).int64(0);
  // A hero's stones are an ordinary item whose number is the hero's number plus a fixed offset.
  // The stone source search below relies on the same sum.
  const int stones = static_cast<int>(*no) + kSoulStoneOffset;
  // A needed amount of 0 or less is refused instead of giving the hero away for nothing.
  if (needed <= 0 || itemQuantity(exchange.db, player->mid, stones) < needed) return refused("too few stones");
  // Taken as a negative addition. The check above has made sure that the bag holds enough.
  addItem(exchange.db, player->mid, stones, -needed);
  const Json granted = grantHero(exchange, *player, static_cast<int>(*no));
  Json entry = Json::object({{"no", *no},
                             {"new", 1},
                             {"rank", granted["rank"]},
                             {"color", granted["color"]},
                             {"power", granted["power"]},
                             {"sno", stones},
                             {"qty", 0}});
  Json reply = Json::object({{"Hero", Json::array({entry})}});
  // Chosen by the same rank rule as the price. A null entry leaves Adv out of the reply.
  const Json& story = byRank(stoneRules(exchange.world)["stories"], hero);
  if (!story.isNull()) reply.set("Adv", story);
  return reply.dump();
}

// Each source kind's list as a JSON text; the campaign's entries name the stage by its campaign number.
Reply stoneSources(Exchange& exchange) {
  // Needed just as a gate: the answer is built from the world data and is the same for all
  // players.
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<std::int64_t> hero = toInt64(exchange.request["hid"]);
  if (!hero || exchange.world.hero(static_cast<int>(*hero)).isNull()) return refused("no such hero");
  const int stones = static_cast<int>(*hero) + kSoulStoneOffset;
  Json campaign = Json::array();
  // Walks through all campaign stages and their drops. The break after a match lists a stage once
  // even if the stones appear twice among its drops.
  for (const Json& stage : exchange.world.file("campaign")["stages"].items()) {
    for (const Json& drop : stage["drops"].items()) {
      if (drop["no"].integer(0) != stones) continue;
      campaign.push(Json::object({{"chapter", stage["chapter"]}, {"stage", stage["no"]}}));
      break;
    }
  }
  // The list is turned into text first and then placed in the reply as a string, so the client has
  // to parse it a second time. Stones that drop nowhere give an empty list.
  return Json::object({{"campaign", campaign.dump()}}).dump();
}

}  // namespace

Reply heroEncount(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"getHero", summonHero}};
  return dispatch(exchange, "t", kVerbs);
}

Reply evolution(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"info", stoneSources}, Verb{"check", rankUpCheck}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
