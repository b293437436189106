// The guild war's requests, one struct a verb: the war's state and the last war, a line's detail, the battle check,
// placing, taking back and kicking a hero, and a member's card. Each reply is read once, leniently.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "rules/avatar.h"
#include "scenes/guild/war_rules.h"

namespace hm {

// These two replies may carry `error` with the server's message, which the screen shows: both are asked with
// AskOptions::readsRefusals.
struct WarCheckAsk {
  using Reply = GuildWarStatus;
  static constexpr std::string_view script = "guild_gvg.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readWarStatus(reply); }
};

struct WarLastBattleAsk {
  using Reply = LastWarResult;
  static constexpr std::string_view script = "guild_gvg.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readLastWar(reply); }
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
  std::vector<LineHero> heroes;               // by hero number
  std::map<std::int64_t, PlayerCard> owners;  // by member id
};

struct WarLineInfoAsk {
  using Reply = LineInfo;
  static constexpr std::string_view script = "guild_gvg.php";
  int aid = 0;
  int line = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct LineCheck {
  std::optional<int> winlose;
  std::string time;
};

struct WarBattleCheckAsk {
  using Reply = LineCheck;
  static constexpr std::string_view script = "guild_gvg.php";
  int aid = 0;
  int line = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

// The placing verbs' answer: "ok", "max" (the line is full), or anything else, which changes nothing.
enum class PlaceAnswer { ok, full, other };

struct WarPlaceAsk {
  using Reply = PlaceAnswer;
  static constexpr std::string_view script = "guild_cooperation.php";
  int aid = 0;
  int line = 0;
  int no = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct WarTakeBackAsk {
  using Reply = PlaceAnswer;
  static constexpr std::string_view script = "guild_cooperation.php";
  int aid = 0;
  int line = 0;
  int no = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

// Any reply but a refusal is a kick done; the reload that follows shows the lines as they are.
struct WarKickAsk {
  using Reply = bool;
  static constexpr std::string_view script = "guild_gvg.php";
  int aid = 0;
  int line = 0;
  std::size_t index = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct WarMemberCard {
  PlayerCard card;
  std::string myrank;
};

struct WarPlayerCardAsk {
  using Reply = WarMemberCard;
  static constexpr std::string_view script = "guild_gvg.php";
  int aid = 0;
  std::int64_t eid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

}  // namespace hm
