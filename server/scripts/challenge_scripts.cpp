// challenge.php: the challenge stages of challenges.json. The list in the order the player last chose, a challenge's
// window with its difficulties and the player's medals, the board of those who won a difficulty, a difficulty's
// stage record, and its start and clear. The game names a difficulty as "<challenge>-<difficulty>"; each is a
// stage of the challenge list in battles.json, and a clear keeps the best medal, the count and the winning party.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "base/strings.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// Turns the "<challenge>-<difficulty>" name of a request into entries of the challenge file and
// answers from those and the player's saved rows. chosenDifficulty does this for the board, the
// record, the start and the clear, and refuses names that match nothing. Start and clear then swap
// the name for the number of the stage behind it and hand over to the shared stage battles under
// this kind. A clear those accept is added to challenge_wins, which the window reads for medals
// and the board mixes with computed wins of rivals.
constexpr std::string_view kKind = "challenge";

const Json& challengeWorld(const Exchange& exchange) { return exchange.world.file("challenges"); }

// The text must be a positive number from end to end: "12" passes, while "", "12a", "0", "-3" and
// a number too large for an int give nothing.
std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

// Returns a pointer into the world's own data rather than a copy, and null when no challenge has
// the number, so callers must test it first.
const Json* challengeNumbered(const Exchange& exchange, std::int64_t no) {
  for (const Json& challenge : challengeWorld(exchange)["challenges"].items()) {
    if (challenge["no"].int64(0) == no) return &challenge;
  }
  return nullptr;
}

// A difficulty as the game names it, "12-3", with its challenge.
struct Chosen {
  const Json* challenge = nullptr;
  const Json* difficulty = nullptr;
  int no = 0;
  int level = 0;
};

std::optional<Chosen> chosenDifficulty(const Exchange& exchange, std::string_view named) {
  const std::vector<std::string> parts = split(named, "-");
  // Exactly two parts are accepted, so "12" and "12-3-1" are refused before any lookup.
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> no = wholeNumber(parts[0]), level = wholeNumber(parts[1]);
  if (!no || !level) return std::nullopt;
  const Json* challenge = challengeNumbered(exchange, *no);
  if (!challenge) return std::nullopt;
  for (const Json& difficulty : (*challenge)["difficulties"].items()) {
    if (difficulty["difficulty"].integer(0) == *level)
      return Chosen{.challenge = challenge, .difficulty = &difficulty, .no = *no, .level = *level};
  }
  return std::nullopt;
}

// The order is a place in the file's `sorts` counted from 1; a player who has not chosen one gets
// the first.
int storedSort(Exchange& exchange, int mid) {
  SQLite::Statement query(exchange.db, "SELECT sort FROM challenge_sorts WHERE mid = ?");
  query.bind(1, mid);
  return query.executeStep() ? query.getColumn(0).getInt() : 1;
}

void storeSort(Exchange& exchange, int mid, int sort) {
  SQLite::Statement write(exchange.db, "INSERT OR REPLACE INTO challenge_sorts (mid, sort) VALUES (?, ?)");
  write.bind(1, mid);
  write.bind(2, sort);
  write.exec();
}

// One line of the board, filled either from a saved row or from the computed result of a rival.
struct Win {
  int mid = 0;
  int medal = 0;
  int wins = 0;
  std::string party;
};

// The `stage` column holds the challenge's number, not the number of the battle stage behind the
// difficulty. The rows come in no set order; winners sorts them.
std::vector<Win> recordedWins(Exchange& exchange, int stage, int difficulty) {
  SQLite::Statement query(exchange.db,
                          "SELECT mid, medal, wins, party FROM challenge_wins WHERE stage = ? AND difficulty = ? "
                          "AND wins > 0");
  query.bind(1, stage);
  query.bind(2, difficulty);
  std::vector<Win> wins;
  while (query.executeStep()) {
    wins.push_back({.mid = query.getColumn(0).getInt(),
                    .medal = query.getColumn(1).getInt(),
                    .wins = query.getColumn(2).getInt(),
                    .party = query.getColumn(3).getString()});
  }
  return wins;
}

// Each hero becomes number, level, rank and color, and heroes are joined with a star: hero 12 at
// level 30, rank 4, color 2 is "12_30_4_2". Saved wins and rivals use the same text, so the board
// can send either unchanged.
std::string partyText(const std::vector<HeroRow>& team) {
  std::vector<std::string> heroes;
  for (const HeroRow& hero : team) {
    heroes.push_back(std::to_string(hero.no) + "_" + std::to_string(hero.lv) + "_" + std::to_string(hero.rank) + "_" +
                     std::to_string(hero.color));
  }
  return join(heroes, "*");
}

