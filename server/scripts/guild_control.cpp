// guild_control.php: a guild's management. The member list and exile (officers exile plain members, the master
// anyone), officers named and dismissed by the master up to the world's number, the manifest, the announcement and
// the settings, the handing over of the mastership to an officer, the rename and the disbanding. Every right and
// limit is decided here; the game only greys its buttons.
#include <SQLiteCpp/Statement.h>

#include <array>

#include "base/strings.h"
#include "server/scripts/guild_admin.h"
#include "server/scripts/guild_war_state.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

int officerCount(Exchange& exchange, int gid) {
  SQLite::Statement query(exchange.db, "SELECT COUNT(*) FROM guild_officers WHERE gid = ?");
  query.bind(1, gid);
  return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

int officerMax(const Exchange& exchange) { return guildWorld(exchange)["officerMax"].integer(3); }

// Another member of the asker's own guild, named by `eid`.
std::optional<Player> fellowMember(Exchange& exchange, const Standing& standing) {
  const auto eid = exchange.request.number("eid");
  if (!eid || *eid == standing.player.mid) return std::nullopt;
  std::optional<Player> other = loadPlayer(exchange.db, static_cast<int>(*eid));
  if (!other || other->guildId != standing.guild.id) return std::nullopt;
  return other;
}

void writeGuildText(Exchange& exchange, std::string_view column, int gid, const std::string& text) {
  // The column is one of this file's own names, never the request's.
  SQLite::Statement write(exchange.db, "UPDATE guilds SET " + std::string(column) + " = ? WHERE id = ?");
  write.bind(1, Json(text).dump());
  write.bind(2, gid);
  write.exec();
}

Reply member(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kOfficerClass);
  if (!standing) return standing.failure();
  const int gid = standing->guild.id;
  return Json::object({{"member", memberCount(exchange, gid)},
                       {"memberMax", memberMax(exchange)},
                       {"cadreCnt", std::to_string(officerCount(exchange, gid))},
                       {"cadreMax", std::to_string(officerMax(exchange))},
                       {"list", memberRows(exchange, standing->guild, {.logins = true})}})
      .dump();
}

Reply exile(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kOfficerClass);
  if (!standing) return standing.failure();
  std::optional<Player> other = fellowMember(exchange, *standing);
  if (!other) return refused("not a fellow member");
  const int theirs = guildClass(exchange, standing->guild, other->mid);
  if (theirs == kMasterClass) return refused("the master stays");
  if (standing->guildClass != kMasterClass && theirs != kMemberClass) return refused("officers exile members only");
  putOutOfGuild(exchange, *other, standing->guild.id);
  return Json::object({{"result", "ok"}}).dump();
}

// mode 0 names a plain member an officer while places are free; mode 1 makes an officer a plain member again.
Reply cadre(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kMasterClass);
  if (!standing) return standing.failure();
  std::optional<Player> other = fellowMember(exchange, *standing);
  const auto mode = exchange.request.number("mode");
  if (!other || !mode) return refused("not a fellow member");
  const int gid = standing->guild.id;
  const int theirs = guildClass(exchange, standing->guild, other->mid);
  if (*mode == 0) {
    if (theirs != kMemberClass) return refused("not a plain member");
    if (officerCount(exchange, gid) >= officerMax(exchange)) return refused("every officer's place is taken");
    SQLite::Statement name(exchange.db, "INSERT INTO guild_officers (mid, gid) VALUES (?, ?)");
    name.bind(1, other->mid);
    name.bind(2, gid);
    name.exec();
  } else if (*mode == 1) {
    if (theirs != kOfficerClass) return refused("not an officer");
    SQLite::Statement dismiss(exchange.db, "DELETE FROM guild_officers WHERE mid = ?");
    dismiss.bind(1, other->mid);
    dismiss.exec();
  } else {
    return refused("no such change");
  }
  return Json::object({{"result", "ok"}}).dump();
}

Reply manifest(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kMasterClass);
  if (!standing) return standing.failure();
  const std::size_t most = static_cast<std::size_t>(guildWorld(exchange)["manifestMax"].integer(50));
  const std::optional<CheckedText> text = guildText(exchange.request["text"], most, false);
  if (!text) return refused("not a manifest");
  writeGuildText(exchange, "manifest", standing->guild.id, text->written);
  return Json::object({{"result", "ok"}}).dump();
}

// An empty announcement takes the old one down.
Reply announce(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kOfficerClass);
  if (!standing) return standing.failure();
  const std::size_t most = static_cast<std::size_t>(guildWorld(exchange)["announceMax"].integer(45));
  const std::optional<CheckedText> text = guildText(exchange.request["text"], most, true);
  if (!text) return refused("not an announcement");
  writeGuildText(exchange, "announcement", standing->guild.id, text->written);
  return Json::object({{"result", "ok"}}).dump();
}

Reply settingsLoad(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kMasterClass);
  if (!standing) return standing.failure();
  const GuildRules rules = guildRules(exchange, standing->guild.id);
  return Json::object({{"logo", standing->guild.logo}, {"requestlv", std::to_string(rules.requestlv)}}).dump();
}

