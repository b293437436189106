// A hero's growth as the hero window asks for it: an item worn, a quality up, and the rank-up quest's stage.
#include <array>

#include "server/rules/hero_growth.h"
#include "server/rules/missions.h"
#include "server/rules/player.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"

namespace hm::server::scripts {
namespace {

std::optional<int> numberOf(const Exchange& exchange, std::string_view key) {
  const auto value = exchange.request.number(key);
  if (!value || *value < 0 || *value > 1'000'000) return std::nullopt;
  return static_cast<int>(*value);
}

Reply reply(Result<Json> result) {
  if (!result) return result.failure();
  return result->dump();
}

// Every item worn and every quality up counts as a hero developed, for the missions that ask for it.
constexpr std::string_view kDevelopedMission = "heroDevelop";

}  // namespace

Reply equipHero(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto hero = numberOf(exchange, "cno");
  const auto color = numberOf(exchange, "ccolor");
  const auto index = numberOf(exchange, "index");
  if (!hero || !color || !index) return refused("no such slot");
  Result<Json> worn = equipSlot(exchange, player->mid, *hero, *color, *index);
  // The game tells a hero below the item's level apart from the other refusals by this word alone.
  if (!worn && worn.failure().message == "lvshort") return std::string("lvshort");
  if (worn) countMission(exchange, player->mid, kDevelopedMission);
  return reply(std::move(worn));
}

Reply upgradeHero(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto hero = numberOf(exchange, "cno");
  if (!hero) return refused("no such hero");
  Result<Json> raised = raiseQuality(exchange, player->mid, *hero);
  if (raised) countMission(exchange, player->mid, kDevelopedMission);
  return reply(std::move(raised));
}

Reply rankUpCheck(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto hero = numberOf(exchange, "hid");
  if (!hero) return refused("no such hero");
  return reply(rankUpQuest(exchange, player->mid, *hero, languageOf(exchange, *player)));
}

}  // namespace hm::server::scripts
