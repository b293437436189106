// The grand arena's three teams as plain decisions: where a hero stands, what a tap on him does, and what the start
// refuses. A hero stands in one team at most; a changed team keeps its range order.
#pragma once

#include <optional>
#include <vector>

#include "rules/team_text.h"
#include "scenes/party/party_rules.h"
#include "text/ids.h"

namespace hm {

// 0: in no team; 1 to 5: his place in the current team; 99: in another team. `current` counts from 0.
inline constexpr int kElsewhere = 99;
int teamSlotOf(const ThreeTeams& teams, int current, int no);

enum class GrandToggle { added, removed, full, elsewhere };
// A tap on an own hero in the current team (0 to 2): in, out, or refused. A changed team is put in range order.
GrandToggle toggleTeamMember(ThreeTeams& teams, int current, int no, const std::vector<Candidate>& table);

// Two heroes who may not stand in one team.
inline constexpr int kPairedApartA = 10032;
inline constexpr int kPairedApartB = 10041;
// The start's refusal: an empty team, then the pair in one team.
std::optional<TextId> grandStartRefusal(const ThreeTeams& teams);

}  // namespace hm
