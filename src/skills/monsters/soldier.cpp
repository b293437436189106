// Foot soldiers with a blade or a club (the goblin and the skeleton fight as they do): one swing at whoever is in
// reach for the func_attack, a heavier swing and a lunge at the target for the skills; some strike twice, stun, or
// quicken themselves.
#include "skills/monsters/enemy_moves.h"

namespace hm::skills {
namespace {

struct Soldier {
  int id;
  std::string_view weapon;  // What a blow sounds like.
  double stunChance = 0;    // Of the heavier swing, in percent; 0 draws nothing.
};

constexpr std::array<Soldier, 10> kSoldiers = {{
    {20001, "common/blow"},
    {20002, "common/slash"},
    {20007, "common/slash"},
    {20011, "common/slash"},
    {20016, "common/slash"},
    {20020, "common/slash", 33},
    {20030, "common/slash"},
    {20033, "common/slash"},
    {20039, "common/slash"},
    {20044, "common/slash"},
}};

const Soldier& soldier(const SkillCall& c) { return rowFor(c, kSoldiers); }

void swing(SkillCall c) {
  if (c.step == 1) strikeInRange(c, 1, c.type(), soldier(c).weapon);
}

// The goblin's and the skeleton's swing lands on every step its motion sends.
void everyStepSwing(SkillCall c) { strikeInRange(c, 1, c.type(), soldier(c).weapon); }

void heavySwing(SkillCall c) {
  if (c.step != 1) return;
  const double stunChance = soldier(c).stunChance;
  if (stunChance <= 0) return strikeInRange(c, 1.5, c.type(), soldier(c).weapon);
  strikeInRange(c, 1.5, c.type(), soldier(c).weapon, [c, stunChance](int hit) {
    if (c.chance(stunChance, hit)) c.stun(hit, 2000);
  });
}

// A physical blow at the target, whatever the skill's own type.
void targetBlow(SkillCall c) {
  if (c.step == 1) strikeTarget(c, 1.5, HitType::physical, soldier(c).weapon);
}

// The lizardman's tail blow, on each of its two steps.
void twoBlows(SkillCall c) {
  if (c.step == 1 || c.step == 2) strikeTarget(c, 1, HitType::physical, "common/blow");
}

void lunge(SkillCall c) {
  if (c.step == 1) strikeTarget(c, 1.5, c.type(), soldier(c).weapon);
}

// The swordsman's focus quickens his own motions.
void focus(SkillCall c) {
  if (c.step != 1) return;
  c.sound("common/buff_up");
  c.buff(c.id(), Stat::animSpeed, 0.004 * c.level(), 10000);
}

CharaScripts row(int id, SkillScripts scripts, std::vector<int> skill2Steps = {1}) {
  return {.id = HeroId(id), .scripts = scripts, .steps = {{{1}, {}, std::move(skill2Steps), {1}}}};
}

}  // namespace

std::vector<CharaScripts> soldiers() {
  const SkillScripts plain = bind<swing, none, heavySwing, lunge>();
  return {
      row(20001, bind<everyStepSwing, none, targetBlow, lunge>()),
      row(20002, bind<everyStepSwing, none, targetBlow, lunge>()),
      row(20007, plain),
      row(20011, bind<swing, none, twoBlows, lunge>(), {1, 2}),
      row(20016, bind<swing, none, heavySwing, focus>()),
      row(20020, plain),
      row(20030, bind<swing, none, lunge, lunge>()),
      row(20033, plain),
      row(20039, plain),
      row(20044, plain),
  };
}

}  // namespace hm::skills
