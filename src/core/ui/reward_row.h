// How a granted thing is shown: its icon (an item's or hero's thumbnail, or the wallet's picture), and a row of the
// icon, its name and "x N", alone or as a list one under another. A kind the game does not know is a line of text.
#pragma once

#include <string>
#include <vector>

#include "core/reward.h"
#include "core/ui/text_style.h"
#include "platform/display.h"

namespace hm {

struct Toolkit;

inline constexpr double kRewardIconSize = 50;

// The icon at thumbnail size, centred on its origin: items by their grade with the quantity on them, heroes by their
// thumbnail, the wallet's kinds by their picture. Nothing for a kind the game does not know.
// An item's or soul's thumbnail carries the count as a badge, unless the row writes it beside the icon itself.
Node makeRewardIcon(Toolkit& kit, Node parent, const RewardEntry& reward, bool countBadge = true);
// The name the player reads: the item's or hero's, or the wallet kind's word; the reply's word for an unknown kind.
std::string rewardName(const Toolkit& kit, const RewardEntry& reward);

struct RewardRowOptions {
  double iconSize = 30;
  double gap = 8;          // between the icon and the text
  double textWidth = 150;  // the longest the text may run; a longer line is squeezed across, 0 lets it run
  TextOptions text{.size = 12};
};

// A row whose origin is the icon's centre; the text runs to the right of it.
Node makeRewardRow(Toolkit& kit, Node parent, const RewardEntry& reward, const RewardRowOptions& options = {});

struct RewardListOptions {
  RewardRowOptions row;
  double spacing = 40;  // from one row's centre to the next
};

// The rows one under another, the first at the group's origin.
Node makeRewardList(Toolkit& kit, Node parent, const std::vector<RewardEntry>& rewards,
                    const RewardListOptions& options = {});

}  // namespace hm
