// The trials and the time-rift gates (gates.json): which gates open on the server's weekday, the tries left of the
// server day and the wait after each try; a gate's stage record for the stage screen; and the start of a gate's
// stage, which spends one try and starts the wait. Both kinds share this file and differ only by their rows.
#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "server/clock.h"
#include "server/rules/player.h"
#include "server/rules/purse.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/gate_scripts.h"
#include "server/scripts/language.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// 1 January 1970 was a Thursday; Sunday is 0. The weekday turns with the server's day, as the tries do.
int weekday(std::int64_t now) { return static_cast<int>(((serverDate(now).day + 4) % 7 + 7) % 7); }

// The name a gate's daily uses are counted under, such as trialGate3 for trial gate 3. gateState
// reads it and startGateStage counts on it, so both must build it here.
std::string triesKey(std::string_view kind, int gate) { return std::string(kind) + "Gate" + std::to_string(gate); }

// The moment the gate's wait ends, in the clock of exchange.now. Without a row it is 0, long past,
// which gateState turns into no wait.
std::int64_t waitUntil(Exchange& exchange, int mid, std::string_view kind, int gate) {
  SQLite::Statement query(exchange.db, "SELECT until FROM gate_waits WHERE mid = ? AND kind = ? AND gate = ?");
  query.bind(1, mid);
  query.bind(2, std::string(kind));
  query.bind(3, gate);
  return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

void startWait(Exchange& exchange, int mid, std::string_view kind, int gate, std::int64_t until) {
  SQLite::Statement write(exchange.db,
                          "INSERT OR REPLACE INTO gate_waits (mid, kind, gate, until) VALUES (?, ?, ?, ?)");
  write.bind(1, mid);
  write.bind(2, std::string(kind));
  write.bind(3, gate);
  write.bind(4, until);
  write.exec();
}

const Json& gateKind(const Exchange& exchange, std::string_view kind) {
  return exchange.world.file("gates")[std::string(kind)];
}

// The gate whose difficulties hold the stage.
const Json* gateOfStage(const Json& kindRow, std::int64_t stage) {
  for (const Json& gate : kindRow["gates"].items()) {
    for (const Json& difficulty : gate["data"].items()) {
      // The result points into the world's data and is not a copy. The first match wins, so a
      // stage number must stand under one gate of its kind.
      if (difficulty["no"].int64(0) == stage) return &gate;
    }
  }
  return nullptr;
}

// days holds a digit for each open weekday: "135" opens on Monday, Wednesday and Friday, and a
// gate without days stays shut.
bool openToday(const Json& gate, std::int64_t now) {
  return gate["days"].text("").find(static_cast<char>('0' + weekday(now))) != std::string::npos;
}

}  // namespace

GateState gateState(Exchange& exchange, int mid, std::string_view kind, const Json& gate) {
  const Json& row = gateKind(exchange, kind);
  const int no = gate["no"].integer(0);
  // Below 0 if more tries were counted than the row now grants; clamped on return.
  const int tries = row["tries"].integer(1) - usesToday(exchange, mid, triesKey(kind, no));
  // An end at 1000 seen at 940 leaves 60; one already past gives 0 rather than a negative wait.
  const std::int64_t wait = std::max<std::int64_t>(0, waitUntil(exchange, mid, kind, no) - exchange.now);
  return {.open = openToday(gate, exchange.now), .tries = std::max(0, tries), .wait = wait};
}

Reply gateList(Exchange& exchange, std::string_view kind) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string language = languageOf(exchange, *player);
  Json list = Json::array();
  for (const Json& gate : gateKind(exchange, kind)["gates"].items()) {
    const GateState state = gateState(exchange, player->mid, kind, gate);
    Json items = Json::object();
    int position = 0;
    // Keyed from "1" in the order listed.
    for (const Json& item : gate["item"].items()) items.set(std::to_string(++position), item);
    // A shut gate stays in the list and sends its weekday digits in place of "open".
    Json entry = Json::object({{"no", gate["no"].integer(0)},
                               {"name", inLanguage(gate["name"], language)},
                               {"thum", gate["thum"].text("")},
                               {"open", state.open ? std::string("open") : gate["days"].text("")},
                               {"item", items},
                               {"rules", gate["rules"].integer(0)},
                               {"chanceNum", state.tries},
                               {"data", gate["data"]}});
    if (state.wait > 0) entry.set("waittime", state.wait);
    list.push(entry);
  }
  return list.dump();
}

// Only shows the stage, so a shut or spent gate is answered too; the checks on that are in
// startGateStage.
Reply gateStage(Exchange& exchange, std::string_view kind) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto cid = exchange.request.number("cid");
  if (!cid) return refused("no stage named");
  const Json& stage = stageOf(exchange.world, kind, *cid);
  const Json* gate = gateOfStage(gateKind(exchange, kind), *cid);
  if (stage.isNull() || !gate) return refused("no such stage");
  const std::string language = languageOf(exchange, *player);
  int level = 0;
  for (const Json& difficulty : (*gate)["data"].items()) {
    if (difficulty["no"].int64(0) == *cid) level = difficulty["lv"].integer(0);
  }
  return stageScreenRecord(stage, std::to_string(*cid), inLanguage((*gate)["name"], language),
                           inLanguage((*gate)["info"], language), level)
      .dump();
}

Reply startGateStage(Exchange& exchange, std::string_view kind) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto cid = exchange.request.number("cid");
  // Found through the gates alone, so a stage outside this kind is refused before startStage is
  // called.
  const Json* gate = cid ? gateOfStage(gateKind(exchange, kind), *cid) : nullptr;
  if (!gate) return refused("no such stage");
  // Asked again at the start, as the list the player chose from may be old.
  const GateState state = gateState(exchange, player->mid, kind, *gate);
  if (!state.open) return refused("the gate is shut today");
  if (state.tries <= 0) return refused("no tries left");
  if (state.wait > 0) return refused("the gate is cooling down");
  Reply started = startStage(exchange, kind);
  // A started stage answers with JSON. A failure, or a plain text answer without a brace, goes
  // back as it is and spends no try.
  if (!started || started->find('{') == std::string::npos) return started;
  const int no = (*gate)["no"].integer(0);
  countUse(exchange, player->mid, triesKey(kind, no));
  // The wait runs from the start of the stage, not from its end, and replaces the gate's earlier
  // one.
  startWait(exchange, player->mid, kind, no, exchange.now + gateKind(exchange, kind)["wait"].int64(0));
  return started;
}

}  // namespace hm::server::scripts
