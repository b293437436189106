// The tutorial marks of the hero screen in the device's table: which hints are pending and which were seen.
#pragma once

#include <optional>

namespace hm {

class LocalDb;

// The mark's flag, or nothing when it has no row.
std::optional<int> markFlag(const LocalDb& db, int mark);
// A row for the mark with this flag, unless it has one.
void addMark(LocalDb& db, int mark, int flag);
void setMark(LocalDb& db, int mark, int flag);

}  // namespace hm
