/*
 * Converts the three teams to one text and back, with a part's position naming its team.
 */
#include "rules/team_text.h"

#include "base/numbers.h"
#include "base/strings.h"

namespace hm {

ThreeTeams readTeamText(std::string_view text) {
  ThreeTeams teams;
  const std::vector<std::string> parts = split(text, "/");
  // Parts after the third are ignored. "1,2//x,5" reads as 1 and 2, an empty team, and 5.
  for (std::size_t k = 0; k < parts.size() && k < teams.size(); ++k) {
    if (trim(parts[k]).empty()) continue;
    for (const std::string& piece : split(parts[k], ",")) {
      const std::optional<int> no = toInt(trim(piece));
      if (no && *no > 0) teams[k].push_back(*no);
    }
  }
  return teams;
}

std::string writeTeamText(const ThreeTeams& teams) {
  std::string text;
  for (std::size_t k = 0; k < teams.size(); ++k) {
    // Written by position even beside an empty team, so later teams keep their places: "1,2//5".
    if (k > 0) text += "/";
    for (std::size_t i = 0; i < teams[k].size(); ++i) {
      if (i > 0) text += ",";
      text += std::to_string(teams[k][i]);
    }
  }
  return text;
}

}  // namespace hm
