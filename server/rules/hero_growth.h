// A hero's growth on the server: an item worn in an empty slot, a quality up once all six slots hold their grade's
// items, and the star raised by the rank-up quest. Each checks what the player holds and changes nothing on refusal.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "server/exchange.h"
#include "server/rules/heroes.h"

namespace hm::server {

inline constexpr int kTopQuality = 12;

// The six items each slot takes at a grade, by the hero's battle line; nothing for a grade beyond the table.
std::optional<std::array<int, 6>> slotItems(const World& world, int hero, int color);

// What a growth gained: the stats that rose, each with the amount, in the fixed order, and the power after.
using Gains = std::vector<std::pair<std::string, double>>;
Gains statGains(const World& world, const HeroRow& before, const HeroRow& after);

// Puts the grade's item of slot `index` (1 to 6) on the hero from the player's items. `color` is the grade the game
// shows; a different one means the game's tables are behind, and nothing is worn. Refusals: "lvshort" for a hero
// below the item's level (as a word, so the game tells the player), anything else for the rest.
Result<Json> equipSlot(Exchange& exchange, int mid, int hero, int color, int index);

// Raises the quality one grade when all six slots are filled: they empty, the grade may teach a skill, and the
// settings' dusts come back.
Result<Json> raiseQuality(Exchange& exchange, int mid, int hero);

// The stage of the rank-up quest for the hero's next star, or a message of why not now; a quest that may be fought
// is kept until it is won or another is asked for.
Result<Json> rankUpQuest(Exchange& exchange, int mid, int hero, const std::string& language);

// After a won campaign stage: the rank-up that the stage was the quest of, applied, as the clear's `heroRankUp`.
std::optional<Json> finishRankUpQuest(Exchange& exchange, int mid, int stage);

}  // namespace hm::server
