// The grand arena's three teams: a hero stands in one team, a full team takes nobody, a change keeps range order and
// the start refuses an empty team and the pair that may not stand together.
#include "scenes/party/grand_party_rules.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

std::vector<Candidate> table() {
  std::vector<Candidate> heroes;
  for (int k = 1; k <= 7; ++k) heroes.push_back({.no = k, .power = 10 * k, .range = k});
  heroes.push_back({.no = kPairedApartA, .range = 0});
  heroes.push_back({.no = kPairedApartB, .range = 0});
  return heroes;
}

TEST(GrandTeams, AHeroStandsInOneTeamAndAChangedTeamKeepsRangeOrder) {
  const std::vector<Candidate> heroes = table();
  // Received out of range order, team 1 stays so until it is changed.
  ThreeTeams teams = readTeamText("1,3//");
  EXPECT_EQ(teamSlotOf(teams, 0, 3), 2);
  EXPECT_EQ(teamSlotOf(teams, 1, 3), kElsewhere);
  EXPECT_EQ(teamSlotOf(teams, 1, 4), 0);
  EXPECT_EQ(toggleTeamMember(teams, 1, 1, heroes), GrandToggle::elsewhere);
  EXPECT_TRUE(teams[1].empty());
  EXPECT_EQ(toggleTeamMember(teams, 0, 2, heroes), GrandToggle::added);
  EXPECT_EQ(teams[0], (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(toggleTeamMember(teams, 0, 3, heroes), GrandToggle::removed);
  EXPECT_EQ(teams[0], (std::vector<int>{2, 1}));
  for (int no : {3, 4, 5}) toggleTeamMember(teams, 0, no, heroes);
  EXPECT_EQ(toggleTeamMember(teams, 0, 6, heroes), GrandToggle::full);
  EXPECT_EQ(teams[0].size(), 5u);
  EXPECT_EQ(partyPower(teams[1], heroes), 0);
}

TEST(GrandTeams, TheStartRefusesAnEmptyTeamThenThePairInOneTeam) {
  EXPECT_EQ(grandStartRefusal(readTeamText("1//3")), text::grandTeamEmpty);
  EXPECT_EQ(grandStartRefusal(readTeamText("1/10032,10041,2/3")), text::grandTeamPair);
  EXPECT_EQ(grandStartRefusal(readTeamText("10032/2/10041")), std::nullopt);
}

}  // namespace
}  // namespace hm
