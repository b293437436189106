// Developer dumps of a value to the log, which prints only in the desktop simulator. A record (an object or a list)
// is written field by field, nested records indented by tabs.
#pragma once

#include <functional>
#include <string>

#include "base/json.h"

namespace hm {

using LogLine = std::function<void(const std::string&)>;

// Plain fields of a record on one line.
void var_dump(const Json& value, const LogLine& print);
// Each plain field on a line of its own.
void prDump(const Json& value, const LogLine& print);
// A start line, the value's kind, then the value, or for a record each entry's key, kind and value, going into nested
// records down to three levels; then an end line.
void print_ro(const Json& value, const LogLine& print);

}  // namespace hm
