// The team strip's thumbnails following a change of the team: members that changed place slide to their new slot, a
// newcomer flies in from his thumbnail in the grid as scrolled, and one who left flies back to it, or to the grid's
// middle when the filter hides him. The party screen and the grand arena's team screen share it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "scenes/party/party_rules.h"

namespace hm {

struct Toolkit;

struct SlotMotion {
  std::map<int, Node>& slotThumbs;        // by hero number, as they stand in the strip
  const std::map<int, Node>& gridThumbs;  // by hero number, those the grid shows
  std::function<Node(int no)> makeThumb;  // a strip thumbnail for a newcomer
  Point gridMiddle;                       // where one who left and is not in the grid flies
  Point newcomerFrom;                     // where a newcomer not in the grid comes from
  SlotRow row;                            // where the slots stand
  LifetimeId lifetime = kGameLifetime;
};

void moveSlotThumbs(Toolkit& kit, const SlotMotion& motion, const std::vector<int>& members,
                    std::optional<int> removed);

}  // namespace hm
