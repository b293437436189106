/*
 * Reads dragon soul slots from JSON and applies them to unit entries. Reading sorts a slot's
 * members into an attack type, tiered texts and plain numbers, and skips what it does not know.
 * Applying takes the slots in order for each entry, so a later slot works on values an earlier one
 * has already changed. Before the first slot that fits, the untouched entry is kept in
 * beforeSouls, from which clones are built.
 */
#include "battle/sim/dragon_souls.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"

namespace hm {
namespace {

// The order matters: a key's position here is its index in slot.tiered, and applySouls takes 0 and
// 1 as skills, 2 and 3 as cycles.
constexpr std::array<std::string_view, 4> kTiered = {"deadSkill", "openSkill", "startCycle", "loopCycle"};
// These never change a unit, though readSoulSlot still takes "no" and "lv" for the slot itself.
constexpr std::array<std::string_view, 7> kNeverApplied = {"id", "no", "name", "type", "color", "drop", "lv"};
constexpr double atkIntervalMin = 50;

// A value from -2 to 2 is a factor, a larger one is added, and the result is rounded up: 101 with
// 1.5 gives 152, with 30 gives 131. The ac stat is always added to, so 5 with 1 gives 6. A factor
// on animSpeed is not rounded, since 1 times 1.15 would otherwise become 2.
double changed(double field, const SoulNumber& change, Stat stat) {
  const bool factor = std::abs(change.value) <= 2 && !(change.field == SoulNumber::Field::stat && stat == Stat::ac);
  if (!factor) return std::ceil(field + change.value);
  if (change.field == SoulNumber::Field::stat && stat == Stat::animSpeed) return field * change.value;
  return std::ceil(field * change.value);
}

void applyNumber(const SoulNumber& change, UnitEntry& e) {
  // Zero means no change; without this exit it would count as a factor and wipe the field.
  if (change.value == 0) return;
  switch (change.field) {
    case SoulNumber::Field::hp: e.hp = changed(e.hp, change, Stat::maxhp); return;
    case SoulNumber::Field::atkInterval:
      e.atkInterval = changed(e.atkInterval, change, Stat::maxatkInterval);
      // The floor comes before the copy to maxatkInterval, so both agree: 90 with 0.5 gives 45,
      // and both become 50.
      if (e.atkInterval < atkIntervalMin) e.atkInterval = atkIntervalMin;
      e.stats[slot(Stat::maxatkInterval)] = e.atkInterval;
      return;
    case SoulNumber::Field::stat: break;
  }
  double& field = e.stats[slot(change.stat)];
  field = changed(field, change, change.stat);
  // The same change is worked out on hp separately, not as a share of the new maximum: maxhp 1000
  // and hp 400 with 300 give 1300 and 700.
  if (change.stat == Stat::maxhp) e.hp = changed(e.hp, change, Stat::maxhp);
  if (change.stat == Stat::ac) e.stats[slot(Stat::maxac)] = field;
  if (change.stat == Stat::maxatkInterval && field < atkIntervalMin) field = atkIntervalMin;
}

// The part of a tiered value for the unit's colour: the third from colour 7, the second from 4, else the first; a
// value with fewer parts gives its last.
std::optional<Json> tierOf(const std::string& value, const UnitEntry& e) {
  std::vector<std::string> parts = split(value, "/");
  // This also protects the size() - 1 below, which would wrap round on an empty list.
  if (parts.empty()) return std::nullopt;
  const int color = e.color.value_or(0);
  std::size_t tier = color >= 7 ? 2 : color >= 4 ? 1 : 0;
  if (tier >= parts.size()) tier = parts.size() - 1;
  // Each part is JSON of its own: from "[1]/[2,3]", colour 5 gets the array 2, 3. A part that does
  // not parse leaves the unit's field as it was.
  Result<Json> parsed = Json::parse(parts[tier]);
  if (!parsed) return std::nullopt;
  return *parsed;
}

// One item that is not an integer rejects the whole cycle, while an empty array is accepted as an
// empty cycle.
std::optional<std::vector<int>> cycleOf(const Json& value) {
  if (!value.isArray()) return std::nullopt;
  std::vector<int> cycle;
  for (const Json& item : value.items()) {
    const auto n = item.integer();
    if (!n) return std::nullopt;
    cycle.push_back(*n);
  }
  return cycle;
}

}  // namespace

DragonSoulSlot readSoulSlot(const Json& json, int key) {
  DragonSoulSlot slot;
  slot.key = key;
  slot.no = json["no"].integer(0);
  slot.lv = json["lv"].integer(0);
  slot.usetype = json["usetype"].integer(0);
  for (const Json::Member& member : json.members()) {
    // From here to the end of the loop, key is the member's name and hides the slot number passed
    // in, which is already stored.
    const std::string_view key = member.key;
    if (std::find(kNeverApplied.begin(), kNeverApplied.end(), key) != kNeverApplied.end()) continue;
    if (key == "usetype") continue;
    if (key == "attackType") {
      const std::string value = member.value.text("");
      if (!value.empty()) {
        slot.attackType = value;
        slot.keys.emplace_back(key);
      }
      continue;
    }
    if (const auto tiered = std::find(kTiered.begin(), kTiered.end(), key); tiered != kTiered.end()) {
      const std::string value = member.value.text("");
      if (!value.empty()) {
        slot.tiered[static_cast<std::size_t>(tiered - kTiered.begin())] = value;
        slot.keys.emplace_back(key);
      }
      continue;
    }
    const auto value = member.value.number();
    if (!value || !std::isfinite(*value)) continue;
    // The size is compared afterwards to tell whether one of the branches knew the key.
    const std::size_t before = slot.numbers.size();
    if (key == "atkInterval") {
      slot.numbers.push_back({.field = SoulNumber::Field::atkInterval, .value = *value});
    } else if (key == "hp") {
      slot.numbers.push_back({.field = SoulNumber::Field::hp, .value = *value});
    } else if (const auto stat = statNamed(key)) {
      slot.numbers.push_back({.field = SoulNumber::Field::stat, .stat = *stat, .value = *value});
    }
    if (slot.numbers.size() == before) continue;
    slot.numbers.back().key = std::string(key);
    // A zero stays in numbers, where it has no effect, but is not listed among the slot's keys.
    if (*value != 0) slot.keys.emplace_back(key);
  }
  return slot;
}

// Type 10 takes units of atb 10 and also of atb 0. From 10000 up the type is a character number;
// negative values and 11 to 9999 fit nobody.
bool soulAppliesTo(const DragonSoulSlot& slot, const UnitEntry& entry) {
  if (slot.usetype == 0) return true;
  if (slot.usetype >= 1 && slot.usetype <= 10)
    return entry.atb == slot.usetype || (slot.usetype == 10 && entry.atb == 0);
  if (slot.usetype >= 10000) return entry.no.value == slot.usetype;
  return false;
}

void applySouls(const std::vector<DragonSoulSlot>& slots, std::vector<UnitEntry>& entries) {
  for (UnitEntry& e : entries) {
    for (const DragonSoulSlot& slot : slots) {
      if (!soulAppliesTo(slot, e)) continue;
      // Taken once, so a second slot does not replace it with values the first has changed. A copy
      // already read from the record is kept as well.
      if (!e.beforeSouls) e.beforeSouls = std::make_shared<const UnitEntry>(e);
      if (slot.attackType) e.attackType = hitTypeNamed(*slot.attackType);
      for (std::size_t i = 0; i < slot.tiered.size(); ++i) {
        if (!slot.tiered[i]) continue;
        const std::optional<Json> value = tierOf(*slot.tiered[i], e);
        if (!value) continue;
        if (i < 2) {
          std::optional<int>& skill = i == 0 ? e.deadSkill : e.openSkill;
          // An integer sets the skill, null or false removes it, and any other value leaves it
          // alone.
          if (const auto n = value->integer())
            skill = *n;
          else if (value->isNull() || (value->kind() == Json::Kind::boolean && !value->flag()))
            skill.reset();
        } else if (const auto cycle = cycleOf(*value)) {
          (i == 2 ? e.startCycle : e.loopCycle) = *cycle;
        }
      }
      // The slot's order counts where two changes meet in hp: from 100, maxhp 1.5 then hp 30 gives
      // 180, the reverse 195.
      for (const SoulNumber& change : slot.numbers) applyNumber(change, e);
    }
  }
}

}  // namespace hm
