// What the guild war scene reads and decides: the war's state, its lines and the last war read leniently, the sides,
// what a line shows and offers in each phase, the battle check's answer, the kick's place, the key file that notices
// a new war, and the last war's outcome and teams.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/ids.h"

namespace hm {

// A hero placed on a line: its owner and its number.
struct LineEntry {
  std::int64_t mid = 0;
  int no = 0;
  bool operator==(const LineEntry&) const = default;
};

struct WarLine {
  int number = 0;              // from 1
  std::optional<int> winlose;  // 0 open, 1 side A won, -1 drawn, any other side B won
  int rules = 0;
  std::string caption;
  std::vector<LineEntry> team;  // the player's guild's heroes on it
  std::int64_t replay = 0;
};

// A hero of a settled line as the last war lists it.
struct WarTeamMember {
  std::int64_t mid = 0;
  int no = 0;
  int lv = 0, rank = 0, color = 1;
  bool alive = true;
  bool operator==(const WarTeamMember&) const = default;
};

struct TeamOfLine {
  std::string score = "0";
  std::vector<WarTeamMember> members;
};

struct WarMatch {
  std::int64_t id = 0;
  std::string logo;
  std::int64_t guildIdA = 0;
  std::vector<WarLine> lines;
  // The last war only: each line's team of either guild.
  std::vector<TeamOfLine> myTeam, enemyTeam;
};

struct WarGuild {
  std::int64_t id = 0;
  std::string logo, name, rankGvG;
};

enum class WarPhase { prepare, standby, battle, other };

struct GuildWarStatus {
  bool error = false;
  std::string text;
  std::string mode;
  std::string type;
  std::optional<std::int64_t> limit;
  std::optional<std::int64_t> id;
  int guildclass = 0;
  std::string myRank;
  std::vector<std::string> textA;
  std::optional<WarMatch> myGuild;
  std::optional<WarGuild> enemyGuild;

  WarPhase phase() const;
  // The pairing and the lines are shown: no error, or the stand-by, which ignores it.
  bool showsWar() const { return !error || mode == "standby"; }
  bool sideA() const { return myGuild && id && *id == myGuild->guildIdA; }
};

struct LastWarResult {
  bool error = false;
  std::string text;
  std::optional<std::int64_t> id;
  int result = 0;  // 1 side A won, -1 drawn, any other side B won
  WarMatch myGuild;
  WarGuild enemyGuild;
  bool sideA() const { return id && *id == myGuild.guildIdA; }
};

// A JSON object, else nothing (a failed request).
std::optional<GuildWarStatus> readWarStatus(std::string_view reply);
std::optional<LastWarResult> readLastWar(std::string_view reply);

// "mid-no*mid-no" in its order; an item without a hero number is left out.
std::vector<LineEntry> readLineEntries(std::string_view text);
// "score@mid-no-lv-rank-color*..." with the fallen of "no-flag*no-flag" marked.
TeamOfLine readTeamOfLine(std::string_view list, std::string_view doa);

// 3 places for rule 999, else 5.
int linePlaces(int rules);
// The number of the player's hero on any line, or 0.
int placedHero(const std::vector<WarLine>& lines, std::int64_t aid);
// The banner over the lines: no line is open.
bool allLinesDecided(const std::vector<WarLine>& lines);
// Where the kick points: the last place of that hero number on the line, counted from 0.
std::optional<std::size_t> kickIndex(const std::vector<LineEntry>& entries, int no);

enum class LineMark { win, lose, draw };
// A decided line as the player's guild sees it; an absent outcome counts as won by side B.
LineMark lineMark(std::optional<int> winlose, bool sideA);

// What a battle check's answer leads to.
struct CheckAnswer {
  std::optional<TextId> notice;
  bool reload = false;
  bool fight = false;
};
CheckAnswer battleCheckAnswer(std::optional<int> winlose, std::string_view time, std::int64_t replay, bool sideA);

// The key file "guild,match" against the war now: what to write and whether to ask for the last war.
struct KeyFileStep {
  std::optional<std::string> write;
  bool askLastWar = false;
};
KeyFileStep keyFileStep(const std::optional<std::string>& stored, std::int64_t guild, std::int64_t match);

// The last war's picture and words for the player's guild.
struct WarOutcome {
  std::string picture;  // "image/ui/result/<name>.png"
  TextId text;
  bool won = false;
};
WarOutcome warOutcome(int result, bool sideA);

}  // namespace hm
