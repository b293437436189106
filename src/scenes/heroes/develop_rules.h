// The decisions of developing a hero, as plain functions: a recipe's rows and whether it can be crafted, the
// drill-down path, which stages an item's drop list names, where a hero's stones come from, the skills' caps, costs
// and refusals, the skill-point countdown, and how far each list of these panels scrolls.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/level_tables.h"
#include "rules/item_master.h"
#include "scenes/heroes/develop_requests.h"
#include "text/ids.h"

namespace hm {

// What a tap on an ingredient opens.
enum class IngredientTap { recipe, dropSources, nothing };

struct IngredientRow {
  ItemId no;
  std::int64_t held = 0;
  std::int64_t needed = 0;
  IngredientTap tap = IngredientTap::nothing;
  bool enough() const { return held >= needed; }
};

// The recipe's ingredients in list order; one the masters do not know is left out and not counted.
std::vector<IngredientRow> recipeRows(const ItemMaster& item, const ItemCatalog& catalog,
                                      const std::map<int, std::int64_t>& held);
// Every drawn ingredient held in full and the gold at hand.
bool craftPossible(const std::vector<IngredientRow>& rows, std::int64_t money, std::int64_t cost);

// A step of the drill-down: a recipe or where the item drops.
enum class PanelKind { recipe, dropSources };
struct PathStep {
  ItemId item;
  PanelKind kind = PanelKind::recipe;
  bool operator==(const PathStep&) const = default;
};
// The steps up to and with `step` (from 0); the path unchanged when there is no such step.
std::vector<PathStep> cutPathAfter(std::vector<PathStep> path, std::size_t step);

// A campaign stage as its master row tells it.
struct CampaignStage {
  int no = 0;
  int chapter = 0;
  int stage = 0;  // within its chapter
  int type = 0;   // 1: the kind labelled as hard
  std::string name;
  int mapno = 0;
};
// The stages a drop list names by chapter and number within the chapter, in the list's order; an entry that names
// none is skipped.
std::vector<CampaignStage> dropStages(const std::vector<StageRef>& drops, const std::vector<CampaignStage>& stages);
// The stages the stone sources name by chapter and campaign number.
std::vector<CampaignStage> stoneStages(const std::vector<StageRef>& sources, const std::vector<CampaignStage>& stages);

// A fixed source of soul stones, by the first keyword it holds; an unknown keyword has no icon and no label.
struct StoneSource {
  std::string icon;
  std::optional<TextId> label;
};
StoneSource stoneSource(std::string_view keyword);
// The soul stone's recipe column: keywords joined by ","; none for an empty text.
std::vector<std::string> stoneKeywords(std::string_view recipe);

// How far a list scrolls beyond what shows: rows `step` apart, `shown` of them visible, less `slack`; 0 when all fit.
double listReach(std::size_t rows, std::size_t shown, double step, double slack);

// Skills. Skill k (1 to 3) at level L counts as L + 20 x (k - 1).
int effectiveLevel(int skill, int level);
// The cap beside the level: the hero's level less 20 per skill before it, at least 1.
int shownCap(int skill, int heroLevel);
// A skill rises while its effective level stays below the hero's level.
bool atCap(int skill, int level, int heroLevel);
// The gold of raising the skill from its level: the cost table's row of the effective level; none past the table.
std::optional<std::int64_t> skillCost(const KeyedRows& costs, int skill, int level);

struct SkillUpFacts {
  int color = 1;  // the hero's quality
  int skill = 1;
  int level = 1;
  int heroLevel = 1;
  std::int64_t money = 0;
  std::int64_t cost = 0;
  int points = 0;
  int playerLevel = 1;
  int openLevel = 7;
};
enum class SkillRefusal { quality, gold, points, cap };
// The first reason a tap refuses, in the order the player is told; none lets it ask the server.
std::optional<SkillRefusal> skillUpRefusal(const SkillUpFacts& facts);
// The button shows grey for any refusal, and while skills are not open at the player's level.
bool skillUpGrey(const SkillUpFacts& facts);

// Seconds to the next skill point on the device's clock: (next - now) modulo the refill step, 0 to 299.
int skillCountdownSeconds(std::int64_t nextAt, std::int64_t deviceNow);

// The skills a skill master row names: 1 up to the one before the first missing name, at most 10.
int skillCount(const std::map<std::string, std::string, std::less<>>& row);

}  // namespace hm
