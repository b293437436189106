// The dragon souls a team takes: how many slots the player has, which owned souls the picker lists under a filter,
// and how choosing and taking out change the team's souls. Plain functions over rows read once.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hm {

inline constexpr int kMaxSoulSlots = 2;

struct OwnedSoul {
  int no = 0;
  int lv = 0;  // 0: pieces only
  int qty = 0;
};

struct SoulMasterRow {
  int no = 0;
  int lv = 0;
  int usetype = 0;
  std::string name;
};

// The slots the party screen shows: none without a usable soul or without the unlocked count, else the count held
// between 1 and 2.
int soulSlotCount(const std::optional<std::string>& unlocked, const std::vector<OwnedSoul>& owned);

struct SoulListing {
  OwnedSoul owned;
  SoulMasterRow master;
};
// Every usable owned soul in table order, each with its first master row of a level above 0 and, under a filter
// from 1 to 6, of that use.
std::vector<SoulListing> listOwnedSouls(const std::vector<OwnedSoul>& owned, const std::vector<SoulMasterRow>& masters,
                                        int filter);

enum class SoulPick { added, removed, full };
// A tap on a listed soul: out when chosen, in when a slot is free, nothing when every slot is filled.
SoulPick pickSoul(std::vector<int>& chosen, int no, int slots);
// Takes the soul out; the others close up in their order. False when it was not chosen.
bool unpickSoul(std::vector<int>& chosen, int no);

}  // namespace hm
