// What the server's start changes in a battle: the settings every piece of the scene reads (the clock, the rule,
// the backgrounds, the offers, the shown side, the music) and the fight's own start (its seed, its recorded draws,
// its flags and souls). Plain functions: the reply and the request in, the two records out.
#pragma once

#include <string>
#include <vector>

#include "battle/exchange/battle_kinds.h"
#include "battle/exchange/battle_start.h"
#include "battle/sim/battle_setup.h"
#include "battle/view/battle_context.h"
#include "core/posts.h"

namespace hm {

// The settings a battle of this kind has before any reply: the kind's fixed wave count, nothing else decided.
BattleSettings startingSettings(const BattleKind* kind);

// Applies the reply to the settings, field by field, and to the fight's start. A value the reply leaves out keeps
// what the settings held. Names that would not stay a plain file name (backgrounds, music) are not taken.
void applyStart(const BattleStart& start, const BattleKind& kind, const BattleRequest& request, int aid,
                BattleSettings& settings, BattleSetup& setup);

// The background of a wave, from 1: a wave the list names none for takes the last name; an empty list "1".
std::string backgroundOfWave(const std::vector<std::string>& backgrounds, int wave);

}  // namespace hm
