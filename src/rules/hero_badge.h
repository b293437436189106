// The badge on the footer's hero tab: it shows while some hero can be summoned from its soul stones, wear or craft an
// item for an empty slot, or rise a star. The footer owns the tab and gives a hook that shows or hides its badge.
#pragma once

#include <functional>

#include "platform/display.h"

namespace hm {

struct Toolkit;

class ItemCatalog;
class TableCalls;
class Masters;
class SlotBook;
struct Holdings;

using HeroTabBadge = std::function<void(bool shown)>;

// Heroes are examined in number order; the first that qualifies decides.
bool heroTabBadgeDue(const Masters& masters, const ItemCatalog& catalog, const SlotBook& slots,
                     const Holdings& holdings);

// Reads the tables and tells the footer. A table that cannot be read hides the badge.
void equipCheckFunc(const TableCalls& db, const Masters& masters, const HeroTabBadge& badge);

// What the footer's hook draws: the notice mark over the hero tab, in the footer's layer. The earlier badge, when it
// is given, goes first. Gives the new badge, or nothing when it is hidden.
Node placeHeroTabBadge(Toolkit& kit, Node layer, Node earlier, bool shown);

}  // namespace hm
