// Whether the player may go to a campaign stage now, asked before a jump to it from another screen (a quest, an
// item's sources).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/net/request.h"

namespace hm {

std::optional<bool> readStageOpen(std::string_view reply);
// The answer is the word "ok"; any other answer is a no, so every reply parses.
struct StageOpenAsk : Request<"new_campaign.php", readStageOpen> {
  int aid = 0;
  int stage = 0;  // campaign number
  std::string payload() const { return hm::payload({{"t", "opencheck"}, {"mid", aid}, {"cid", stage}}); }
};

}  // namespace hm
