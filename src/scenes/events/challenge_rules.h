// The challenge stages as their script tells them, read once at the boundary, and what the screen decides about
// them: where a rating's stars stand, which medal a value wins, a difficulty's lock and its hand-off to the stage
// screen, where each figure of a stage's window stands, a winner's party slots, and the way back that reopens a
// window.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"
#include "core/posts.h"
#include "rules/avatar.h"
#include "scenes/events/event_rules.h"

namespace hm {

struct Navigation;

// A stage of the list.
struct ChallengeRow {
  int no = 0;
  std::string name;
  std::string thum;  // without ".png"
  int star = 0;      // its rating, 0 to 20
};

// The list: the rows in display order or, without them, lines of text; the sort tabs and the one in force.
struct ChallengeList {
  std::string title;
  std::optional<std::vector<ChallengeRow>> list;
  std::vector<std::string> text;
  std::vector<std::string> sort;
  int nowsort = 0;
};
std::optional<ChallengeList> readChallengeList(std::string_view reply);

struct ChallengeDifficulty {
  int no = 0;          // the stage
  int difficulty = 0;  // its icon, plate and medal key
  int lv = 0;          // the team level it opens at
  int rules = 0;       // handed on to the stage screen
};

// A stage's window.
struct ChallengeStage {
  int no = 0;
  std::string name, info, advice, rewardText, winMemBtn;
  std::vector<ChallengeDifficulty> list;
  std::optional<std::map<int, int>> winStar;  // difficulty to medal value
  std::optional<std::string> viewUnit;
};
std::optional<ChallengeStage> readChallengeStage(std::string_view reply);

struct WinMember {
  std::string mid;
  int winStar = 0;
  int winCnt = 0;
  std::string partyData;
};

// A winner's card: the shared player card, read from `pc`.
using WinMemberCard = PlayerCard;

// The winners of one difficulty.
struct WinMemberList {
  int no = 0;
  int diff = 0;
  int btn = 0;  // difficulty tabs
  std::string winMemBtn;
  std::vector<std::string> text;
  std::optional<std::vector<WinMember>> list;
  std::map<std::string, WinMemberCard> pc;
  std::string winNumText;
};
std::optional<WinMemberList> readWinMembers(std::string_view reply);

// t@check, with the tab pressed; t@select; t@winmember of one difficulty.
struct ChallengeListAsk : Request<"challenge.php", readChallengeList> {
  int aid = 0;
  std::optional<int> sort;
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}, {"sort", sort}}); }
};
struct ChallengeSelectAsk : Request<"challenge.php", readChallengeStage> {
  int aid = 0;
  int no = 0;
  std::string payload() const { return hm::payload({{"t", "select"}, {"mid", aid}, {"no", no}}); }
};
struct WinMemberAsk : Request<"challenge.php", readWinMembers> {
  int aid = 0;
  int no = 0;
  int difficulty = 1;
  std::string payload() const {
    return hm::payload(
        {{"t", "winmember"}, {"mid", aid}, {"cid", std::to_string(no) + "-" + std::to_string(difficulty)}});
  }
};

// Where the stars of a rating stand, ten to a line: column and line from 0; a rating past 20 shows twenty.
struct StarPlace {
  int column = 0;
  int line = 0;
  bool operator==(const StarPlace&) const = default;
};
std::vector<StarPlace> starPlaces(int star);

// "1st", "2nd" or "3rd" for the medal values 3, 2 and 1; nothing for none.
std::optional<std::string_view> medalWord(int value);
std::string medalPicture(std::string_view word);
// The rays that decorate a medal: two turning for the first, one swelling for the second, none for the third.
enum class MedalRays { none, turning, swelling };
MedalRays medalRays(std::string_view word);

bool difficultyLocked(const ChallengeDifficulty& difficulty, int teamLevel);
// The stage screen's post for a difficulty: "<stage>-<difficulty>", with its rules and the stage to reopen.
PrepareRequest preparePostFor(const ChallengeDifficulty& difficulty);
// The way back from the stage screen reopens the stage's window: this screen's entry on the back stack remembers it.
void rememberStage(Navigation& navigation, int stage);

// A figure of a stage's window: character, scale (negative turns it round), shifts and motion.
struct PreviewFigure {
  int no = 0;
  double scale = 0.5;
  double dx = 0;
  double dy = 0;
  std::string motion = "idle";
  bool operator==(const PreviewFigure&) const = default;
};
// The figures joined by "*", their fields by "_"; an entry without a character number is left out.
std::vector<PreviewFigure> readFigures(std::string_view viewUnit);

// Where a figure stands in the preview box, its scales (mirrored to face the player's side) and its still shadow's.
struct FigurePlacement {
  double x = 0, y = 0;
  double xScale = 1, yScale = 1;
  double shadowXScale = 0, shadowYScale = 0;
};
FigurePlacement placeFigure(const PreviewFigure& figure, Point boxCentre);
// The preview box's centre on the canvas: three quarters across, 28 in a hundred down.
Point previewBoxCentre();

// A winner's party: a thumbnail for each "no_lv_rank_color" entry, empty places up to five.
std::vector<std::optional<HeroSummary>> partySlots(std::string_view partyData);

}  // namespace hm
