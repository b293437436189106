// Winged pests that hover off the ground and scatter a stinging powder (the great moth's, which the others
// borrow): a cloud drifting at the target, one that may weaken and stun whom it touches, and a thicker one.
#include "skills/monsters/enemy_moves.h"

namespace hm::skills {
namespace {

struct Moth {
  int id;
  std::string_view powder;
  Stat weakens;  // What the second skill's powder lowers, by the moth's own level.
};

constexpr std::array<Moth, 5> kMoths = {{
    {20003, "powder", Stat::def},
    {20023, "../103_Moth/powder", Stat::hit},
    {20034, "../103_Moth/powder", Stat::def},
    {20042, "../103_Moth/powder", Stat::def},
    {20045, "../103_Moth/powder", Stat::atk},
}};

const Moth& moth(const SkillCall& c) { return rowFor(c, kMoths); }

// A slow cloud of powder at the target; whom it touches first takes MATK x factor.
void powderCloud(SkillCall c, double factor, SkillCall::OnHit each = {}) {
  const std::optional<int> target = c.retarget();
  if (!target) return;
  c.sound("common/spell");
  const int cloud = c.flipBook(moth(c).powder, 0, 22, 2, {.x = c.x(), .y = c.aimY() - 20, .size = 1});
  const LineShot path{.speed = 2, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target)};
  c.lineShot(cloud, SideRef::opponent(), path, [c, factor, each = std::move(each)](int hit) {
    c.damage(hit, c.matk() * factor, each);
    c.sound("common/damage_magic");
  });
}

void func_attack(SkillCall c) {
  if (c.step == 1) powderCloud(c, 1);
}

void weakeningPowder(SkillCall c) {
  if (c.step != 1) return;
  powderCloud(c, 1, [c, weakens = moth(c).weakens](int hit) {
    if (!c.chance(33, hit)) return;
    c.debuff(hit, weakens, ownLevel(c), 10000);
    c.sound("common/buff_down");
    c.stun(hit, 2000);
  });
}

void thickPowder(SkillCall c) {
  if (c.step == 1) powderCloud(c, 1.5);
}

}  // namespace

std::vector<CharaScripts> moths() {
  std::vector<CharaScripts> rows;
  for (const Moth& m : kMoths) {
    rows.push_back(
        {.id = HeroId(m.id),
         .scripts = bind<func_attack, none, weakeningPowder, thickPowder>(),
         .steps = {{{1}, {}, {1}, {1}}},
         .pictures = {
             {.name = std::string(m.powder), .from = 0, .to = 22, .width = 96, .height = 96, .shape = Shape::cloud}}});
  }
  return rows;
}

}  // namespace hm::skills
