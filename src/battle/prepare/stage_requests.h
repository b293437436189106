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
#include "core/net/request.h"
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

struct CampaignRaidAsk : Request<"campaign_raid.php", readRaidResult> {
  int aid = 0;
  std::string stage;
  int count = 1;
  std::string payload() const { return hm::payload({{"mid", aid}, {"cid", stage}, {"ctime", count}}); }
};

// The price of one retry of an elite stage's chances and how many may still be bought.
struct EliteOffer {
  std::int64_t useGem = 0;
  int lastRtChance = 0;
};

std::optional<EliteOffer> readEliteCheck(std::string_view reply);
struct EliteCheckAsk : Request<"vipchance.php", readEliteCheck> {
  int aid = 0;
  std::string stage;
  std::string payload() const { return hm::payload({{"t", "elite"}, {"p", "check"}, {"mid", aid}, {"cid", stage}}); }
};

// The purchase: refused as "short" when no retry is left, or made, with the gems after it when the reply says.
struct EliteBought {
  bool noneLeft = false;
  std::optional<std::int64_t> gem;
};

std::optional<EliteBought> readEliteBuy(std::string_view reply);
struct EliteBuyAsk : Request<"vipchance.php", readEliteBuy> {
  int aid = 0;
  std::string stage;
  std::string payload() const { return hm::payload({{"t", "elite"}, {"p", "buy"}, {"mid", aid}, {"cid", stage}}); }
};

}  // namespace hm
