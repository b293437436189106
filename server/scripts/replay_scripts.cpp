// The records of the battles against other players: the game saves each one's fighters once its wave is set up,
// the report joins the draws and the winner, and anyone who plays here may fetch a record to watch it again. Its
// owner may share it once.
#include <SQLiteCpp/Statement.h>

#include <array>

#include "server/rules/player.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/guild_chat.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

constexpr std::array<std::string_view, 4> kKindOfType{"arena", "grandArena", "guildCooperation", "cave"};

Reply save(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto id = exchange.request.number("id");
  const auto type = exchange.request.number("type");
  if (!id || !type) return refused("no such record");
  const Result<Json> data = Json::parse(exchange.request["data"]);
  if (!data || !(*data)["player"].isArray() || !(*data)["enemy"].isArray()) return refused("not a battle record");
  // Made by a start of this player's, the table is there whenever the record is.
  SQLite::Statement exists(exchange.db, "SELECT 1 FROM sqlite_master WHERE name = 'battle_records'");
  if (!exists.executeStep()) return refused("no such record");
  SQLite::Statement write(exchange.db,
                          "UPDATE battle_records SET data = ? WHERE id = ? AND mid = ? AND type = ? AND data IS NULL");
  write.bind(1, data->dump());
  write.bind(2, static_cast<std::int64_t>(*id));
  write.bind(3, player->mid);
  write.bind(4, static_cast<std::int64_t>(*type));
  if (write.exec() != 1) return refused("no such record");
  return Json::object({{"result", "ok"}}).dump();
}

Reply fetch(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto id = exchange.request.number("id");
  if (!id) return refused("no such record");
  SQLite::Statement exists(exchange.db, "SELECT 1 FROM sqlite_master WHERE name = 'battle_records'");
  if (!exists.executeStep()) return refused("no such record");
  SQLite::Statement query(exchange.db,
                          "SELECT r.mid, r.opponent, r.type, r.rules, r.data, r.draws, r.winner, b.seed "
                          "FROM battle_records r JOIN battles b ON b.id = r.id WHERE r.id = ?");
  query.bind(1, static_cast<std::int64_t>(*id));
  if (!query.executeStep()) return refused("no such record");
  const int type = query.getColumn(2).getInt();
  if (type < 0 || type >= static_cast<int>(kKindOfType.size())) return refused("no such record");
  const Json& settings = opponentKind(exchange.world, kKindOfType[static_cast<std::size_t>(type)]);
  Json reply = startReply(query.getColumn(7).getInt64(), Json::object(), query.getColumn(3).getInt(),
                          settings["battleImg"].text(""), settings["bgm"].text("M4"));
  reply.erase("wave");
  reply.set("logID", *id)
      .set("mid", query.getColumn(0).getInt64())
      .set("eid", query.getColumn(1).getInt64())
      .set("type", type)
      .set("randomData", query.getColumn(5).isNull() ? "" : query.getColumn(5).getString());
  if (!query.getColumn(4).isNull()) reply.set("replayData", query.getColumn(4).getString());
  if (!query.getColumn(6).isNull()) {
    const std::int64_t winner = query.getColumn(6).getInt64();
    reply.set("winid", winner);
    // A guild-war record counts time-up for its own guild when that guild won the line.
    if (type == 2) reply.set("winlose", winner == query.getColumn(1).getInt64() ? 2 : 1);
  }
  return reply.dump();
}

Reply share(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto bid = exchange.request.number("bid");
  if (!bid) return refused("no such record");
  SQLite::Statement exists(exchange.db, "SELECT 1 FROM sqlite_master WHERE name = 'battle_records'");
  if (!exists.executeStep()) return refused("no such record");
  SQLite::Statement query(exchange.db, "SELECT shared, type FROM battle_records WHERE id = ? AND mid = ?");
  query.bind(1, static_cast<std::int64_t>(*bid));
  query.bind(2, player->mid);
  if (!query.executeStep()) return refused("no such record");
  // Shared already.
  if (query.getColumn(0).getInt() != 0) return std::string("error3");
  SQLite::Statement mark(exchange.db, "UPDATE battle_records SET shared = 1 WHERE id = ?");
  mark.bind(1, static_cast<std::int64_t>(*bid));
  mark.exec();
  // A shared record is linked in the owner's guild chat, watched from his side: a guild-war line's is his guild.
  postReplayLine(exchange, *player, *bid, query.getColumn(1).getInt() == 2 ? player->guildId : player->mid);
  return Json::object({{"result", "ok"}}).dump();
}

}  // namespace

Reply arenaReplay(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"get", fetch}, Verb{"set", save}, Verb{"share", share}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
