/*
 * Reads a fight's facts into one plain record and writes that record out as the text of a report.
 * factsOf copies what the Battle holds; the caller then adds the request's numbers, and
 * victoryPayload or defeatPayload picks the text by the kind's form. Both build on the same stage
 * and guild war texts and append the states, damage or draws that a form asks for.
 */
#include "battle/exchange/report_payloads.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "base/numbers.h"
#include "battle/sim/battle.h"

namespace hm {
namespace {

// Numbers go out in their plain decimal form: no exponent, no ".0" on a whole number.
std::string plain(double value) {
  // The bound keeps the cast inside 64 bits: 1250.0 goes out as 1250, while 12.5 fails the floor
  // test and is written as 12.5 below.
  if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 9e15)
    return fmt::format("{}", static_cast<std::int64_t>(value));
  return fmt::format("{}", value);
}

// {"20001":2,...}, or the word null when there is nothing to list.
std::string countsObject(const std::vector<std::pair<int, int>>& counts) {
  if (counts.empty()) return "null";
  std::string out = "{";
  for (const auto& [no, count] : counts) {
    // A length of 1 means only the brace is there, so the first pair gets no comma.
    if (out.size() > 1) out += ",";
    out += fmt::format("\"{}\":{}", no, count);
  }
  return out + "}";
}

// Looks for the first living unit of that side and number that is no clone. A fallen unit finds no
// match and comes back with the defaults: not standing, 0 and 0.
ReportedUnit reported(const Battle& battle, Side side, int no) {
  for (const auto& unit : battle.units) {
    if (unit->side != side || unit->clon || !unit->aliveFlag || unit->entry.no.value != no) continue;
    // A character may appear again in a later wave, and the report lists the first wave alone, so
    // a later namesake must not count as its survivor.
    if (side == Side::enemy && unit->wave != 1) continue;
    const auto percent = [](double part, double whole) {
      // Rounding up keeps a unit with a little left from being reported at 0: 1 of 300 hp gives 1.
      // A maximum of 0 gives 0 instead of a division by zero.
      return whole > 0 ? static_cast<int>(std::ceil(100 * part / whole)) : 0;
    };
    return {.no = no, .standing = true, .hpPercent = percent(unit->hp, unit->maxhp),
            .energyPercent = percent(unit->energy, unit->maxenergy)};
  }
  return {.no = no};
}

// &pt1@10001-80-45&pt2@10006-0-0 ... then &en1@... for the enemies.
std::string crusadeStates(const ReportFacts& facts) {
  std::string out;
  for (std::size_t k = 0; k < facts.party.size(); ++k) {
    const ReportedUnit& u = facts.party[k];
    out += fmt::format("&pt{}@{}-{}-{}", k + 1, u.no, u.hpPercent, u.energyPercent);
  }
  for (std::size_t k = 0; k < facts.enemies.size(); ++k) {
    const ReportedUnit& u = facts.enemies[k];
    out += fmt::format("&en{}@{}-{}-{}", k + 1, u.no, u.hpPercent, u.energyPercent);
  }
  return out;
}

// Side A of the match is "ga": the own guild's units go under it when it is side A, else under "gb".
std::string guildWarStates(const ReportFacts& facts) {
  const std::string_view own = facts.type == 1 ? "ga" : "gb";
  const std::string_view other = facts.type == 1 ? "gb" : "ga";
  std::string out;
  for (std::size_t k = 0; k < facts.party.size(); ++k)
    out += fmt::format("&{}{}@{}-{}", own, k + 1, facts.party[k].no, facts.party[k].standing ? 1 : 0);
  for (std::size_t k = 0; k < facts.enemies.size(); ++k)
    out += fmt::format("&{}{}@{}-{}", other, k + 1, facts.enemies[k].no, facts.enemies[k].standing ? 1 : 0);
  return out;
}

std::string stageClear(const ReportFacts& facts, const std::string& edata, const std::string& idata, int stars) {
  return fmt::format("t@clear&mid@{}&cid@{}&edata@{}&idata@{}&clear@{}", facts.aid, facts.cid, edata, idata, stars);
}

// winlose is 1 from a victory and 2 from a defeat. facts.cid goes out as gid here and facts.eid as
// egid.
std::string guildWarClear(const ReportFacts& facts, const std::string& edata, const std::string& idata, int stars,
                          int winlose) {
  return fmt::format("t@clear&mid@{}&gid@{}&did@{}&egid@{}&edata@{}&idata@{}&clear@{}&line@{}&type@{}&winlose@{}"
                     "&random@{}",
                     facts.aid, facts.cid, facts.did, facts.eid, edata, idata, stars, facts.line, facts.type, winlose,
                     facts.draws) +
         guildWarStates(facts);
}

}  // namespace

