// Whether the player may go to a campaign stage now, asked before a jump to it from another screen (a quest, an
// item's sources).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hm {

// The answer is the word "ok"; any other answer is a no, so every reply parses.
struct StageOpenAsk {
  using Reply = bool;
  static constexpr std::string_view script = "new_campaign.php";
  int aid = 0;
  int stage = 0;  // campaign number
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

}  // namespace hm
