// The fight as the skill scripts see it: a thin face over the battle's parts, one per battle.
#include <map>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

class BattleScriptHost final : public ScriptHost {
 public:
  explicit BattleScriptHost(Battle& battle) : battle_(battle) {}
  BattleUnit& unit(int id) override { return battle_.unit(id); }
  double stat(const BattleUnit& unit, Stat which) const override { return param(battle_, unit, which); }
  std::vector<int> inRange(const BattleUnit& unit, SideWord side, Area area) const override {
    return fight::inRange(battle_, unit, side, area);
  }
  std::optional<int> nearTarget(BattleUnit& unit) override { return fight::nearTarget(battle_, unit); }
  void attack(const BattleUnit& attacker, std::vector<int> targets, std::optional<double> damage, HitType type,
              int attribute) override {
    battle_.attackQueue.push_back({attacker.id, std::move(targets), damage, type, attribute});
  }
  bool hpChange(const BattleUnit& unit, double delta) override { return queueHp(battle_, unit, delta); }
  void energyChange(const BattleUnit& unit, double amount) override { queueEnergy(battle_, unit, amount); }
  std::int64_t random(double a, double b) override { return battle_.draw.draw(a, b); }
  void sound(std::string_view name) override { fight::sound(battle_, name); }
  void voice(const BattleUnit& unit, std::string_view occasion) override { fight::voice(battle_, unit, occasion); }
  void endActiveSkill(BattleUnit& unit) override { specialEnd(battle_, unit); }

 private:
  Battle& battle_;
};

}  // namespace

ScriptHost& scriptHost(Battle& battle) {
  // The host holds nothing but the battle; one made per call costs nothing worth keeping.
  thread_local std::optional<BattleScriptHost> host;
  host.emplace(battle);
  return *host;
}

}  // namespace hm::fight
