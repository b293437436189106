/*
 * Gathers the addresses of a list's values where they lie, so callers walk an array and an object
 * alike.
 */
#include "base/json_lists.h"

namespace hm {

std::vector<const Json*> listEntries(const Json& list) {
  std::vector<const Json*> entries;
  if (list.isArray()) {
    for (const Json& item : list.items()) entries.push_back(&item);
  } else if (list.isObject()) {
    for (const Json::Member& member : list.members()) entries.push_back(&member.value);
  }
  return entries;
}

}  // namespace hm
