// The battle kinds, one row each: which server script a kind speaks to, how its start is asked for, its flags, and
// what it decides at the end (reports, the saved record, the buttons it offers). Every battle reads its row here,
// so kinds differ only by the values of their rows.
#pragma once

#include <optional>
#include <string_view>

namespace hm {

enum class StartForm : std::uint8_t {
  stage,       // t@start&mid@<AID>&cid@<cid>
  opponent,    // t@start&mid@<AID>&eid@<cid>
  grandArena,  // ... &eid@<cid>&wave@<wave>
  guildWar,    // ... &gid@<cid>&did@<did>&teamNo@<line>&egid@<eid>&eteamNo@<line>
  replay,      // t@get&mid@<AID>&id@<replayID>
  none,        // the demo: nothing is asked
};

// What a victory or a defeat sends.
enum class ReportForm : std::uint8_t {
  none,
  clear,            // t@clear ... &clear@<stars>
  clearWithStates,  // crusade: the units' states follow
  clearWithDamage,  // guildDefense: &dmg@<damage>
  clearWithDraws,   // arena, grandArena, cave: &random@<draws>
  guildWar,         // guildCooperation: winlose and the draws and the units' states
  lose,             // t@lose&mid@<AID>&eid@<cid>&lid@<logID>&random@<draws>
};

struct BattleKind {
  std::string_view mode;
  std::string_view phpFile, phpFile_replay;  // Empty when the kind has none.
  StartForm start = StartForm::stage;
  bool autoOn = false, autoForced = false, enemySkillBlackout = false, enemyHeroTint = false;
  // Waves: a fixed count, or none when the start reply's waves decide.
  std::optional<int> maxwave;
  bool speedButton = true, pauseButton = true;
  ReportForm victory = ReportForm::none, defeat = ReportForm::none;
  std::optional<int> recordType;  // The t@set type of the saved record.
  bool shareButton = false;
};

// The row of a kind by its name, or nullptr for a kind no screen sends.
const BattleKind* battleKind(std::string_view mode);

}  // namespace hm
