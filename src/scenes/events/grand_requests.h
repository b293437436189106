// The grand arena front's requests to grandArena.php, one struct a verb, each reading its reply once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"
#include "scenes/events/grand_rules.h"

namespace hm {

struct GrandStatusAsk : Request<"grandArena.php", readGrandStatus> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}}); }
};

// The two gem purchases share their steps: "cnt" buys matches, "cool" ends the pause.
struct GrandOfferAsk : Request<"grandArena.php", readGrandOffer> {
  int aid = 0;
  std::string_view kind;
  std::string payload() const { return hm::payload({{"t", kind}, {"p", "check"}, {"mid", aid}}); }
};

std::optional<std::int64_t> readGrandBuy(std::string_view reply);
// The gems left after paying.
struct GrandBuyAsk : Request<"grandArena.php", readGrandBuy> {
  int aid = 0;
  std::string_view kind;
  std::string payload() const { return hm::payload({{"t", kind}, {"p", "buy"}, {"mid", aid}}); }
};

std::optional<std::string> readGrandCoin(std::string_view reply);
// The coins collected, as the reply writes them.
struct GrandCoinAsk : Request<"grandArena.php", readGrandCoin> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "coin"}, {"mid", aid}}); }
};

std::optional<std::vector<GrandReplayRow>> readGrandReplay(std::string_view reply);
struct GrandReplayAsk : Request<"grandArena.php", readGrandReplay> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "replay"}, {"mid", aid}}); }
};

std::optional<std::optional<std::vector<GrandOpponent>>> readGrandOpponents(std::string_view reply);
// "select" opens the list, "refresh" asks for another; a reply without a list keeps the rows shown.
struct GrandOpponentsAsk : Request<"grandArena.php", readGrandOpponents> {
  int aid = 0;
  std::string_view verb;
  std::string payload() const { return hm::payload({{"t", verb}, {"mid", aid}}); }
};

}  // namespace hm
