// What the daily missions and the quests count: how often a player fought, summoned or developed a hero, on the
// server day and in all. The scripts where those things happen call `countMission`.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/exchange.h"

namespace hm::server {

// Counts `times` more of a kind for the player: a mission key such as "campClear", "arenaCnt", "gachaCnt",
// "skillCnt" or "improveCnt". The day's count starts afresh when the server's day has turned.
void countMission(Exchange& exchange, int mid, std::string_view kind, int times = 1);

// Counts a fought battle of a kind ("campaign", "arena" ...) for the mission that asks for it; an elite campaign
// stage counts for both. Kinds no mission asks for count nothing.
void countFight(Exchange& exchange, int mid, std::string_view battleKind, bool elite = false, int times = 1);

struct MissionCount {
  std::int64_t today = 0;
  std::int64_t total = 0;
};
MissionCount missionCount(Exchange& exchange, int mid, std::string_view kind);

}  // namespace hm::server
