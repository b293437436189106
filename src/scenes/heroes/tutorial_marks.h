// The tutorial marks of the hero screen in the device's table: which hints are pending and which were seen.
#pragma once

#include <optional>

namespace hm {

class TableCalls;

// The mark's flag, or nothing when it has no row.
std::optional<int> markFlag(const TableCalls& db, int mark);
// A row for the mark with this flag, unless it has one.
void addMark(TableCalls& db, int mark, int flag);
void setMark(TableCalls& db, int mark, int flag);

}  // namespace hm
