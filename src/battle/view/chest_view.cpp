/*
 * Turns the drops recorded in the battle into pictures and flies them to the chest counter.
 * afterStep() reads the new records; a tap or collectChests() then leads to pickChest(), whose
 * flight ends in counted(). A chest is known by its index in chestList_, which startWave()
 * empties, while the totals of dropped and collected chests run on through the battle. The flights
 * go through BattleTweens and shorten with the battle speed, whereas draw() steps the gold figure
 * itself.
 */
#include "battle/view/chest_view.h"

#include <algorithm>

#include "battle/view/hud_rules.h"
#include "core/audio/se_player.h"
#include "core/game.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit_base.h"

namespace hm {
namespace {

constexpr Point kChestIcon{20, 20}, kGoldIcon{100, 20};
constexpr double kChestWidth = 35, kGroundY = 310;
constexpr double kGoldTickMs = 10;

using Hold = BattleTweens::Hold;

Node counterText(Toolkit& kit, Node parent, double value, Point icon) {
  Node text = drawText(kit, parent, value, {.size = 13, .outline = Outline::full});
  // The text is placed by its middle, so half its width is added: beside the chest icon at x 20, a
  // figure 30 wide goes to x 55 and starts at x 40.
  const Bounds box = text.contentBounds();
  // Its left edge 20 right of the icon's centre.
  text.at(icon.x + 20 + (box.empty() ? 0 : (box.xMax - box.xMin) / 2), icon.y);
  return text;
}

}  // namespace

// The battle is dereferenced here and kept by reference, so it must exist before the view and
// outlive it.
ChestView::ChestView(BattleContext& context, BattleTweens& tweens)
    : c_(context), battle_(*context.battle), tweens_(tweens) {}

void ChestView::startWave() {
  // Chests the last wave left lying count as gathered.
  for (Lying& lying : chestList_) {
    // A picked chest is already on its way and adds itself in counted() when it lands; adding it
    // here would count it twice.
    if (lying.picked) continue;
    lying.chest.remove();
    ++chestsCollected_;
  }
  chestList_.clear();
  chestsPending_ = true;
  // Dropped, not collected: with five dropped and one still flying, chestsCollected_ is 4 here,
  // yet the counter already shows 5.
  showChestCount(chestsDropped_);
  showGold(goldShown_);
}

void ChestView::afterStep() {
  for (; seen_ < battle_.chests.size(); ++seen_) dropChests(battle_.chests[seen_]);
  // The units march on to the next wave, or the victory has begun: what still lies is gathered.
  const bool marching = battle_.advanceRequested && !battle_.nextArrowShown;
  // collectChests() clears chestsPending_ only once it finds chests in the list, so an empty list
  // is asked again at the next step.
  if (marching && chestsPending_) collectChests();
  const bool won = battle_.outcome() == Outcome::won;
  // The outcome stays won over later steps; victorySeen_ keeps the gathering from being scheduled
  // more than once.
  if (won && !victorySeen_) {
    victorySeen_ = true;
    tweens_.after(
        2000, [this] { collectChests(); }, Hold::held);
  }
}

void ChestView::dropChests(const Chest& fallen) {
  Toolkit& kit = c_.game.kit;
  const int n = static_cast<int>(chestList_.size());
  Node chest = setImage(kit, "image/battle/chest70.png");
  c_.layers.mainGroup.insert(chest);
  // The scale that makes the picture 35 wide: one of 70 gives 0.5, and the chest starts at a fifth
  // of that, 0.1.
  const double full = kChestWidth / std::max(1.0, chest.width());
  chest.at(fallen.x, fallen.y + 0.1 * n).scale(0.2 * full).alpha(0);
  tweens_.to(chest, {.x = hud::chestLandingX(fallen.x, n), .y = kGroundY, .xScale = full, .yScale = full, .alpha = 1},
             300, Hold::held);
  // The tap keeps an index, not a reference, because push_back may move the entries of chestList_.
  const std::size_t index = chestList_.size();
  chest.onTap([this, index](const TapEvent&) {
    pickChest(index, true);
    return true;
  });
  chestList_.push_back({chest, fallen.item.value});
  ++chestsDropped_;
}

void ChestView::pickChest(std::size_t index, bool reveal) {
  // A tap and the timed gathering may both reach the same chest; the first sets picked and the
  // other ends here. The range check covers a call that comes after the list was emptied.
  if (index >= chestList_.size() || chestList_[index].picked) return;
  Lying& lying = chestList_[index];
  lying.picked = true;
  Node chest = lying.chest;
  // Shared last leg of both ways: the count rises only on arrival, 300 ms after the start at speed
  // 1. For a tapped chest that follows the item's 500 ms rise.
  const auto toIcon = [this](Node node) {
    tweens_.to(node, {.x = kChestIcon.x, .y = kChestIcon.y, .xScale = 0.2, .yScale = 0.2, .alpha = 0.2}, 300,
               Hold::free, {.onComplete = [this, node]() mutable {
                 node.remove();
                 counted();
               }});
  };
  if (!reveal) {
    // Out of the field's depth order, above the HUD, on its way to the counter.
    const Point at{chest.x(), chest.y()};
    c_.layers.frontEffectGroup.insert(chest);
    chest.at(at.x, at.y);
    toIcon(chest);
    return;
  }
  Toolkit& kit = c_.game.kit;
  c_.game.sound.play("sound/chest_tap.wav");
  Thumbnail thumb = makeItemThum(kit, c_.layers.frontEffectGroup, lying.item);
  Node item = thumb.group;
  item.at(chest.x(), chest.y());
  tweens_.to(chest, {.alpha = 0}, 200, Hold::held, {.onComplete = [chest]() mutable { chest.remove(); }});
  tweens_.to(item, {.y = chest.y() - 30}, 500, Hold::free,
             {.easing = Easing::outCirc, .onComplete = [toIcon, item] { toIcon(item); }});
}

void ChestView::collectChests() {
  if (!chestsPending_ || chestList_.empty()) return;
  chestsPending_ = false;
  // Only chests still lying advance k, so gaps left by picked ones cost no time: with the second
  // of three picked, the others leave at 300 and 450 ms.
  int k = 0;
  for (std::size_t i = 0; i < chestList_.size(); ++i) {
    if (chestList_[i].picked) continue;
    tweens_.after(
        300 + 150.0 * k++, [this, i] { pickChest(i, false); }, Hold::held);
  }
}

void ChestView::counted() {
  ++chestsCollected_;
  showChestCount(chestsCollected_);
  Node ring = setImage(c_.game.kit, "image/battle/ring.png");
  c_.layers.frontEffectGroup.insert(ring);
  ring.at(kChestIcon.x, kChestIcon.y).scale(0.1);
  tweens_.to(ring, {.xScale = 0.5, .yScale = 0.5, .alpha = 0}, 200, Hold::free,
             {.onComplete = [ring]() mutable { ring.remove(); }});
}

void ChestView::showChestCount(int n) {
  if (battle_.skip()) return;
  chestCount_ = removed(chestCount_);
  chestCount_ = counterText(c_.game.kit, c_.layers.uiGroup, n, kChestIcon);
}

void ChestView::showGold(double value) {
  if (battle_.skip()) return;
  goldCount_ = removed(goldCount_);
  goldCount_ = counterText(c_.game.kit, c_.layers.uiGroup, value, kGoldIcon);
}

void ChestView::draw(double frameMs) {
  for (const Lying& lying : chestList_) {
    if (!lying.picked) Node(lying.chest).toFront();
  }
  // The counter counts up every 10 ms of battle time, standing while the fight stands.
  if (battle_.paused || goldShown_ == battle_.goldWon || battle_.skip()) return;
  // At speed 2 a frame of 16 ms adds 32: three ticks run and 2 ms stay for the next frame. The
  // text is redrawn once after the loop, not per tick.
  goldCountLoop_ += frameMs * battle_.masterSpeed;
  bool changed = false;
  while (goldCountLoop_ >= kGoldTickMs && goldShown_ != battle_.goldWon) {
    goldCountLoop_ -= kGoldTickMs;
    goldShown_ = hud::goldCounterStep(goldShown_, battle_.goldWon);
    changed = true;
  }
  // Leftover time is dropped on reaching the total, so the next gold won starts with a full tick.
  if (goldShown_ == battle_.goldWon) goldCountLoop_ = 0;
  if (changed) showGold(goldShown_);
}

}  // namespace hm
