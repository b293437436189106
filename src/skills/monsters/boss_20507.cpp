// A star sage: a curse on every foe for the active skill, a shower of ten meteors, and a staff blow that stuns. The
// dark sage's curse lingers and her staff strikes harder; she calls the same meteors.
#include <algorithm>
#include <array>

#include "skills/monsters/bosses.h"

namespace hm::skills {
namespace {

struct Sage {
  HeroId id;
  double curseMs, staff;
};

constexpr Sage kSages[] = {
    {HeroId(20507), 10000, 1.5},
    {HeroId(20511), 15000, 2},
};

constexpr std::array kCursed = {Stat::atk, Stat::matk, Stat::def, Stat::mr, Stat::eva, Stat::hit, Stat::animSpeed};

void meteor(SkillCall c) {
  if (!onField(c.caster())) return;
  const std::optional<int> victim = c.randomOpponent();
  if (!victim) return;
  const double fromX = static_cast<double>(c.random(60, 260));
  const int rock = c.flipBook("../04_StarfallWizard/meteo", 3, 5, 3, {.scale = 0.75, .loop = 1});
  stretchBetween(c, rock, fromX, 0, c.unit(*victim).x, c.aimY(*victim), *victim);
  c.standing(rock);
  c.damage(*victim, c.matk() * 0.6);
  c.sound("common/damage_magic");
}

}  // namespace

// The stat is drawn only once the chance is won; the speed of motion loses far less than the other stats.
void sageCurse(SkillCall c) {
  if (c.step != 1) return;
  c.sound("10011/askill");
  const std::vector<int> victims = c.opponents(Area::all);
  if (victims.empty()) return;
  c.damage(victims, c.matk(), [c](int hit) {
    if (c.chance(c.level(), hit)) {
      const Stat stat = kCursed[static_cast<std::size_t>(std::clamp<std::int64_t>(c.random(1, 7), 1, 7) - 1)];
      const double loss = stat == Stat::animSpeed ? 0.04 * c.level() : 10 * c.level();
      c.debuff(hit, stat, loss, rowOf(c, kSages).curseMs);
      c.sound("common/buff_down");
    }
    c.sound("common/damage_magic");
  });
}

// Ten meteors, one every 200 ms while no freeze holds them; each picks its victim as it falls, and they keep
// falling after the caster's death for as long as its body lies on the field.
void meteorShower(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2:
      for (int k = 1; k <= 10; ++k) c.after(200 * k, true, [c] { meteor(c); });
      return;
  }
}

void staffBlow(SkillCall c) {
  if (c.step != 1) return;
  const std::vector<int> victims = c.opponents(Area::range);
  if (victims.empty()) return;
  c.damage(victims, c.atk() * rowOf(c, kSages).staff, [c](int hit) { c.stun(hit, 10000); });
  c.sound("common/blow");
}

ScriptPicture meteorPicture() {
  return {.name = "../04_StarfallWizard/meteo", .from = 3, .to = 5, .width = 192, .height = 64, .shape = Shape::streak};
}

CharaScripts boss20507() {
  std::vector<ScriptPicture> pictures = boltPictures();
  pictures.push_back(meteorPicture());
  return {.id = HeroId(20507),
          .scripts = bind<burstingBolt, sageCurse, meteorShower, staffBlow>(),
          .steps = {{{1}, {1}, {1, 2}, {1}}},
          .pictures = std::move(pictures),
          .sounds = {"10011/askill"}};
}

}  // namespace hm::skills
