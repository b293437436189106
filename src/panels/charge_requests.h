// What the charge windows, the VIP page and the invite windows ask: gems traded for gold or stamina, the gem
// products, a store purchase recorded with the server, the VIP status with its merits, the invite code and its
// entry. Each reply is read once; numbers may come as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"

namespace hm {

enum class TradeKind { gold, stamina };

// The answer to a trade's check or purchase. The server's "lv error" names the VIP level that allows a trade; it
// is read before its plain "error", which holds the same word.
struct TradeReply {
  enum class Says { offer, vipNeeded, noneLeft, refused };
  Says says = Says::refused;
  int vipNeeded = 0;
  std::int64_t useGem = 0;
  std::int64_t gain = 0;  // gold, or stamina
  int lastCnt = 0;
  // After a purchase: the wallet's new values.
  std::optional<std::int64_t> gem, money;
  std::optional<int> stamina;
};
TradeReply readTradeReply(std::string_view reply);

// Asked with AskOptions::readsRefusals, since its refusals carry what the window tells.
struct TradeAsk : Request<"vipchance.php", readTradeReply> {
  int aid = 0;
  TradeKind kind = TradeKind::gold;
  bool buy = false;
  std::string payload() const {
    return hm::payload(
        {{"t", kind == TradeKind::gold ? "gold" : "stamina"}, {"p", buy ? "buy" : "check"}, {"mid", aid}});
  }
};

struct VipStatus {
  int vipLevel = 0;
  std::int64_t vipExp = 0;
  std::int64_t nextExp = -1;        // -1 at the highest level
  std::vector<std::string> merits;  // by level from 0
};
std::optional<VipStatus> readVipStatus(std::string_view reply);

struct GemProduct {
  std::string id;
  std::int64_t gem = 0;
};
struct GemProducts {
  VipStatus vip;
  std::vector<GemProduct> list;
};

std::optional<GemProducts> readGemProducts(std::string_view reply);
struct GemProductsAsk : Request<"gemstore.php", readGemProducts> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}}); }
};

// A store purchase: the server credits each of the device's transactions once and answers the wallet's gems.
struct GemsBought {
  std::int64_t gem = 0;
  int vipLevel = 0;
};
std::optional<GemsBought> readGemPurchase(std::string_view reply);
struct GemPurchaseAsk : Request<"gemstore.php", readGemPurchase> {
  int aid = 0;
  std::string product;
  std::string receipt;
  std::string payload() const;
};

struct VipMeritsAsk : Request<"gemstore.php", readVipStatus> {
  int aid = 0;
  std::string language;  // "ja", "zHs" or "zHt"
  std::string payload() const { return hm::payload({{"t", "vip"}, {"mid", aid}, {"lang", language}}); }
};

struct InviteStatus {
  std::string code;
  int count = 0;
  std::int64_t gemPerFriend = 0;
  std::int64_t gemForEntering = 0;
};

std::optional<InviteStatus> readInvite(std::string_view reply);
struct InviteAsk : Request<"invite.php", readInvite> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}}); }
};

// A friend's code: taken (with the gems held after), or why not.
struct CodeEntry {
  enum class Says { accepted, unknown, own, alreadyEntered };
  Says says = Says::unknown;
  std::int64_t gem = 0;
};

std::optional<CodeEntry> readCodeEntry(std::string_view reply);
struct CodeEntryAsk : Request<"invite.php", readCodeEntry> {
  int aid = 0;
  std::string code;
  std::string payload() const;
};

}  // namespace hm
