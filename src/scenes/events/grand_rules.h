// The grand arena front's decisions as plain functions: its status and the other replies read once, which of the
// fight, chance and cool-down buttons stand and what a tap on each does, the opponents shown, and the log's rows
// grouped into matches with each match's outcome.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/team_text.h"

namespace hm {

struct GrandArenaStatus {
  int rank = 0;
  bool replayLog = false;
  std::string garenaParty;    // the defence teams as a team text
  std::string garenaPartyDS;  // their souls, handed on unread
  int btCnt = 0;
  int btCntMax = 0;
  std::optional<int> resetCnt;
  std::optional<int> vipResetF, vipReset;
  std::optional<std::string> vipResetTxt;
  std::optional<std::int64_t> cool;  // seconds of the pause left, while it runs
  int coolReset = 0;
  std::optional<int> vipCool;
  std::optional<std::string> vipCoolTxt;
  std::string fee = "0";
  std::string coin = "0";
};
std::optional<GrandArenaStatus> readGrandStatus(std::string_view reply);

// What a tap on a button of the front does.
enum class FrontTap { opponents, notice, purchase, vipOffer, nothing };
struct FrontButtons {
  int left = 0;         // matches left today
  bool chance = false;  // the chance button stands where the fight button would
  bool chanceGreyed = false;
  FrontTap chanceTap = FrontTap::nothing;
  bool fightGreyed = false;
  FrontTap fightTap = FrontTap::opponents;
  bool cooling = false;  // the countdown and the cool-down button show
  bool coolGreyed = false;
  FrontTap coolTap = FrontTap::nothing;
};
FrontButtons frontButtons(const GrandArenaStatus& status);

// A gem offer: its price and, for matches, how many it adds; or none left.
struct GrandOffer {
  bool over = false;  // "chanceover"
  std::int64_t gems = 0;
  std::string count;
};
std::optional<GrandOffer> readGrandOffer(std::string_view reply);

struct HeroFaceValues {
  int no = 0;
  int lv = 1;
  int rank = 0;
  int color = 1;
};
struct GrandOpponent {
  std::int64_t mid = 0;
  std::string name;
  int avatar = 0;
  int lv = 0;
  bool vip = false;
  std::string rank;
  std::optional<std::string> power, garenaWin;
  std::optional<std::array<std::vector<HeroFaceValues>, 3>> teams;
};
// Only the first three of `list`; none when the reply has no list.
std::optional<std::vector<GrandOpponent>> readOpponents(std::string_view reply);

struct GrandReplayRow {
  std::int64_t id = 0, mid = 0, eid = 0, winid = 0, battleTime = 0;
  int wave = 0, rankUp = 0;
  std::string mname, ename;
  int mlv = 0, elv = 0, mavatar = 0, eavatar = 0;
  bool mvip = false, evip = false;
};
// The rows of `replay`; none when it is missing or empty.
std::vector<GrandReplayRow> readReplayRows(std::string_view reply);

struct ReplayWave {
  std::int64_t winid = 0;
  std::int64_t repid = 0;
};
enum class MatchOutcome { win, lose, draw };
struct ReplayMatch {
  std::int64_t mid = 0;  // the opponent
  std::string name;
  int lv = 0, avatar = 0;
  bool vip = false;
  int up = 0;
  std::int64_t time = 0;
  std::map<int, ReplayWave> waves;
};
// Newest first; each head gathers the lower waves of the same two players until a first wave.
std::vector<ReplayMatch> formMatches(std::vector<GrandReplayRow> rows, std::int64_t aid);
MatchOutcome matchOutcome(const ReplayMatch& match, std::int64_t aid);

}  // namespace hm
