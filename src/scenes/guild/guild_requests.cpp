/*
 * Turns the guild server's replies into typed records and builds the longer request payloads.
 * Where a reply may be a bare word, the reader tests for that word first and parses a JSON object
 * only afterwards. An empty optional from a reader means the reply could not be used, which is
 * kept apart from valid answers such as having no guild or finding none. Missing fields inside a
 * usable record fall back to defaults instead of rejecting it. On the way out, text fields pass
 * through escape before they join the payload.
 */
#include "scenes/guild/guild_requests.h"

#include "base/json.h"
#include "core/net/payload.h"
#include "core/net/reply_object.h"
#include "core/net/reply_words.h"
#include "core/net/wire_form.h"

namespace hm {

// The words "no guild" give a GuildCheck whose status is empty, which GuildScene takes as the cue
// to show the front. A reply that is no object gives nullopt instead, so trouble is never mistaken
// for having left the guild.
std::optional<GuildCheck> readGuildCheck(std::string_view reply) {
  if (reply == "no guild") return GuildCheck{};
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  const Json& s = *r;
  // Most fields take 0 or "" when absent, but gvgAuto and gvgOpen stay empty so that "not sent"
  // differs from 0. gvgOpen counts only as a real JSON number; sent as text it stays empty, and
  // warButton then treats the war as open.
  GuildStatus status{.id = s["id"].integer(0),
                     .name = s["name"].text(""),
                     .logo = s["logo"].text(""),
                     .rankGvG = s["rankGvG"].text(""),
                     .member = s["member"].text(""),
                     .memberMax = s["memberMax"].text(""),
                     .myClass = s["myClass"].integer(0),
                     .viewflag = s["viewflag"].integer(0),
                     .manifest = s["manifest"].text(""),
                     .announce = s["announce"].text(""),
                     .gvgAuto = s["gvgAuto"].integer(),
                     .gvgOpen = s["gvgOpen"].isNumber() ? s["gvgOpen"].number() : std::nullopt,
                     .gvgBtn = s["gvgBtn"].text(""),
                     .gvgMesse = s["gvgMesse"].text(""),
                     .gvgMode = s["gvgMode"].text("")};
  // The mark is set only when both ids can be read, because chatUnread compares the two together.
  const Json& chat = s["chat"];
  if (chat["guildid"].int64() && chat["chatid"].int64()) {
    status.chat = GuildChatMark{.guildid = chat["guildid"].int64(0), .chatid = chat["chatid"].int64(0)};
  }
  // Members keep the reply's order here; sortedMembers orders them for display. Only the value 1
  // makes a member vip.
  for (const Json& m : s["list"].items()) {
    status.list.push_back({.mid = m["mid"].integer(0),
                           .name = m["name"].text(""),
                           .avatar = m["avatar"].integer(0),
                           .lv = m["lv"].integer(0),
                           .vip = m["vip"].integer(0) == 1,
                           .guildclass = m["guildclass"].integer(0)});
  }
  return GuildCheck{.status = std::move(status)};
}

GuildListing readGuildListing(const Json& row) {
  return {.id = row["id"].text(""),
          .name = row["name"].text(""),
          .logo = row["logo"].text(""),
          .requestlv = row["requestlv"].text(""),
          .member = row["member"].text(""),
          .memberMax = row["memberMax"].text(""),
          .rankGvG = row["rankGvG"].text(""),
          .manifest = row["manifest"].text(""),
          .request = row["request"].integer(0),
          .viewflag = row["viewflag"].integer(0)};
}

// Nullopt means the reply was not a list, while an empty vector is a valid answer with no guilds.
// A record that has members is refused, since it is not a list of rows.
std::optional<std::vector<GuildListing>> readJoinList(std::string_view reply) {
  Result<Json> parsed = Json::parse(reply);
  if (!parsed) return std::nullopt;
  // An empty list may come as an empty record.
  if (!parsed->isArray() && !(parsed->isObject() && parsed->members().empty())) return std::nullopt;
  std::vector<GuildListing> cards;
  for (const Json& row : parsed->items()) cards.push_back(readGuildListing(row));
  return cards;
}

// The profile sits one level down under "guildMaster"; without that object there is nothing to
// show, so the whole reply is refused.
std::optional<GuildMasterProfile> readGuildMaster(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  if (!r || !(*r)["guildMaster"].isObject()) return std::nullopt;
  const Json& guildMaster = (*r)["guildMaster"];
  return GuildMasterProfile{.name = guildMaster["name"].text(""),
                            .avatar = guildMaster["avatar"].integer(0),
                            .lv = guildMaster["lv"].integer(0),
                            .vip = guildMaster["vip"].integer(0) == 1,
                            .power = guildMaster["power"].text("")};
}

// Refusals come as words and successes as an object, so the words must be tested before parsing,
// or a refusal would end as nullopt. The cooldown reply is searched a second time for "same" to
// pick between its two answers. An object with an unfamiliar result becomes `other`, for which
// joinNotice has no text.
std::optional<JoinAnswer> readGuildJoin(std::string_view reply) {
  if (reply == "over") return JoinAnswer::full;
  if (reply == "already") return JoinAnswer::already;
  if (replySays(reply, "cooldown")) return replySays(reply, "same") ? JoinAnswer::cooldownSame : JoinAnswer::cooldown;
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  const std::string result = (*r)["result"].text("");
  if (result == "request") return JoinAnswer::filed;
  if (result == "join") return JoinAnswer::joined;
  return JoinAnswer::other;
}

// A reply without a readable gem count is refused, so a missing balance is not reported as 0 gems.
std::optional<long long> readGuildFound(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  if (!r || !(*r)["gem"].int64()) return std::nullopt;
  return (*r)["gem"].int64(0);
}

// The outer optional says whether the reply was understood, the inner one whether a guild was
// found. The inner type is spelled out for "NODATA" because returning a plain nullopt would empty
// the outer one and turn "not found" into trouble.
std::optional<std::optional<GuildListing>> readGuildSearch(std::string_view reply) {
  if (reply == "NODATA") return std::optional<GuildListing>{};
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  return std::optional<GuildListing>{readGuildListing(*r)};
}

// Only the two refusals are recognised by their words; every other reply that is not empty counts
// as having left.
std::optional<LeaveAnswer> readGuildLeave(std::string_view reply) {
  // Nothing heard is not a leave: the player is told of the trouble and stays.
  if (reply.empty()) return std::nullopt;
  if (replySays(reply, "mercenary")) return LeaveAnswer::lending;
  if (replySays(reply, "gvg")) return LeaveAnswer::atWar;
  return LeaveAnswer::left;
}

std::string GuildMasterAsk::payload() const { return hm::payload({{"t", "master"}, {"mid", aid}, {"id", escape(id)}}); }

std::string GuildJoinAsk::payload() const { return hm::payload({{"t", "request"}, {"mid", aid}, {"id", escape(id)}}); }

// The logo should already be in its request form, as logoValue makes it; here it is only escaped,
// like the typed name and manifest.
std::string GuildFoundAsk::payload() const {
  return hm::payload({{"t", "create"},
                      {"mid", aid},
                      {"name", escape(name)},
                      {"logo", escape(logo)},
                      {"country", "81"},
                      {"manifest", escape(manifest)}});
}

std::string GuildSearchAsk::payload() const { return hm::payload({{"t", "search"}, {"mid", aid}, {"id", escape(id)}}); }

}  // namespace hm
