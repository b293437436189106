// Request handling in-process: decoding, the account check, one transaction and the reply, per request.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "base/file_io.h"
#include "server/local_server.h"

namespace {

constexpr const char* kDevice = "0F1E2D3C-AAAA-4BBB-8CCC-112233445566-1700000000";

std::string escape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    out += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return out;
}

std::string body(std::string_view payload) { return escape(payload) + "=" + kDevice; }

struct Bench {
  hm::TemporaryFolder folder;
  std::unique_ptr<hm::server::LocalServer> server;

  Bench() {
    server = std::move(*hm::server::LocalServer::open({.dataFolder = folder.path(), .assetFolder = folder.path()}));
    server->handle("dbio.php", body("findCase@save&table@ids&key@" + escape(R"({"id":""})") + "&values@" +
                                    escape(fmt::format(R"({{"oudid":"{}"}})", kDevice))));
    server->handle("init.php", body("proc@init&mid@1"));
  }
};

void run(benchmark::State& state, const char* script, const std::string& payload) {
  Bench bench;
  const std::string request = body(payload);
  for (auto _ : state) benchmark::DoNotOptimize(bench.server->handle(script, request));
}

void BM_MainStatus(benchmark::State& state) { run(state, "getPlayerData.php", "proc@mainStatus&mid@1"); }
void BM_AllHeroes(benchmark::State& state) { run(state, "heropage.php", "proc@allhero&mid@1"); }
void BM_AccountLookup(benchmark::State& state) {
  run(state, "dbio.php",
      "type@first&findCase@load&table@ids&key@" + escape(fmt::format(R"({{"oudid":"{}"}})", kDevice)));
}
void BM_Refused(benchmark::State& state) { run(state, "init.php", "proc@init&mid@2"); }

BENCHMARK(BM_MainStatus)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AllHeroes)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AccountLookup)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Refused)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
