/*
 * Turns a reply's reward rows into typed entries, from either a list or an object with numbered
 * keys. Each row's word picks the kind, and items are sorted further by the range their number
 * falls in.
 */
#include "core/reward.h"

#include <algorithm>

#include "base/json.h"
#include "base/numbers.h"

namespace hm {
namespace {

bool dragonSoulItem(int no) { return no >= 30000 && no < 40000; }
bool soulStoneItem(int no) { return no >= 70000 && no < 80000; }

}  // namespace

// The ranges do not overlap, so the order of the tests is free: 30005 gives a dragon soul, 70001
// soul stones, 40000 a plain item.
RewardEntry itemReward(int itemNo, std::int64_t quantity) {
  RewardKind kind = RewardKind::item;
  if (dragonSoulItem(itemNo)) kind = RewardKind::dragonSoul;
  if (soulStoneItem(itemNo)) kind = RewardKind::soulStones;
  return {.kind = kind, .id = itemNo, .quantity = quantity};
}

RewardEntry readReward(const Json& entry) {
  // The short keys win whenever present; `type` and `reward` are read only without them. A missing
  // quantity counts as 1.
  const std::string word = entry.has("t") ? entry["t"].text("") : entry["type"].text("");
  const int no = entry.has("no") ? entry["no"].integer(0) : entry["reward"].integer(0);
  const std::int64_t quantity = entry["qty"].int64(1);
  if (word == "money" || word == "gold") return {.kind = RewardKind::gold, .quantity = quantity};
  if (word == "gem") return {.kind = RewardKind::gems, .quantity = quantity};
  if (word == "stamina") return {.kind = RewardKind::stamina, .quantity = quantity};
  if (word == "exp") return {.kind = RewardKind::experience, .quantity = quantity};
  if (word == "hero") return {.kind = RewardKind::hero, .id = no, .quantity = quantity};
  // Soul stones come under their item number; a reply that names the hero instead is taken at its word.
  if (word == "info") {
    return {.kind = RewardKind::soulStones, .id = soulStoneItem(no) ? no : no + kSoulStoneOffset, .quantity = quantity};
  }
  if (word == "item") return itemReward(no, quantity);
  // An unknown word is kept in the entry, so the caller can still tell what was sent.
  return {.kind = RewardKind::other, .id = no, .quantity = quantity, .word = word};
}

std::vector<RewardEntry> readRewards(const Json& list) {
  std::vector<RewardEntry> rewards;
  if (list.isArray()) {
    for (const Json& entry : list.items()) {
      if (entry.isObject()) rewards.push_back(readReward(entry));
    }
    return rewards;
  }
  if (!list.isObject()) return rewards;
  // Keys sort as numbers, so "10" follows "2"; a key that is no number counts as 0, and rows with
  // equal keys keep their given order. The pointers refer into `list`, so no entry is copied for
  // the sort.
  std::vector<std::pair<std::int64_t, const Json*>> rows;
  for (const Json::Member& member : list.members()) {
    if (!member.value.isObject()) continue;
    rows.emplace_back(toInt64(member.key).value_or(0), &member.value);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [key, entry] : rows) rewards.push_back(readReward(*entry));
  return rewards;
}

}  // namespace hm
