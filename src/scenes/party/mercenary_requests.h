// The guild's heroes for hire: the list of offers for a kind, and the hire of one, each read once from its reply.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/party/party_rules.h"

namespace hm {

// An empty or null reply offers nothing.
std::optional<std::vector<MercenaryOffer>> readMercenaryOffers(std::string_view reply);

struct MercenaryListAsk {
  using Reply = std::vector<MercenaryOffer>;
  static constexpr std::string_view script = "mercenary.php";
  int aid = 0;
  std::string kind;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readMercenaryOffers(reply); }
};

// The hire answers "ok" when it was made; another word leaves the window open.
struct MercenaryHireAsk {
  using Reply = bool;
  static constexpr std::string_view script = "mercenary.php";
  int aid = 0;
  std::int64_t lender = 0;
  int no = 0;
  std::string kind;
  std::string payload() const;
  static std::optional<bool> parse(std::string_view reply);
};

}  // namespace hm
