/*
 * Brings the strip in line with a changed team by tweening thumbnails from where they stand.
 * `members` is the team after the change, its order giving the slots, and `removed` is the hero
 * taken out, who must no longer be among them. The caller's `slotThumbs` map is updated at once,
 * before the tweens end.
 */
#include "scenes/party/slot_motion.h"

#include "core/ui/toolkit_base.h"
#include "platform/tween.h"
#include "scenes/party/party_rules.h"

namespace hm {
namespace {

constexpr double kMoveMs = 200;

}  // namespace

void moveSlotThumbs(Toolkit& kit, const SlotMotion& motion, const std::vector<int>& members,
                    std::optional<int> removed) {
  const TweenOptions move{.time = kMoveMs, .easing = Easing::outQuart, .lifetime = motion.lifetime};
  // The map may still hold a thumbnail whose node is gone, so only a live one gives a place;
  // otherwise the caller's fallback point serves.
  const auto gridPlace = [&motion](int no, Point otherwise) {
    const auto grid = motion.gridThumbs.find(no);
    return grid != motion.gridThumbs.end() && grid->second.live() ? grid->second.toCanvas({0, 0}) : otherwise;
  };
  for (std::size_t i = 0; i < members.size(); ++i) {
    const int no = members[i];
    const double x = motion.row.x(static_cast<int>(i));
    if (const auto existing = motion.slotThumbs.find(no); existing != motion.slotThumbs.end()) {
      if (existing->second.x() != x) kit.tweens.to(existing->second, {.x = x, .y = kSlotY}, move);
      continue;
    }
    Node thumb = motion.makeThumb(no);
    motion.slotThumbs[no] = thumb;
    const Point from = gridPlace(no, motion.newcomerFrom);
    thumb.at(from.x, from.y).alpha(0);
    kit.tweens.to(thumb, {.x = x, .y = kSlotY, .alpha = 1}, move);
  }
  if (!removed) return;
  const auto gone = motion.slotThumbs.find(*removed);
  if (gone == motion.slotThumbs.end()) return;
  Node thumb = gone->second;
  // Leaves the map before the flight, so a hero chosen again meanwhile gets a new thumbnail. The
  // callback's own handle removes the old one on arrival.
  motion.slotThumbs.erase(gone);
  const Point to = gridPlace(*removed, motion.gridMiddle);
  TweenOptions away = move;
  away.onComplete = [thumb]() mutable { thumb.remove(); };
  kit.tweens.to(thumb, {.x = to.x, .y = to.y, .alpha = 0}, away);
}

}  // namespace hm
