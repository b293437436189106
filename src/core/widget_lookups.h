// What the widgets read of the player's tables and the masters, answered from the open local tables: a soul's level,
// what the player holds, a hero's row and type, a stage's name and map picture, and the home screen's stale mark.
#pragma once

#include "core/ui/toolkit.h"

namespace hm {

class TableCalls;
class Masters;
struct Navigation;

// The answers read the tables when asked, so they see every change; a table that is not open answers nothing.
ToolkitLookups widgetLookups(const TableCalls& db, const Masters& masters, Navigation& navigation);

}  // namespace hm
