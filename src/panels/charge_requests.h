// What the charge windows, the VIP page and the invite windows ask: gems traded for gold or stamina, the gem
// products, a store purchase recorded with the server, the VIP status with its merits, the invite code and its
// entry. Each reply is read once; numbers may come as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct TradeAsk {
  using Reply = TradeReply;
  static constexpr std::string_view script = "vipchance.php";
  int aid = 0;
  TradeKind kind = TradeKind::gold;
  bool buy = false;
  std::string payload() const;
  // Asked with AskOptions::readsRefusals, since its refusals carry what the window tells.
  static std::optional<Reply> parse(std::string_view reply) { return readTradeReply(reply); }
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

struct GemProductsAsk {
  using Reply = GemProducts;
  static constexpr std::string_view script = "gemstore.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

// A store purchase: the server credits each of the device's transactions once and answers the wallet's gems.
struct GemPurchaseAsk {
  struct Reply {
    std::int64_t gem = 0;
    int vipLevel = 0;
  };
  static constexpr std::string_view script = "gemstore.php";
  int aid = 0;
  std::string product;
  std::string receipt;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct VipMeritsAsk {
  using Reply = VipStatus;
  static constexpr std::string_view script = "gemstore.php";
  int aid = 0;
  std::string language;  // "ja", "zHs" or "zHt"
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readVipStatus(reply); }
};

struct InviteStatus {
  std::string code;
  int count = 0;
  std::int64_t gemPerFriend = 0;
  std::int64_t gemForEntering = 0;
};

struct InviteAsk {
  using Reply = InviteStatus;
  static constexpr std::string_view script = "invite.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

// A friend's code: taken (with the gems held after), or why not.
struct CodeEntry {
  enum class Says { accepted, unknown, own, alreadyEntered };
  Says says = Says::unknown;
  std::int64_t gem = 0;
};

struct CodeEntryAsk {
  using Reply = CodeEntry;
  static constexpr std::string_view script = "invite.php";
  int aid = 0;
  std::string code;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

}  // namespace hm
