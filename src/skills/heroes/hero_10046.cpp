// The panda: his active skill scatters decoys about the field and arms his last trick, for when he falls every decoy
// bursts and he comes back from the smoke; his third skill leaps him from foe to foe, striking at each landing.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

void blow(SkillCall c, double amount) {
  const std::vector<int> victims = c.opponents(Area::range);
  if (victims.empty()) return;
  c.damage(victims, amount);
  c.sound("common/blow");
}

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("attack");
    case 2: return blow(c, c.atk());
  }
}

// How each of the three decoys grows in: its final size and how far it rises; the first and third are mirrored.
constexpr struct {
  double size, rise;
  bool mirrored;
} kDecoys[] = {{0.9, 4.5, true}, {0.8, 4, false}, {0.7, 3.5, true}};

void decoys(SkillCall c) {
  for (const auto& [size, rise, mirrored] : kDecoys) {
    const double x = static_cast<double>(c.random(20, 300));
    const double y = static_cast<double>(c.random(160, 300)) + 5;
    const int decoy = c.image("sasa9", {.x = x, .y = y, .size = 0.1, .alpha = 0});
    const double flip = mirrored ? -1 : 1;
    c.sprite(decoy).xScale *= flip;
    c.standing(decoy);
    c.tween(decoy, 200,
            {to(TweenField::alpha, 1), to(TweenField::xScale, size * flip), to(TweenField::yScale, size),
             to(TweenField::y, y - rise)},
            false);
    c.caster().scriptFields.sasaPointa.push_back(decoy);
  }
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2:
      c.sound("common/spell");
      c.caster().deadSkill = 3;
      return decoys(c);
    case 3: return c.end();
  }
}

// A heavy palm strike that shoves the foes in reach back.
void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      const std::vector<int> victims = c.opponents(Area::range);
      if (victims.empty()) return;
      c.damage(victims, c.atk() + c.power(1), [c](int hit) { c.knockBack(hit, 60); });
      return c.sound("common/blow");
    }
  }
}

// The last trick, when he falls: every decoy still standing bursts among the other side, and if any did he rises.
void lastTrick(SkillCall c) {
  BattleUnit& me = c.caster();
  const std::vector<int> laid = me.scriptFields.sasaPointa;
  bool burst = false;
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const int decoy = laid[i];
    if (!c.exists(decoy)) continue;
    burst = true;
    const double x = c.sprite(decoy).x, y = c.sprite(decoy).y;
    const int smoke = c.flipBook("../99_ZediD/firing", 0, 8, 3, {.x = x, .y = y, .loop = 1});
    c.sprite(smoke).xScale *= me.d;
    c.animate(smoke);
    // The decoy stands for its own side, whatever the fallen hero's state of mind.
    const std::vector<int> victims = c.around(decoy, 160, SideRef::units(-me.d));
    if (!victims.empty()) {
      c.damage(victims, c.atk() + c.power(1, 1), c.type(1));
      c.sound("10017/skill2");
    }
    c.remove(decoy);
    if (i + 1 == laid.size()) effectsFollow(c);
  }
  if (burst) {
    me.hp = 1;
    me.aliveFlag = true;
    c.state(c.id(), StateKey::invincible, 2000);
    c.sound("common/spell");
  }
  me.scriptFields.sasaPointa.clear();
  if (c.level() < 1 || !burst) {
    me.actionMotion = false;
    c.host().changeMotion(me, "idle");
  }
}

// The leap from foe to foe: step 8 lists them, each pass of steps 7, 5 and 6 lands beside the last one listed,
// strikes, and sends the motion back while foes remain.
void func_skill3(SkillCall c) {
  ScriptFields& fields = c.caster().scriptFields;
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: c.sound("common/spell"); return c.state(c.id(), StateKey::invincible, 2000);
    case 5: c.voice("attack"); return blow(c, c.atk() + c.power(1));
    case 6:
      if (fields.skill3targetList.empty()) return;
      c.caster().clock.setFrame(39);
      return c.state(c.id(), StateKey::invincible, 1000);
    case 7: {
      if (fields.skill3targetList.empty()) return;
      const int next = fields.skill3targetList.back();
      fields.skill3targetList.pop_back();
      const BattleUnit& foe = c.unit(next);
      if (!onField(foe)) return;
      c.caster().x = foe.x - foe.stat(Stat::sizeWidth) / 2 * c.dir();
      c.caster().y = foe.y;
      return effectsFollow(c);
    }
    case 8: fields.skill3targetList = c.opponents(Area::all); return;
    case kDeadSkillValue: return lastTrick(c);
  }
}

}  // namespace

CharaScripts hero10046() {
  return {.id = HeroId(10046),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3}, {1, 2}, {1, 2, 5, 6, 7, 8}}},
          .pictures =
              {{.name = "sasa9", .width = 90, .height = 110, .shape = Shape::figure},
               {.name = "../99_ZediD/firing", .from = 0, .to = 8, .width = 128, .height = 128, .shape = Shape::flame}},
          .sounds = {"10017/skill2"}};
}

}  // namespace hm::skills
