/*
 * Turns the grand arena's replies into plain values and decides from them what the front shows.
 * The readers parse a reply once and give back typed structs. `frontButtons` then works from a
 * `GrandArenaStatus` alone, `formMatches` from the rows of `readReplayRows`, and `matchOutcome`
 * from one match it formed. Nothing is kept between calls, so the same input gives the same
 * answer. Where a reader returns an optional, empty means the reply could not be used, which
 * differs from an empty list.
 */
#include "scenes/events/grand_rules.h"

#include <algorithm>

#include "base/json.h"

namespace hm {
namespace {

// Gives a value as text whichever way the server wrote it: text "12" and number 12 both become 12
// without quotes. Null stays empty, so callers can tell "not sent" from an empty text or choose
// their own default.
std::optional<std::string> shown(const Json& value) {
  if (value.isNull()) return std::nullopt;
  if (value.isText()) return value.text("");
  return value.dump();
}

// Keeps null apart from 0, which `frontButtons` relies on when it asks whether an offer's fields
// are there at all.
std::optional<int> numberOf(const Json& value) {
  if (value.isNull()) return std::nullopt;
  return value.integer();
}

}  // namespace

std::optional<GrandArenaStatus> readGrandStatus(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& json = *parsed;
  GrandArenaStatus status;
  status.rank = json["gmyrank"].integer(0);
  status.replayLog = json["replayLog"].integer(0) == 1;
  status.garenaParty = json["garenaParty"].text("");
  status.garenaPartyDS = json["garenaPartyDS"].text("");
  status.btCnt = json["btCnt"].integer(0);
  status.btCntMax = json["btCntMax"].integer(0);
  // These optional fields are tested for presence later, so they get no default; a 0 put here
  // would look like a value the server had sent.
  status.resetCnt = numberOf(json["resetCnt"]);
  // Compared as they come: a flag sent as text is no number and greys nothing.
  if (json["vipResetF"].isNumber())
    status.vipResetF = json["vipResetF"].integer(0);
  else if (json.has("vipResetF"))
    status.vipResetF = -1;
  // A `vipResetF` of -1 still counts as set, so the VIP offer can stand, but it is not 0 and so
  // leaves the chance button ungreyed.
  status.vipReset = numberOf(json["vipReset"]);
  status.vipResetTxt = shown(json["vipResetTxt"]);
  // The key's presence alone sets `cool`, and `frontButtons` asks only whether it is set, not how
  // many seconds it holds.
  if (json.has("cool")) status.cool = json["cool"].int64(0);
  // Only a real number counts: a text "1" becomes 0 and does not open the cool-down purchase.
  status.coolReset = json["coolReset"].isNumber() ? json["coolReset"].integer(0) : 0;
  status.vipCool = numberOf(json["vipCool"]);
  status.vipCoolTxt = shown(json["vipCoolTxt"]);
  status.fee = shown(json["fee"]).value_or("0");
  status.coin = shown(json["coin"]).value_or("0");
  return status;
}

FrontButtons frontButtons(const GrandArenaStatus& status) {
  FrontButtons buttons;
  // With 5 matches allowed and 3 used, 2 are left and the fight button stands. With 5 used, 0 are
  // left and the chance button takes its place; a count past the maximum goes negative and is
  // treated the same.
  buttons.left = status.btCntMax - status.btCnt;
  if (buttons.left <= 0) {
    buttons.chance = true;
    // The order decides: a reset that can still be bought wins over the VIP offer, and the notice
    // remains when neither applies. The VIP offer needs all three of its fields, since the flag is
    // dereferenced in that branch.
    if (status.resetCnt && *status.resetCnt > 0) {
      buttons.chanceTap = FrontTap::purchase;
    } else if (status.vipResetF && status.vipReset && status.vipResetTxt) {
      buttons.chanceGreyed = *status.vipResetF == 0;
      buttons.chanceTap = FrontTap::vipOffer;
    } else {
      buttons.chanceGreyed = true;
      buttons.chanceTap = FrontTap::notice;
    }
    // Leaves before the cool-down is looked at, so without matches the countdown and its button
    // stay hidden even while `cool` is set.
    return buttons;
  }
  // The defaults of `FrontButtons` describe this case: nothing greyed, and a tap on fight leads to
  // the opponents.
  if (!status.cool) return buttons;
  buttons.fightGreyed = true;
  buttons.fightTap = FrontTap::notice;
  buttons.cooling = true;
  if (status.coolReset == 1) {
    buttons.coolTap = FrontTap::purchase;
  } else {
    // The button is greyed in both remaining cases, yet it still answers a tap with the VIP offer
    // when its value and its text both came.
    buttons.coolGreyed = true;
    buttons.coolTap = status.vipCool && status.vipCoolTxt ? FrontTap::vipOffer : FrontTap::nothing;
  }
  return buttons;
}

std::optional<GrandOffer> readGrandOffer(std::string_view reply) {
  // Searched in the raw text before parsing, so the word is recognised even when the reply is no
  // JSON object. The offer returned then has only `over` set, and its price stays 0.
  if (reply.find("chanceover") != std::string_view::npos) return GrandOffer{.over = true};
  const Result<Json> parsed = Json::parse(reply);
  // An object without a price is no offer; without this test it would read as one costing 0 gems.
  if (!parsed || !parsed->isObject() || !parsed->has("useGem")) return std::nullopt;
  return GrandOffer{.gems = (*parsed)["useGem"].int64(0), .count = shown((*parsed)["maxCnt"]).value_or("")};
}

std::optional<std::vector<GrandOpponent>> readOpponents(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  // A reply whose `list` is missing or no array gives no value, while an empty array gives an
  // empty vector.
  if (!parsed || !parsed->isObject() || !(*parsed)["list"].isArray()) return std::nullopt;
  std::vector<GrandOpponent> list;
  for (const Json& entry : (*parsed)["list"].items()) {
    if (list.size() == 3) break;
    GrandOpponent rival{.mid = entry["mid"].int64(0),
                        .name = entry["name"].text(""),
                        .avatar = entry["avatar"].integer(0),
                        .lv = entry["lv"].integer(0),
                        .vip = entry["vip"].integer(0) == 1,
                        .rank = shown(entry["gmyrank"]).value_or(""),
                        .power = shown(entry["gpower"]),
                        .garenaWin = shown(entry["garenaWin"])};
    if (entry.has("party")) {
      // There are three entries whenever `party` was sent, filled from "team1" to "team3", so
      // index 0 holds team 1. Without `party`, `teams` stays unset rather than holding three empty
      // teams.
      std::array<std::vector<HeroFaceValues>, 3> teams;
      for (std::size_t n = 0; n < teams.size(); ++n) {
        for (const Json& hero : entry["party"]["team" + std::to_string(n + 1)].items()) {
          teams[n].push_back({.no = hero["no"].integer(0),
                              .lv = hero["lv"].integer(1),
                              .rank = hero["rank"].integer(0),
                              .color = hero["color"].integer(1)});
        }
      }
      rival.teams = teams;
    }
    list.push_back(std::move(rival));
  }
  return list;
}

// An unreadable reply and an empty log both come back as an empty vector; the caller cannot tell
// them apart.
std::vector<GrandReplayRow> readReplayRows(std::string_view reply) {
  std::vector<GrandReplayRow> rows;
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return rows;
  for (const Json& row : (*parsed)["replay"].items()) {
    rows.push_back({.id = row["id"].int64(0),
                    .mid = row["mid"].int64(0),
                    .eid = row["eid"].int64(0),
                    .winid = row["winid"].int64(0),
                    .battleTime = row["battleTime"].int64(0),
                    .wave = row["wave"].integer(0),
                    .rankUp = row["rankUp"].integer(0),
                    .mname = row["mname"].text(""),
                    .ename = row["ename"].text(""),
                    .mlv = row["mlv"].integer(0),
                    .elv = row["elv"].integer(0),
                    .mavatar = row["mavatar"].integer(0),
                    .eavatar = row["eavatar"].integer(0),
                    .mvip = row["mvip"].integer(0) == 1,
                    .evip = row["evip"].integer(0) == 1});
  }
  return rows;
}

// Builds matches from single waves by walking the rows from the highest id down. For rows 12 (wave
// 3), 11 (wave 2) and 10 (wave 1) with the same `mid` and `eid`, row 12 becomes the head, the
// other two join it, and one match with three waves results. `rows` is taken by value because it
// is sorted here.
std::vector<ReplayMatch> formMatches(std::vector<GrandReplayRow> rows, std::int64_t aid) {
  // The newest row must come first, because a head accepts only waves lower than its own. Equal
  // ids keep the order of the reply.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const GrandReplayRow& a, const GrandReplayRow& b) { return a.id > b.id; });
  // Marks rows already placed in a match, so that none is used twice or becomes a head after
  // joining another.
  std::vector<bool> taken(rows.size(), false);
  std::vector<ReplayMatch> matches;
  for (std::size_t h = 0; h < rows.size(); ++h) {
    if (taken[h]) continue;
    taken[h] = true;
    const GrandReplayRow& head = rows[h];
    // The player may stand on either side of a row. If `mid` is his own id the opponent is read
    // from the e-fields, otherwise from the m-fields.
    const bool attacked = head.mid == aid;
    ReplayMatch match{.mid = attacked ? head.eid : head.mid,
                      .name = attacked ? head.ename : head.mname,
                      .lv = attacked ? head.elv : head.mlv,
                      .avatar = attacked ? head.eavatar : head.mavatar,
                      .vip = attacked ? head.evip : head.mvip,
                      .up = head.rankUp,
                      .time = head.battleTime};
    match.waves[head.wave] = {head.winid, head.id};
    // A lower wave of the same two players joins, until a first wave has joined; a stray first wave of an older
    // match joins a newer one whose own first wave is missing.
    for (std::size_t k = 0; k < rows.size(); ++k) {
      if (taken[k] || k == h) continue;
      const GrandReplayRow& row = rows[k];
      // Both ids must agree in the same roles, so a fight with attacker and defender exchanged
      // forms its own match. The wave is compared with the head's, not with the last one joined;
      // if two rows carry the same lower wave, the later one visited replaces the earlier in the
      // map.
      if (row.mid != head.mid || row.eid != head.eid || row.wave >= head.wave) continue;
      taken[k] = true;
      match.waves[row.wave] = {row.winid, row.id};
      if (row.wave <= 1) break;
    }
    matches.push_back(std::move(match));
  }
  return matches;
}

// Two waves decide a match. A wave whose `winid` is anything but `aid` counts as lost, and fewer
// than two either way is a draw: one won and one lost, but also a single recorded wave that was
// won.
MatchOutcome matchOutcome(const ReplayMatch& match, std::int64_t aid) {
  int won = 0;
  int lost = 0;
  for (const auto& [wave, result] : match.waves) (result.winid == aid ? won : lost) += 1;
  if (won >= 2) return MatchOutcome::win;
  if (lost >= 2) return MatchOutcome::lose;
  return MatchOutcome::draw;
}

}  // namespace hm
