/*
 * Turns the text of the server's replies into the structs that the requests hand to their callers.
 * The detail, check and member card readers give nothing when the reply is not a JSON object and
 * fall back to defaults for single missing fields. The placing answers are sorted into three cases
 * instead, and an unreadable reply is one of them.
 */
#include "scenes/guild/war_requests.h"

#include "base/json.h"
#include "base/strings.h"
#include "core/net/reply_object.h"

namespace hm {
namespace {

std::string shown(const Json& value) {
  if (value.isNull()) return {};
  return value.isText() ? value.text("") : value.dump();
}

}  // namespace

std::optional<LineInfo> readLineInfo(std::string_view reply) {
  const std::optional<Json> s = replyObject(reply);
  if (!s) return std::nullopt;
  LineInfo info{.rulesText = (*s)["rulesText"].text("")};
  // The hero's number is the key, not a field of the row, so a row whose key is no number is
  // skipped.
  for (const auto& [key, hero] : (*s)["heroData"].members()) {
    const std::optional<int> no = Json(key).integer();
    if (!no) continue;
    info.heroData.push_back({.no = *no,
                             .mid = hero["mid"].int64(0),
                             .lv = hero["lv"].integer(0),
                             .rank = hero["rank"].integer(0),
                             .color = hero["color"].integer(1),
                             .power = shown(hero["power"])});
  }
  for (const auto& [key, owner] : (*s)["pcData"].members()) {
    const std::optional<std::int64_t> mid = Json(key).int64();
    if (mid) info.pcData[*mid] = playerCardFrom(owner);
  }
  return info;
}

std::optional<LineCheck> readLineCheck(std::string_view reply) {
  const std::optional<Json> s = replyObject(reply);
  if (!s) return std::nullopt;
  const Json& winlose = (*s)["winlose"];
  // An absent outcome stays absent and does not become 0, because 0 means an open line that may be
  // fought.
  return LineCheck{.winlose = winlose.isNull() ? std::nullopt : winlose.integer(), .time = shown((*s)["time"])};
}

namespace {

std::optional<PlaceAnswer> placeAnswer(std::string_view reply, bool fullMeansMax) {
  // Searched in the raw text before any parsing, so a bare max that is no JSON object still counts
  // as a full line.
  if (fullMeansMax && contains(reply, "max")) return PlaceAnswer::full;
  const std::optional<Json> s = replyObject(reply);
  if (s && (*s)["result"].text("") == "ok") return PlaceAnswer::ok;
  return PlaceAnswer::other;
}

}  // namespace

std::optional<PlaceAnswer> readPlaceAnswer(std::string_view reply) { return placeAnswer(reply, true); }

std::optional<PlaceAnswer> readTakeBackAnswer(std::string_view reply) { return placeAnswer(reply, false); }

std::optional<WarMemberCard> readWarMemberCard(std::string_view reply) {
  const std::optional<Json> s = replyObject(reply);
  if (!s) return std::nullopt;
  return WarMemberCard{.card = playerCardFrom(*s), .myrank = shown((*s)["myrank"])};
}

}  // namespace hm
