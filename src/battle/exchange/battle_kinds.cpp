#include "battle/exchange/battle_kinds.h"

#include <array>

namespace hm {
namespace {

using R = ReportForm;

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
    BattleKind{.mode = "arena",
               .phpFile = "arena.php",
               .phpFileReplay = "arena_replay.php",
               .start = StartForm::opponent,
               .autoOn = true,
               .autoForced = true,
               .enemySkillBlackout = true,
               .maxwave = 1,
               .speedButton = false,
               .pauseButton = false,
               .victory = R::clearWithDraws,
               .defeat = R::lose,
               .recordType = 0,
               .shareButton = true},
    BattleKind{.mode = "grandArena",
               .phpFile = "grandArena.php",
               .phpFileReplay = "arena_replay.php",
               .start = StartForm::grandArena,
               .autoOn = true,
               .autoForced = true,
               .enemySkillBlackout = true,
               .maxwave = 1,
               .speedButton = false,
               .pauseButton = false,
               .victory = R::clearWithDraws,
               .defeat = R::lose,
               .recordType = 1,
               .shareButton = true},
    BattleKind{.mode = "arena_replay",
               .phpFile = "arena_replay.php",
               .phpFileReplay = "arena_replay.php",
               .start = StartForm::replay,
               .autoOn = true,
               .autoForced = true,
               .enemySkillBlackout = true,
               .maxwave = 1,
               .speedButton = false},
    BattleKind{.mode = "guildDefense",
               .phpFile = "guild_defense.php",
               .autoOn = true,
               .maxwave = 1,
               .speedButton = false,
               .victory = R::clearWithDamage,
               .defeat = R::clearWithDamage},
    BattleKind{.mode = "guildCooperation",
               .phpFile = "guild_cooperation.php",
               .phpFileReplay = "arena_replay.php",
               .start = StartForm::guildWar,
               .autoOn = true,
               .autoForced = true,
               .enemySkillBlackout = true,
               .enemyHeroTint = true,
               .maxwave = 1,
               .speedButton = false,
               .pauseButton = false,
               .victory = R::guildWar,
               .defeat = R::guildWar,
               .recordType = 2},
    BattleKind{.mode = "mock",
               .phpFile = "mockbattle.php",
               .phpFileReplay = "arena_replay.php",
               .start = StartForm::opponent,
               .autoOn = true,
               .autoForced = true,
               .enemySkillBlackout = true,
               .maxwave = 1,
               .speedButton = false},
    BattleKind{.mode = "cave",
               .phpFile = "cave.php",
               .phpFileReplay = "arena_replay.php",
               .start = StartForm::opponent,
               .autoOn = true,
               .autoForced = true,
               .enemySkillBlackout = true,
               .enemyHeroTint = true,
               .maxwave = 1,
               .speedButton = false,
               .pauseButton = false,
               .victory = R::clearWithDraws,
               .defeat = R::lose,
               .recordType = 3},
    // The demo's auto is forced and its waves set by its own start; its speed button is never shown.
    BattleKind{.mode = "demo", .start = StartForm::none, .pauseButton = false},
};

}  // namespace

const BattleKind* battleKind(std::string_view mode) {
  for (const BattleKind& kind : kKinds) {
    if (kind.mode == mode) return &kind;
  }
  return nullptr;
}

}  // namespace hm