std::vector<std::pair<int, int>> droppedItems(const Battle& battle) {
  std::vector<std::pair<int, int>> counts;
  for (const Chest& chest : battle.chests) {
    // The linear search keeps the items in the order of their first chest: chests of 7, 9 and 7
    // give {7,2},{9,1}.
    const auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == chest.item.value; });
    if (found == counts.end()) counts.emplace_back(chest.item.value, 1);
    else ++found->second;
  }
  return counts;
}

ReportFacts factsOf(const Battle& battle) {
  ReportFacts facts;
  facts.kills = battle.killCounts;
  facts.items = droppedItems(battle);
  facts.stars = battle.starCount;
  facts.draws = battle.draw.recordText();
  for (const DamageStat& stat : battle.damageStats)
    if (stat.side == Side::player) facts.damage += stat.damage;
  // Both lists follow the set-up and not the units on the field, so a fallen member keeps its
  // place and the number after pt or en still means the same slot.
  for (const UnitEntry& entry : battle.setup.players)
    facts.party.push_back(reported(battle, Side::player, entry.no.value));
  if (!battle.setup.waves.empty()) {
    for (const UnitEntry& entry : battle.setup.waves.front())
      facts.enemies.push_back(reported(battle, Side::enemy, entry.no.value));
  }
  return facts;
}

std::optional<std::string> victoryPayload(ReportForm form, const ReportFacts& facts) {
  // However many fell, a won battle reports at least one star.
  const int stars = std::max(1, facts.stars);
  const std::string edata = countsObject(facts.kills);
  const std::string idata = countsObject(facts.items);
  switch (form) {
    case ReportForm::none:
    case ReportForm::lose: return std::nullopt;
    case ReportForm::clear: return stageClear(facts, edata, idata, stars);
    case ReportForm::clearWithStates: return stageClear(facts, edata, idata, stars) + crusadeStates(facts);
    case ReportForm::clearWithDamage: return stageClear(facts, edata, idata, stars) + "&dmg@" + plain(facts.damage);
    case ReportForm::clearWithDraws: return stageClear(facts, edata, idata, stars) + "&random@" + facts.draws;
    case ReportForm::guildWar: return guildWarClear(facts, edata, idata, stars, 1);
  }
  return std::nullopt;
}

// Forms that share the victory's text send it with kills and items as null, one star whatever
// facts.stars says, and winlose 2 in a guild war. The lose form is the reverse of clear: it
// reports defeats and no victories.
std::optional<std::string> defeatPayload(ReportForm form, const ReportFacts& facts) {
  switch (form) {
    case ReportForm::none:
    case ReportForm::clear:
    case ReportForm::clearWithDraws: return std::nullopt;
    case ReportForm::clearWithStates: return stageClear(facts, "null", "null", 1) + crusadeStates(facts);
    case ReportForm::clearWithDamage: return stageClear(facts, "null", "null", 1) + "&dmg@" + plain(facts.damage);
    case ReportForm::guildWar: return guildWarClear(facts, "null", "null", 1, 2);
    case ReportForm::lose:
      // facts.cid goes out as eid in this text; the guild war's facts.eid plays no part.
      return fmt::format("t@lose&mid@{}&eid@{}&lid@{}&random@{}", facts.aid, facts.cid, plain(facts.logID),
                         facts.draws);
  }
  return std::nullopt;
}

std::string lossEventPayload(const ReportFacts& facts) {
  return fmt::format("t@loseEV&mid@{}&cid@{}", facts.aid, facts.cid);
}

std::string sharePayload(int aid, double logID) { return fmt::format("t@share&mid@{}&bid@{}", aid, plain(logID)); }

}  // namespace hm
