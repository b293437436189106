// Request handling in-process: decoding, the account check, one transaction and the reply, per request.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include "base/file_io.h"
#include "server/local_server.h"
#include "server_posts.h"

namespace {

using hm::bench::body;
using hm::bench::escape;
using hm::bench::kDevice;

std::string accountLookup() {
  return "type@first&findCase@load&table@ids&key@" + escape(fmt::format(R"({{"oudid":"{}"}})", kDevice));
}

// A server in a fresh folder with one signed-up, set-up account. Its id is looked up, since the prepared veteran and
// whatever else the server seeds take ids before it.
struct Bench {
  hm::TemporaryFolder folder;
  std::unique_ptr<hm::server::LocalServer> server;
  std::string mid;

  Bench() {
    server = std::move(*hm::server::LocalServer::open({.dataFolder = folder.path(), .assetFolder = folder.path()}));
    server->handle("dbio.php", body("findCase@save&table@ids&key@" + escape(R"({"id":""})") + "&values@" +
                                    escape(fmt::format(R"({{"oudid":"{}"}})", kDevice))));
    const std::string row = server->handle("dbio.php", body(accountLookup()));
    const std::size_t at = row.find(R"("id":")") + 6;
    mid = row.substr(at, row.find('"', at) - at);
    server->handle("init.php", body("proc@init&mid@" + mid));
  }
};

// `payload` holds "{}" where the account id goes. A run whose first answer is "error" measures nothing and says so.
void run(benchmark::State& state, const char* script, std::string_view payload, bool refused = false) {
  Bench bench;
  const std::string request = body(fmt::format(fmt::runtime(payload), bench.mid));
  if ((bench.server->handle(script, request) == "error") != refused) {
    state.SkipWithError("the request was not answered as it should be");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(bench.server->handle(script, request));
}

void BM_MainStatus(benchmark::State& state) { run(state, "getPlayerData.php", "proc@mainStatus&mid@{}"); }
void BM_AllHeroes(benchmark::State& state) { run(state, "heropage.php", "proc@allhero&mid@{}"); }
void BM_AccountLookup(benchmark::State& state) { run(state, "dbio.php", accountLookup()); }
// The same over loopback HTTP, as the game asks: the transport's share of a request.
void BM_MainStatusOverLoopback(benchmark::State& state) {
  Bench bench;
  const auto port = bench.server->start(0);
  if (!port) {
    state.SkipWithError("cannot listen");
    return;
  }
  httplib::Client client("127.0.0.1", *port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);  // as the game's HTTP library does by default
  const std::string request = body("proc@mainStatus&mid@" + bench.mid);
  for (auto _ : state) {
    auto reply = client.Post("/hmrphp/getPlayerData.php", request, "application/x-www-form-urlencoded");
    if (!reply || reply->body == "error") state.SkipWithError("not answered");
    benchmark::DoNotOptimize(reply);
  }
}
// Another account's id from this device.
void BM_Refused(benchmark::State& state) { run(state, "init.php", "proc@init&mid@1{}", true); }

BENCHMARK(BM_MainStatus)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AllHeroes)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AccountLookup)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MainStatusOverLoopback)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Refused)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
