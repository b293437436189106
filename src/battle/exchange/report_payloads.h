// What a battle's result reports carry: the facts read off the finished fight (kills, chests, stars, draws, damage,
// who still stands), and the payload each kind sends for a victory, a defeat and the scripted loss. The builders are
// plain functions of those facts, so the reports can be checked without a fight or a server.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/exchange/battle_kinds.h"

namespace hm {

class Battle;

// One unit of a report's state list: a party member or a first-wave enemy, by its character number.
struct ReportedUnit {
  int no = 0;
  bool standing = false;
  int hpPercent = 0, energyPercent = 0;  // Raised to whole numbers; 0 and 0 for a fallen unit.
};

// Everything a report may say about the battle.
struct ReportFacts {
  int aid = 0;
  std::string cid;
  std::vector<std::pair<int, int>> kills;  // Enemy character number and how many fell, in order of the first kill.
  std::vector<std::pair<int, int>> items;  // Item number and how many chests of it fell.
  int stars = 3;
  std::string draws;  // The drawn values joined by ",".
  double damage = 0;  // All the own side dealt.
  double logID = 0;
  std::vector<ReportedUnit> party, enemies;
  // Guild war: the request's ids and line, and which side of the match the own guild is (1: side A).
  int did = 0, eid = 0, line = 0, type = 0;
};

// The facts of a finished fight. The request's own numbers (player, stage, record, guild war) are filled by the caller.
ReportFacts factsOf(const Battle& battle);
// The chests that fell in the battle, counted by item: the field gathers every one that still lies before the end.
std::vector<std::pair<int, int>> droppedItems(const Battle& battle);

// A kind's victory report, or nothing for a kind that reports none.
std::optional<std::string> victoryPayload(ReportForm form, const ReportFacts& facts);
// A kind's defeat report, or nothing for a kind that reports none.
std::optional<std::string> defeatPayload(ReportForm form, const ReportFacts& facts);
// The scripted loss of the tutorial rules.
std::string lossEventPayload(const ReportFacts& facts);
// The record's share.
std::string sharePayload(int aid, double logID);

}  // namespace hm
