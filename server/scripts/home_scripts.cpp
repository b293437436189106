// The home screen's status: which facilities stand open, which are shut and why, and the badges. A facility opens at
// its level (or VIP level) once it is built; one whose screen is not built yet stays shut, saying so once the
// player could otherwise enter it. The summon badge shows while a free summon waits, the mailbox's while a letter
// waits in it, the login bonus's while today's gift waits; the news, banners, tips and review prompt come from the
// greetings (arrival.h).
#include <array>

#include "server/rules/grand_ladder.h"
#include "server/rules/player.h"
#include "server/scripts/arrival.h"
#include "server/scripts/event_fronts.h"
#include "server/scripts/guild_chat.h"
#include "server/scripts/language.h"
#include "server/scripts/rival_attacks.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

Json facilityState(const Json& facility, const Player& player, const std::string& buildingText) {
  const bool built = facility["built"].flag();
  Json state = Json::object();
  if (const auto vip = facility["vip"].integer()) {
    const bool reached = player.vipLevel >= *vip;
    state.set("flag", built && reached ? 1 : 0).set("vip", *vip).set("prvip", 0);
    if (!built && reached) state.set("ngtxt", buildingText);
    return state;
  }
  const int lv = facility["lv"].integer(1);
  const bool reached = player.lv >= lv;
  state.set("flag", built && reached ? 1 : 0).set("lv", lv);
  if (!built && reached) state.set("ngtxt", buildingText);
  return state;
}

Reply homeStatus(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const Json& home = exchange.world.file("home");
  const std::string building = inLanguage(home["underConstruction"], languageOf(exchange, *player));
  // The badges tell of the rivals' attacks that fell due while the player was away.
  rivalsAttack(exchange, *player, AttackedFront::arena);
  rivalsAttack(exchange, *player, AttackedFront::grandArena);
  Json list = Json::object();
  for (const Json& facility : home["facilities"].items()) {
    list.set(facility["key"].text(""), facilityState(facility, *player, building));
  }
  Json status =
      Json::object({{"list", list},
                    {"news", Json::object({{"id", -1}})},
                    {"mail", Json::object({{"flag", mailPending(exchange, *player) ? 1 : 0}})},
                    {"arena", Json::object({{"flag", arenaLogNews(exchange, player->mid) ? 1 : 0}})},
                    {"gacha", Json::object({{"flag", freeSummonWaiting(exchange, player->mid) ? 1 : 0}})},
                    {"grandArena", Json::object({{"flag", grandKeep(exchange, player->mid).replayNew ? 1 : 0}})},
                    {"login", Json::object({{"flag", loginBonusWaiting(exchange, *player) ? 1 : 0}})},
                    {"enquete", Json::object({{"id", -1}})},
                    {"banner", ""}});
  // The guild icon's badge: the newest line of the player's guild chat.
  if (player->guildId != 0) {
    const Json chat = chatMark(exchange, player->guildId);
    if (!chat.isNull()) status.set("chat", chat);
  }
  addArrival(exchange, *player, status);
  if (exchange.request["vercheck"] == "1") status.set("latestVer", home["latestVersion"].text("1.0"));
  return status.dump();
}

}  // namespace

Reply home(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", homeStatus}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
