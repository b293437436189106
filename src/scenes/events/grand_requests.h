// The grand arena front's requests to grandArena.php, one struct a verb, each reading its reply once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/events/grand_rules.h"

namespace hm {

struct GrandStatusAsk {
  using Reply = GrandStatus;
  static constexpr std::string_view script = "grandArena.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<GrandStatus> parse(std::string_view reply) { return readGrandStatus(reply); }
};

// The two gem purchases share their steps: "cnt" buys matches, "cool" ends the pause.
struct GrandOfferAsk {
  using Reply = GrandOffer;
  static constexpr std::string_view script = "grandArena.php";
  int aid = 0;
  std::string_view kind;
  std::string payload() const;
  static std::optional<GrandOffer> parse(std::string_view reply) { return readGrandOffer(reply); }
};

// The gems left after paying.
struct GrandBuyAsk {
  using Reply = std::int64_t;
  static constexpr std::string_view script = "grandArena.php";
  int aid = 0;
  std::string_view kind;
  std::string payload() const;
  static std::optional<std::int64_t> parse(std::string_view reply);
};

// The coins collected, as the reply writes them.
struct GrandCoinAsk {
  using Reply = std::string;
  static constexpr std::string_view script = "grandArena.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<std::string> parse(std::string_view reply);
};

struct GrandReplayAsk {
  using Reply = std::vector<ReplayRow>;
  static constexpr std::string_view script = "grandArena.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<std::vector<ReplayRow>> parse(std::string_view reply);
};

// "select" opens the list, "refresh" asks for another; a reply without a list keeps the rows shown.
struct GrandOpponentsAsk {
  using Reply = std::optional<std::vector<GrandOpponent>>;
  static constexpr std::string_view script = "grandArena.php";
  int aid = 0;
  std::string_view verb;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

}  // namespace hm