// The rivals of the lake who won a difficulty: those well above its level, one in every few by account, each with a
// medal and a count of its own.
std::vector<Win> rivalWins(Exchange& exchange, const Chosen& chosen) {
  const Json& rivals = exchange.world.file("rivals");
  const Json& board = challengeWorld(exchange)["board"];
  const int first = rivals["firstMid"].integer(0), count = rivals["count"].integer(0);
  // At least 1, since the value divides in the loop below.
  const int every = std::max(1, board["rivalEvery"].integer(1));
  // For a difficulty of level 40 and a margin of 10, rivals count from level 50.
  const int least = (*chosen.difficulty)["lv"].integer(0) + board["rivalMargin"].integer(0);
  std::vector<Win> wins;
  for (int mid = first; mid < first + count; ++mid) {
    // Adding the challenge and difficulty numbers shifts which rivals are taken. With one in 4 and
    // "12-3", the first account gives 15 % 4 = 3 and is skipped, the second gives 16 % 4 = 0 and
    // is taken, then each fourth after it. The test comes before the load, so skipped accounts
    // cost no query.
    if ((mid - first + chosen.no + chosen.level) % every != 0) continue;
    const std::optional<Player> rival = loadPlayer(exchange.db, mid);
    if (!rival || rival->lv < least) continue;
    // Nothing here is random or stored, so a rival keeps the same medal on each request. For
    // account 1001 on "12-3" the mix is 31031 + 84 + 9 = 31124: the medal is 1 + 2 = 3, and at
    // level 65 against a least of 50 the count is 1 + 2 + 1 = 4.
    const int mix = mid * 31 + chosen.no * 7 + chosen.level * 3;
    wins.push_back({.mid = mid,
                    .medal = 1 + mix % 3,
                    .wins = 1 + mix % 7 + (rival->lv - least) / 10,
                    .party = partyText(defendingTeam(exchange, mid))});
  }
  return wins;
}

Json cardOf(const Player& player) {
  return Json::object(
      {{"name", player.name}, {"avatar", player.avatar}, {"lv", player.lv}, {"vip", player.vipLevel > 0 ? 1 : 0}});
}

// A request that names the stage behind the difficulty as its `cid`, for the stage battles' own start and clear.
Request withStage(const Request& request, std::int64_t stage) {
  std::vector<Request::Pair> pairs = request.pairs();
  for (Request::Pair& pair : pairs) {
    if (pair.first == "cid") pair.second = std::to_string(stage);
  }
  return Request(request.device(), std::move(pairs), request.bareWord());
}

Reply stageList(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const Json& world = challengeWorld(exchange);
  const std::vector<Json>& sorts = world["sorts"].items();
  int sort = storedSort(exchange, player->mid);
  if (exchange.request.has("sort")) {
    const std::optional<int> asked = wholeNumber(exchange.request["sort"]);
    // Checked before storing, so a refused order does not replace the saved one.
    if (!asked || *asked > static_cast<int>(sorts.size())) return refused("no such order");
    sort = *asked;
    storeSort(exchange, player->mid, sort);
  }
  // A saved order may lie past the end if the file now lists fewer: 5 with three orders becomes 3.
  // The upper bound is held at 1 or more because clamp needs it not to fall below the lower one,
  // even with no orders at all.
  sort = std::clamp(sort, 1, std::max<int>(1, static_cast<int>(sorts.size())));
  const std::string language = languageOf(exchange, *player);

  // Pointers are sorted instead of entries, which leaves the shared world data in its file order
  // and copies nothing.
  std::vector<const Json*> challenges;
  for (const Json& challenge : world["challenges"].items()) challenges.push_back(&challenge);
  // The saved order counts from 1 and the vector from 0. An empty list of orders must be caught
  // first, as there is no entry to index.
  const std::string order = sorts.empty() ? "list" : sorts[static_cast<std::size_t>(sort - 1)]["order"].text("list");
  if (order != "list") {
    const bool down = order == "starsDown";
    // Stable, so challenges with equal stars keep the order of the file. An order named neither
    // "list" nor "starsDown" sorts from few stars to many.
    std::stable_sort(challenges.begin(), challenges.end(), [down](const Json* a, const Json* b) {
      const int x = (*a)["star"].integer(0), y = (*b)["star"].integer(0);
      return down ? x > y : x < y;
    });
  }
  Json list = Json::array();
  for (const Json* challenge : challenges) {
    list.push(Json::object({{"no", (*challenge)["no"].integer(0)},
                            {"name", inLanguage((*challenge)["name"], language)},
                            {"thum", (*challenge)["thum"].text("")},
                            {"star", (*challenge)["star"].integer(0)}}));
  }
  Json labels = Json::array();
  for (const Json& each : sorts) labels.push(inLanguage(each["label"], language));
  // `nowsort` is sent after the clamp, so it points at a label in `sort`, counting from 1,
  // whenever there are labels.
  return Json::object(
             {{"title", inLanguage(world["title"], language)}, {"sort", labels}, {"nowsort", sort}, {"list", list}})
      .dump();
}

