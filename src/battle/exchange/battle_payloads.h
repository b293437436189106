// What a battle says to its server, exact to the pair: the request as the battle reads it after its defaults, the
// start of each kind, the victory and defeat reports with the units' states, the scripted loss, the saved record
// and its sharing. Plain functions over plain facts, so that every kind's text can be checked alone.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/exchange/battle_kinds.h"
#include "core/posts.h"

namespace hm {

class Battle;

// A post without a stage is the first campaign stage (and loses its other fields); a post without an end scene
// ends on the title with an empty post.
BattleRequest withDefaults(BattleRequest post);
// The new player's first battle: honoured only for stage 1.
bool isOpening(const BattleRequest& request);

// The start (or, for a replay, the fetch of its record) of the kind; empty for the demo, which asks nothing.
std::string startPayload(const BattleKind& kind, const BattleRequest& request, int aid);

// One unit of a side as the states at the end of a battle read it: every living unit that is no copy.
struct LivingUnit {
  int no = 0;
  double hp = 0, maxhp = 0, energy = 0, maxenergy = 0;
};

// The side's list as it entered the battle (character numbers in order) and who still stands.
struct SideAtEnd {
  std::vector<int> entries;
  std::vector<LivingUnit> living;
};

// What the reports carry from the fight.
struct ReportFacts {
  std::vector<std::pair<int, int>> killCounts;  // Enemy character number and kills.
  std::vector<std::pair<int, int>> itemDrops;   // Item number and chests dropped.
  int stars = 3;
  std::string draws;     // The draw record, "" when nothing was drawn.
  double damage = 0;     // The own side's damage dealt.
  double logID = 0;      // The server's id of this battle's record, 0 without one.
  SideAtEnd own, enemy;  // The own list and the first enemy wave.
};

// The facts of a fight as it stands.
ReportFacts reportFacts(const Battle& battle, double logID);

// `<edata>` and `<idata>`: an object of number to count, or the word "null" when the list is empty.
std::string countsText(const std::vector<std::pair<int, int>>& counts);

// The crusade's "&pt<k>@<no>-<hp>-<en>" and "&en<k>@..." runs: percentages raised to whole numbers, "-0-0" for
// an entry no living unit has.
std::string crusadeStates(const ReportFacts& facts);
// The guild war's "&ga<k>@<no>-1" / "-0" runs; the own side is "ga" when `type` is 1, else "gb".
std::string guildWarStates(const ReportFacts& facts, int type);

// The victory report, or nothing for a kind that sends none.
std::optional<std::string> victoryPayload(const BattleKind& kind, const BattleRequest& request, int aid,
                                          const ReportFacts& facts);
// The defeat report, or nothing for a kind that sends none.
std::optional<std::string> defeatPayload(const BattleKind& kind, const BattleRequest& request, int aid,
                                         const ReportFacts& facts);
// Rules 99 and 100 report a scripted loss, in any kind.
std::string lossEventPayload(const BattleRequest& request, int aid);
// The record of a battle against another player, for its replays; nothing for a kind that keeps none.
// `record` is the record's JSON text; it travels percent-encoded inside the payload.
std::optional<std::string> recordSavePayload(const BattleKind& kind, const BattleRequest& request, int aid,
                                             double logID, const std::string& record, int ruleNo);
std::string sharePayload(int aid, double logID);

}  // namespace hm
