#include "scenes/events/grand_requests.h"

#include "base/json.h"
#include "core/net/wire_form.h"

namespace hm {

std::string GrandStatusAsk::payload() const { return hm::payload({{"t", "check"}, {"mid", std::to_string(aid)}}); }

std::string GrandOfferAsk::payload() const {
  return hm::payload({{"t", kind}, {"p", "check"}, {"mid", std::to_string(aid)}});
}

std::string GrandBuyAsk::payload() const {
  return hm::payload({{"t", kind}, {"p", "buy"}, {"mid", std::to_string(aid)}});
}

std::optional<std::int64_t> GrandBuyAsk::parse(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  return (*parsed)["gem"].int64();
}

std::string GrandCoinAsk::payload() const { return hm::payload({{"t", "coin"}, {"mid", std::to_string(aid)}}); }

std::optional<std::string> GrandCoinAsk::parse(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& coin = (*parsed)["coin"];
  if (coin.isNull()) return "0";
  return coin.isText() ? coin.text("0") : coin.dump();
}

std::string GrandReplayAsk::payload() const { return hm::payload({{"t", "replay"}, {"mid", std::to_string(aid)}}); }

std::optional<std::vector<ReplayRow>> GrandReplayAsk::parse(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !(parsed->isObject() || parsed->isArray())) return std::nullopt;
  return readReplayRows(reply);
}

std::string GrandOpponentsAsk::payload() const { return hm::payload({{"t", verb}, {"mid", std::to_string(aid)}}); }

std::optional<GrandOpponentsAsk::Reply> GrandOpponentsAsk::parse(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !(parsed->isObject() || parsed->isArray())) return std::nullopt;
  return readOpponents(reply);
}

}  // namespace hm
