/*
 * Reads the war's replies into plain values and holds the decisions the scene takes from them,
 * without drawing or asking anything itself. The replies pack lists into strings parted by "*" and
 * "-", and the readers drop an item without a usable hero number instead of failing the whole
 * reply. Outcomes are stored from side A's point of view, so each function that words or pictures
 * one also needs to know whether the player's guild is side A.
 */
#include "scenes/guild/war_rules.h"

#include "base/json.h"
#include "base/strings.h"
#include "core/net/reply_object.h"

namespace hm {
namespace {

// Blank text is turned away first, so that a missing number is told apart from 0 and each caller
// can choose its own fallback.
std::optional<int> numberIn(std::string_view text) {
  const std::string_view trimmed = trim(text);
  if (trimmed.empty()) return std::nullopt;
  return Json(std::string(trimmed)).integer();
}

// Some fields may come as text or as a number: "12" and 12 both end up as 12, and null as an empty
// string.
std::string shown(const Json& value) {
  if (value.isNull()) return {};
  return value.isText() ? value.text("") : value.dump();
}

WarMatch readMatch(const Json& m) {
  WarMatch match{.id = m["id"].int64(0), .logo = m["logo"].text(""), .guildIdA = m["guildIdA"].int64(0)};
  const int battleLine = std::max(m["battleLine"].integer(0), 0);
  for (int i = 1; i <= battleLine; ++i) {
    const std::string n = std::to_string(i);
    const Json& winlose = m["winlose" + n];
    match.lines.push_back({.number = i,
                           .winlose = winlose.isNull() ? std::nullopt : winlose.integer(),
                           .rules = m["rules" + n].integer(0),
                           .caption = m["rules" + n + "text"].text(""),
                           .team = readLineEntries(m["team" + n].text("")),
                           .replay = m["replay" + n].int64(0)});
    // One entry is added for each line when the team object is there, so entry i - 1 belongs to
    // line i. Without the object the list stays empty.
    for (auto [key, into] : {std::pair{"myTeam", &match.myTeam}, std::pair{"enemyTeam", &match.enemyTeam}}) {
      const Json& team = m[key];
      if (team.isObject())
        into->push_back(readTeamOfLine(team["team" + n + "List"].text(""), team["team" + n + "doa"].text("")));
    }
  }
  return match;
}

WarGuild readGuild(const Json& g) {
  return {
      .id = g["id"].int64(0), .logo = g["logo"].text(""), .name = g["name"].text(""), .rankGvG = shown(g["rankGvG"])};
}

}  // namespace

WarPhase GuildWarStatus::phase() const {
  if (mode == "prepare") return WarPhase::prepare;
  if (mode == "standby") return WarPhase::standby;
  if (mode == "battle") return WarPhase::battle;
  return WarPhase::other;
}

std::optional<GuildWarStatus> readWarStatus(std::string_view reply) {
  const std::optional<Json> s = replyObject(reply);
  if (!s) return std::nullopt;
  // The mere presence of an error key sets the flag, whatever its value.
  GuildWarStatus status{.error = s->has("error"),
                        .text = (*s)["text"].text(""),
                        .mode = (*s)["mode"].text(""),
                        .type = (*s)["type"].text(""),
                        .limit = (*s)["limit"].int64(),
                        .id = (*s)["id"].int64(),
                        .guildclass = (*s)["guildclass"].integer(0),
                        .myRank = shown((*s)["myRank"])};
  for (const Json& line : (*s)["textA"].items()) status.textA.push_back(shown(line));
  // A guild that is no object stays absent, which the scene tests for before it draws lines or
  // starts a fight.
  if ((*s)["myGuild"].isObject()) status.myGuild = readMatch((*s)["myGuild"]);
  if ((*s)["enemyGuild"].isObject()) status.enemyGuild = readGuild((*s)["enemyGuild"]);
  return status;
}

std::optional<LastWarResult> readLastWar(std::string_view reply) {
  const std::optional<Json> s = replyObject(reply);
  if (!s) return std::nullopt;
  return LastWarResult{.error = s->has("error"),
                       .text = (*s)["text"].text(""),
                       .id = (*s)["id"].int64(),
                       .result = (*s)["result"].integer(0),
                       .myGuild = readMatch((*s)["myGuild"]),
                       .enemyGuild = readGuild((*s)["enemyGuild"])};
}

std::vector<LineEntry> readLineEntries(std::string_view text) {
  std::vector<LineEntry> entries;
  if (trim(text).empty()) return entries;
  for (const std::string& item : split(text, "*")) {
    const std::vector<std::string> fields = split(item, "-");
    // "12-7" gives owner 12 and hero 7. An unreadable owner becomes 0 and the hero is kept, but
    // without a hero number the item is dropped.
    const std::optional<int> no = fields.size() >= 2 ? numberIn(fields[1]) : std::nullopt;
    if (!no) continue;
    entries.push_back({.mid = numberIn(fields[0]).value_or(0), .no = *no});
  }
  return entries;
}

// With the list "3@12-7-40-2-5*15-9" and the marks "7-0" the score is 3, hero 7 has level 40, rank
// 2, colour 5 and has fallen, and hero 9 gets level 0, rank 0, colour 1 and is alive. A list
// without "@" gives score 0 and no members.
TeamOfLine readTeamOfLine(std::string_view list, std::string_view doa) {
  TeamOfLine team;
  const std::size_t at = list.find('@');
  if (at == std::string_view::npos) return team;
  team.score = std::string(trim(list.substr(0, at)));
  if (team.score.empty()) team.score = "0";
  std::map<int, bool> alive;
  if (!trim(doa).empty()) {
    for (const std::string& mark : split(doa, "*")) {
      const std::vector<std::string> fields = split(mark, "-");
      const std::optional<int> no = numberIn(fields[0]);
      // Only a readable 0 marks a hero as fallen; an unreadable flag leaves it alive.
      if (no && fields.size() >= 2) alive[*no] = numberIn(fields[1]).value_or(1) != 0;
    }
  }
  const std::string_view members = list.substr(at + 1);
  if (trim(members).empty()) return team;
  for (const std::string& item : split(members, "*")) {
    const std::vector<std::string> f = split(item, "-");
    const std::optional<int> no = f.size() >= 2 ? numberIn(f[1]) : std::nullopt;
    if (!no) continue;
    const auto field = [&f](std::size_t k, int fallback) {
      return k < f.size() ? numberIn(f[k]).value_or(fallback) : fallback;
    };
    const auto mark = alive.find(*no);
    team.members.push_back({.mid = numberIn(f[0]).value_or(0),
                            .no = *no,
                            .lv = field(2, 0),
                            .rank = field(3, 0),
                            .color = field(4, 1),
                            .alive = mark == alive.end() || mark->second});
  }
  return team;
}

int linePlaces(int rules) { return rules == 999 ? 3 : 5; }

int placedHero(const std::vector<WarLine>& lines, std::int64_t aid) {
  for (const WarLine& line : lines) {
    for (const LineEntry& entry : line.team) {
      if (entry.mid == aid) return entry.no;
    }
  }
  return 0;
}

// An absent outcome is not equal to 0 and so counts as decided, and an empty list gives true.
bool allLinesDecided(const std::vector<WarLine>& lines) {
  for (const WarLine& line : lines) {
    if (line.winlose == 0) return false;
  }
  return true;
}

std::optional<std::size_t> kickIndex(const std::vector<LineEntry>& entries, int no) {
  std::optional<std::size_t> found;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    // The search goes on after a match so that the last one wins: hero 7 among 7, 12, 7 gives
    // index 2.
    if (entries[k].no == no) found = k;
  }
  return found;
}

