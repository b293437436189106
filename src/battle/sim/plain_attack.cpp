#include "battle/sim/script_host.h"
#include "battle/sim/unit_skills.h"

namespace hm {

void plainAttack(ScriptHost& host, BattleUnit& unit, std::optional<int> target, int value) {
  if (value != 1) return;
  host.voice(unit, voiceOfKind(SkillKind::attack));
  if (!target || !host.unit(*target).aliveFlag) target = host.getNearTarget(unit);
  if (!target) return;
  const std::vector<int> reach = host.getInRangeTarget(unit, SideWord::opponent, Area::range);
  // The blow lands on its target when it still stands in reach, else on the first opponent that does.
  std::optional<int> struck;
  for (const int id : reach) {
    if (id == *target) struck = id;
  }
  if (!struck && !reach.empty()) struck = reach.front();
  if (!struck) return;
  host.sound("common/slash");
  host.attackFunc(unit, {*struck}, std::nullopt, unit.entry.attackType.value_or(HitType::physical), unit.entry.atb);
}

}  // namespace hm
