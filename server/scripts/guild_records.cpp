/*
 * Reads and checks what the guild scripts share: a guild's texts, rules, members, ranks and open
 * requests, with joinGuild as the one function that writes. The texts lie in the database as JSON
 * and are turned into one language on loading, while settings come from the world's guild data
 * where the database has no row. A GuildRecord is a copy taken by loadGuild; guildClass,
 * memberRows and guildCard take it and query the rest afresh. Checked text has to pass guildText
 * before guildNameTaken can compare it, and a logo has to pass logoSendable before storedLogo.
 */
#include "server/scripts/guild_records.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/strings.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// Text that does not parse as JSON becomes an empty string, so one damaged column does not keep
// the guild from loading.
std::string columnText(const std::string& stored, std::string_view language) {
  const auto parsed = Json::parse(stored);
  return parsed ? inLanguage(*parsed, language) : std::string();
}

}  // namespace

const Json& guildWorld(const Exchange& exchange) { return exchange.world.file("guild"); }

// An empty text that is allowed returns before the length test. The length is that of the written
// form in characters, not bytes, so 20 Japanese characters, 60 bytes in UTF-8, fit a limit of 20.
// A bad verdict and too great a length both give nullopt, which callers cannot tell apart.
std::optional<CheckedText> guildText(std::string_view typed, std::size_t most, bool emptyPasses) {
  CheckedText checked = checkPlayerText(typed);
  if (checked.verdict == TextVerdict::empty && emptyPasses) return checked;
  if (checked.verdict != TextVerdict::ok || utf8Length(checked.written) > most) return std::nullopt;
  return checked;
}

// The name must arrive already folded, because only the stored side is folded here. That is done
// in code rather than in SQL, so the stored names are read one by one. The guild given by gid is
// skipped, so its own name does not count as taken; founding passes 0.
bool guildNameTaken(Exchange& exchange, int gid, const std::string& name) {
  SQLite::Statement query(exchange.db, "SELECT name FROM guilds WHERE id != ?");
  query.bind(1, gid);
  while (query.executeStep()) {
    const auto names = Json::parse(query.getColumn(0).getString());
    if (!names) continue;
    // A name may be stored as one string or as an object with one per language. In an object each
    // counts: {"ja": "A", "en": "B"} blocks both A and B.
    if (names->isObject()) {
      for (const auto& member : names->members()) {
        if (foldedText(member.value.text("")) == name) return true;
      }
    } else if (foldedText(names->text("")) == name) {
      return true;
    }
  }
  return false;
}

std::optional<GuildRecord> loadGuild(Exchange& exchange, int gid, std::string_view language) {
  SQLite::Statement query(exchange.db,
                          "SELECT id, name, logo, manifest, announcement, master FROM guilds WHERE id = ?");
  query.bind(1, gid);
  if (!query.executeStep()) return std::nullopt;
  return GuildRecord{.id = query.getColumn(0).getInt(),
                     .name = columnText(query.getColumn(1).getString(), language),
                     .logo = query.getColumn(2).getString(),
                     .manifest = columnText(query.getColumn(3).getString(), language),
                     .announce = columnText(query.getColumn(4).getString(), language),
                     .master = query.getColumn(5).getInt()};
}

// A row in guild_rules wins outright. Without one the world's rivals entry is used, keyed by the
// id as text, so guild 12 looks under "12". A field absent there falls back by itself: open to
// join at once, level 1, gvgAuto 0.
GuildRules guildRules(Exchange& exchange, int gid) {
  SQLite::Statement query(exchange.db, "SELECT viewflag, requestlv, gvgAuto FROM guild_rules WHERE gid = ?");
  query.bind(1, gid);
  if (query.executeStep()) {
    return {.viewflag = query.getColumn(0).getInt(),
            .requestlv = query.getColumn(1).getInt(),
            .gvgAuto = query.getColumn(2).getInt()};
  }
  const Json& rival = guildWorld(exchange)["rivals"][std::to_string(gid)];
  return {.viewflag = rival["viewflag"].integer(kJoinAtOnce),
          .requestlv = rival["requestlv"].integer(1),
          .gvgAuto = rival["gvgAuto"].integer(0)};
}