LineMark lineMark(std::optional<int> winlose, bool sideA) {
  if (winlose == -1) return LineMark::draw;
  const bool aWon = winlose == 1;
  // The player's guild has won when both sides of the comparison agree: outcome 1 seen from side
  // A, or outcome 2 seen from side B.
  return aWon == sideA ? LineMark::win : LineMark::lose;
}

// The order matters: a decided outcome is answered before the time is looked at, so such a line
// never leads to a fight. An outcome of 0 with a replay gives an empty answer, without one the
// time "ok" starts the fight, and any other time brings just a notice.
CheckAnswer battleCheckAnswer(std::optional<int> winlose, std::string_view time, std::int64_t replay, bool sideA) {
  if (!winlose) return {};
  if (*winlose == 1) return {.notice = text::warLineToSideA, .reload = true};
  if (*winlose == 2) return {.notice = sideA ? text::warLineLostByUs : text::warLineWonByUs, .reload = true};
  if (*winlose == -1) return {.notice = text::warLineDrawn, .reload = true};
  if (replay > 0) return {};
  if (time == "ok") return {.fight = true};
  return {.notice = text::warLineNotNow};
}

// With "5,100" stored, guild 5 in match 101 writes "5,101" and asks for the last war, while match
// 100 changes nothing. A missing or unreadable file, or another guild's, is rewritten without
// asking, as it names no earlier war of this guild.
KeyFileStep keyFileStep(const std::optional<std::string>& stored, std::int64_t guild, std::int64_t match) {
  const std::string pair = std::to_string(guild) + "," + std::to_string(match);
  const std::vector<std::string> fields = stored ? split(*stored, ",") : std::vector<std::string>{};
  const std::optional<int> storedGuild = fields.size() >= 2 ? numberIn(fields[0]) : std::nullopt;
  const std::optional<std::int64_t> storedMatch =
      fields.size() >= 2 ? Json(std::string(trim(fields[1]))).int64() : std::nullopt;
  // The test of storedMatch has to come before fields[1] is read: with fewer than two fields there
  // is no such element.
  if (!storedGuild || !storedMatch || trim(fields[1]).empty() || *storedGuild != guild) return {.write = pair};
  if (*storedMatch < match) return {.write = pair, .askLastWar = true};
  return {};
}

// After the draw, every result other than 1 is side B's win, so a 2 is a defeat for side A and a
// victory for side B.
WarOutcome warOutcome(int result, bool sideA) {
  if (result == -1) return {.picture = "image/ui/result/Draw.png", .text = text::warDrawnWar};
  if (sideA) {
    if (result == 1) return {.picture = "image/ui/result/Victory.png", .text = text::warHeldWon, .won = true};
    return {.picture = "image/ui/result/Lose.png", .text = text::warHeldLost};
  }
  if (result == 1) return {.picture = "image/ui/result/Lose.png", .text = text::warAttackLost};
  return {.picture = "image/ui/result/Victory.png", .text = text::warAttackWon, .won = true};
}

}  // namespace hm