Reply stageWindow(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto no = exchange.request.number("no");
  // A missing number and an unknown one both end as null and get the same refusal.
  const Json* challenge = no ? challengeNumbered(exchange, *no) : nullptr;
  if (!challenge) return refused("no such challenge");
  const std::string language = languageOf(exchange, *player);
  Json difficulties = Json::array();
  Json medals = Json::object();
  for (const Json& difficulty : (*challenge)["difficulties"].items()) {
    const int level = difficulty["difficulty"].integer(0);
    difficulties.push(Json::object({{"no", static_cast<int>(*no)},
                                    {"difficulty", level},
                                    {"lv", difficulty["lv"].integer(0)},
                                    {"rules", difficulty["rules"].integer(0)}}));
    // Each difficulty starts at medal 0, and the query below overwrites those the player has won,
    // so the game gets an entry for the unwon ones too.
    medals.set(std::to_string(level), 0);
  }
  // As in recordedWins, `stage` is matched against the challenge's number.
  SQLite::Statement won(exchange.db, "SELECT difficulty, medal FROM challenge_wins WHERE mid = ? AND stage = ?");
  won.bind(1, player->mid);
  won.bind(2, static_cast<int>(*no));
  while (won.executeStep()) medals.set(std::to_string(won.getColumn(0).getInt()), won.getColumn(1).getInt());
  Json reply = Json::object({{"no", static_cast<int>(*no)},
                             {"name", inLanguage((*challenge)["name"], language)},
                             {"info", inLanguage((*challenge)["info"], language)},
                             {"advice", inLanguage((*challenge)["advice"], language)},
                             {"rewardText", inLanguage((*challenge)["rewardText"], language)},
                             {"winMemBtn", inLanguage((*challenge)["winMemBtn"], language)},
                             {"list", difficulties},
                             {"winStar", medals}});
  // The key is left out altogether when the challenge names no figures.
  if (const std::string figures = (*challenge)["viewUnit"].text(""); !figures.empty()) reply.set("viewUnit", figures);
  return reply.dump();
}

Reply winners(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<Chosen> chosen = chosenDifficulty(exchange, exchange.request["cid"]);
  if (!chosen) return refused("no such difficulty");
  const Json& board = challengeWorld(exchange)["board"];
  const std::string language = languageOf(exchange, *player);

  std::vector<Win> wins = recordedWins(exchange, chosen->no, chosen->level);
  for (Win& rival : rivalWins(exchange, *chosen)) {
    // A rival with a saved win keeps that one and the computed line is dropped, so an account
    // appears once on the board.
    const bool recorded = std::any_of(wins.begin(), wins.end(), [&](const Win& w) { return w.mid == rival.mid; });
    if (!recorded) wins.push_back(std::move(rival));
  }
  // Best medal first, then more wins, then the lower account number. Medal 3 with 1 win stands
  // above medal 2 with 9. As accounts do not repeat, the last rule settles each tie and the order
  // is the same on each request.
  std::sort(wins.begin(), wins.end(), [](const Win& a, const Win& b) {
    if (a.medal != b.medal) return a.medal > b.medal;
    if (a.wins != b.wins) return a.wins > b.wins;
    return a.mid < b.mid;
  });
  // Cuts after sorting, so the best lines remain: 25 wins with a size of 20 leave 20. Taking the
  // smaller number keeps resize from adding blank lines to a short board, and a negative size
  // counts as 0.
  wins.resize(
      std::min<std::size_t>(wins.size(), static_cast<std::size_t>(std::max(0, board["boardSize"].integer(20)))));

  Json reply = Json::object({{"no", chosen->no},
                             {"diff", chosen->level},
                             {"btn", static_cast<int>((*chosen->challenge)["difficulties"].items().size())},
                             {"winMemBtn", ""},
                             {"winNumText", inLanguage(board["winNumText"], language)}});
  Json lines = Json::array();
  // The text is chosen after the cut, so it agrees with the lines that are really sent.
  for (const Json& line : board[wins.empty() ? "none" : "text"].items()) lines.push(inLanguage(line, language));
  reply.set("text", lines);
  // An empty board is answered with its text alone, without `list` or `pc`.
  if (wins.empty()) return reply.dump();
  Json list = Json::array();
  Json cards = Json::object();
  for (const Win& win : wins) {
    list.push(Json::object(
        {{"mid", std::to_string(win.mid)}, {"winStar", win.medal}, {"winCnt", win.wins}, {"partyData", win.party}}));
    // A winner whose account cannot be loaded keeps the line in the list but gets no card.
    if (const std::optional<Player> winner = loadPlayer(exchange.db, win.mid))
      cards.set(std::to_string(win.mid), cardOf(*winner));
  }
  reply.set("list", list);
  reply.set("pc", cards);
  return reply.dump();
}

