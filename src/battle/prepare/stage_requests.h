// The requests the stage screen makes besides the stage record: a raid of a cleared stage, and the elite retry's
// price and purchase. Each reply is read once into a struct.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/exchange/clear_result.h"
#include "rules/grant_records.h"

namespace hm {

// One run of a raid: what it earned, shown; the wallet itself is asked for again afterwards.
struct RaidRun {
  std::int64_t exp = 0;
  std::int64_t gold = 0;
  std::vector<std::pair<int, std::int64_t>> drop;  // item number and quantity, in the reply's order
};

struct RaidResult {
  std::vector<RaidRun> list;
  std::vector<SoulChange> DSoul;
  std::optional<LevelUp> levelup;
  bool rareShop = false;
};

std::optional<RaidResult> readRaidResult(std::string_view reply);

struct CampaignRaidAsk {
  using Reply = RaidResult;
  static constexpr std::string_view script = "campaign_raid.php";
  int aid = 0;
  std::string stage;
  int count = 1;
  std::string payload() const;
  static std::optional<RaidResult> parse(std::string_view reply) { return readRaidResult(reply); }
};

// The price of one retry of an elite stage's chances and how many may still be bought.
struct EliteOffer {
  std::int64_t useGem = 0;
  int lastRtChance = 0;
};

struct EliteCheckAsk {
  using Reply = EliteOffer;
  static constexpr std::string_view script = "vipchance.php";
  int aid = 0;
  std::string stage;
  std::string payload() const;
  static std::optional<EliteOffer> parse(std::string_view reply);
};

// The purchase: refused as "short" when no retry is left, or made, with the gems after it when the reply says.
struct EliteBought {
  bool noneLeft = false;
  std::optional<std::int64_t> gem;
};

struct EliteBuyAsk {
  using Reply = EliteBought;
  static constexpr std::string_view script = "vipchance.php";
  int aid = 0;
  std::string stage;
  std::string payload() const;
  static std::optional<EliteBought> parse(std::string_view reply);
};

}  // namespace hm
