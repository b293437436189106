// guild_chat.php: a guild's members read its newest lines, post a line and delete their own. Only members of the
// guild read or write it; a line may be as long as the world allows and holds no more than plain text.
#include "server/scripts/guild_chat.h"

#include <SQLiteCpp/Statement.h>

#include <array>
#include <ctime>

#include "base/player_text.h"
#include "base/strings.h"
#include "server/rules/player.h"
#include "server/scripts/guild_records.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// Keeps each guild's chat as rows of guild_chat, whose growing ids give the order of the lines.
// The verbs pass through member first, and the guild id of the player it returns, not one from the
// request, then limits what is read, written or deleted. Typed lines and shared replays are both
// stored by addLine and differ in the replay column. view returns the newest id as largeID, taken
// from the same chatMark that other scripts use. The limits on list and line length come from the
// guild world's "chat" rules.
const Json& chatRules(const Exchange& exchange) { return guildWorld(exchange)["chat"]; }

// "2016-05-12 13:45:10" in the server's own time.
std::string postedAt(std::int64_t at) {
  const std::time_t t = static_cast<std::time_t>(at);
  std::tm parts{};
  // gmtime_r gives UTC whatever the host's time zone, so 0 becomes "1970-01-01 00:00:00". The text
  // is 19 characters and its terminator, which fits the buffer.
  gmtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

// Checks neither membership nor text, so callers do that first. `replay` is empty for a typed
// line.
void addLine(Exchange& exchange, int gid, int mid, const std::string& text, const std::string& replay) {
  SQLite::Statement write(exchange.db, "INSERT INTO guild_chat (gid, mid, text, replay, at) VALUES (?, ?, ?, ?, ?)");
  write.bind(1, gid);
  write.bind(2, mid);
  write.bind(3, text);
  write.bind(4, replay);
  write.bind(5, exchange.now);
  write.exec();
}

Result<Player> member(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player;
  // The guild is loaded only to see that it exists; a player whose guild id no longer leads to a
  // guild is refused like one without a guild.
  if (player->guildId == 0 || !loadGuild(exchange, player->guildId, "ja")) return refused("in no guild");
  return player;
}

Reply view(Exchange& exchange) {
  auto player = member(exchange);
  if (!player) return player.failure();
  // The newest lines, shown oldest first.
  SQLite::Statement query(exchange.db,
                          "SELECT * FROM (SELECT c.id, c.mid, p.name, p.avatar, p.lv, p.vipLevel, c.at, c.text,"
                          " c.replay FROM guild_chat c LEFT JOIN players p ON p.mid = c.mid WHERE c.gid = ?"
                          " ORDER BY c.id DESC LIMIT ?) ORDER BY id");
  query.bind(1, player->guildId);
  query.bind(2, chatRules(exchange)["listLength"].integer(50));
  Json list = Json::array();
  while (query.executeStep()) {
    list.push(Json::object({{"id", std::to_string(query.getColumn(0).getInt64())},
                            {"mid", std::to_string(query.getColumn(1).getInt())},
                            {"name", query.getColumn(2).isNull() ? "" : query.getColumn(2).getString()},
                            {"avatar", query.getColumn(3).getInt()},
                            {"lv", std::to_string(query.getColumn(4).getInt())},
                            {"vip", query.getColumn(5).getInt() > 0 ? 1 : 0},
                            {"time", postedAt(query.getColumn(6).getInt64())},
                            {"text", query.getColumn(7).getString()},
                            {"replay", query.getColumn(8).getString()}}));
  }
  Json reply = Json::object({{"list", list}});
  const Json mark = chatMark(exchange, player->guildId);
  // Left out while the guild has no line, as there is no id to report.
  if (!mark.isNull()) reply.set("largeID", mark["chatid"]);
  return reply.dump();
}

Reply post(Exchange& exchange) {
  auto player = member(exchange);
  if (!player) return player.failure();
  const CheckedText text = checkPlayerText(exchange.request["text"]);
  if (text.verdict != TextVerdict::ok) return std::string("ng");
  // Measures the same string that is stored, by utf8Length rather than in bytes. The limit itself
  // is allowed: at 100, a line of 100 passes and one of 101 answers "long".
  if (utf8Length(text.written) > static_cast<std::size_t>(chatRules(exchange)["lineMax"].integer(100))) {
    return std::string("long");
  }
  addLine(exchange, player->guildId, player->mid, text.written, "");
  return Json::object({{"result", "ok"}}).dump();
}

Reply remove(Exchange& exchange) {
  auto player = member(exchange);
  if (!player) return player.failure();
  const auto id = exchange.request.number("tid");
  if (!id) return std::string("no data");
  // Searching by guild as well makes another guild's line answer "no data", just like an id that
  // doesn't exist.
  SQLite::Statement query(exchange.db, "SELECT mid FROM guild_chat WHERE id = ? AND gid = ?");
  query.bind(1, static_cast<std::int64_t>(*id));
  query.bind(2, player->guildId);
  if (!query.executeStep()) return std::string("no data");
  // Only the writer may delete a line; his class in the guild is not consulted, so the master has
  // no exception here.
  if (query.getColumn(0).getInt() != player->mid) return std::string("other user");
  SQLite::Statement drop(exchange.db, "DELETE FROM guild_chat WHERE id = ?");
  drop.bind(1, static_cast<std::int64_t>(*id));
  drop.exec();
  return Json::object({{"result", "ok"}}).dump();
}

}  // namespace

Reply guildChat(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"view", view}, Verb{"post", post}, Verb{"delete", remove}};
  return dispatch(exchange, "t", kVerbs);
}

Json chatMark(Exchange& exchange, int gid) {
  SQLite::Statement query(exchange.db, "SELECT MAX(id) FROM guild_chat WHERE gid = ?");
  query.bind(1, gid);
  // MAX gives one row even when nothing matches, with NULL in it, so the null test is what detects
  // a guild without lines. Deleting the newest line moves the mark back to the one before.
  if (!query.executeStep() || query.getColumn(0).isNull()) return Json();
  return Json::object({{"guildid", gid}, {"chatid", query.getColumn(0).getInt64()}});
}

void postReplayLine(Exchange& exchange, const Player& player, std::int64_t record, std::int64_t lookId) {
  // Without a guild there is nowhere to post, and the call ends silently with no error for its
  // caller.
  if (player.guildId == 0 || !loadGuild(exchange, player.guildId, "ja")) return;
  // The wording is fixed in the sharer's language when it is posted, so every reader sees that one
  // text. It comes from the rules, not from the player, and skips the checks of post.
  const std::string text = inLanguage(chatRules(exchange)["replayLine"], languageOf(exchange, player));
  // Record 42 watched from side 7 is stored as "42_7".
  addLine(exchange, player.guildId, player.mid, text, std::to_string(record) + "_" + std::to_string(lookId));
}

}  // namespace hm::server::scripts