// Takes the record of the battle stage and presents it under the challenge's own name, text and
// level.
Reply stageRecord(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<Chosen> chosen = chosenDifficulty(exchange, exchange.request["cid"]);
  if (!chosen) return refused("no such difficulty");
  const Json& stage = stageOf(exchange.world, kKind, (*chosen->difficulty)["stage"].int64(0));
  if (stage.isNull()) return refused("no such stage");
  const std::string language = languageOf(exchange, *player);
  // The name is rebuilt from the parsed numbers, so "012-03" goes back as "12-3".
  return stageScreenRecord(stage, std::to_string(chosen->no) + "-" + std::to_string(chosen->level),
                           inLanguage((*chosen->challenge)["name"], language),
                           inLanguage((*chosen->challenge)["info"], language), (*chosen->difficulty)["lv"].integer(0))
      .dump();
}

Reply startChallenge(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<Chosen> chosen = chosenDifficulty(exchange, exchange.request["cid"]);
  if (!chosen) return refused("no such difficulty");
  // The level is tested before the stage battle is started, so a refusal here leaves startStage
  // uncalled.
  if (player->lv < (*chosen->difficulty)["lv"].integer(0)) return refused("the difficulty is not open yet");
  const Request request = withStage(exchange.request, (*chosen->difficulty)["stage"].int64(0));
  // Only the request differs from the outer exchange; database, world and time are the same, so
  // the stage battle runs at the same moment on the same data.
  Exchange inner{request, exchange.db, exchange.world, exchange.downloads, exchange.now, exchange.host};
  return startStage(inner, kKind);
}

// A won clear keeps the best medal of the stars it reports, counts the win and remembers the party that won.
Reply clearChallenge(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<Chosen> chosen = chosenDifficulty(exchange, exchange.request["cid"]);
  if (!chosen) return refused("no such difficulty");
  const Request request = withStage(exchange.request, (*chosen->difficulty)["stage"].int64(0));
  Exchange inner{request, exchange.db, exchange.world, exchange.downloads, exchange.now, exchange.host};
  // The stage's own clear comes first, and its refusal is returned before a win is written, so
  // only an accepted clear reaches the board.
  Reply cleared = clearStage(inner, kKind);
  if (!cleared) return cleared;
  // The stars are read from the outer request. A missing value counts as 1 and others are brought
  // into 1 to 3: 0 becomes 1 and 7 becomes 3.
  const int medal = static_cast<int>(std::clamp<long long>(exchange.request.number("clear").value_or(1), 1, 3));
  SQLite::Statement write(exchange.db,
                          "INSERT INTO challenge_wins (mid, stage, difficulty, medal, wins, party) "
                          "VALUES (?, ?, ?, ?, 1, ?) ON CONFLICT (mid, stage, difficulty) DO UPDATE SET "
                          "medal = MAX(medal, excluded.medal), wins = wins + 1, party = excluded.party");
  write.bind(1, player->mid);
  // The challenge's number goes into `stage`, which is what stageWindow and recordedWins search
  // by.
  write.bind(2, chosen->no);
  write.bind(3, chosen->level);
  write.bind(4, medal);
  write.bind(5, partyText(defendingTeam(exchange, player->mid, 0, kKind)));
  write.exec();
  return cleared;
}

}  // namespace

// The request's `t` picks the verb. Apart from "loseEV", which goes straight to the shared
// scripted loss, the verbs are handled by the functions above.
Reply challengeBattle(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", stageList},      Verb{"select", stageWindow},
                                     Verb{"winmember", winners},    Verb{"prepare", stageRecord},
                                     Verb{"start", startChallenge}, Verb{"clear", clearChallenge},
                                     Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
