/*
 * Holds the battle kinds as a table built at compile time and finds a row by its mode. A row names
 * only what differs from the defaults of BattleKind, and rows for fights against a team pass
 * through versus(), which sets their shared flags. Nothing here acts on a row; it only tells the
 * caller which script, forms and buttons to use.
 */
#include "battle/exchange/battle_kinds.h"

#include <array>

namespace hm {
namespace {

using R = ReportForm;

// A fight against another player's team: one wave on an auto the player cannot turn off, at one speed, the enemies'
// skills shown without the blackout, and a replay kept for it.
constexpr BattleKind versus(BattleKind kind) {
  // These assignments come after the row's own values and replace them, so a row cannot opt out of
  // one by naming it. The pause button, reports and record type are left as the row gives them:
  // "mock" and "arena_replay" keep the default pause button and report nothing.
  kind.phpFile_replay = "arena_replay.php";
  kind.autoOn = true;
  kind.autoForced = true;
  kind.enemySkillBlackout = true;
  kind.maxwave = 1;
  kind.speedButton = false;
  return kind;
}

// A field left out means a stage start, both buttons shown, waves taken from the start reply and
// no report, so "campaign" sends nothing on defeat. A recordType of 0, as in "arena", is a real
// type and differs from none: test whether it is set, not its value.
constexpr std::array kKinds = {
    BattleKind{.mode = "campaign", .phpFile = "campaign_main.php", .enemyHeroTint = true, .victory = R::clear},
    BattleKind{.mode = "crusade",
               .phpFile = "crusade.php",
               .enemyHeroTint = true,
               .victory = R::clearWithStates,
               .defeat = R::clearWithStates},
    BattleKind{.mode = "challenge", .phpFile = "challenge.php", .victory = R::clear},
    BattleKind{.mode = "trial", .phpFile = "trial.php", .enemyHeroTint = true, .victory = R::clear},
    BattleKind{.mode = "timeRift", .phpFile = "timeRift.php", .enemyHeroTint = true, .victory = R::clear},
    versus({.mode = "arena",
            .phpFile = "arena.php",
            .start = StartForm::opponent,
            .pauseButton = false,
            .victory = R::clearWithDraws,
            .defeat = R::lose,
            .recordType = 0,
            .shareButton = true}),
    versus({.mode = "grandArena",
            .phpFile = "grandArena.php",
            .start = StartForm::grandArena,
            .pauseButton = false,
            .victory = R::clearWithDraws,
            .defeat = R::lose,
            .recordType = 1,
            .shareButton = true}),
    versus({.mode = "arena_replay", .phpFile = "arena_replay.php", .start = StartForm::replay}),
    BattleKind{.mode = "guildDefense",
               .phpFile = "guild_defense.php",
               .autoOn = true,
               .maxwave = 1,
               .speedButton = false,
               .victory = R::clearWithDamage,
               .defeat = R::clearWithDamage},
    versus({.mode = "guildCooperation",
            .phpFile = "guild_cooperation.php",
            .start = StartForm::guildWar,
            .enemyHeroTint = true,
            .pauseButton = false,
            .victory = R::guildWar,
            .defeat = R::guildWar,
            .recordType = 2}),
    versus({.mode = "mock", .phpFile = "mockbattle.php", .start = StartForm::opponent}),
    versus({.mode = "cave",
            .phpFile = "cave.php",
            .start = StartForm::opponent,
            .enemyHeroTint = true,
            .pauseButton = false,
            .victory = R::clearWithDraws,
            .defeat = R::lose,
            .recordType = 3}),
    // The demo's auto is forced and its waves set by its own start; its speed button is never shown.
    BattleKind{.mode = "demo", .start = StartForm::none, .pauseButton = false},
};

}  // namespace

// The match is exact, case included. The row lives as long as the program, so the pointer can be
// kept, but a mode that is not in the table gives nullptr and must be checked for.
const BattleKind* battleKind(std::string_view mode) {
  for (const BattleKind& kind : kKinds) {
    if (kind.mode == mode) return &kind;
  }
  return nullptr;
}

}  // namespace hm
