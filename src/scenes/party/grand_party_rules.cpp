/*
 * Decides on the three teams without drawing or storing anything. Toggling first looks the hero up
 * in all teams, and the slot found settles whether he is added, removed or refused.
 */
#include "scenes/party/grand_party_rules.h"

#include <algorithm>

namespace hm {
namespace {

bool holds(const std::vector<int>& team, int no) { return std::find(team.begin(), team.end(), no) != team.end(); }

}  // namespace

int teamSlotOf(const ThreeTeams& teams, int current, int no) {
  for (std::size_t k = 0; k < teams.size(); ++k) {
    const auto at = std::find(teams[k].begin(), teams[k].end(), no);
    if (at == teams[k].end()) continue;
    if (static_cast<int>(k) != current) return kElsewhere;
    // Turned into a place from 1, since 0 means no team: the first hero of the current team gives
    // 1.
    return static_cast<int>(at - teams[k].begin()) + 1;
  }
  return 0;
}

GrandToggle toggleTeamMember(ThreeTeams& teams, int current, int no, const std::vector<Candidate>& table) {
  std::vector<int>& team = teams[static_cast<std::size_t>(current)];
  const int slot = teamSlotOf(teams, current, no);
  if (slot == kElsewhere) return GrandToggle::elsewhere;
  if (slot == 0) {
    // A refused tap, here or above, leaves the teams unchanged.
    if (team.size() >= 5) return GrandToggle::full;
    team.push_back(no);
    team = rangeSort(team, table);
    return GrandToggle::added;
  }
  team.erase(team.begin() + (slot - 1));
  team = rangeSort(team, table);
  return GrandToggle::removed;
}

std::optional<TextId> grandStartRefusal(const ThreeTeams& teams) {
  // All teams are checked for emptiness before any is checked for the pair, so an empty third team
  // is reported ahead of a pair in the first.
  for (const auto& team : teams)
    if (team.empty()) return text::grandTeamEmpty;
  for (const auto& team : teams)
    if (holds(team, kPairedApartA) && holds(team, kPairedApartB)) return text::grandTeamPair;
  return std::nullopt;
}

}  // namespace hm
