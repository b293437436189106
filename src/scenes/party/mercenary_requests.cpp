/*
 * Turns the replies to the offer list and the hire into typed values. A reply that can't be read
 * gives nullopt, which keeps it apart from a valid empty list or a refused hire.
 */
#include "scenes/party/mercenary_requests.h"

#include <algorithm>

#include "base/json.h"
#include "base/json_lists.h"
#include "base/strings.h"

namespace hm {

std::optional<std::vector<MercenaryOffer>> readMercenaryOffers(std::string_view reply) {
  std::vector<MercenaryOffer> offers;
  // A blank reply isn't JSON and would fail the parse below, so it is answered first, as an empty
  // list.
  if (trim(reply).empty() || trim(reply) == "null") return offers;
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed) return std::nullopt;
  const Json list = parsed->decoded();
  if (list.isNull()) return offers;
  if (!list.isArray() && !list.isObject()) return std::nullopt;
  const auto read = [&](const Json& entry) {
    const int no = entry["no"].integer(0);
    const std::int64_t mid = entry["mid"].int64(0);
    // An entry without a positive hero number and lender is left out; the rest of the list still
    // counts.
    if (no <= 0 || mid <= 0) return;
    offers.push_back({.mid = mid,
                      .no = no,
                      .lv = entry["lv"].integer(0),
                      .rank = entry["rank"].integer(0),
                      .color = std::max(1, entry["color"].integer(1)),
                      .name = entry["name"].text(""),
                      .cost = entry["cost"].int64(0),
                      .merMax = entry["merMax"].integer(0),
                      .merCnt = entry["merCnt"].integer(0),
                      .power = entry["power"].int64()});
  };
  for (const Json* entry : listEntries(list)) read(*entry);
  return offers;
}

std::optional<bool> readMercenaryHire(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  // A missing result reads as empty text and so as a refusal, not as an unreadable reply.
  return (*parsed)["result"].text("") == "ok";
}

}  // namespace hm
