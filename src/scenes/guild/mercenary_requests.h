// The mercenary window's requests and their replies: the player's lending slots, the heroes he may lend, lending,
// recalling, the guild's lent heroes and one of them in full.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "core/net/request.h"

namespace hm {

// A hero as the window's thumbnails show it.
struct MercenaryFace {
  std::string id;  // sent back to lend, recall or view it
  int no = 0;
  int lv = 0;
  int rank = 0;
  int color = 1;
};

struct LentSlot {
  MercenaryFace hero;
  std::int64_t money = 0;     // earned while lent
  std::int64_t pasttime = 0;  // seconds since it was lent
};

struct MercenarySlots {
  std::string merNow;
  int merMax = 0;
  std::vector<LentSlot> list;  // slot i holds entry i
};

struct GuildMercenary {
  MercenaryFace hero;
  std::string name;  // the lender's
};

std::optional<MercenarySlots> readMercenarySlots(std::string_view reply);
struct MercenarySlotsAsk : Request<"guild.php", readMercenarySlots> {
  int aid = 0;
  std::string payload() const;
};

// A hero the player may lend: its thumbnail, and the `id` that lends it.
using LendCandidate = MercenaryFace;
// Unreadable: none.
std::optional<std::vector<LendCandidate>> readLendCandidates(std::string_view reply);
struct LendCandidatesAsk : Request<"guild.php", readLendCandidates> {
  int aid = 0;
  std::string payload() const;
};

enum class LendAnswer { full, lent, other };

std::optional<LendAnswer> readLend(std::string_view reply);
struct LendAsk : Request<"guild.php", readLend> {
  int aid = 0;
  std::string id;
  std::string payload() const;
};

struct RecallResult {
  std::optional<std::int64_t> waitSeconds;  // refused for time: how long yet
  std::int64_t money = 0;                   // the player's gold after the payout
  std::int64_t pasttime = 0;                // how long the hero was lent
};

std::optional<RecallResult> readRecall(std::string_view reply);
struct RecallAsk : Request<"guild.php", readRecall> {
  int aid = 0;
  std::string id;
  std::string payload() const;
};

std::optional<std::vector<GuildMercenary>> readGuildMercenaries(std::string_view reply);
struct GuildMercenariesAsk : Request<"guild.php", readGuildMercenaries> {
  int aid = 0;
  std::string payload() const;
};

// A lent hero in full, as its owner holds it.
struct MercenaryRecord {
  int no = 0;
  int mid = 0;  // the owner
  int lv = 0;
  std::int64_t exp = 0;
  int rank = 1;
  int color = 1;
  std::string power;
  int slotNo[6]{};
  int slotLv[6]{};
  std::vector<int> skillLv;  // skill 1 first
};

std::optional<MercenaryRecord> readMercenaryView(std::string_view reply);
struct MercenaryViewAsk : Request<"guild.php", readMercenaryView> {
  int aid = 0;
  std::string id;
  std::string payload() const;
};

}  // namespace hm