// The join type is one of the three, and the level asked lies between 1 and the master's own, or is the guild's.
Reply settingsSave(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kMasterClass);
  if (!standing) return standing.failure();
  const std::string_view logo = exchange.request["logo"];
  const auto viewflag = exchange.request.number("viewflag");
  const auto requestlv = exchange.request.number("requestlv");
  if (!logoSendable(logo)) return refused("not a logo");
  if (!viewflag || (*viewflag != kJoinAtOnce && *viewflag != kJoinByRequest && *viewflag != 0)) {
    return refused("not a join type");
  }
  const int gid = standing->guild.id;
  GuildRules rules = guildRules(exchange, gid);
  // A master who took over from a higher one may keep the level the guild asks, as the settings show it.
  if (!requestlv || *requestlv < 1 || (*requestlv > standing->player.lv && *requestlv != rules.requestlv)) {
    return refused("not a level to ask");
  }
  rules.viewflag = static_cast<int>(*viewflag);
  rules.requestlv = static_cast<int>(*requestlv);
  saveGuildRules(exchange, gid, rules);
  SQLite::Statement write(exchange.db, "UPDATE guilds SET logo = ? WHERE id = ?");
  write.bind(1, storedLogo(logo));
  write.bind(2, gid);
  write.exec();
  // Requests wait only while the master approves them.
  if (rules.viewflag != kJoinByRequest) {
    SQLite::Statement drop(exchange.db, "DELETE FROM guild_requests WHERE gid = ?");
    drop.bind(1, gid);
    drop.exec();
  }
  return Json::object({{"result", "ok"}}).dump();
}

// The officers the master may hand his place to; "zero" alone when he has none.
Reply officers(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kMasterClass);
  if (!standing) return standing.failure();
  Json list = memberRows(exchange, standing->guild, {.officersOnly = true, .logins = true});
  if (list.items().empty()) return std::string("zero");
  return Json::object({{"list", std::move(list)}}).dump();
}

// The chosen officer becomes the master and the old master takes his officer's place.
Reply masterChange(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kMasterClass);
  if (!standing) return standing.failure();
  std::optional<Player> other = fellowMember(exchange, *standing);
  if (!other || guildClass(exchange, standing->guild, other->mid) != kOfficerClass) return refused("not an officer");
  const int gid = standing->guild.id;
  SQLite::Statement head(exchange.db, "UPDATE guilds SET master = ? WHERE id = ?");
  head.bind(1, other->mid);
  head.bind(2, gid);
  head.exec();
  SQLite::Statement swap(exchange.db, "UPDATE guild_officers SET mid = ? WHERE mid = ?");
  swap.bind(1, standing->player.mid);
  swap.bind(2, other->mid);
  swap.exec();
  return Json::object({{"result", "ok"}}).dump();
}

Reply nameChange(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kMasterClass);
  if (!standing) return standing.failure();
  const std::size_t most = static_cast<std::size_t>(guildWorld(exchange)["nameMax"].integer(20));
  const std::optional<CheckedText> text = guildText(exchange.request["text"], most, false);
  if (!text || guildNameTaken(exchange, standing->guild.id, text->text)) return refused("not a guild name");
  writeGuildText(exchange, "name", standing->guild.id, text->written);
  return Json::object({{"result", "ok"}}).dump();
}

// Every member is let go, with his heroes for hire and those on the lines still being set; the guild, its rules,
// officers, requests and chat are gone. Its id is never given to another guild.
Reply disband(Exchange& exchange) {
  auto standing = standingAtLeast(exchange, kMasterClass);
  if (!standing) return standing.failure();
  const int gid = standing->guild.id;
  SQLite::Statement heroes(exchange.db, "UPDATE heroes SET merGuild = 0, merTime = 0 WHERE merGuild = ?");
  heroes.bind(1, gid);
  heroes.exec();
  SQLite::Statement members(exchange.db, "UPDATE players SET guildId = 0 WHERE guildId = ?");
  members.bind(1, gid);
  members.exec();
  dropFromWar(exchange, gid, 0);
  for (const char* table : {"guild_officers", "guild_requests", "guild_chat"}) {
    SQLite::Statement drop(exchange.db, std::string("DELETE FROM ") + table + " WHERE gid = ?");
    drop.bind(1, gid);
    drop.exec();
  }
  SQLite::Statement rules(exchange.db, "DELETE FROM guild_rules WHERE gid = ?");
  rules.bind(1, gid);
  rules.exec();
  SQLite::Statement guild(exchange.db, "DELETE FROM guilds WHERE id = ?");
  guild.bind(1, gid);
  guild.exec();
  return Json::object({{"result", "ok"}}).dump();
}

}  // namespace

Reply guildControl(Exchange& exchange) {
  static constexpr std::array kVerbs{
      Verb{"member", member},         Verb{"exile", exile},          Verb{"cadre", cadre},
      Verb{"manifest", manifest},     Verb{"announce", announce},    Verb{"setload", settingsLoad},
      Verb{"setsave", settingsSave},  Verb{"cadreMember", officers}, Verb{"masterchange", masterChange},
      Verb{"namechange", nameChange}, Verb{"disband", disband},
  };
  return dispatch(exchange, "t", kVerbs);
}

// Officers and the master switch the guild's own entry into each war; the answer is the new state.
Reply guildAutoEntry(Exchange& exchange) {
  if (exchange.request["t"] != "autoONOFF") return refused("no such verb");
  auto standing = standingAtLeast(exchange, kOfficerClass);
  if (!standing) return standing.failure();
  GuildRules rules = guildRules(exchange, standing->guild.id);
  rules.gvgAuto = rules.gvgAuto == 1 ? 0 : 1;
  saveGuildRules(exchange, standing->guild.id, rules);
  return Json::object({{"result", rules.gvgAuto == 1 ? "on" : "off"}}).dump();
}

}  // namespace hm::server::scripts
