#include "scenes/events/event_replies.h"

#include <algorithm>
#include <string>
#include <utility>

namespace hm {

std::vector<const Json*> entriesOf(const Json& json) {
  std::vector<const Json*> values;
  if (json.isArray()) {
    for (const Json& item : json.items()) values.push_back(&item);
  } else if (json.isObject()) {
    // Keyed by position from "1": in the order of the positions, whatever the order sent.
    std::vector<std::pair<long long, const Json*>> keyed;
    for (const Json::Member& member : json.members()) {
      if (auto at = Json(member.key).integer()) keyed.emplace_back(*at, &member.value);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [at, value] : keyed) values.push_back(value);
  }
  return values;
}

}  // namespace hm
