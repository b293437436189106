/*
 * Builds the form text each mercenary request posts and turns the server's reply into the window's
 * structs. One helper writes the fields the payloads share, and an "m" field after them tells the
 * actions apart; the slots request sends none. A field missing from a reply takes a default, while
 * a reply that lacks what its reader depends on mostly gives nullopt.
 */
#include "scenes/guild/mercenary_requests.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "core/net/payload.h"
#include "core/net/reply_object.h"
#include "core/net/reply_words.h"
#include "core/net/wire_form.h"

namespace hm {
namespace {

// The pairs hold views that may point at temporaries of the caller, such as an escaped id, so the
// text is finished here and no pair is kept.
std::string mercenaryPayload(int aid, std::initializer_list<std::pair<std::string_view, std::string_view>> rest) {
  std::string text = hm::payload({{"t", "mercenary"}, {"mid", std::to_string(aid)}});
  for (const auto& [key, value] : rest) text += "&" + hm::payload({{key, value}});
  return text;
}

// An id may come as a number or a text.
std::string idText(const Json& value) {
  // A text id stays exactly as sent, leading zeros included, since it goes back to the server;
  // anything neither text nor whole number becomes "".
  if (value.isText()) return value.text("");
  if (const std::optional<std::int64_t> number = value.int64()) return std::to_string(*number);
  return {};
}

MercenaryFace face(const Json& row) {
  return {.id = idText(row["id"]),
          .no = row["no"].integer(0),
          .lv = row["lv"].integer(0),
          .rank = row["rank"].integer(0),
          .color = row["color"].integer(1)};
}

// Unlike idText this takes fractions, by way of a double. Ids stay with int64, because a double is
// exact only up to 2^53.
std::string written(const Json& value) {
  if (value.isText()) return value.text("");
  if (const std::optional<double> number = value.number()) return numberText(*number);
  return {};
}

}  // namespace

std::string MercenarySlotsAsk::payload() const { return mercenaryPayload(aid, {}); }

std::optional<MercenarySlots> readMercenarySlots(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  MercenarySlots slots{.merNow = written((*r)["merNow"]), .merMax = (*r)["merMax"].integer(0)};
  // No row is skipped, even one without fields: dropping it would move every later hero one slot
  // up.
  for (const Json& row : (*r)["list"].items()) {
    slots.list.push_back({.hero = face(row), .money = row["money"].int64(0), .pasttime = row["pasttime"].int64(0)});
  }
  return slots;
}

std::string LendCandidatesAsk::payload() const { return mercenaryPayload(aid, {{"m", "select"}}); }

// The reply is a bare array, and the result always holds a list, empty when parsing fails.
std::optional<std::vector<LendCandidate>> readLendCandidates(std::string_view reply) {
  std::vector<MercenaryFace> heroes;
  if (const Result<Json> r = Json::parse(reply)) {
    for (const Json& row : r->items()) heroes.push_back(face(row));
  }
  return heroes;
}

std::string LendAsk::payload() const { return mercenaryPayload(aid, {{"m", "start"}, {"id", escape(id)}}); }

std::optional<LendAnswer> readLend(std::string_view reply) {
  // Tested before parsing, because the bare word is not JSON and would otherwise end as nullopt.
  if (replySays(reply, "countover")) return LendAnswer::full;
  const Result<Json> r = Json::parse(reply);
  if (!r) return std::nullopt;
  return (*r)["result"].text("") == "ok" ? LendAnswer::lent : LendAnswer::other;
}

std::string RecallAsk::payload() const { return mercenaryPayload(aid, {{"m", "end"}, {"id", escape(id)}}); }

std::optional<RecallResult> readRecall(std::string_view reply) {
  if (replySays(reply, "time30minutes")) {
    // "time30minutes 840" gives waitSeconds 840. A missing or unreadable number gives 0, still
    // set, so a refusal stays distinct from a payout.
    const std::vector<std::string> pieces = split(trim(reply), " ");
    return RecallResult{.waitSeconds = pieces.size() > 1 ? toInt64(pieces[1]).value_or(0) : 0};
  }
  const std::optional<Json> r = replyObject(reply);
  // Without this test a reply lacking "money" would pass for a payout that leaves the player 0
  // gold.
  if (!r || !(*r)["money"].int64()) return std::nullopt;
  return RecallResult{.money = (*r)["money"].int64(0), .pasttime = (*r)["pasttime"].int64(0)};
}

std::string GuildMercenariesAsk::payload() const { return mercenaryPayload(aid, {{"m", "other"}}); }

std::optional<std::vector<GuildMercenary>> readGuildMercenaries(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  std::vector<GuildMercenary> heroes;
  for (const Json& row : (*r)["list"].items()) heroes.push_back({.hero = face(row), .name = row["name"].text("")});
  return heroes;
}

std::string MercenaryViewAsk::payload() const { return mercenaryPayload(aid, {{"m", "view"}, {"id", escape(id)}}); }

std::optional<MercenaryRecord> readMercenaryView(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  // A record handed out therefore has a hero number above 0.
  if (!r || (*r)["no"].integer(0) <= 0) return std::nullopt;
  const Json& h = *r;
  MercenaryRecord record{.no = h["no"].integer(0),
                         .mid = h["mid"].integer(0),
                         .lv = h["lv"].integer(1),
                         .exp = h["exp"].int64(0),
                         .rank = h["rank"].integer(1),
                         .color = h["color"].integer(1),
                         .power = written(h["power"])};
  // The keys count from 1, the arrays from 0: "slot1no" fills slotNo[0].
  for (int i = 0; i < 6; ++i) {
    const std::string slot = "slot" + std::to_string(i + 1);
    record.slotNo[i] = h[slot + "no"].integer(0);
    record.slotLv[i] = h[slot + "lv"].integer(0);
  }
  for (int i = 1; i <= 10; ++i) {
    const Json& lv = h["skill" + std::to_string(i) + "lv"];
    // Stopping at the first gap keeps entry i - 1 for skill i.
    if (lv.isNull()) break;
    record.skillLv.push_back(lv.integer(0));
  }
  return record;
}

}  // namespace hm
