// The record of a battle against another player, kept by the server for its replays: both sides' fighters as the
// wave set-up left them (their souls already applied) and the souls as the start gave them. The draws follow with
// the result report; the server joins the two.
#pragma once

#include <string>

#include "base/json.h"
#include "battle/sim/battle_setup.h"

namespace hm {

struct BattleContext;

// {"player": [entry...], "enemy": [entry...], "dragonSoul": ..., "dragonSoulEnemy": ...}: the own list, the first
// enemy wave, and the souls when they are objects.
Json replayRecord(const BattleSetup& setup, const Json& dragonSoul, const Json& dragonSoulEnemy);

// Once the fight has set up its wave: a kind that keeps records sends its own; the reply is not read. A replay, a
// mock battle and a developer's fight save nothing.
void saveReplayRecord(BattleContext& context);

}  // namespace hm
