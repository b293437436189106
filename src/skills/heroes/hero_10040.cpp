// A cat priestess of the sun: her flame finds sun-born foes first, a hidden beam sweeps the whole line and burns
// sun-born foes hotter, a blast of wind throws one foe back, and a prayer that sharpens her own magic.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

constexpr int kSunBorn = 6;

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.voice("attack");
      std::optional<int> chosen = c.randomOpponent();
      if (!chosen) return;
      // The first draw stands unless sun-born foes are about; then a second draw picks among them.
      std::vector<int> sunBorn;
      for (const int foe : c.opponents()) {
        if (c.unit(foe).entry.atb == kSunBorn) sunBorn.push_back(foe);
      }
      if (!sunBorn.empty()) {
        chosen = sunBorn[static_cast<std::size_t>(c.random(1, static_cast<double>(sunBorn.size())) - 1)];
      }
      const int flame =
          c.flipBook("firing", 0, 7, 5, {.x = c.unit(*chosen).x, .y = c.aimY(*chosen), .front = *chosen, .loop = 1});
      return c.lineShot(flame, SideRef::unit(*chosen), {.speed = 0, .hits = 999, .rotation = 0}, [c](int hit) {
        c.damage(hit, c.matk());
        c.sound("common/damage_magic");
      });
    }
  }
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: {
      c.sound("10040/skill32");
      // The beam is unseen: a carrier that shows nothing, only its touches count.
      const int beam = c.host().addSprite(
          c.caster(),
          FieldSprite{
              .x = c.x(), .y = c.aimY(), .width = 64, .height = 64, .xScale = 0.001, .yScale = 0.001, .alpha = 0});
      return c.lineShot(beam, SideRef::opponent(),
                        {.speed = 3, .hits = 999, .towardsX = c.x() + 320 * c.dir(), .towardsY = c.aimY()},
                        [c](int hit) {
                          double share = 0.35;
                          if (c.unit(hit).entry.atb == kSunBorn) {
                            share = 0.6;
                            c.sound("10040/skill3");
                          }
                          c.damage(hit, (c.matk() + c.power(1)) * share, [c](int) { c.sound("common/damage_magic"); });
                        });
    }
    case 3: c.sound("10040/10040_009"); return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.voice("skill2");
      const std::optional<int> target = c.retarget();
      if (!target) return;
      c.standing(c.flipBook(
          "blow", 8, 13, 3,
          {.x = c.unit(*target).x + 10 * c.dir(), .y = c.aimY(*target), .facing = true, .front = *target, .loop = 1}));
      return c.damage(*target, c.matk() + c.power(1), [c](int hit) {
        c.knockBack(hit, 120, 250);
        c.sound("common/damage_magic");
      });
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("10040/skill3");
    case 2:
      c.voice("skill3");
      c.sound("common/buff_up");
      return c.buff(c.id(), Stat::matk, c.power(1), 20000);
    case 3: return c.sound("10040/skill32");
  }
}

}  // namespace

CharaScripts hero10040() {
  return {.id = HeroId(10040),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3}, {1, 2}, {1, 2, 3}}},
          .pictures = {{.name = "firing", .from = 0, .to = 7, .width = 96, .height = 96, .shape = Shape::burst},
                       {.name = "blow", .from = 8, .to = 13, .width = 96, .height = 96, .shape = Shape::burst}},
          .sounds = {"10040/skill32", "10040/skill3", "10040/10040_009"}};
}

}  // namespace hm::skills
