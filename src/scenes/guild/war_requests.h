// The guild war's requests, one struct a verb: the war's state and the last war, a line's detail, the battle check,
// placing, taking back and kicking a hero, and a member's card. Each reply is read once, leniently.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/net/request.h"
#include "rules/avatar.h"
#include "scenes/guild/war_rules.h"

namespace hm {

// These two replies may carry `error` with the server's message, which the screen shows: both are asked with
// AskOptions::readsRefusals.
struct WarCheckAsk : Request<"guild_gvg.php", readWarStatus> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}}); }
};

struct WarLastBattleAsk : Request<"guild_gvg.php", readLastWar> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "lastbattle"}, {"mid", aid}}); }
};

// One row of a line's detail: a placed hero of the player's guild.
struct LineHero {
  int no = 0;
  std::int64_t mid = 0;
  int lv = 0, rank = 0, color = 1;
  std::string power;
};

struct LineInfo {
  std::string rulesText;
  std::vector<LineHero> heroData;             // by hero number
  std::map<std::int64_t, PlayerCard> pcData;  // the heroes' owners, by member id
};
std::optional<LineInfo> readLineInfo(std::string_view reply);

struct WarLineInfoAsk : Request<"guild_gvg.php", readLineInfo> {
  int aid = 0;
  int line = 0;
  std::string payload() const { return hm::payload({{"t", "infoLine"}, {"mid", aid}, {"line", line}}); }
};

struct LineCheck {
  std::optional<int> winlose;
  std::string time;
};
std::optional<LineCheck> readLineCheck(std::string_view reply);

struct WarBattleCheckAsk : Request<"guild_gvg.php", readLineCheck> {
  int aid = 0;
  int line = 0;
  std::string payload() const { return hm::payload({{"t", "battleCheck"}, {"mid", aid}, {"team", line}}); }
};

// The placing verbs' answer: "ok", "max" (the line is full), or anything else, which changes nothing.
enum class PlaceAnswer { ok, full, other };
std::optional<PlaceAnswer> readPlaceAnswer(std::string_view reply);
// Taking back never fills a line, so "max" means nothing to it.
std::optional<PlaceAnswer> readTakeBackAnswer(std::string_view reply);

struct WarPlaceAsk : Request<"guild_cooperation.php", readPlaceAnswer> {
  int aid = 0;
  int line = 0;
  int no = 0;
  std::string payload() const { return hm::payload({{"t", "team"}, {"mid", aid}, {"line", line}, {"no", no}}); }
};

struct WarTakeBackAsk : Request<"guild_cooperation.php", readTakeBackAnswer> {
  int aid = 0;
  int line = 0;
  int no = 0;
  std::string payload() const { return hm::payload({{"t", "unset"}, {"mid", aid}, {"line", line}, {"no", no}}); }
};

// Any reply but a refusal is a kick done; the reload that follows shows the lines as they are.
struct WarKickAsk : Request<"guild_gvg.php", readAnyReply> {
  int aid = 0;
  int line = 0;
  std::size_t index = 0;
  std::string payload() const { return hm::payload({{"t", "kick"}, {"mid", aid}, {"team", line}, {"index", index}}); }
};

struct WarMemberCard {
  PlayerCard card;
  std::string myrank;
};
std::optional<WarMemberCard> readWarMemberCard(std::string_view reply);

struct WarPlayerCardAsk : Request<"guild_gvg.php", readWarMemberCard> {
  int aid = 0;
  std::int64_t eid = 0;
  std::string payload() const { return hm::payload({{"t", "pcInfo"}, {"mid", aid}, {"eid", eid}}); }
};

}  // namespace hm
