#include "server/store.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace hm::server {
namespace {

// Each table holds one kind of thing, keyed by the account that owns it. Columns the game reads keep its names.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS ids (
  id INTEGER PRIMARY KEY, oudid TEXT NOT NULL UNIQUE, pass TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS players (
  mid INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', lv INTEGER NOT NULL DEFAULT 1,
  exp INTEGER NOT NULL DEFAULT 0, avatar INTEGER NOT NULL DEFAULT 0, money INTEGER NOT NULL DEFAULT 0,
  gem INTEGER NOT NULL DEFAULT 0, stamina INTEGER NOT NULL DEFAULT 0, staminaTime INTEGER NOT NULL DEFAULT 0,
  vipLevel INTEGER NOT NULL DEFAULT 0, vipExp INTEGER NOT NULL DEFAULT 0, campState INTEGER NOT NULL DEFAULT 0,
  dsNum INTEGER NOT NULL DEFAULT 1, guildId INTEGER NOT NULL DEFAULT 0, invite TEXT NOT NULL DEFAULT '0',
  initDone INTEGER NOT NULL DEFAULT 0, country INTEGER NOT NULL DEFAULT 1, rival INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS heroes (
  mid INTEGER NOT NULL, no INTEGER NOT NULL, lv INTEGER NOT NULL DEFAULT 1, exp INTEGER NOT NULL DEFAULT 0,
  rank INTEGER NOT NULL DEFAULT 1, color INTEGER NOT NULL DEFAULT 1, state INTEGER NOT NULL DEFAULT 0,
  slot1no INTEGER NOT NULL DEFAULT 0, slot1lv INTEGER NOT NULL DEFAULT 0, slot1exp INTEGER NOT NULL DEFAULT 0,
  slot2no INTEGER NOT NULL DEFAULT 0, slot2lv INTEGER NOT NULL DEFAULT 0, slot2exp INTEGER NOT NULL DEFAULT 0,
  slot3no INTEGER NOT NULL DEFAULT 0, slot3lv INTEGER NOT NULL DEFAULT 0, slot3exp INTEGER NOT NULL DEFAULT 0,
  slot4no INTEGER NOT NULL DEFAULT 0, slot4lv INTEGER NOT NULL DEFAULT 0, slot4exp INTEGER NOT NULL DEFAULT 0,
  slot5no INTEGER NOT NULL DEFAULT 0, slot5lv INTEGER NOT NULL DEFAULT 0, slot5exp INTEGER NOT NULL DEFAULT 0,
  slot6no INTEGER NOT NULL DEFAULT 0, slot6lv INTEGER NOT NULL DEFAULT 0, slot6exp INTEGER NOT NULL DEFAULT 0,
  skill1lv INTEGER NOT NULL DEFAULT 1, skill2lv INTEGER NOT NULL DEFAULT 0, skill3lv INTEGER NOT NULL DEFAULT 0,
  skill4lv INTEGER NOT NULL DEFAULT 0, skill5lv INTEGER NOT NULL DEFAULT 0,
  merGuild INTEGER NOT NULL DEFAULT 0, merTime INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (mid, no));
-- What the items a hero wore before its quality ups still give it, stat by stat (the stat's key, as the game names
-- it); a hero without rows keeps nothing.
CREATE TABLE IF NOT EXISTS hero_kept (
  mid INTEGER NOT NULL, no INTEGER NOT NULL, stat TEXT NOT NULL, value REAL NOT NULL, PRIMARY KEY (mid, no, stat));
-- The rank-up quest a player last asked for: winning that stage raises the hero's star.
CREATE TABLE IF NOT EXISTS rank_up_quests (
  mid INTEGER PRIMARY KEY, hero INTEGER NOT NULL, stage INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS items (
  mid INTEGER NOT NULL, no INTEGER NOT NULL, qty INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (mid, no));
CREATE TABLE IF NOT EXISTS dragon_souls (
  mid INTEGER NOT NULL, no INTEGER NOT NULL, lv INTEGER NOT NULL DEFAULT 0, qty INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (mid, no));
CREATE TABLE IF NOT EXISTS parties (
  mid INTEGER NOT NULL, kind TEXT NOT NULL, heroes TEXT NOT NULL DEFAULT '', souls TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (mid, kind));
-- A guild's members and a taken name are found without reading every player.
CREATE INDEX IF NOT EXISTS players_by_guild ON players (guildId, lv);
CREATE INDEX IF NOT EXISTS players_by_name ON players (name);
-- Each stage as the player left it: its best stars, and on elite stages the chances left and the retries bought
-- on the server day `day`.
CREATE TABLE IF NOT EXISTS stage_records (
  mid INTEGER NOT NULL, no INTEGER NOT NULL, star INTEGER NOT NULL DEFAULT 0, chance INTEGER NOT NULL DEFAULT 3,
  resets INTEGER NOT NULL DEFAULT 0, day INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (mid, no));
-- What was granted once and must not be granted again when the game resends: a stage clear, a mail, a bonus.
CREATE TABLE IF NOT EXISTS claims (
  mid INTEGER NOT NULL, kind TEXT NOT NULL, ref TEXT NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (mid, kind, ref));
-- Each account's skill points: the stock, the moment from which the next point is counted (0 while the stock is
-- full), and the purchases made on the server day `day`.
CREATE TABLE IF NOT EXISTS skill_points (
  mid INTEGER PRIMARY KEY, points INTEGER NOT NULL, since INTEGER NOT NULL DEFAULT 0,
  bought INTEGER NOT NULL DEFAULT 0, day INTEGER NOT NULL DEFAULT 0);
-- How often a player did each thing the missions count: on the server day `day`, and in all.
CREATE TABLE IF NOT EXISTS mission_counts (
  mid INTEGER NOT NULL, kind TEXT NOT NULL, day INTEGER NOT NULL DEFAULT 0, today INTEGER NOT NULL DEFAULT 0,
  total INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (mid, kind));
-- The letters in a player's mailbox; `letter` names the world's letter, whose words are read in the asking
-- player's language, so each comes once. `gift` is the gift's JSON text, empty for none.
CREATE TABLE IF NOT EXISTS letters (
  id INTEGER PRIMARY KEY, mid INTEGER NOT NULL, letter TEXT NOT NULL, gift TEXT NOT NULL DEFAULT '',
  created INTEGER NOT NULL DEFAULT 0, opened INTEGER NOT NULL DEFAULT 0, received INTEGER NOT NULL DEFAULT 0,
  UNIQUE (mid, letter));
-- The login bonus of the month `month` (202405): the days claimed, the server day of the last claim, and whether
-- the VIP double of that day was taken.
CREATE TABLE IF NOT EXISTS login_bonus (
  mid INTEGER PRIMARY KEY, month INTEGER NOT NULL DEFAULT 0, claimed INTEGER NOT NULL DEFAULT 0,
  lastDay INTEGER NOT NULL DEFAULT 0, vipTaken INTEGER NOT NULL DEFAULT 0);
-- The shop's records, written through the table service.
CREATE TABLE IF NOT EXISTS products (
  id INTEGER PRIMARY KEY, mid INTEGER NOT NULL DEFAULT 0, product TEXT NOT NULL DEFAULT '',
  receipt TEXT NOT NULL DEFAULT '', signature TEXT NOT NULL DEFAULT '', device TEXT NOT NULL DEFAULT '',
  at INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS logs (
  id INTEGER PRIMARY KEY, mid INTEGER NOT NULL DEFAULT 0, kind TEXT NOT NULL DEFAULT '',
  data TEXT NOT NULL DEFAULT '', at INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS mails (
  id INTEGER PRIMARY KEY, mid INTEGER NOT NULL DEFAULT 0, title TEXT NOT NULL DEFAULT '',
  text TEXT NOT NULL DEFAULT '', at INTEGER NOT NULL DEFAULT 0);
-- The guilds of the lake. An id is never handed out twice, as the games key their chat and war records by it. Texts
-- the game shows are {"ja", "zHs", "zHt"} as JSON, for each player's language.
CREATE TABLE IF NOT EXISTS guilds (
  id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL DEFAULT '', logo TEXT NOT NULL DEFAULT '',
  manifest TEXT NOT NULL DEFAULT '', announcement TEXT NOT NULL DEFAULT '', master INTEGER NOT NULL DEFAULT 0,
  at INTEGER NOT NULL DEFAULT 0);
-- Each guild's join type (1 anyone joins at once, 10 the master approves, 0 closed), the level it asks and whether
-- it enters the war by itself; a guild without a row keeps the world's.
CREATE TABLE IF NOT EXISTS guild_rules (
  gid INTEGER PRIMARY KEY, viewflag INTEGER NOT NULL DEFAULT 1, requestlv INTEGER NOT NULL DEFAULT 1,
  gvgAuto INTEGER NOT NULL DEFAULT 0);
-- The officers of each guild (its master is the guild's `master`), the requests to join waiting for a master, and
-- when each player last left a guild, which holds back his next request.
CREATE TABLE IF NOT EXISTS guild_officers (mid INTEGER PRIMARY KEY, gid INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS guild_requests (
  mid INTEGER NOT NULL, gid INTEGER NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (mid, gid));
CREATE TABLE IF NOT EXISTS guild_departures (mid INTEGER PRIMARY KEY, gid INTEGER NOT NULL, at INTEGER NOT NULL);
-- When each player last opened the game, which his guild's member list shows.
CREATE TABLE IF NOT EXISTS logins (mid INTEGER PRIMARY KEY, at INTEGER NOT NULL);
-- The heroes lent to their owners' guilds, with the gold each has earned by its hires, paid out at the recall; and
-- the guilds' chat lines, whose ids only grow so that the games can tell an unread line, `replay` naming a shared
-- battle record and the side it is watched from ("12_900001").
CREATE TABLE IF NOT EXISTS guild_mercenaries (
  id INTEGER PRIMARY KEY, mid INTEGER NOT NULL, no INTEGER NOT NULL, gid INTEGER NOT NULL, at INTEGER NOT NULL,
  money INTEGER NOT NULL DEFAULT 0, UNIQUE (mid, no));
CREATE TABLE IF NOT EXISTS guild_chat (
  id INTEGER PRIMARY KEY AUTOINCREMENT, gid INTEGER NOT NULL, mid INTEGER NOT NULL, text TEXT NOT NULL DEFAULT '',
  replay TEXT NOT NULL DEFAULT '', at INTEGER NOT NULL DEFAULT 0);
-- The language each player last named in a request, for the requests that name none: his country alone tells
-- Japanese from Chinese, not the two Chinese scripts apart.
CREATE TABLE IF NOT EXISTS languages (mid INTEGER PRIMARY KEY, lang TEXT NOT NULL);
-- Wrong tries at an account's transfer code since it was set.
CREATE TABLE IF NOT EXISTS transfer_misses (id INTEGER PRIMARY KEY, misses INTEGER NOT NULL DEFAULT 0);
-- What was made from the world at first start (rivals, guilds, the veteran), so that it is made once.
CREATE TABLE IF NOT EXISTS seeds (name TEXT PRIMARY KEY, at INTEGER NOT NULL DEFAULT 0);
-- The coin shops' currencies, by name ("grandCoin", "exchangeCoin" ...).
CREATE TABLE IF NOT EXISTS coins (
  mid INTEGER NOT NULL, coin TEXT NOT NULL, qty INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (mid, coin));
-- How often an account used an exchange or a summon on the server day `day`.
CREATE TABLE IF NOT EXISTS daily_uses (
  mid INTEGER NOT NULL, kind TEXT NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (mid, kind, day));
-- Each counter's stock as the account last saw it: the slot's goods and whether they were bought.
CREATE TABLE IF NOT EXISTS shop_stock (
  mid INTEGER NOT NULL, counter TEXT NOT NULL, slot INTEGER NOT NULL, item INTEGER NOT NULL, qty INTEGER NOT NULL,
  price INTEGER NOT NULL, sold INTEGER NOT NULL DEFAULT 0, day INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (mid, counter, slot));
-- When each summon was last free, and the invite codes that were handed out and entered.
CREATE TABLE IF NOT EXISTS summon_free (
  mid INTEGER NOT NULL, panel INTEGER NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (mid, panel));
CREATE TABLE IF NOT EXISTS invites (
  mid INTEGER PRIMARY KEY, code TEXT NOT NULL UNIQUE, invitedBy INTEGER NOT NULL DEFAULT 0);
-- When each trial or time-rift gate may be tried again, by kind ("trial", "timeRift") and gate.
CREATE TABLE IF NOT EXISTS gate_waits (
  mid INTEGER NOT NULL, kind TEXT NOT NULL, gate INTEGER NOT NULL, until INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (mid, kind, gate));
-- An account's crusade: the place it stands at, the resets used on the server day `day`, and the condition each
-- side's heroes carry (JSON: the own heroes by number; the enemies by place, then by number).
CREATE TABLE IF NOT EXISTS crusade_runs (
  mid INTEGER PRIMARY KEY, node INTEGER NOT NULL DEFAULT 1, resets INTEGER NOT NULL DEFAULT 0,
  day INTEGER NOT NULL DEFAULT 0, heroes TEXT NOT NULL DEFAULT '{}', enemies TEXT NOT NULL DEFAULT '{}');
-- Each account's wins of a challenge difficulty: the best medal (3, 2 or 1, from the stars of its clears), how often
-- it won, and the party of its latest win ("no_lv_rank_color" joined by "*"); and the order its list was last shown in.
CREATE TABLE IF NOT EXISTS challenge_wins (
  mid INTEGER NOT NULL, stage INTEGER NOT NULL, difficulty INTEGER NOT NULL, medal INTEGER NOT NULL DEFAULT 0,
  wins INTEGER NOT NULL DEFAULT 0, party TEXT NOT NULL DEFAULT '', PRIMARY KEY (mid, stage, difficulty));
CREATE TABLE IF NOT EXISTS challenge_sorts (mid INTEGER PRIMARY KEY, sort INTEGER NOT NULL DEFAULT 1);
CREATE TABLE IF NOT EXISTS black (
  id INTEGER PRIMARY KEY, mid INTEGER NOT NULL DEFAULT 0, reason TEXT NOT NULL DEFAULT '',
  at INTEGER NOT NULL DEFAULT 0);
)sql";

// A table whose ids the games keep, with every column that names one of those ids elsewhere.
struct CountedIds {
  // This name is joined straight into SQL text, because SQLite cannot bind table or column names
  // as parameters. Entries must therefore stay literals written in the code.
  const char* table;
  // The table's own id column belongs in this list too: the counter is set from these columns
  // alone, so leaving it out could put the counter below ids that are in use. A table may appear
  // more than once, with a different column each time.
  std::vector<std::pair<const char*, const char*>> namedBy;  // table, column
};

// Needed because the lists in countAllIdsOn name tables that kSchema does not create, such as
// gvg_matches; a query on a table that is absent would throw.
bool tableExists(SQLite::Database& db, const std::string& table) {
  SQLite::Statement query(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  query.bind(1, table);
  return query.executeStep();
}

// Returns the CREATE statement as SQLite keeps it, or an empty string when there is no such table.
// countIdsOn searches this text to learn how the table was declared.
std::string tableSql(SQLite::Database& db, const std::string& table) {
  SQLite::Statement query(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
  query.bind(1, table);
  return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

// A state made before these tables counted their ids on reused the id of the newest row once it was deleted. Such a
// table is rebuilt with the counter, which starts past every id still named anywhere, so that an id that was once
// handed out is not handed out again.
void countIdsOn(SQLite::Database& db, const CountedIds& counted) {
  const std::string table = counted.table;
  const std::string made = tableSql(db, table);
  // This check makes the rebuild happen once: a rebuilt table has the word in its stored
  // statement, so later starts return here. It depends on kSchema declaring the table with
  // AUTOINCREMENT; otherwise every start would rebuild it again.
  if (made.empty() || made.find("AUTOINCREMENT") != std::string::npos) return;
  std::vector<std::string> columns;
  {
    // The inner block ends this statement's life before the table is renamed and dropped, since
    // SQLite refuses to drop a table while a query is still open on the connection.
    SQLite::Statement info(db, "SELECT name FROM pragma_table_info(?)");
    info.bind(1, table);
    while (info.executeStep()) columns.push_back(info.getColumn(0).getString());
  }
  // Joins the old table's column names, for example "id, gid, mid, text". Naming them on both
  // sides of the copy matches columns by name, not by position, and lets a column that only the
  // new table has take its default. A column that only the old table has makes the copy throw, and
  // the rebuild is undone.
  std::string list;
  for (const std::string& column : columns) list += (list.empty() ? "" : ", ") + column;
  // SQLite rolls back table changes like row changes, so a failure or a kill before the commit
  // leaves the old table under its old name with all its rows.
  SQLite::Transaction transaction(db);
  // The rename has to come before the schema is run: CREATE TABLE IF NOT EXISTS would skip the
  // table as long as its name is taken.
  db.exec("ALTER TABLE " + table + " RENAME TO " + table + "_uncounted");
  // Runs the full schema so that the table's declaration is written in one place only. The other
  // tables exist by now and are left alone.
  db.exec(kSchema);
  // The ids are copied as they are, so the rows elsewhere that name them still point to the same
  // guild or chat line.
  db.exec("INSERT INTO " + table + " (" + list + ") SELECT " + list + " FROM " + table + "_uncounted");
  db.exec("DROP TABLE " + table + "_uncounted");
  // Finds the largest id that is named anywhere in the listed columns. If the guilds left are 1 to
  // 5 but a chat line still names guild 8, the result is 8 and the next guild gets 9.
  std::int64_t highest = 0;
  for (const auto& [other, column] : counted.namedBy) {
    if (!tableExists(db, other)) continue;
    SQLite::Statement query(db, std::string("SELECT MAX(") + column + ") FROM " + other);
    // MAX over an empty table still returns one row, holding NULL, so the null check is what skips
    // tables without rows. With no id found at all, the count stays 0 and the first new id is 1.
    if (query.executeStep() && !query.getColumn(0).isNull()) {
      highest = std::max(highest, query.getColumn(0).getInt64());
    }
  }
  // SQLite keeps its AUTOINCREMENT counters in sqlite_sequence, and the copy above may already
  // have written a row for this table. That table has no unique key on the name, so the old row is
  // deleted first; a bare INSERT would leave two rows for one table.
  SQLite::Statement drop(db, "DELETE FROM sqlite_sequence WHERE name = ?");
  drop.bind(1, table);
  drop.exec();
  // The stored number is the last id given out, not the next one: SQLite hands out one more than
  // the larger of this number and the highest id in the table.
  SQLite::Statement count(db, "INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)");
  count.bind(1, table);
  count.bind(2, highest);
  count.exec();
  transaction.commit();
}

// Expects the schema to have been run, and costs one lookup per table once both are counted. Each
// table is rebuilt in its own transaction, so a stop between the two keeps the first result and
// the next start goes on with the second. A new column that stores a guild's id should be added to
// the first list, or ids named only there are not taken into account. Columns that use 0 for no
// guild do no harm, as only the maximum counts.
void countAllIdsOn(SQLite::Database& db) {
  const std::vector<CountedIds> tables{
      {"guilds",
       {{"guilds", "id"},
        {"guild_rules", "gid"},
        {"guild_officers", "gid"},
        {"guild_requests", "gid"},
        {"guild_departures", "gid"},
        {"guild_mercenaries", "gid"},
        {"guild_chat", "gid"},
        {"players", "guildId"},
        {"heroes", "merGuild"},
        {"gvg_matches", "guildA"},
        {"gvg_matches", "guildB"},
        {"gvg_entries", "gid"}}},
      {"guild_chat", {{"guild_chat", "id"}}},
  };
  for (const CountedIds& counted : tables) countIdsOn(db, counted);
}

}  // namespace

// Creates the file if it is missing. The caller owns the connection that comes back; on failure it
// is closed again and the caller gets SQLite's message. The tables are there when this returns,
// but the rows made from the world are not: those are written by seedState.
Result<std::unique_ptr<SQLite::Database>> openState(const std::string& path) {
  try {
    auto db = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Written ahead, a transaction is whole or absent after a kill; NORMAL loses at most the last ones on a power cut.
    db->exec("PRAGMA journal_mode=WAL");
    db->exec("PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection and ignores a change to it inside a transaction, so
    // it is set here, before the rebuild opens one. It only acts on tables that declare foreign
    // keys, and kSchema declares none.
    db->exec("PRAGMA foreign_keys=ON");
    // In milliseconds: a statement that finds the database locked by another connection waits up
    // to five seconds before it throws.
    db->setBusyTimeout(5000);
    // Adds the tables and indexes that an older file lacks, but does not alter a table that
    // exists. A column newly written into kSchema therefore does not reach existing files by this
    // line; it needs a step of its own.
    db->exec(kSchema);
    // Has to follow the schema: the rebuild reads the tables that name guild ids, and on a new
    // file it finds both tables already counted and changes nothing.
    countAllIdsOn(*db);
    return db;
  } catch (const SQLite::Exception& error) {
    return Failure{std::string("cannot open the server's state: ") + error.what()};
  }
}

}  // namespace hm::server
