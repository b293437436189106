#include "core/ui/reward_row.h"

#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit.h"
#include "text/ids.h"

namespace hm {
namespace {

// The wallet's kinds: their picture and their word.
struct WalletLook {
  std::string_view picture;
  TextId name;
};

std::optional<WalletLook> walletLook(RewardKind kind) {
  switch (kind) {
    case RewardKind::gold: return WalletLook{"image/ui/general/icon_gold.png", text::rewardGold};
    case RewardKind::gems: return WalletLook{"image/ui/general/icon_gem.png", text::rewardGems};
    case RewardKind::stamina: return WalletLook{"image/ui/general/icon_stamina.png", text::rewardStamina};
    case RewardKind::experience: return WalletLook{"image/ui/general/team_exp.png", text::rewardExperience};
    default: return std::nullopt;
  }
}

}  // namespace

Node makeRewardIcon(Toolkit& kit, Node parent, const RewardEntry& reward, bool countBadge) {
  const std::optional<std::int64_t> badge = countBadge ? std::optional(std::int64_t{reward.quantity}) : std::nullopt;
  if (const std::optional<WalletLook> look = walletLook(reward.kind)) {
    Node icon = setImage(kit, look->picture);
    icon.size(kRewardIconSize, kRewardIconSize);
    parent.insert(icon);
    return icon;
  }
  switch (reward.kind) {
    case RewardKind::item:
    case RewardKind::soulStones: {
      const int grade = kit.lookups->itemColor ? kit.lookups->itemColor(reward.id).value_or(1) : 1;
      return makeItemThum(kit, parent, reward.id, {.values = ItemThumbValues{.rank = grade, .qty = badge}}).group;
    }
    // A soul's frame follows the level the player's tables hold.
    case RewardKind::dragonSoul: {
      const std::optional<int> lv = kit.lookups->soulLevel ? kit.lookups->soulLevel(reward.id) : std::nullopt;
      return makeItemThum(kit, parent, reward.id,
                          {.values = ItemThumbValues{.rank = soulThumbTier(lv.value_or(1)), .qty = badge}})
          .group;
    }
    case RewardKind::hero: return makeHeroThum(kit, parent, reward.id, HeroThumbValues{}).group;
    default: return {};
  }
}

std::string rewardName(const Toolkit& kit, const RewardEntry& reward) {
  if (const std::optional<WalletLook> look = walletLook(reward.kind)) return kit.lookup(look->name);
  const ToolkitLookups& look = *kit.lookups;
  switch (reward.kind) {
    case RewardKind::item:
    case RewardKind::soulStones:
    case RewardKind::dragonSoul: return look.itemName ? look.itemName(reward.id).value_or("") : std::string();
    case RewardKind::hero: return look.heroName ? look.heroName(reward.id).value_or("") : std::string();
    default: return reward.word;
  }
}

Node makeRewardRow(Toolkit& kit, Node parent, const RewardEntry& reward, const RewardRowOptions& options) {
  Node row = kit.display.group();
  parent.insert(row);
  double textLeft = 0;
  if (Node icon = makeRewardIcon(kit, row, reward)) {
    icon.scale(icon.xScale() * options.iconSize / kRewardIconSize, icon.yScale() * options.iconSize / kRewardIconSize);
    textLeft = options.iconSize / 2 + options.gap;
  }
  // A named thing runs into its count ("Potion x3"); an amount of the wallet's kinds stands apart ("Gold x 3000").
  const bool named = reward.kind == RewardKind::item || reward.kind == RewardKind::soulStones ||
                     reward.kind == RewardKind::hero || reward.kind == RewardKind::dragonSoul;
  const std::string line = rewardName(kit, reward) + (named ? " x" : " x ") + std::to_string(reward.quantity);
  Node label = drawText(kit, row, line, options.text);
  if (!label) return row;
  // Measured in the row's own space, so that a row in a scaled or still growing window starts its text after the
  // icon all the same; a name too long for the row is squeezed across to fit.
  double width = label.width();
  if (options.textWidth > 0 && width > options.textWidth) {
    label.xScale(options.textWidth / width);
    width = options.textWidth;
  }
  label.at(textLeft + width / 2, 0);
  return row;
}

Node makeRewardList(Toolkit& kit, Node parent, const std::vector<RewardEntry>& rewards,
                    const RewardListOptions& options) {
  Node list = kit.display.group();
  parent.insert(list);
  double y = 0;
  for (const RewardEntry& reward : rewards) {
    makeRewardRow(kit, list, reward, options.row).at(0, y);
    y += options.spacing;
  }
  return list;
}

}  // namespace hm
