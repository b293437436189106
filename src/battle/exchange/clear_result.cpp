/*
 * Decodes the server's answer to a victory report into a `ClearResult`, or into nothing when the
 * report failed. `readClearResult` checks for failure words, parses once and then fills each part
 * of the result, leaving the rank-up to `readRankUp` and the level-up and hero grants to shared
 * readers. Nested parts go through `decoded()` before they are read. Nothing is applied to the
 * player here.
 */
#include "battle/exchange/clear_result.h"

#include "core/net/reply_words.h"

namespace hm {
namespace {

// Gives nothing unless the value decodes to an object. `useInfo` is kept as raw JSON;
// `applyRankUp` later reads it as a number of items spent.
std::optional<HeroRankUp> readRankUp(const Json& value) {
  const Json r = value.decoded();
  if (!r.isObject()) return std::nullopt;
  HeroRankUp up{.hero = r["hero"].integer(0),
                .useInfo = r["useInfo"],
                .rank = r["rank"].integer(0),
                .color = r["color"].integer(0),
                .bpower = r["bpower"].number(0),
                .apower = r["apower"].number()};
  const Json list1 = r["params"].decoded();
  for (const Json& pair : list1.items()) {
    // Each gain may be a pair or an object: ["hp", 120] and {"hp": 120} both become the entry "hp"
    // with 120. Arrays shorter than two and other values are skipped.
    if (pair.isArray() && pair.items().size() >= 2) {
      up.params.emplace_back(pair.at(0).text(""), pair.at(1).number(0));
    } else if (pair.isObject()) {
      for (const Json::Member& m : pair.members()) up.params.emplace_back(m.key, m.value.number(0));
    }
  }
  return up;
}

}  // namespace

std::optional<ClearResult> readClearResult(std::string_view reply) {
  if (reply.empty() || reply == "MISS" || reply == "null" || replySays(reply, "error")) return std::nullopt;
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& r = *parsed;
  // These stay empty when the reply leaves them out, and `applyWallet` relies on that to keep the
  // old amounts instead of writing 0.
  ClearResult result{.stamina = r["stamina"].number(), .money = r["money"].number()};
  result.levelup = readLevelUp(r["levelup"]);
  result.lv = r["lv"].integer();
  result.campexp = r["campexp"].number(0);
  const Json list2 = r["herolv"].decoded();
  // The keys stay text here; `applyHeroLevels` turns them into numbers and passes over those that
  // are none.
  for (const Json::Member& hero : list2.members()) {
    const Json& h = hero.value;
    result.herolv[hero.key] = HeroExperience{.aLv = h["aLv"].integer(0),
                                             .aexp = h["aexp"].number(0),
                                             .power = h["power"].number(),
                                             .bLv = h["bLv"].integer(0),
                                             .bexp = h["bexp"].number(0),
                                             .bmax = h["bmax"].number(0),
                                             .amax = h["amax"].number(0),
                                             .getexp = h["getexp"].number(0),
                                             .atMax = h["option"].text("") == "max",
                                             .rookie = h.has("bonus")};
  }
  if (const Json best = r["mybest"].decoded(); best.isObject()) {
    result.mybest = BestRank{.brank = best["brank"].integer(0),
                             .arank = best["arank"].integer(0),
                             .up = best["up"].integer(0),
                             .getGem = best["getGem"].integer(0)};
  }
  // A team number may come as a number or as text, and both end as text: 3 becomes "3", "win"
  // stays as it is. An absent key leaves `next` empty.
  if (r.has("next")) result.next = r["next"].isNumber() ? std::to_string(r["next"].integer(0)) : r["next"].text("");
  const Json list3 = r["DSoul"].decoded();
  for (const Json& soul : list3.items()) {
    result.DSoul.push_back({.no = soul["no"].integer(0),
                            .blv = soul["blv"].integer(0),
                            .alv = soul["alv"].integer(0),
                            .aqty = soul["aqty"].integer(0)});
  }
  // Only the presence of these keys counts; their values are not read.
  result.firstDSoul = r.has("firstDSoul");
  result.secondDSoul = r.has("secondDSoul");
  result.Hero = readHeroGrants(r["Hero"]);
  result.heroRankUp = readRankUp(r["heroRankUp"]);
  const Json list4 = r["heroQuest"].decoded();
  // An entry without a number is kept as 0 rather than dropped.
  for (const Json& quest : list4.items()) result.heroQuest.push_back(quest["no"].integer(0));
  const Json list5 = r["newQuest"].decoded();
  for (const Json& quest : list5.items())
    result.newQuest.emplace_back(quest["type"].integer(0), quest["no"].integer(0));
  result.rareShop = r["rareShop"].integer(0) == 1;
  return result;
}

}  // namespace hm
