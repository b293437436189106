/*
 * Turns the server's replies into the structs of the charge and invite windows, and builds the two
 * payloads that carry free text. Some replies are bare words and others are objects, so the trade
 * and code readers test the words before they parse. A reply that lacks its key field yields
 * nullopt, except for a trade, where it counts as a refusal.
 */
#include "panels/charge_requests.h"

#include "base/json.h"
#include "core/net/payload.h"
#include "core/net/reply_object.h"
#include "core/net/reply_words.h"
#include "core/net/wire_form.h"

namespace hm {
namespace {

// Keeps a missing field apart from a zero, which a fallback value would hide.
std::optional<std::int64_t> number(const Json& json, std::string_view key) {
  if (!json.has(key)) return std::nullopt;
  return json[key].int64();
}

}  // namespace

TradeReply readTradeReply(std::string_view reply) {
  // The result starts as refused, so the early returns below that set nothing report a refusal,
  // including the one for a reply that is no object.
  TradeReply read;
  // "lv error" first: the plain refusal's word is part of it.
  if (replySays(reply, "lv error")) {
    read.says = TradeReply::Says::vipNeeded;
    if (const auto json = replyObject(reply)) read.vipNeeded = (*json)["vip"].integer(0);
    return read;
  }
  if (replySays(reply, "error")) return read;
  if (replySays(reply, "noData")) {
    read.says = TradeReply::Says::noneLeft;
    return read;
  }
  const auto json = replyObject(reply);
  if (!json) return read;
  const Json& r = *json;
  read.says = TradeReply::Says::offer;
  read.useGem = r["useGem"].int64(0);
  read.gain = r.has("getGold") ? r["getGold"].int64(0) : r["getStamina"].int64(0);
  read.lastCnt = r["lastCnt"].integer(0);
  // These stay empty when the reply leaves them out, so the caller changes only the wallet values
  // that were really sent.
  read.gem = number(r, "gem");
  read.money = number(r, "money");
  if (r.has("stamina")) read.stamina = r["stamina"].integer(0);
  return read;
}

std::optional<VipStatus> readVipStatus(std::string_view reply) {
  const auto json = replyObject(reply);
  if (!json || !json->has("vipLevel")) return std::nullopt;
  const Json& r = *json;
  VipStatus status{
      .vipLevel = r["vipLevel"].integer(0), .vipExp = r["vipExp"].int64(0), .nextExp = r["nextExp"].int64(-1)};
  // An entry that is not text becomes an empty string instead of being dropped, because the
  // position in the list is the VIP level.
  const Json merits = r["merits"].decoded();
  for (const Json& merit : merits.items()) status.merits.push_back(merit.text(""));
  return status;
}

std::optional<GemProducts> readGemProducts(std::string_view reply) {
  auto vip = readVipStatus(reply);
  if (!vip) return std::nullopt;
  GemProducts products{.vip = std::move(*vip)};
  // The same reply is parsed a second time. value() holds an object here because readVipStatus has
  // already returned nullopt for a reply without one.
  const Json list = replyObject(reply).value()["list"].decoded();
  for (const Json& product : list.items()) {
    const std::string id = product["id"].text("");
    if (!id.empty()) products.list.push_back({id, product["gem"].int64(0)});
  }
  return products;
}

std::optional<GemsBought> readGemPurchase(std::string_view reply) {
  const auto json = replyObject(reply);
  // A missing gem count is a failure and not a zero: the caller writes this number straight into
  // the wallet.
  if (!json || !json->has("gem")) return std::nullopt;
  return GemsBought{.gem = (*json)["gem"].int64(0), .vipLevel = (*json)["vipLevel"].integer(0)};
}

std::optional<InviteStatus> readInvite(std::string_view reply) {
  const auto json = replyObject(reply);
  if (!json || (*json)["code"].text("").empty()) return std::nullopt;
  const Json& r = *json;
  return InviteStatus{.code = r["code"].text(""),
                      .count = r["count"].integer(0),
                      .gemPerFriend = r["gemPerFriend"].int64(0),
                      .gemForEntering = r["gemForEntering"].int64(0)};
}

std::optional<CodeEntry> readCodeEntry(std::string_view reply) {
  for (const auto& [word, says] : {std::pair{"none", CodeEntry::Says::unknown}, std::pair{"self", CodeEntry::Says::own},
                                   std::pair{"used", CodeEntry::Says::alreadyEntered}}) {
    // The whole reply must equal the word, unlike the replySays tests of a trade. Anything else
    // has to be an object whose result is "ok".
    if (reply == word) return CodeEntry{.says = says};
  }
  const auto json = replyObject(reply);
  if (!json || (*json)["result"].text("") != "ok") return std::nullopt;
  return CodeEntry{.says = CodeEntry::Says::accepted, .gem = (*json)["gem"].int64(0)};
}

std::string GemPurchaseAsk::payload() const {
  // The hm:: is needed, since inside the member its own name hides the free function. Product and
  // receipt are escaped so that their characters cannot be taken for the form's own separators.
  return hm::payload({{"t", "buy"}, {"mid", aid}, {"product", escape(product)}, {"receipt", escape(receipt)}});
}

std::string CodeEntryAsk::payload() const {
  return hm::payload({{"t", "input"}, {"mid", aid}, {"code", escape(code)}});
}

}  // namespace hm
