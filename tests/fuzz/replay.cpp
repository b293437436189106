// A replay as the arena's log plays it: the server's start reply, whose record brings both sides' fighters and whose
// draws steer the fight, read as the battle reads it and then fought for a few seconds of battle time. The record was
// written on another player's device and only kept by the server, so nothing in it may crash the fight.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/install.h"
#include "battle/exchange/battle_kinds.h"
#include "battle/exchange/battle_start.h"
#include "battle/exchange/start_apply.h"
#include "battle/exchange/unit_loading.h"
#include "battle/sim/battle.h"
#include "battle/sim/sweep.h"
#include "motion/model/chara_library.h"
#include "skills/script_art.h"

namespace {

using namespace hm;

// Five seconds of battle time: enough for blows, skills and deaths, short enough to try many records.
constexpr std::int64_t kSteps = 5 * 60;

CharaLibrary& library() {
  static CharaLibrary shared(install::sourceFolder() + "/data");
  return shared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  const BattleKind* kind = battleKind("arena_replay");
  std::optional<BattleStart> start = readBattleStart(reply, false);
  if (!kind || !start) return 0;
  BattleSettings settings = startingSettings(kind);
  BattleSetup setup;
  applyStart(*start, *kind, BattleRequest{.mode = "arena_replay"}, 1, settings, setup);
  std::optional<ReplayUnits> units = readReplayUnits(start->replayData.value_or(""));
  if (!units) return 0;
  setup.playerList = std::move(units->players);
  setup.enemyList = {std::move(units->enemies)};
  setup.kind = kind->mode;
  setup.scripts = skills::scriptLookup();
  const TableLookup tables = [](HeroId id) -> const CharaTables* {
    Result<const CharaTables*> loaded = library().load(id);
    return loaded ? *loaded : nullptr;
  };
  auto battle = Battle::start(std::move(setup), tables);
  if (battle) fightOut(**battle, kSteps);
  return 0;
}
