/*
 * Reads the replies to the guild's management requests and builds the two longer payloads. Readers
 * of data go through `replyObject` and return an empty optional when it gives no object, so a
 * failed reply is not confused with an empty list. The member and officer lists share one row
 * reader, and the requests that change something share `readDone`.
 */
#include "scenes/guild/guild_admin_requests.h"

#include "base/json.h"
#include "core/net/payload.h"
#include "core/net/reply_object.h"
#include "core/net/wire_form.h"

namespace hm {
namespace {

GuildMember readMember(const Json& m) {
  return {.mid = m["mid"].integer(0),
          .name = m["name"].text(""),
          .avatar = m["avatar"].integer(0),
          .lv = m["lv"].integer(0),
          .vip = m["vip"].integer(0) == 1,
          .guildclass = m["guildclass"].integer(0)};
}

}  // namespace

std::optional<JoinRequestList> readJoinRequests(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  // The two counts are kept as text because the request window only joins them into its headcount
  // line and never calculates with them.
  JoinRequestList requests{.cnt = (*r)["cnt"].text(""), .maxCnt = (*r)["maxCnt"].text("")};
  for (const Json& row : (*r)["list"].items()) {
    requests.list.push_back({.id = row["id"].integer(0),
                             .name = row["name"].text(""),
                             .avatar = row["avatar"].integer(0),
                             .lv = row["lv"].integer(0),
                             .vip = row["vip"].integer(0) == 1,
                             .time = row["time"].int64(0)});
  }
  return requests;
}

std::optional<std::string> readJoinAnswer(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  // An object without a text `result` gives "", which is still an answer; `GuildAdmin::answer`
  // compares it only with "already".
  return (*r)["result"].text("");
}

// Takes the array itself and not the whole reply, so both the member list and the officer list can
// use it after their own checks.
std::vector<ListedMember> readListedMembers(const Json& list) {
  std::vector<ListedMember> members;
  for (const Json& row : list.items()) members.push_back({.member = readMember(row), .login = row["login"].int64(0)});
  return members;
}

std::optional<MemberList> readMemberList(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  return MemberList{.member = (*r)["member"].text(""),
                    .memberMax = (*r)["memberMax"].text(""),
                    .cadreCnt = (*r)["cadreCnt"].integer(0),
                    .cadreMax = (*r)["cadreMax"].integer(0),
                    .list = readListedMembers((*r)["list"])};
}

// Only emptiness is tested and the words are not looked at; the caller learns just that something
// came back.
std::optional<Done> readDone(std::string_view reply) {
  if (reply.empty()) return std::nullopt;
  return Done{};
}

// The last branch takes every value that is not one of the first two, so a new `GuildText` needs
// its own verb here or it would be sent as a name change.
std::string GuildTextAsk::payload() const {
  const std::string_view verb = which == GuildText::manifest       ? "manifest"
                                : which == GuildText::announcement ? "announce"
                                                                   : "namechange";
  return hm::payload({{"t", verb}, {"mid", aid}, {"text", escape(text)}});
}

std::optional<GuildSettings> readSettingsLoad(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  // A missing level becomes 1, the same as the default in `GuildSettings`.
  return GuildSettings{.logo = (*r)["logo"].text(""), .requestlv = (*r)["requestlv"].integer(1)};
}

// Only the bare word says there is nobody: an officer may well be called "zero".
std::optional<std::vector<ListedMember>> readOfficerList(std::string_view reply) {
  // Must come before the parsing: the bare word is no object and would otherwise end as no answer.
  // It gives an empty list, which means that there is nobody to choose.
  if (reply == "zero") return std::vector<ListedMember>{};
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  return readListedMembers((*r)["list"]);
}

std::optional<bool> readAutoEntry(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  // Only "off" means off; another word or a missing `result` reads as on.
  return (*r)["result"].text("") != "off";
}

// The settings are saved together, so a caller who changes one must fill in the others too, or the
// defaults go out: an empty logo and 1 for both numbers. `GuildSettings` carries no `viewflag`, so
// that one has to come from elsewhere, as the management menu hands it to the settings editor.
std::string SettingsSaveAsk::payload() const {
  return hm::payload({{"t", "setsave"},
                      {"mid", aid},
                      {"logo", escape(logo)},
                      {"country", "81"},
                      {"viewflag", viewflag},
                      {"requestlv", requestlv}});
}

}  // namespace hm
