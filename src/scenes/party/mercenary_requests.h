// The guild's heroes for hire: the list of offers for a kind, and the hire of one, each read once from its reply.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"
#include "scenes/party/party_rules.h"

namespace hm {

// An empty or null reply offers nothing.
std::optional<std::vector<MercenaryOffer>> readMercenaryOffers(std::string_view reply);

struct MercenaryListAsk : Request<"mercenary.php", readMercenaryOffers> {
  int aid = 0;
  std::string kind;
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}, {"mode", kind}}); }
};

std::optional<bool> readMercenaryHire(std::string_view reply);
// The hire answers "ok" when it was made; another word leaves the window open.
struct MercenaryHireAsk : Request<"mercenary.php", readMercenaryHire> {
  int aid = 0;
  std::int64_t lender = 0;
  int no = 0;
  std::string kind;
  std::string payload() const {
    return hm::payload({{"t", "hire"}, {"mid", aid}, {"eid", lender}, {"cno", no}, {"mode", kind}});
  }
};

}  // namespace hm
