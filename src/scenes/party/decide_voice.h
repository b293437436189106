// A hero's word as he joins a team: one of his "decide" voices at random, stopping his last one if it still plays.
#pragma once

#include <map>

#include "core/game.h"
#include "scenes/party/party_rules.h"

namespace hm {

// `channels` remembers where each hero last spoke, by hero number.
void playDecideVoice(Game& game, const Candidate& hero, std::map<int, int>& channels);

}  // namespace hm
