// The lists that reach over every player, at 100, 1,000 and 10,000 accounts: the arena's and the grand arena's
// rankings, a ranked profile, the arena's front (the places above the asker), the guild war's ranking and the guild
// list, and the arena's ranking again after a refused request, which rolls back what it wrote. Each account has a
// level and a defence team of five heroes; the first few join the lake's guilds, as many as a guild takes, so the
// guilds are as full at every size. Each iteration first changes one other account's hero, as the other players do
// between two asks.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "base/file_io.h"
#include "server/local_server.h"
#include "server_posts.h"

namespace {

using hm::bench::body;
using hm::bench::escape;
using hm::bench::kDevice;

struct Populated {
  hm::TemporaryFolder folder;
  std::unique_ptr<hm::server::LocalServer> server;
  std::string mid;
  int first = 0;  // the first of the accounts made here
  int accounts = 0;

  explicit Populated(int count) : accounts(count) {
    server = std::move(*hm::server::LocalServer::open({.dataFolder = folder.path(), .assetFolder = folder.path()}));
    const std::string key = escape(fmt::format(R"({{"oudid":"{}"}})", kDevice));
    server->handle("dbio.php", body("findCase@save&table@ids&key@" + escape(R"({"id":""})") + "&values@" + key));
    const std::string row = server->handle("dbio.php", body("type@first&findCase@load&table@ids&key@" + key));
    const std::size_t at = row.find(R"("id":")") + 6;
    mid = row.substr(at, row.find('"', at) - at);
    server->handle("init.php", body("proc@init&mid@" + mid));
    server->handle("party.php", body("proc@save&mid@" + mid + "&type@arenaDefense&data@10031"));
    // The other accounts are written straight into the state, as many requests would leave them.
    SQLite::Database state(folder.path() + "/state.sqlite", SQLite::OPEN_READWRITE);
    state.setBusyTimeout(5000);
    SQLite::Transaction transaction(state);
    first = state.execAndGet("SELECT COALESCE(MAX(id), 0) + 1 FROM ids").getInt();
    SQLite::Statement id(state, "INSERT INTO ids (id, oudid) VALUES (?, ?)");
    SQLite::Statement player(state, "INSERT INTO players (mid, name, lv, guildId) VALUES (?, ?, ?, ?)");
    SQLite::Statement hero(state, "INSERT INTO heroes (mid, no, lv, rank, color) VALUES (?, ?, ?, ?, ?)");
    SQLite::Statement party(state, "INSERT INTO parties (mid, kind, heroes) VALUES (?, 'arenaDefense', ?)");
    for (int i = 0; i < count; ++i) {
      const int account = first + i;
      id.reset();
      id.bind(1, account);
      id.bind(2, fmt::format("BENCH-{:08}", account));
      id.exec();
      player.reset();
      player.bind(1, account);
      player.bind(2, fmt::format("p{}", account));
      player.bind(3, 1 + account % 60);
      player.bind(4, i < 25 ? 1 + i % 5 : 0);
      player.exec();
      std::string team;
      for (int k = 0; k < 5; ++k) {
        const int no = 10001 + (account + k * 3) % 20;
        hero.reset();
        hero.bind(1, account);
        hero.bind(2, no);
        hero.bind(3, 1 + (account * 7 + k) % 60);
        hero.bind(4, 1 + k % 4);
        hero.bind(5, 1 + account % 10);
        hero.exec();
        team += (team.empty() ? "" : ",") + std::to_string(no);
      }
      party.reset();
      party.bind(1, account);
      party.bind(2, team);
      party.exec();
    }
    transaction.commit();
  }

  // Another account's hero gains a level, as happens between two asks on a busy server.
  void someoneLevels(int round) {
    const int account = first + round % accounts;
    SQLite::Database state(folder.path() + "/state.sqlite", SQLite::OPEN_READWRITE);
    state.setBusyTimeout(5000);
    state.exec(
        fmt::format("UPDATE heroes SET lv = lv % 60 + 1 WHERE mid = {} AND no = (SELECT MIN(no) FROM heroes "
                    "WHERE mid = {})",
                    account, account));
  }
};

void run(benchmark::State& state, std::string_view script, std::string_view payload, bool afterRefusal = false) {
  Populated populated(static_cast<int>(state.range(0)));
  const std::string request = body(fmt::format(fmt::runtime(payload), populated.mid, populated.first + 5));
  const std::string refusal = body(fmt::format("t@announce&mid@{}&text@hello", populated.mid));
  // The first ask counts every account once; what is measured is every later one.
  if (populated.server->handle(script, request) == "error") {
    state.SkipWithError("the request was refused");
    return;
  }
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    populated.someoneLevels(round++);
    // A request the server refuses, as any player may send between two asks: an announcement from one in no guild.
    if (afterRefusal && populated.server->handle("guild_control.php", refusal) != "error") {
      state.SkipWithError("the refusal was taken");
      return;
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(populated.server->handle(script, request));
  }
  state.counters["accounts"] = static_cast<double>(state.range(0));
}

void BM_ArenaRanking(benchmark::State& state) { run(state, "ranking.php", "t@arena&mid@{}&mode@2"); }
void BM_ArenaRankingAfterRefusal(benchmark::State& state) { run(state, "ranking.php", "t@arena&mid@{}&mode@2", true); }
void BM_ArenaRankingByLevel(benchmark::State& state) { run(state, "ranking.php", "t@arena&mid@{}&mode@1"); }
void BM_GrandArenaRanking(benchmark::State& state) { run(state, "ranking.php", "t@garena&mid@{}&mode@2"); }
void BM_RankedProfile(benchmark::State& state) { run(state, "getEnemyData.php", "t@ranking&mid@{}&eid@{}"); }
void BM_ArenaFront(benchmark::State& state) { run(state, "arena.php", "t@check&mid@{}"); }
void BM_GrandArenaFront(benchmark::State& state) { run(state, "grandArena.php", "t@check&mid@{}"); }
void BM_GuildWarRanking(benchmark::State& state) { run(state, "ranking.php", "t@gvg&mid@{}&mode@11"); }
void BM_GuildList(benchmark::State& state) { run(state, "guild_front.php", "t@list2&mid@{}"); }

#define HM_AT_EACH_SIZE(bench) BENCHMARK(bench)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
HM_AT_EACH_SIZE(BM_ArenaRanking);
HM_AT_EACH_SIZE(BM_ArenaRankingAfterRefusal);
HM_AT_EACH_SIZE(BM_ArenaRankingByLevel);
HM_AT_EACH_SIZE(BM_GrandArenaRanking);
HM_AT_EACH_SIZE(BM_RankedProfile);
HM_AT_EACH_SIZE(BM_ArenaFront);
HM_AT_EACH_SIZE(BM_GrandArenaFront);
HM_AT_EACH_SIZE(BM_GuildWarRanking);
HM_AT_EACH_SIZE(BM_GuildList);

}  // namespace
