// The grand arena's three teams in one text: teams joined by "/", numbers within a team by ",", an empty team an
// empty part. The front reads it and the team editor writes it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

using ThreeTeams = std::array<std::vector<int>, 3>;

// Part k is team k; a missing or empty part is an empty team, and a piece that is no positive number is skipped.
ThreeTeams readTeamText(std::string_view text);
// Always three parts: "//" when every team is empty.
std::string writeTeamText(const ThreeTeams& teams);

}  // namespace hm
