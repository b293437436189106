/*
 * Reads the replies of grandArena.php into typed values. Each reader first checks that the text
 * parses and has the expected outer shape, and answers nullopt otherwise.
 */
#include "scenes/events/grand_requests.h"

#include "base/json.h"

namespace hm {

std::optional<std::int64_t> readGrandBuy(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  return (*parsed)["gem"].int64();
}

std::optional<std::string> readGrandCoin(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& coin = (*parsed)["coin"];
  // A null coin counts as "0"; text passes as it is, and a number such as 250 becomes "250".
  if (coin.isNull()) return "0";
  return coin.isText() ? coin.text("0") : coin.dump();
}

std::optional<std::vector<GrandReplayRow>> readGrandReplay(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !(parsed->isObject() || parsed->isArray())) return std::nullopt;
  return readReplayRows(reply);
}

// The outer nullopt marks an unreadable reply, the inner one a readable reply without a list.
std::optional<std::optional<std::vector<GrandOpponent>>> readGrandOpponents(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !(parsed->isObject() || parsed->isArray())) return std::nullopt;
  return readOpponents(reply);
}

}  // namespace hm
