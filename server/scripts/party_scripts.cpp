// The parties the player takes into each kind of battle, kept on the server beside the game's own copy.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "server/rules/player.h"
#include "server/scripts/scripts.h"

namespace hm::server::scripts {
namespace {

// A list of numbers joined by ","; empty for an empty text, nothing for one that holds anything else.
std::optional<std::vector<std::int64_t>> numberList(std::string_view text) {
  std::vector<std::int64_t> numbers;
  if (text.empty()) return numbers;
  for (const std::string& part : split(text, ",")) {
    const auto number = toInt64(trim(part));
    if (!number || *number <= 0) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// The game goes on whatever this answers, so a refusal only keeps a malformed party out of the state.
Reply saveParty(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string kind(exchange.request["type"]);
  const bool plainKind = !kind.empty() && kind.size() <= 32 && std::all_of(kind.begin(), kind.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
  if (!plainKind) return refused("no such party kind");
  const auto heroes = numberList(exchange.request["data"]);
  const auto souls = numberList(exchange.request["dsdata"]);
  if (!heroes || heroes->empty() || !souls) return refused("not a party");
  std::vector<std::int64_t> sorted = *heroes;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return refused("a hero twice");
  SQLite::Statement write(exchange.db, "INSERT OR REPLACE INTO parties (mid, kind, heroes, souls) VALUES (?, ?, ?, ?)");
  write.bind(1, player->mid);
  write.bind(2, kind);
  write.bind(3, std::string(exchange.request["data"]));
  write.bind(4, std::string(exchange.request["dsdata"]));
  write.exec();
  return Json::object({{"result", "ok"}}).dump();
}

}  // namespace

Reply party(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"save", saveParty}, Verb{"saveGA", saveGrandAttack}};
  return dispatch(exchange, "proc", kVerbs);
}

}  // namespace hm::server::scripts
