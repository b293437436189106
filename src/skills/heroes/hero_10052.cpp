// A cat girl with a bell: magic bolts, and an active skill that vanishes her in smoke and brings out her second form,
// which stands untouchable in a counter stance and answers blows with three beams, until it has answered three
// times or the stance runs out.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

constexpr HeroId kFirstForm{10052};
constexpr HeroId kSecondForm{100521};
// The stance's countdown: this many delayed calls of 10 ms, one battle step each outside skill freezes.
constexpr int kStanceSteps = 3500;
constexpr int kCountersPerStance = 3;

constexpr auto kSkill2 = static_cast<std::size_t>(SkillKind::second);

SkillScript skill2Of(HeroId form) {
  const CharaScripts* row = scriptsOf(form);
  return row ? row->scripts[kSkill2] : nullptr;
}

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: c.voice("attack"); return catBolt(c);
  }
}

void endStance(SkillCall c);

// A stance's countdown: one held call after another; a later stance has its own, and this one stops with its stance.
void countdown(SkillCall c, int stance, int left) {
  c.after(10, true, [c, stance, left] {
    const ScriptFields& f = c.caster().scriptFields;
    if (!f.refFlag || f.refStance != stance) return;
    if (left > 1) return countdown(c, stance, left - 1);
    endStance(c);
  });
}

void watch(SkillCall c);

void counterEnded(SkillCall c) {
  BattleUnit& u = c.caster();
  ScriptFields& f = u.scriptFields;
  c.host().changeMotion(u, "idle");
  f.skill1CheckFlag = true;
  u.damageCount = 0;
  f.damageCountCheck = 0;
  f.refCount = f.refCount.value_or(0) + 1;
  if (*f.refCount >= kCountersPerStance) return endStance(c);
  c.after(10, false, [c] { watch(c); });
}

// The counter watch: a hit counted while she stands idle is answered with the second form's beams.
void watch(SkillCall c) {
  BattleUnit& u = c.caster();
  ScriptFields& f = u.scriptFields;
  if (!onField(u) || !u.aliveFlag || !f.refFlag) return;
  if (f.skill1CheckFlag && playing(u, "idle") && u.damageCount != f.damageCountCheck.value_or(0)) {
    f.skill1CheckFlag = false;
    c.host().changeMotion(u, "skill1", [c](BattleUnit&) { counterEnded(c); });
    c.host().skillEditView(u, "skill1");
    u.damageCount = 0;
    f.damageCountCheck = 0;
    u.actionMotion = true;
    return;  // It rests until the counter's motion ends.
  }
  c.after(10, false, [c] { watch(c); });
}

// The rig shown and the character the unit draws from change together.
void swapRigs(BattleUnit& u, HeroId to) {
  u.clock.swap(*u.subMotion);
  u.entry.motionFile = u.entry.artFile = to;
}

void swapForms(BattleUnit& u, HeroId to) {
  swapRigs(u, to);
  u.scripts[kSkill2] = skill2Of(to);
}

void changeForm(SkillCall c) {
  BattleUnit& u = c.caster();
  ScriptFields& f = u.scriptFields;
  u.alpha = 0;
  c.after(50, true, [c] {
    if (c.caster().aliveFlag) c.caster().alpha = 1;
  });
  c.after(2000, true, [c] {
    if (onField(c.caster())) c.sound("10052/10052_004");
  });
  swapForms(u, kSecondForm);
  u.special = 0;
  u.noDamage = true;
  u.cycleIndex = 1;
  f.startCycleDef = u.entry.startCycle;
  f.loopCycleDef = u.entry.loopCycle;
  u.entry.startCycle = {-1};
  u.entry.loopCycle = {-1};
  f.skill1CheckFlag = false;
  u.damageCount = 0;
  // Hits taken while she changes are forgotten when the entry ends.
  c.host().changeMotion(u, "a.skill", [c](BattleUnit& changed) {
    c.host().changeMotion(changed, "idle");
    changed.scriptFields.skill1CheckFlag = true;
    changed.damageCount = 0;
    changed.scriptFields.damageCountCheck = 0;
  });
  u.damageCount = 0;
  f.damageCountCheck = 0;
  f.refFlag = true;
  f.refCount = 0;
  f.refStance += 1;
  watch(c);
  countdown(c, f.refStance, kStanceSteps);
}

void endStance(SkillCall c) {
  BattleUnit& u = c.caster();
  ScriptFields& f = u.scriptFields;
  if (!onField(u) || !f.refFlag) return;
  f.refFlag = false;
  f.refStance += 1;  // Stops the countdown.
  c.sound("10014/skill1_1");
  const int smoke = c.flipBook("../52_cat/smk", 0, 11, 2, {.x = c.x(), .y = c.y() - 50, .loop = 1});
  c.sprite(smoke).xScale *= u.d;
  c.animate(smoke);
  // The second form fades out, and it is the first form that fades back in.
  c.tweenUnit(c.id(), 50, {to(TweenField::alpha, 0)}, false, [c] {
    swapRigs(c.caster(), kFirstForm);
    c.tweenUnit(c.id(), 50, {to(TweenField::alpha, 1)}, false, [c] {
      BattleUnit& back = c.caster();
      ScriptFields& kept = back.scriptFields;
      back.noDamage = false;
      back.cycleIndex = 1;
      if (kept.startCycleDef) back.entry.startCycle = *kept.startCycleDef;
      if (kept.loopCycleDef) back.entry.loopCycle = *kept.loopCycleDef;
      back.scripts[kSkill2] = skill2Of(kFirstForm);
      back.special = 1;
    });
  });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: return c.sound("10052/10052_001");
    case 3:
      c.sound("10014/skill1_1");
      c.end();
      // The second form's entry motion runs this script too: only the first form changes, and only with a second
      // rig to change into.
      if (c.caster().entry.motionFile != kFirstForm || !c.caster().subMotion || !skill2Of(kSecondForm)) return;
      return changeForm(c);
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill2"); return c.sound("common/spell");
    case 2: {
      const std::vector<int> victims = c.opponents(Area::vlong);
      if (victims.empty()) return;
      c.sound("common/damage_magic");
      return c.damage(victims, c.matk() + c.power(1));
    }
  }
}

void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill3");
  c.sound("common/buff_up");
  c.buff(c.id(), Stat::matk, c.power(1), 90000);
}

}  // namespace

void catBolt(SkillCall c) {
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int bolt = c.flipBook("../37_king/kingmagic", 0, 7, 2, {.x = c.x() + 30 * c.dir(), .y = c.aimY() + 12});
  c.lineShot(bolt, SideRef::opponent(),
             {.speed = 10, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90}, [c](int hit) {
               c.damage(hit, c.matk());
               c.sound("common/damage_magic");
             });
}

CharaScripts hero10052() {
  return {.id = kFirstForm,
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3}, {1, 2}, {1}}},
          .pictures =
              {{.name = "../37_king/kingmagic", .from = 0, .to = 7, .width = 48, .height = 48, .shape = Shape::orb}},
          .sounds = {"10052/10052_001", "10014/skill1_1", "10052/10052_004"}};
}

}  // namespace hm::skills
