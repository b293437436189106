/*
 * Reads the two summon replies into plain structs: one of the wrong shape gives nullopt, while a
 * number left out of a good one takes its default.
 */
#include "scenes/shop/summon_requests.h"

#include "base/json.h"
#include "core/net/reply_object.h"

namespace hm {
std::optional<SummonHalls> readSummonHalls(std::string_view reply) {
  const auto json = replyObject(reply);
  if (!json || !json->has("list")) return std::nullopt;
  const Json& r = *json;
  SummonHalls halls{.gem = r["gem"].int64(0), .money = r["money"].int64(0)};
  const Json list = r["list"].decoded();
  for (const Json& panel : list.items()) {
    const int id = panel["id"].integer(0);
    // A panel without a positive id is left out, as a draw names its panel by id.
    if (id <= 0) continue;
    // A currency other than money counts as gem, so later code tests for one word only.
    halls.panels.push_back({.id = id,
                            .currency = panel["currency"].text("gem") == "money" ? "money" : "gem",
                            .one = panel["one"].int64(0),
                            .ten = panel["ten"].int64(0),
                            .free = panel["free"].integer(0) == 1,
                            .freeTime = panel["freeTime"].int64(-1)});
  }
  return halls;
}

std::optional<SummonResult> readSummonResult(std::string_view reply) {
  // This refusal is a bare word, so it is caught before the JSON reading.
  if (reply == "short") return SummonResult{.tooPoor = true};
  const auto json = replyObject(reply);
  if (!json || !json->has("Hero")) return std::nullopt;
  const Json& r = *json;
  return SummonResult{.heroes = readHeroGrants(r["Hero"]), .gem = r["gem"].int64(0), .money = r["money"].int64(0)};
}

}  // namespace hm
