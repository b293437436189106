// A priest who shakes the ground: rocks burst up under one foe, a quake stuns the whole enemy line by chance, earth
// shields rise before some friends, and a spike that stuns a second after it strikes.
#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// A rock that rises out of the ground at a unit's feet, stands a second and sinks away.
void risingRock(SkillCall c, std::string_view name, double x, double y, double riseMs) {
  // A larger y is lower on the field, so the rock starts 40 under its resting place.
  const int rock = c.image(name, {.x = x, .y = y + 40, .alpha = 1});
  c.standing(rock);
  // Each stage starts from the end of the one before. With riseMs 100 the rock rests at 100,
  // starts to sink at 1100 and is removed at 1600. The callbacks keep the rock's id and y but not
  // name, which is only a view of the caller's text.
  c.tween(rock, riseMs, {to(TweenField::y, y)}, true, [c, rock, y] {
    c.after(1000, true, [c, rock, y] {
      // The rock may have been taken away during its second of standing, so its id is checked
      // before it is used again.
      if (!c.exists(rock)) return;
      c.tween(rock, 500, {to(TweenField::y, y + 30), to(TweenField::alpha, 0)}, true, [c, rock] { c.remove(rock); });
    });
  });
}

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.sound("common/spell");
  c.voice("attack");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const BattleUnit& foe = c.unit(*target);
  // The three rocks start together but rise in 100, 150 and 200, so they come up one after
  // another. The damage below waits for none of them.
  risingRock(c, "rockA", foe.x + 10, foe.y, 100);
  risingRock(c, "rockB", foe.x - 5, foe.y, 150);
  risingRock(c, "rockA", foe.x - 10, foe.y, 200);
  c.damage(*target, c.matk());
  c.sound("common/blow");
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: {
      const std::vector<int> victims = c.opponents(Area::all);
      if (victims.empty()) return;
      // One call strikes the whole list, while the callback rolls the stun for each unit it is
      // given.
      c.damage(victims, c.matk() + c.power(1), [c](int hit) {
        if (c.chance(c.power(2), hit)) c.stun(hit, 5000);
      });
      return c.sound("common/damage_magic");
    }
    case 3: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      const std::vector<int> friends = c.ownSide(Area::all);
      if (friends.empty()) return;
      for (const int friendId : c.subset(friends)) {
        const BattleUnit& u = c.unit(friendId);
        const int wall = c.image("soilshield", {.x = u.x + 25 * c.dir(friendId), .y = u.y, .front = friendId});
        // Flattened before the first tween so that the wall grows out of the ground.
        c.sprite(wall).yScale = 0.01;
        c.standing(wall);
        // The full height is read from xScale because yScale has just been overwritten; this
        // relies on the picture having equal scales on both axes.
        const double full = c.sprite(wall).xScale, y = u.y;
        c.tween(wall, 700, {to(TweenField::yScale, full)});
        // Growing and rising run side by side. For a friend at y 200 the wall climbs to 160 by
        // 1000, then drops to 190 while fading and is removed at 1500. The buff below is given at
        // once.
        c.tween(wall, 1000, {to(TweenField::y, y - 40)}, true, [c, wall, y] {
          c.tween(wall, 500, {to(TweenField::y, y - 10), to(TweenField::alpha, 0)}, true,
                  [c, wall] { c.remove(wall); });
        });
        c.buff(friendId, Stat::def, c.power(1), 20000);
        c.sound("common/buff_up");
      }
      return;
    }
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      const std::optional<int> struck = c.randomOpponent();
      if (!struck) return;
      const BattleUnit& foe = c.unit(*struck);
      // Copied as numbers because the spike comes a second later and must stand where the foe
      // stood at the cast, wherever the foe is by then.
      const double x = foe.x, y = foe.y;
      const int rock = c.image("rockC", {.x = x, .y = y + 40, .front = *struck});
      c.tween(rock, 100, {to(TweenField::y, y)});
      // Here power(2) is the added damage and power(1) the chance of the stun, the reverse of
      // func_askill.
      c.damage(*struck, c.matk() + c.power(2));
      c.sound("common/blow");
      // A second later the spike; the stun is drawn then, whether or not the foe still lives.
      return c.after(1000, true, [c, rock, x, y, victim = *struck] {
        // The rock carries the rest of the skill: if it is gone, there is no spike, no sound and
        // no stun roll.
        if (!c.exists(rock)) return;
        const int spike = c.image("rockA", {.x = x, .y = y, .front = victim});
        c.standing(spike);
        c.after(1000, true, [c, spike] {
          if (c.exists(spike)) {
            c.tween(spike, 500, {to(TweenField::alpha, 0)}, true, [c, spike] { c.remove(spike); });
          }
        });
        c.sound("common/slash");
        if (c.chance(c.power(1), victim)) c.stun(victim, 3000);
        // Rock and spike fade on separate timers, each with its own check, so the loss of one does
        // not leave the other standing. Both start to fade 2000 after the strike and are removed
        // at 2500.
        c.after(1000, true, [c, rock] {
          if (c.exists(rock)) c.tween(rock, 500, {to(TweenField::alpha, 0)}, true, [c, rock] { c.remove(rock); });
        });
      });
    }
  }
}

}  // namespace

// rockA serves both the rocks of func_attack and the spike of func_skill3, so a change to its size
// shows in both. The sounds list is empty because these scripts name only common sounds.
CharaScripts hero10005() {
  return {.id = HeroId(10005),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "rockA", .width = 40, .height = 64, .shape = Shape::rock},
                       {.name = "rockB", .width = 40, .height = 56, .shape = Shape::rock},
                       {.name = "rockC", .width = 56, .height = 48, .shape = Shape::rock},
                       {.name = "soilshield", .width = 40, .height = 80, .shape = Shape::shield}},
          .sounds = {}};
}

}  // namespace hm::skills