int memberCount(Exchange& exchange, int gid) {
  SQLite::Statement query(exchange.db, "SELECT COUNT(*) FROM players WHERE guildId = ?");
  query.bind(1, gid);
  return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

int memberMax(const Exchange& exchange) { return guildWorld(exchange)["memberMax"].integer(30); }

// The master is recognised from the guild record and needs no officer row. An officer row counts
// only for the guild it names. Whoever is neither gets the member class, even a player outside the
// guild, so callers must know the membership already.
int guildClass(Exchange& exchange, const GuildRecord& guild, int mid) {
  if (guild.master == mid) return kMasterClass;
  SQLite::Statement query(exchange.db, "SELECT 1 FROM guild_officers WHERE mid = ? AND gid = ?");
  query.bind(1, mid);
  query.bind(2, guild.id);
  return query.executeStep() ? kOfficerClass : kMemberClass;
}

// Guilds rank by the sum of their members' levels. The left join keeps a guild without members,
// with a sum of 0. The query orders by id and the stable sort preserves that for ties, so no two
// share a rank: sums of 40, 90 and 40 for guilds 1, 2 and 3 give ranks 2, 1 and 3. An unknown
// guild gets 0.
int warRank(Exchange& exchange, int gid) {
  SQLite::Statement query(exchange.db,
                          "SELECT g.id, COALESCE(SUM(p.lv), 0) FROM guilds g LEFT JOIN players p ON p.guildId = g.id"
                          " GROUP BY g.id ORDER BY g.id");
  std::vector<std::pair<int, int>> levels;
  while (query.executeStep()) levels.emplace_back(query.getColumn(0).getInt(), query.getColumn(1).getInt());
  std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].first == gid) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool hasAsked(Exchange& exchange, int mid, int gid) {
  SQLite::Statement query(exchange.db, "SELECT 1 FROM guild_requests WHERE mid = ? AND gid = ?");
  query.bind(1, mid);
  query.bind(2, gid);
  return query.executeStep();
}

Json memberRows(Exchange& exchange, const GuildRecord& guild, MemberRows which) {
  // The login time falls back in two steps: a member without a login gets the time of the seed
  // named rivals, and 0 if there is no such seed.
  SQLite::Statement query(exchange.db,
                          "SELECT p.mid, p.name, p.avatar, p.lv, p.vipLevel,"
                          " COALESCE(l.at, (SELECT at FROM seeds WHERE name = 'rivals'), 0)"
                          " FROM players p LEFT JOIN logins l ON l.mid = p.mid WHERE p.guildId = ? ORDER BY p.mid");
  query.bind(1, guild.id);
  struct Row {
    int mid, avatar, lv, vip;
    std::string name;
    std::int64_t login;
  };
  std::vector<Row> rows;
  while (query.executeStep()) {
    rows.push_back({.mid = query.getColumn(0).getInt(),
                    .avatar = query.getColumn(2).getInt(),
                    .lv = query.getColumn(3).getInt(),
                    .vip = query.getColumn(4).getInt(),
                    .name = query.getColumn(1).getString(),
                    .login = query.getColumn(5).getInt64()});
  }
  Json list = Json::array();
  for (const Row& row : rows) {
    const int cls = guildClass(exchange, guild, row.mid);
    // The master has a class of his own, so a list of officers leaves him out too.
    if (which.officersOnly && cls != kOfficerClass) continue;
    Json member = Json::object({{"mid", std::to_string(row.mid)},
                                {"name", row.name},
                                {"avatar", row.avatar},
                                {"lv", std::to_string(row.lv)},
                                {"vip", row.vip > 0 ? 1 : 0},
                                {"guildclass", std::to_string(cls)}});
    if (which.logins) member.set("login", std::to_string(row.login));
    list.push(std::move(member));
  }
  return list;
}

// The card depends on the asker only through request, which tells whether his request to this
// guild is still open. Counts, rank and viewflag go out as numbers, while id, requestlv and
// request are strings.
Json guildCard(Exchange& exchange, const GuildRecord& guild, const Player& asker) {
  const GuildRules rules = guildRules(exchange, guild.id);
  return Json::object({{"id", std::to_string(guild.id)},
                       {"name", guild.name},
                       {"logo", guild.logo},
                       {"requestlv", std::to_string(rules.requestlv)},
                       {"member", memberCount(exchange, guild.id)},
                       {"memberMax", memberMax(exchange)},
                       {"rankGvG", warRank(exchange, guild.id)},
                       {"manifest", guild.manifest},
                       {"request", hasAsked(exchange, asker.mid, guild.id) ? "1" : "0"},
                       {"viewflag", rules.viewflag}});
}

// Takes 1 to 64 characters. An underscore is refused although stored logos may hold one: "flag-03"
// passes and storedLogo turns it into "flag_03", but "flag_03" sent as it stands does not pass.
bool logoSendable(std::string_view logo) {
  if (logo.empty() || logo.size() > 64) return false;
  return std::all_of(logo.begin(), logo.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
}

std::string storedLogo(std::string_view logo) {
  std::string stem(logo);
  std::replace(stem.begin(), stem.end(), '-', '_');
  return stem;
}

// Saves the whole player, so changes the caller made before, such as the gems paid for founding,
// are written with it. His requests to other guilds go as well, so none of them can be answered
// later. Room, level and waits are for the caller to check.
void joinGuild(Exchange& exchange, Player& player, int gid) {
  player.guildId = gid;
  savePlayer(exchange.db, player);
  SQLite::Statement drop(exchange.db, "DELETE FROM guild_requests WHERE mid = ?");
  drop.bind(1, player.mid);
  drop.exec();
}

}  // namespace hm::server::scripts
