/*
 * Computes what the develop panels show and allow, from values passed in and without keeping
 * state. Recipe rows feed the craft check, and stage references from the requests are matched
 * against the campaign's stages. The skill functions share one scale, the effective level, which
 * decides both the cost row and the cap.
 */
#include "scenes/heroes/develop_rules.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "base/strings.h"

namespace hm {
namespace {

constexpr int kSkillStep = 20;
constexpr std::int64_t kPointSeconds = 300;
constexpr int kMostSkills = 10;

}  // namespace

std::vector<IngredientRow> recipeRows(const ItemMaster& item, const ItemCatalog& catalog,
                                      const std::map<int, std::int64_t>& held) {
  std::vector<IngredientRow> rows;
  for (const Material& need : item.recipe) {
    const ItemMaster* ingredient = catalog.find(need.no);
    if (!ingredient) continue;
    const auto found = held.find(need.no.value);
    IngredientRow row{.no = need.no, .held = found == held.end() ? 0 : found->second, .needed = need.qty};
    // A recipe wins over a drop list: an ingredient that has both opens its recipe.
    if (!ingredient->recipe.empty()) {
      row.tap = IngredientTap::recipe;
    } else if (!ingredient->drop.empty()) {
      row.tap = IngredientTap::dropSources;
    }
    rows.push_back(row);
  }
  return rows;
}

bool craftPossible(const std::vector<IngredientRow>& rows, std::int64_t money, std::int64_t cost) {
  // With no rows the ingredient test holds, so gold alone decides.
  return money >= cost && std::all_of(rows.begin(), rows.end(), [](const IngredientRow& row) { return row.enough(); });
}

std::vector<PathStep> cutPathAfter(std::vector<PathStep> path, std::size_t step) {
  // The bound keeps resize from growing the path with blank steps: of 3 steps, step 0 leaves 1,
  // and step 3 leaves all 3.
  if (step < path.size()) path.resize(step + 1);
  return path;
}

std::vector<CampaignStage> dropStages(const std::vector<StageRef>& drops, const std::vector<CampaignStage>& stages) {
  std::vector<CampaignStage> found;
  for (const StageRef& drop : drops) {
    const auto stage = std::find_if(stages.begin(), stages.end(), [&](const CampaignStage& s) {
      return s.chapter == drop.chapter && s.stage == drop.stage;
    });
    if (stage != stages.end()) found.push_back(*stage);
  }
  return found;
}

// Unlike dropStages, the reference's stage is compared with the campaign number, so the two kinds
// of list must not be swapped.
std::vector<CampaignStage> stoneStages(const std::vector<StageRef>& sources, const std::vector<CampaignStage>& stages) {
  std::vector<CampaignStage> found;
  for (const StageRef& source : sources) {
    const auto stage = std::find_if(stages.begin(), stages.end(), [&](const CampaignStage& s) {
      return s.chapter == source.chapter && s.no == source.stage;
    });
    if (stage != stages.end()) found.push_back(*stage);
  }
  return found;
}

StoneSource stoneSource(std::string_view keyword) {
  struct Row {
    std::string_view word;
    std::string_view icon;
    TextId label;
  };
  // Tried in order: "grandarena" holds "arena" and is an arena row.
  static constexpr std::array kRows{
      Row{"login", "image/ui/home/icon_daily.png", text::stoneSourceLogin},
      Row{"gacha", "image/ui/home/chest.png", text::stoneSourceSummon},
      Row{"arena", "image/ui/home/arena.png", text::stoneSourceArena},
      Row{"guild", "image/ui/home/guild.png", text::stoneSourceGuild},
      Row{"crusade", "image/ui/home/expedition.png", text::stoneSourceCrusade},
      Row{"grand", "image/ui/home/grandarena.png", text::stoneSourceGrand},
  };
  // The keyword need only contain the word, so the last row is reached by one holding "grand" but
  // not "arena".
  for (const Row& row : kRows) {
    if (keyword.find(row.word) != std::string_view::npos) return {std::string(row.icon), row.label};
  }
  return {};
}

std::vector<std::string> stoneKeywords(std::string_view recipe) {
  if (recipe.empty()) return {};
  return split(recipe, ",");
}

double listReach(std::size_t rows, std::size_t shown, double step, double slack) {
  // Returning first keeps the unsigned subtraction below from wrapping. With 7 rows, 5 shown, step
  // 60 and slack 20 the reach is 2 x 60 - 20 = 100.
  if (rows <= shown) return 0;
  return std::max(0.0, static_cast<double>(rows - shown) * step - slack);
}

int effectiveLevel(int skill, int level) { return level + kSkillStep * (skill - 1); }

int shownCap(int skill, int heroLevel) { return std::max(1, heroLevel - kSkillStep * (skill - 1)); }

// The cap is not raised to 1 here as in shownCap: skill 2 for a hero at level 15 shows cap 1, but
// is compared with -5 and so counts as capped.
bool atCap(int skill, int level, int heroLevel) { return level >= heroLevel - kSkillStep * (skill - 1); }

std::optional<std::int64_t> skillCost(const KeyedRows& costs, int skill, int level) {
  const int row = effectiveLevel(skill, level);
  // Rows count from 1 and the vector from 0: skill 2 at level 3 is row 23, read at index 22.
  if (row < 1 || row > static_cast<int>(costs.size())) return std::nullopt;
  const auto& fields = costs[static_cast<std::size_t>(row - 1)];
  const auto money = fields.find("money");
  if (money == fields.end()) return std::nullopt;
  return toInt64(trim(money->second));
}

std::optional<SkillRefusal> skillUpRefusal(const SkillUpFacts& f) {
  if (f.color <= 1) return SkillRefusal::quality;
  if (f.money < f.cost) return SkillRefusal::gold;
  if (f.points < 1) return SkillRefusal::points;
  if (atCap(f.skill, f.level, f.heroLevel)) return SkillRefusal::cap;
  return std::nullopt;
}

// Skills not yet open grey the button without being a refusal, so skillUpRefusal alone does not
// report them.
bool skillUpGrey(const SkillUpFacts& f) { return f.openLevel > f.playerLevel || skillUpRefusal(f).has_value(); }

int skillCountdownSeconds(std::int64_t nextAt, std::int64_t deviceNow) {
  // The remainder takes the sign of the difference, so a passed moment needs one step added: 50
  // seconds late gives -50, then 250.
  const std::int64_t left = (nextAt - deviceNow) % kPointSeconds;
  return static_cast<int>(left < 0 ? left + kPointSeconds : left);
}

int skillCount(const std::map<std::string, std::string, std::less<>>& row) {
  for (int k = 1; k <= kMostSkills; ++k) {
    // The key's presence counts, not its text, and a gap ends the count: names 1, 2 and 4 give 2.
    if (!row.contains("skill" + std::to_string(k) + "name")) return k - 1;
  }
  return kMostSkills;
}

}  // namespace hm
