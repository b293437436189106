/*
 * Turns the raw replies to a raid, an elite price check and an elite purchase into structs, one
 * reader for each request, with no state shared between them. Apart from the purchase's refusal
 * word, a reply that is no JSON object gives nothing.
 */
#include "battle/prepare/stage_requests.h"

#include "base/json.h"
#include "base/json_lists.h"
#include "base/numbers.h"
#include "core/net/reply_words.h"

namespace hm {

std::optional<RaidResult> readRaidResult(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& r = *parsed;
  const Json runs = r["list"].decoded();
  if (!runs.isArray() && !runs.isObject()) return std::nullopt;
  RaidResult result;
  const auto readRun = [](const Json& run) {
    RaidRun read{.exp = run["exp"].int64(0), .gold = run["gold"].int64(0)};
    const Json drops = run["drop"].decoded();
    for (const Json::Member& drop : drops.members()) {
      const std::optional<int> item = toInt(drop.key);
      const std::int64_t qty = drop.value.int64(0);
      // The keys are item numbers as text: "1203" with 2 becomes the pair (1203, 2). A key that is
      // no positive number, or a quantity of 0, loses only that drop, not the run.
      if (item && *item > 0 && qty > 0) read.drop.emplace_back(*item, qty);
    }
    return read;
  };
  for (const Json* run : listEntries(runs)) result.list.push_back(readRun(*run));
  const Json souls = r["DSoul"].decoded();
  for (const Json& soul : souls.items()) {
    result.DSoul.push_back({.no = soul["no"].integer(0),
                            .blv = soul["blv"].integer(0),
                            .alv = soul["alv"].integer(0),
                            .aqty = soul["aqty"].integer(0)});
  }
  result.levelup = readLevelUp(r["levelup"]);
  result.rareShop = r["rareShop"].integer(0) == 1;
  return result;
}

std::optional<EliteOffer> readEliteCheck(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  // A readable price is what makes an offer; a missing lastRtChance does not refuse the reply but
  // counts as 0.
  if (!parsed || !parsed->isObject() || !(*parsed)["useGem"].int64()) return std::nullopt;
  return EliteOffer{.useGem = (*parsed)["useGem"].int64(0), .lastRtChance = (*parsed)["lastRtChance"].integer(0)};
}

std::optional<EliteBought> readEliteBuy(std::string_view reply) {
  // Tested before parsing, because the word is no JSON object and would otherwise end as an
  // unreadable reply.
  if (replySays(reply, "short")) return EliteBought{.noneLeft = true};
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  // A reply without the gems keeps the wallet as it was.
  return EliteBought{.gem = (*parsed)["gem"].int64()};
}

}  // namespace hm
