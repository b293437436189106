// Robed casters with a staff: a bolt at the target, the same bolt twice, and a blessing on some of their own side
// (the fire mage raises their func_attack, the ice mage their ward against spells, the wind mage their evasion, the
// priest heals them).
#include "skills/monsters/enemy_moves.h"

namespace hm::skills {
namespace {

struct Mage {
  int id;
  std::string_view bolt;
  std::optional<Stat> blesses;  // The blessing's buff, by the skill's level; without one it heals.
};

constexpr std::array<Mage, 4> kMages = {{
    {20009, "blfire", Stat::atk},
    {20010, "bolt", Stat::mr},
    {20035, "bolt", Stat::eva},
    {20049, "bolt", std::nullopt},
}};

const Mage& mage(const SkillCall& c) { return rowFor(c, kMages); }

// One bolt flying at the target; whom it touches first takes MATK x factor.
void bolt(SkillCall c, std::optional<int> target, double factor) {
  const int shot = c.flipBook(mage(c).bolt, 0, 7, 2, {.x = c.x(), .y = c.aimY()});
  const LineShot path{
      .speed = 3.5, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90};
  c.lineShot(shot, SideRef::opponent(), path, [c, factor](int hit) {
    c.damage(hit, c.matk() * factor);
    c.sound("common/damage_magic");
  });
}

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.sound("common/spell");
  const std::optional<int> target = c.retarget();
  if (target) bolt(c, target, 1);
}

void doubleBolt(SkillCall c) {
  if (c.step != 1) return;
  c.sound("common/spell");
  const std::optional<int> first = c.retarget();
  if (!first) return;
  bolt(c, first, 0.6);
  c.after(300, true, [c, first] {
    if (!c.caster().aliveFlag) return;
    c.sound("common/spell");
    // The first bolt's target while it lives, else whoever is nearest now.
    SkillCall again(c.host(), c.caster(), c.alive(*first) ? first : std::nullopt, c.step, c.kind);
    const std::optional<int> target = c.alive(*first) ? first : again.retarget();
    if (target) bolt(again, target, 0.6);
  });
}

void blessing(SkillCall c) {
  if (c.step != 1) return;
  const Mage& m = mage(c);
  const std::vector<int> blessed = c.subset(c.ownSide(Area::all));
  if (!m.blesses) {
    const double amount = std::ceil(c.matk() * 0.1 + c.stat(Stat::hpRecover));
    for (const int ally : blessed) c.heal(ally, amount);
    return;
  }
  for (const int ally : blessed) {
    c.buff(ally, *m.blesses, c.level(), 20000);
    c.sound("common/buff_up");
  }
}

}  // namespace

std::vector<CharaScripts> mages() {
  std::vector<CharaScripts> rows;
  for (const Mage& m : kMages) {
    rows.push_back(
        {.id = HeroId(m.id),
         .scripts = bind<func_attack, none, doubleBolt, blessing>(),
         .steps = {{{1}, {}, {1}, {1}}},
         .pictures = {
             {.name = std::string(m.bolt), .from = 0, .to = 7, .width = 48, .height = 48, .shape = Shape::orb}}});
  }
  return rows;
}

}  // namespace hm::skills
