// One granted thing, as every reply that grants carries it (missions, quests, mail, the login bonus, raids, victories):
// its kind, the item or hero number where the kind has one, and how many. Read once from the reply's JSON here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hm {

class Json;

// A hero's soul stones are the item numbered after it.
inline constexpr int kSoulStoneOffset = 60000;

enum class RewardKind {
  gold,
  gems,
  stamina,
  experience,  // the player's (team) experience
  item,
  hero,
  dragonSoul,
  soulStones,  // a hero's soul stones: an item numbered hero + 60000
  other,       // a kind this game does not know; shown as a line of text
};

struct RewardEntry {
  RewardKind kind = RewardKind::other;
  int id = 0;  // the item or hero number; 0 for the wallet's kinds
  std::int64_t quantity = 0;
  // For `other`: the kind as the reply spelled it.
  std::string word;

  bool operator==(const RewardEntry&) const = default;
};

// The item number's own kind: dragon souls and soul stones are items of their own number ranges.
RewardEntry itemReward(int itemNo, std::int64_t quantity);

// One entry: the kind under "t" or "type", the number under "no" or "reward", the amount under "qty". Numbers may be
// text; a missing amount counts one.
RewardEntry readReward(const Json& entry);
// A list, or a map keyed by row ("1", "2", ...) in key order; entries that are not records are left out.
std::vector<RewardEntry> readRewards(const Json& list);

}  // namespace hm
