// A lifelike double: she calls up black shadows of herself that fight beside her, hardens them, and at last blows
// every one of them up among the foes.
#include <algorithm>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: return slashInRange(c, c.matk());
  }
}

void darkBlast(const SkillCall& c, int at) {
  const int blast =
      c.flipBook("darkfiring", 0, 14, 2, {.x = c.unit(at).x, .y = c.aimY(at), .size = 1.5, .front = at, .loop = 1});
  mirrorBySide(c, blast);
  c.standing(blast);
  c.sound("10017/skill1");
}

// A shadow lives as long as the second skill's first power says, whichever skill calls it up.
void shadowAt(const SkillCall& c, double x, double y) {
  BattleUnit& self = c.caster();
  c.host().createClon({.owner = self.id,
                       .type = ClonType::shadow,
                       .hp = self.maxhp * 0.5,
                       .ms = c.power(2, 1) * 1000,
                       .startCycle = std::vector<int>{0},
                       .loopCycle = std::vector<int>{0},
                       .x = x,
                       .y = y});
}

// The living copies of the caster, in the order they were made.
std::vector<int> livingCopies(const SkillCall& c) {
  std::vector<int> living;
  for (const int id : c.caster().clonPointa) {
    if (c.alive(id)) living.push_back(id);
  }
  return living;
}

// A shadow plays this too, as its own caster, with no copies of its own to blow up.
void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("a.skill"); return c.sound("10018/skill1");
    case 2: {
      c.sound(c.no() + "/skill1");
      darkBlast(c, c.id());
      const double amount = c.matk() + c.power(1);
      if (const std::optional<int> target = c.retarget()) c.damage(*target, amount);
      for (const int copy : livingCopies(c)) {
        BattleUnit& shadow = c.unit(copy);
        const std::vector<int> victims = c.host().getInRangeTarget(shadow, SideRef::opponent(), Area::around);
        // Each copy is the attacker of its own blast, with the caster's strength in it.
        if (!victims.empty()) c.host().attackFunc(shadow, victims, amount * 2, c.type(), shadow.entry.atb);
        c.host().dismissClon(shadow);
        darkBlast(c, copy);
      }
      return;
    }
    case 3: return c.end();
  }
}

// She steps back, and a shadow takes the place she left, unless she fell on the way.
void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill2"); return c.sound("common/spell");
    case 2: {
      const double y = std::clamp(c.y() + static_cast<double>(c.random(-50, 50)), 180.0, 350.0);
      const double back = std::clamp(c.x() - 60 * c.dir(), 5.0, 315.0);
      return c.tweenUnit(c.id(), 100, {to(TweenField::x, back)}, false, [c, y] {
        if (!c.caster().aliveFlag) return;
        shadowAt(c, c.x() + 60 * c.dir(), y);
      });
    }
  }
}

// A first shadow for a caster that has made none yet; then every living one is hardened. A shadow made here is not
// among them yet: it is built at the next step.
void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill3"); return c.sound("common/spell");
    case 2: {
      if (c.caster().clonPointa.empty()) {
        const double x = std::clamp(c.x() + static_cast<double>(c.random(-30, 70)) * c.dir(), 10.0, 310.0);
        const double y = std::clamp(c.y() + static_cast<double>(c.random(-50, 50)), 180.0, 350.0);
        shadowAt(c, x, y);
      }
      for (const int copy : livingCopies(c)) {
        c.buff(copy, Stat::def, c.power(1), 90000);
        c.buff(copy, Stat::maxhp, c.power(2), 90000);
        c.hpUpdateFunc(copy, std::ceil(c.power(2)));
        c.sound("common/buff_up");
      }
      return;
    }
  }
}

}  // namespace

CharaScripts hero10016() {
  return {.id = HeroId(10016),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "darkfiring", .from = 0, .to = 14, .width = 96, .height = 96, .shape = Shape::burst}},
          .sounds = {"10016/skill1", "10017/skill1", "10018/skill1"}};
}

}  // namespace hm::skills
