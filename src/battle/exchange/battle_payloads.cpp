/*
 * Turns battle requests and fight results into the "key@value" texts sent for a battle's start,
 * its end and its saved record. `reportFacts` copies what the reports need out of the `Battle`;
 * from then on the builders work on those facts, the request and the account number alone.
 * `startPayload`, `victoryPayload` and `defeatPayload` each switch on a form held by the
 * `BattleKind`, and several forms share a head to which states, damage or draws are appended. No
 * state is kept between calls.
 */
#include "battle/exchange/battle_payloads.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "battle/sim/battle.h"
#include "core/net/payload.h"
#include "core/net/wire_form.h"
#include "core/routes/startup.h"

namespace hm {
namespace {

// Doubles go through `numberText` because `std::to_string` would write 12.0 as "12.000000".
std::string plain(double number) { return numberText(number); }

// An absent value becomes empty text, so its pair is still handed to `payload` and the list of
// keys stays the same.
template <class Number>
std::string optionalText(const std::optional<Number>& value) {
  return value ? std::to_string(*value) : std::string();
}

// "t@clear&mid@<AID>&cid@<cid>&edata@<edata>&idata@<idata>&clear@<stars>", the head of most reports.
std::string clearHead(const BattleRequest& request, int aid, const std::string& edata, const std::string& idata,
                      int stars) {
  const std::string mid = std::to_string(aid), clear = std::to_string(stars);
  return payload(
      {{"t", "clear"}, {"mid", mid}, {"cid", request.cid}, {"edata", edata}, {"idata", idata}, {"clear", clear}});
}

// One builder serves both outcomes, and `t` stays "clear" even for a loss: the result is told by
// `winlose`, "1" for won and "2" for lost. A loss sends the word "null" for kills and drops. A
// missing `type` travels as empty text but counts as 0 for the states, which labels the own side
// "gb".
std::string guildWarReport(const BattleRequest& request, int aid, const ReportFacts& facts, bool won) {
  const std::string mid = std::to_string(aid);
  const std::string edata = won ? countsText(facts.killCounts) : "null";
  const std::string idata = won ? countsText(facts.itemDrops) : "null";
  // A win with 0 stars still reports 1, and a loss reports 1 whatever the facts hold.
  const std::string stars = std::to_string(won ? std::max(facts.stars, 1) : 1);
  const std::string did = optionalText(request.did), eid = optionalText(request.eid);
  const std::string line = optionalText(request.line), type = optionalText(request.type);
  return payload({{"t", "clear"},
                  {"mid", mid},
                  {"gid", request.cid},
                  {"did", did},
                  {"egid", eid},
                  {"edata", edata},
                  {"idata", idata},
                  {"clear", stars},
                  {"line", line},
                  {"type", type},
                  {"winlose", won ? "1" : "2"},
                  {"random", facts.draws}}) +
         guildWarStates(facts, request.type.value_or(0));
}

// The request's `cid` travels as `eid` here, as it does in the opponent start, and `lid` carries
// the record's id.
std::string lossPayload(const BattleRequest& request, int aid, const ReportFacts& facts) {
  const std::string mid = std::to_string(aid), lid = plain(facts.logID);
  return payload({{"t", "lose"}, {"mid", mid}, {"eid", request.cid}, {"lid", lid}, {"random", facts.draws}});
}

// The first living unit of the side with this number, or none.
const LivingUnit* livingWith(const SideAtEnd& side, int no) {
  for (const LivingUnit& unit : side.living) {
    // The result points into `side.living`, so it is valid only while that vector is left
    // unchanged.
    if (unit.no == no) return &unit;
  }
  return nullptr;
}

// Rounding up keeps a barely living unit apart from a fallen one: 1 of 3000 hp is 0.03 percent and
// reads 1, not 0. A maximum of 0 or less gives 0 instead of a division by zero.
double percent(double value, double max) { return max > 0 ? std::ceil(value / max * 100) : 0; }

// Walks the entry list rather than the living, so a fallen unit keeps its place and its number k.
// With entries 12 and 30, prefix "pt", and only 12 alive at 150 of 200 hp and 0 of 100 energy, the
// result is "&pt1@12-75-0&pt2@30-0-0"; without numbers it is "&pt1@12-1&pt2@30-0".
std::string sideStates(const SideAtEnd& side, std::string_view prefix, bool withNumbers) {
  std::string out;
  int k = 0;
  for (const int no : side.entries) {
    const LivingUnit* unit = livingWith(side, no);
    out += "&" + std::string(prefix) + std::to_string(++k) + "@" + std::to_string(no);
    if (withNumbers) {
      out += unit ? "-" + plain(percent(unit->hp, unit->maxhp)) + "-" + plain(percent(unit->energy, unit->maxenergy))
                  : "-0-0";
    } else {
      out += unit ? "-1" : "-0";
    }
  }
  return out;
}

}  // namespace

BattleRequest withDefaults(BattleRequest post) {
  // This replaces the whole post, including any end scene it brought, so it has to run before the
  // end scene is checked.
  if (post.cid.empty()) post = BattleRequest{.mode = "campaign", .cid = "1"};
  if (!post.endScene) {
    post.endScene = routes::mode_title;
    post.endScenePost = {};
  }
  return post;
}

bool isOpening(const BattleRequest& request) { return request.opening && request.cid == "1"; }

// The same `cid` field is sent under the key the form expects: `cid` for a stage, `eid` for an
// opponent or the grand arena, `gid` for a guild war.
std::string startPayload(const BattleKind& kind, const BattleRequest& request, int aid) {
  const std::string mid = std::to_string(aid);
  switch (kind.start) {
    case StartForm::stage: return payload({{"t", "start"}, {"mid", mid}, {"cid", request.cid}});
    case StartForm::opponent: return payload({{"t", "start"}, {"mid", mid}, {"eid", request.cid}});
    case StartForm::grandArena: {
      // A request without a wave starts at the first one.
      const std::string wave = std::to_string(request.wave.value_or(1));
      return payload({{"t", "start"}, {"mid", mid}, {"eid", request.cid}, {"wave", wave}});
    }
    case StartForm::guildWar: {
      // `line` fills both `teamNo` and `eteamNo`, so the two sides always meet on the same line.
      const std::string did = optionalText(request.did), line = optionalText(request.line);
      const std::string eid = optionalText(request.eid);
      return payload({{"t", "start"},
                      {"mid", mid},
                      {"gid", request.cid},
                      {"did", did},
                      {"teamNo", line},
                      {"egid", eid},
                      {"eteamNo", line}});
    }
    // A replay fetches a stored record, hence "get" instead of "start", and takes its id from
    // `replayID` rather than `cid`.
    case StartForm::replay: {
      const std::string id = std::to_string(request.replayID.value_or(0));
      return payload({{"t", "get"}, {"mid", mid}, {"id", id}});
    }
    case StartForm::none: return {};
  }
  // The switch has no default label, so a compiler can warn when a new form is added without a
  // case; this return covers a value outside the enum.
  return {};
}

ReportFacts reportFacts(const Battle& battle, double logID) {
  ReportFacts facts{
      .killCounts = battle.killCounts, .stars = battle.starCount, .draws = battle.draw.recordText(), .logID = logID};
  // Counts chests per item in the order the items first dropped: chests of items 5, 8 and 5 give
  // {5, 2} and {8, 1}. Each item number therefore appears once in `itemDrops`.
  for (const Chest& chest : battle.chests) {
    auto at = std::find_if(facts.itemDrops.begin(), facts.itemDrops.end(),
                           [&](const auto& drop) { return drop.first == chest.item.value; });
    if (at == facts.itemDrops.end()) {
      facts.itemDrops.emplace_back(chest.item.value, 1);
    } else {
      ++at->second;
    }
  }
  for (const DamageStat& stat : battle.damageStats) {
    if (stat.side == Side::player) facts.damage += stat.damage;
  }
  for (const UnitEntry& entry : battle.setup.playerList) facts.own.entries.push_back(entry.no.value);
  // `front()` on an empty list is undefined behaviour; without enemy waves the enemy entries stay
  // empty and their states add no text.
  if (!battle.setup.enemyList.empty()) {
    for (const UnitEntry& entry : battle.setup.enemyList.front()) facts.enemy.entries.push_back(entry.no.value);
  }
  for (const auto& unit : battle.units) {
    // `livingWith` matches by number alone, so a copy bearing its original's number would make a
    // fallen original read as standing.
    if (!unit->aliveFlag || unit->clon) continue;
    // The enemies of later waves never stand beside the first wave's list.
    if (unit->side == Side::enemy && unit->wave != 1) continue;
    SideAtEnd& side = unit->side == Side::player ? facts.own : facts.enemy;
    side.living.push_back({unit->entry.no.value, unit->hp, unit->maxhp, unit->energy, unit->maxenergy});
  }
  return facts;
}

// The numbers become text keys: {5, 2} and {8, 1} give an object with "5" set to 2 and "8" set to
// 1.
std::string countsText(const std::vector<std::pair<int, int>>& counts) {
  if (counts.empty()) return "null";
  Json object = Json::object();
  for (const auto& [no, count] : counts) object.set(std::to_string(no), count);
  return object.dump();
}

std::string crusadeStates(const ReportFacts& facts) {
  return sideStates(facts.own, "pt", true) + sideStates(facts.enemy, "en", true);
}

std::string guildWarStates(const ReportFacts& facts, int type) {
  // Any type but 1, including the 0 used for a missing one, makes the own side "gb". Only the
  // labels swap: the own side's run is written first either way.
  const bool sideA = type == 1;
  return sideStates(facts.own, sideA ? "ga" : "gb", false) + sideStates(facts.enemy, sideA ? "gb" : "ga", false);
}

// The `lose` form is built only by `defeatPayload`, so here it gives nothing, just as `none` does.
std::optional<std::string> victoryPayload(const BattleKind& kind, const BattleRequest& request, int aid,
                                          const ReportFacts& facts) {
  const std::string edata = countsText(facts.killCounts), idata = countsText(facts.itemDrops);
  // The floor of 1 applies to each victory form; for example, 0 stars in the facts are sent as 1.
  const int stars = std::max(facts.stars, 1);
  switch (kind.victory) {
    case ReportForm::none:
    case ReportForm::lose: return std::nullopt;
    case ReportForm::clear: return clearHead(request, aid, edata, idata, stars);
    case ReportForm::clearWithStates: return clearHead(request, aid, edata, idata, stars) + crusadeStates(facts);
    case ReportForm::clearWithDamage:
      return clearHead(request, aid, edata, idata, stars) + "&dmg@" + plain(facts.damage);
    // The draws are added behind the finished head, so an empty draw record still leaves
    // "&random@" at the end.
    case ReportForm::clearWithDraws: return clearHead(request, aid, edata, idata, stars) + "&random@" + facts.draws;
    case ReportForm::guildWar: return guildWarReport(request, aid, facts, true);
  }
  return std::nullopt;
}

// Kills and drops are never reported for a defeat: the shared head gets the word "null" twice and
// a `clear` of 1. The unit states and the damage are still taken from the facts.
std::optional<std::string> defeatPayload(const BattleKind& kind, const BattleRequest& request, int aid,
                                         const ReportFacts& facts) {
  switch (kind.defeat) {
    case ReportForm::none:
    case ReportForm::clear:
    case ReportForm::clearWithDraws: return std::nullopt;
    case ReportForm::clearWithStates: return clearHead(request, aid, "null", "null", 1) + crusadeStates(facts);
    case ReportForm::clearWithDamage: return clearHead(request, aid, "null", "null", 1) + "&dmg@" + plain(facts.damage);
    case ReportForm::guildWar: return guildWarReport(request, aid, facts, false);
    case ReportForm::lose: return lossPayload(request, aid, facts);
  }
  return std::nullopt;
}

std::string lossEventPayload(const BattleRequest& request, int aid) {
  const std::string mid = std::to_string(aid);
  return payload({{"t", "loseEV"}, {"mid", mid}, {"cid", request.cid}});
}

// `recordType` decides which pairs follow the common ones: none for 0, `wave` for 1, `line` and
// `rules` for 2, and `rules` alone for any other number.
std::optional<std::string> recordSavePayload(const BattleKind& kind, const BattleRequest& request, int aid,
                                             double logID, const std::string& record, int ruleNo) {
  if (!kind.recordType) return std::nullopt;
  // The record is JSON text and may contain "&" or "@", which unescaped would read as the
  // payload's own separators.
  const std::string mid = std::to_string(aid), id = plain(logID), data = escape(record);
  const std::string type = std::to_string(*kind.recordType), rules = std::to_string(ruleNo);
  switch (*kind.recordType) {
    case 0: return payload({{"t", "set"}, {"mid", mid}, {"id", id}, {"data", data}, {"type", type}});
    case 1: {
      const std::string wave = optionalText(request.wave);
      return payload({{"t", "set"}, {"mid", mid}, {"id", id}, {"data", data}, {"type", type}, {"wave", wave}});
    }
    case 2: {
      const std::string line = optionalText(request.line);
      return payload(
          {{"t", "set"}, {"mid", mid}, {"id", id}, {"data", data}, {"type", type}, {"line", line}, {"rules", rules}});
    }
    default: return payload({{"t", "set"}, {"mid", mid}, {"id", id}, {"data", data}, {"type", type}, {"rules", rules}});
  }
}

// The log id travels as `bid` here, while `recordSavePayload` sends it as `id`.
std::string sharePayload(int aid, double logID) {
  const std::string mid = std::to_string(aid), bid = plain(logID);
  return payload({{"t", "share"}, {"mid", mid}, {"bid", bid}});
}

}  // namespace hm
