// What the summon halls ask: the hall's panels with their prices and free summons, and one summon of one hero or
// ten. Each reply is read once here; numbers may come as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"
#include "rules/grant_records.h"

namespace hm {

struct SummonPanel {
  int id = 0;
  std::string currency = "gem";  // "money" or "gem"
  std::int64_t one = 0;
  std::int64_t ten = 0;
  bool free = false;           // the single summon costs nothing now
  std::int64_t freeTime = -1;  // seconds until it does; -1 for a panel that never does
};

struct SummonHalls {
  std::vector<SummonPanel> panels;
  std::int64_t gem = 0;
  std::int64_t money = 0;
};
std::optional<SummonHalls> readSummonHalls(std::string_view reply);

struct SummonHallsAsk : Request<"gacha.php", readSummonHalls> {
  int aid = 0;
  std::string_view hall = "normal";  // "normal" or "ex"
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}, {"hall", hall}}); }
};

struct SummonResult {
  bool tooPoor = false;
  std::vector<HeroGrant> heroes;
  std::int64_t gem = 0;
  std::int64_t money = 0;
};
std::optional<SummonResult> readSummonResult(std::string_view reply);

struct SummonDrawAsk : Request<"gacha.php", readSummonResult> {
  int aid = 0;
  int panel = 0;
  int count = 1;  // 1 or 10
  std::string payload() const { return hm::payload({{"t", "draw"}, {"mid", aid}, {"id", panel}, {"cnt", count}}); }
};

}  // namespace hm
