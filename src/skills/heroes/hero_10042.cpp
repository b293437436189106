// A bone knight who fights on the run: a charge that cuts through everyone beside him, a shorter rush whose cuts
// may crack armour, and a vow that swells his life.
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// One of the knight's two rushes: how far each hop goes, how long it lasts and how often it cuts.
struct Dash {
  std::string_view motion;
  int lastFrame;
  double hop;
  int cutEvery;
  void (*cut)(SkillCall c);
};

void chargeCut(SkillCall c) {
  const std::vector<int> victims = c.opponents(Area::around);
  if (victims.empty()) return;
  c.damage(victims, (c.atk() + c.power(1)) * 0.6);
  c.sound("common/slash");
}

void rushCut(SkillCall c) {
  const std::vector<int> victims = c.opponents(Area::around);
  if (victims.empty()) return;
  c.damage(victims, (c.atk() + c.power(1)) * 0.5, [c](int hit) {
    if (!c.chance(c.power(3), hit)) return;
    c.debuff(hit, Stat::def, c.power(2), 20000);
    c.sound("common/buff_down");
  });
  c.sound("common/slash");
}

constexpr Dash kCharge{.motion = "a.skill", .lastFrame = 72, .hop = 30, .cutEvery = 3, .cut = chargeCut};
constexpr Dash kRush{.motion = "skill1", .lastFrame = 63, .hop = 20, .cutEvery = 4, .cut = rushCut};

// One hop of a rush, then the next when it lands, for as long as the knight is up and still in the move. The
// charge goes on after its own freeze has ended, so its hops are held only when no freeze stands.
void dash(SkillCall c, const Dash& move, int tick) {
  BattleUnit& me = c.caster();
  if (!me.aliveFlag) return;
  if (!me.clock.motion() || me.clock.motion()->name != move.motion || me.clock.frame() > move.lastFrame) return;
  const bool held = move.motion == "skill1" || c.checkSpecialMoving();
  const double next = me.x + move.hop * c.dir();
  const double shift = next < 10 || next > 310 ? 0 : move.hop * c.dir();
  for (const int effect : c.effects()) c.tween(effect, 100, {to(TweenField::x, c.sprite(effect).x + shift)}, held);
  c.tweenUnit(c.id(), 100, {to(TweenField::x, me.x + shift)}, held, [c, &move, tick] { dash(c, move, tick + 1); });
  if (tick % move.cutEvery == 0) move.cut(c);
}

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.strikeInReach("common/slash", c.atk());
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: c.end(); return dash(c, kCharge, 0);
  }
}

void func_skill2(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill2");
  dash(c, kRush, 0);
}

void func_skill3(SkillCall c) {
  if (c.step != 1) return;
  c.voice("skill3");
  c.sound("common/buff_up");
  c.buff(c.id(), Stat::maxhp, c.power(1), 20000);
  c.hpUpdateFunc(c.id(), std::ceil(c.power(1)));
}

}  // namespace

CharaScripts hero10042() {
  return {.id = HeroId(10042),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2}, {1}, {1}}},
          .pictures = {},
          .sounds = {}};
}

}  // namespace hm::skills
