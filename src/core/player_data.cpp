/*
 * Asks for the player's data, reads the reply into a `PlayerData` and copies that into the
 * account. Reading touches no account: a reply that is no object yields nothing to copy.
 */
#include "core/player_data.h"

#include "base/json.h"
#include "core/net/payload.h"
#include "core/net/reply_object.h"
#include "core/net/wire_form.h"
#include "core/player.h"

namespace hm {

// Overwrites only the fields named here; the account id and the wallet keep what they held.
void takePlayerData(const PlayerData& data, Player& player) {
  player.name = data.name;
  player.level = data.lv;
  player.avatar = data.avatar == 0 ? kDefaultAvatar : data.avatar;
  player.exp = data.exp;
  player.nextExp = data.nextExp;
  player.unitLv = data.unitLv;
  player.guildId = data.guildId;
  player.guildName = data.guildName;
  player.vipLv = data.vipLevel;
  player.inviteVisible = !data.hideFlag;
}

// Only the tester flavour looks at the system: "iOS" gives "iOS", anything else "Google". An
// unknown flavour gives the empty word.
std::string deviceWord(std::string_view flavour, std::string_view system) {
  if (flavour == "tester") return system == "iOS" ? "iOS" : "Google";
  if (flavour == "Google" || flavour == "iOS" || flavour == "ausp") return std::string(flavour);
  return "";
}

std::optional<PlayerData> readPlayerData(std::string_view reply) {
  const std::optional<Json> parsed = replyObject(reply);
  if (!parsed) return std::nullopt;
  const Json& json = *parsed;
  // A missing number reads as 0 and a missing name as empty, but `invite` stays unset, so that its
  // absence differs from 0, which means open.
  return PlayerData{.name = json["name"].text(""),
                    .lv = json["lv"].integer(0),
                    .avatar = json["avatar"].integer(0),
                    .exp = json["exp"].int64(0),
                    .nextExp = json["nextexp"].int64(0),
                    .unitLv = json["unitlv"].integer(0),
                    .limitLv = json["teamlv"].integer(0),
                    .guildId = json["guildId"].integer(0),
                    .guildName = json["guildName"].text(""),
                    .vipLevel = json["vipLevel"].integer(0),
                    .mid = json["mid"].int64(0),
                    .campState = json["campState"].integer(0),
                    .dsNum = json["dsNum"].integer(0),
                    .hideFlag = json["hideFlag"].integer(0) == 1,
                    .invite = json["invite"].integer()};
}

std::string PlayerDataAsk::payload() const {
  // The qualified name is needed: inside this method plain `payload` finds the member, which takes
  // no arguments.
  return hm::payload({{"proc", "pdata"},
                      {"mid", aid},
                      {"device", device},
                      {"country", japan ? "1" : "0"},
                      {"ver", escape(version)},
                      {"lang", languageCode(language)}});
}

}  // namespace hm
