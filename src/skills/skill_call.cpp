/*
 * Turns the short calls of a skill script into requests on the battle's host, made on behalf of
 * the one caster the call holds. Numbers are read from the caster's entry, unit lists come from
 * the host's range search, and damage, states, shots and tweens go to the host with the caster's
 * side and direction filled in. Host and caster are held by pointer, so a copy inside a callback
 * acts on the same fight, while step, kind and target belong to each copy alone. A sprite is made
 * with flipBook or image first; the id they return is what shots, tweens and sorting take.
 */
#include "skills/skill_call.h"

#include <algorithm>
#include <cmath>

#include "skills/script_art.h"

namespace hm::skills {
namespace {

// Script flip-books and images are drawn at the rigs' size over the pictures' own.
constexpr double kBaseScale = 0.8 / 0.7;

// Skills count from 1 and the array from 0, so skill 3 reads skills[2]. Anything outside 1 to 3
// gives null, and each caller picks its own fallback: 0 for power and level, the attack type for
// type.
const SkillSlot* slotOf(const BattleUnit& unit, int skill) {
  if (skill < 1 || skill > 3) return nullptr;
  return &unit.entry.skills[static_cast<std::size_t>(skill - 1)];
}

}  // namespace

int SkillCall::ownSkill() const {
  switch (kind) {
    case SkillKind::active: return 1;
    case SkillKind::second: return 2;
    case SkillKind::third: return 3;
    case SkillKind::attack: break;
  }
  // Reached for the normal attack: power(k) and level() then give 0, so a chance without an
  // explicit level is rolled at level 0.
  return 0;
}

double SkillCall::power(int skill, int k) const {
  // The server's lists are short as often as not: what it did not send is no power at all.
  const SkillSlot* slot = slotOf(*caster_, skill);
  // k < 1 needs its own test: 0 would pass the size test and then index at -1. With two powers
  // sent, k = 2 reads power[1] and k = 3 gives 0.
  if (!slot || k < 1 || static_cast<std::size_t>(k) > slot->power.size()) return 0;
  return slot->power[static_cast<std::size_t>(k - 1)];
}

double SkillCall::level(int skill) const {
  const SkillSlot* slot = slotOf(*caster_, skill);
  return slot ? slot->lv : 0;
}

HitType SkillCall::type(int skill) const {
  const SkillSlot* slot = slotOf(*caster_, skill);
  return slot ? slot->type : attackType();
}

HitType SkillCall::attackType() const { return caster_->entry.attackType.value_or(HitType::physical); }

std::string SkillCall::no() const { return std::to_string(caster_->entry.no.value); }

// Changes this copy's target only; a SkillCall captured in a callback earlier keeps the one it
// had.
std::optional<int> SkillCall::retarget() {
  // The empty test comes first because the unit lookup needs a value. The search's result is not
  // returned here but picked up from the caster's attackTarget below.
  if (!target_ || !host_->unit(*target_).aliveFlag) host_->getNearTarget(*caster_);
  // Read afresh from the caster: the argument may be stale.
  target_ = caster_->attackTarget;
  // The caster's own target can be dead as well, so it is tested again: a result with a value
  // names a living unit.
  if (target_ && !host_->unit(*target_).aliveFlag) target_.reset();
  return target_;
}

// The host resolves which side the opponents are, and for a confused caster that is its own.
// ownSide and otherSide go by the caster's d instead.
std::vector<int> SkillCall::opponents(Area area) const {
  return host_->getInRangeTarget(*caster_, SideRef::opponent(), area);
}
std::vector<int> SkillCall::ownSide(Area area) const {
  return host_->getInRangeTarget(*caster_, SideRef::units(caster_->d), area);
}
std::vector<int> SkillCall::otherSide(Area area) const {
  return host_->getInRangeTarget(*caster_, SideRef::units(-caster_->d), area);
}

// The widening is a switch on the caster, so it must be turned off again before returning, or its
// later searches would be widened too.
std::vector<int> SkillCall::widened(Area area) const {
  host_->specialRange(*caster_, true);
  std::vector<int> found = opponents(area);
  host_->specialRange(*caster_, false);
  return found;
}

std::vector<int> SkillCall::subset(const std::vector<int>& members) const {
  // The cap makes the loop end even if no draw ever takes anyone. An empty list draws nothing and
  // comes back empty.
  for (int pass = 0; pass < 101; ++pass) {
    std::vector<int> taken;
    // Members go on drawing after one is taken, so a pass over 3 members uses 3 random numbers,
    // and those taken keep their order.
    for (const int member : members) {
      if (host_->random(0, 1) == 0) taken.push_back(member);
    }
    if (!taken.empty()) return taken;
  }
  return {};
}

std::optional<int> SkillCall::randomOpponent() const {
  const std::vector<int> all = opponents(Area::all);
  if (all.empty()) return std::nullopt;
  const std::int64_t pick = host_->random(1, static_cast<double>(all.size()));
  // The clamp keeps the index inside the list: with 4 opponents a draw of 4 reads all[3]. It needs
  // the empty test above, since its lower bound 1 may not exceed the size.
  return all[static_cast<std::size_t>(std::clamp<std::int64_t>(pick, 1, static_cast<std::int64_t>(all.size())) - 1)];
}

std::optional<int> SkillCall::weakestAlly() const {
  std::optional<int> weakest;
  double lowest = 0;
  for (const int id : ownSide(Area::all)) {
    const BattleUnit& u = host_->unit(id);
    // Skipping a maxhp of 0 also keeps the division below from dividing by zero.
    if (!u.aliveFlag || u.maxhp <= 0) continue;
    const double share = u.hp / u.maxhp;
    // Shares are compared, not hp: 50 of 200 (0.25) is chosen over 30 of 100 (0.3). The strict <
    // keeps the earlier unit on a tie.
    if (!weakest || share < lowest) {
      weakest = id;
      lowest = share;
    }
  }
  return weakest;
}

// The first member decides the direction for the whole list, so all members should stand on one
// side.
std::vector<int> SkillCall::frontMost(std::vector<int> members, std::size_t k) const {
  // The side as resolved: a confused caster's opponents are its own side.
  const bool playerSide = !members.empty() && host_->unit(members.front()).d == 1;
  // For x of 100, 300 and 200 and k = 2, the player side keeps 300 and 200, the other side 100 and
  // 200. The stable sort leaves units at equal x in the order they came.
  std::stable_sort(members.begin(), members.end(), [&](int a, int b) {
    return playerSide ? host_->unit(a).x > host_->unit(b).x : host_->unit(a).x < host_->unit(b).x;
  });
  if (members.size() > k) members.resize(k);
  return members;
}

// The centre is read from the sprite at the moment of the call, with 32 taken off its y, so move
// the sprite first.
std::vector<int> SkillCall::around(int sprite, double width, SideRef side) const {
  const FieldSprite& s = host_->sprite(sprite);
  return host_->aroundPoint(*caster_, side, s.x, s.y - 32, width);
}

bool SkillCall::chance(double percent, double level, int victim, HitType type) const {
  return host_->checkLvPar(percent, level, host_->unit(victim), type);
}

// The other damage overloads end here, where the caster's atb is added.
void SkillCall::damage(std::vector<int> victims, double amount, HitType type, OnHit each) const {
  host_->attackFunc(*caster_, std::move(victims), amount, type, atb(), std::move(each));
}

// The reach is searched once, so the units that let the sound play are the very ones that are hit.
void SkillCall::strikeInReach(std::string_view sound, double amount, OnHit each) const {
  const std::vector<int> victims = opponents(Area::range);
  if (victims.empty()) return;
  host_->sound(sound);
  damage(victims, amount, std::move(each));
}

void SkillCall::heal(int unit, double amount) const {
  BattleUnit& u = host_->unit(unit);
  host_->hpUpdateFunc(u, amount);
  host_->numEffFunc(u, amount, false);
  host_->healEffect(u);
}

// The last argument of numEffFunc is what tells this number from the one heal shows.
void SkillCall::gauge(int unit, double amount) const {
  BattleUnit& u = host_->unit(unit);
  host_->addEN(u, amount);
  host_->numEffFunc(u, amount, true);
}

// Like knockBack, launch, buff, dot and the keyed state, this only fills in a StateRequest; all of
// them reach the battle through the one setAbnormal call.
void SkillCall::stop(int unit, StopType type, double ms) const {
  state(unit, StateRequest{.kind = StateRequest::Kind::stop, .time = ms, .stop = type});
}

// The distance is signed by the caster's direction at the call: 50 becomes a power of -50 when
// dir() is -1.
void SkillCall::knockBack(int unit, double distance, double ms) const {
  state(unit, StateRequest{.kind = StateRequest::Kind::knockBack, .power = distance * dir(), .time = ms});
}

void SkillCall::launch(int unit, double power, double ms) const {
  state(unit, StateRequest{.kind = StateRequest::Kind::launch, .power = power, .time = ms});
}

void SkillCall::buff(int unit, Stat stat, double power, double ms) const {
  state(unit, StateRequest::buffOf(stat, power, ms));
}

void SkillCall::dot(int unit, DotType type, double par, double ms) const {
  state(unit, StateRequest{.kind = StateRequest::Kind::continuedDamage, .time = ms, .dot = type, .par = par});
}

void SkillCall::state(int unit, StateKey key, double ms) const { state(unit, StateRequest::flagOf(key, ms)); }

namespace {

FieldSprite spriteFor(const SkillCall& c, std::string_view name, const Look& look) {
  const BattleUnit& caster = c.caster();
  const ScriptPicture* picture = pictureOf(caster.entry.motionFile, name);
  FieldSprite s;
  s.picture = picturePath(caster, name);
  // A picture without an entry counts as 64 by 64, so the sorting in inFrontOf still has a height
  // to work with.
  s.width = picture ? picture->width : 64;
  s.height = picture ? picture->height : 64;
  // A scale of 2 gives 2 * 0.8 / 0.7, about 2.29, while a size of 2 gives exactly 2 and ignores
  // scale.
  const double scale = look.size ? *look.size : kBaseScale * look.scale;
  s.xScale = look.facing ? scale * c.dir() : scale;
  s.yScale = scale;
  s.x = look.x;
  s.y = look.y;
  s.alpha = look.alpha;
  s.rotation = look.rotation;
  return s;
}

}  // namespace

int SkillCall::flipBook(std::string_view name, int from, int to, double ticks, const Look& look) const {
  FieldSprite s = spriteFor(*this, name, look);
  // Images 5 to 12 give a first image of 5 and 8 frames; 12 to 5 gives the same book.
  s.firstImage = std::min(from, to);
  s.flipBook = FlipBook{.frame = 1, .maxFrame = std::abs(to - from) + 1, .loop = look.loop, .fps = ticks};
  const int id = host_->addSprite(*caster_, std::move(s));
  inFrontOf(id, look.front.value_or(caster_->id));
  return id;
}

int SkillCall::image(std::string_view name, const Look& look) const {
  const int id = host_->addSprite(*caster_, spriteFor(*this, name, look));
  inFrontOf(id, look.front.value_or(caster_->id));
  return id;
}

// Sets adjY so that y, half the drawn height and adjY add up to the unit's aimY: for aimY 300, y
// 200 and a drawn height of 100 it is 50. The value is worked out once, from where both are now.
void SkillCall::inFrontOf(int sprite, int unit) const {
  FieldSprite& s = host_->sprite(sprite);
  s.adjY = aimY(unit) - s.y - s.height * std::abs(s.yScale) / 2;
}

// The sprite becomes a shot of kind stop without a touch callback, so touching it runs no script
// code.
void SkillCall::standing(int sprite) const {
  host_->launch(*caster_, SideRef{}, sprite, ShotKind::stop, ShotParams{.hp = 1});
}

namespace {

std::function<void(ObjectRef)> onUnits(Touch touched) {
  // An empty Touch stays an empty function; wrapped in the lambda it would throw when called.
  if (!touched) return {};
  return [touched = std::move(touched)](ObjectRef hit) {
    // A shot may also touch sprites, whose ids must not be read as unit ids.
    if (hit.kind == ObjectRef::Kind::unit) touched(hit.id);
  };
}

}  // namespace

void SkillCall::lineShot(int sprite, SideRef side, const LineShot& shot, Touch touched) const {
  host_->launch(
      *caster_, side, sprite, ShotKind::liner,
      ShotParams{
          .hp = shot.hits, .speed = shot.speed, .x = shot.towardsX, .y = shot.towardsY, .rotation = shot.rotation},
      onUnits(std::move(touched)));
}

void SkillCall::arcShot(int sprite, SideRef side, const ArcShot& shot, Touch touched) const {
  host_->launch(*caster_, side, sprite, ShotKind::parabola,
                ShotParams{.hp = shot.hits,
                           .speed = shot.speed,
                           .x = shot.towardsX,
                           .y = shot.towardsY,
                           .angle = shot.angle,
                           .g = shot.g},
                onUnits(std::move(touched)));
}

void SkillCall::wallShot(int sprite, const LineShot& shot, std::function<bool(int shot)> breaks) const {
  // The callback takes the host, not this, because the SkillCall may be gone when the shot touches
  // something.
  ScriptHost& host = *host_;
  host_->launch(
      *caster_, SideRef::bullets(-caster_->d), sprite, ShotKind::liner,
      ShotParams{
          .hp = shot.hits, .speed = shot.speed, .x = shot.towardsX, .y = shot.towardsY, .rotation = shot.rotation},
      [&host, breaks = std::move(breaks)](ObjectRef hit) {
        // breaks is called without a test, so it must hold a function. It sees sprite ids only.
        if (hit.kind != ObjectRef::Kind::sprite || !breaks(hit.id)) return;
        FieldSprite& other = host.sprite(hit.id);
        if (!other.shot) return;
        if (other.bulletBreak)
          other.shot->time = 2;
        else
          other.shot->hp = 0;
      });
}

// A tween without moves serves as the timer: it hangs on the caster and only its done callback
// matters.
void SkillCall::after(double ms, bool held, std::function<void()> then) const {
  host_->tween(ObjectRef::unit(caster_->id),
               TweenRequest{.ms = ms, .tag = held ? TweenTag::battle : TweenTag::none, .done = std::move(then)});
}

void SkillCall::tween(int sprite, double ms, std::vector<FrameTweens::Move> moves, bool held,
                      std::function<void()> then) const {
  host_->tween(ObjectRef::sprite(sprite), TweenRequest{.ms = ms,
                                                       .moves = std::move(moves),
                                                       .tag = held ? TweenTag::battle : TweenTag::none,
                                                       .done = std::move(then)});
}

void SkillCall::tweenUnit(int unit, double ms, std::vector<FrameTweens::Move> moves, bool held,
                          std::function<void()> then) const {
  host_->tween(ObjectRef::unit(unit), TweenRequest{.ms = ms,
                                                   .moves = std::move(moves),
                                                   .tag = held ? TweenTag::battle : TweenTag::none,
                                                   .done = std::move(then)});
}

// actionMotion is set last, so it ends up true whatever specialEndFunc leaves in it.
void SkillCall::end() const {
  host_->specialEndFunc(*caster_);
  caster_->actionMotion = true;
}

}  // namespace hm::skills
