// The hero screen's writes for developing a hero: a skill's new level, and a hero summoned from its stones.
#pragma once

#include <cstdint>
#include <optional>

#include "base/result.h"
#include "rules/grant_records.h"

namespace hm {

class TableCalls;

// The level the server gave, and the power when it gave one.
Result<> writeSkillLevel(TableCalls& db, int heroNo, int skill, int level, std::optional<std::int64_t> power);

// A summoned hero's row, at level 1 with its first skill, empty slots and the grant's stars, quality and power;
// nothing when the table holds the hero already. True when a row was written.
Result<bool> insertSummonedHero(TableCalls& db, int aid, const HeroGrant& grant);

}  // namespace hm
