// The start of every wave: the field of the last wave goes, the wave's units are built and placed by the formation,
// and after a short wait the fight runs.
#include <algorithm>
#include <array>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

// Steps of 40 from the centre row at y 240, for the first to the seventh unit of a line. Odd
// places subtract and even ones add, so the rows run 240, 280, 200, 320, 160, 360, 120 before the
// clamp.
constexpr std::array<int, 7> kRowOffsets = {0, 1, 1, 2, 2, 3, 3};

double lineOffset(Line line) {
  switch (line) {
    case Line::middle: return 85;
    case Line::back: return 120;
    case Line::front: break;
  }
  return 30;
}

// Souls change the entries before any unit is built; a replay's entries already carry them.
void applyDragonSouls(Battle& battle) {
  if (battle.setup.kind == "arena_replay") return;
  if (battle.wave == 1) applySouls(battle.setup.ownSouls, battle.setup.playerList);
  const auto at = static_cast<std::size_t>(battle.wave - 1);
  if (at < battle.setup.enemySouls.size()) applySouls(battle.setup.enemySouls[at], battle.setup.enemyList[at]);
}

// A story not yet read at the wave's start holds the battle once the wave has run 1.5 s (at once in the first wave),
// if the same wave still runs then.
void storyAtStart(Battle& battle) {
  auto& stories = battle.setup.waveStartStories;
  const auto story = std::find(stories.begin(), stories.end(), battle.wave);
  if (story == stories.end()) return;
  stories.erase(story);
  const int wave = battle.wave;
  battle.tweens.ownTransSet({}, wave == 1 ? 10 : 1500, {}, TweenTag::battle, [&battle, wave] {
    if (battle.wave != wave || battle.phase != Phase::running) return;
    battle.phase = Phase::paused;
    setBattlePause(battle, true);
    // `atStart` makes storyEnded lift the pause and resume the fight.
    battle.storyPending = PendingStory{.wave = wave, .then = Phase::running, .atStart = true};
    emit(battle, {.kind = BattleEvent::Kind::story, .amount = static_cast<double>(wave), .name = "Begin"});
  });
}

void buildWave(Battle& battle) {
  applyDragonSouls(battle);
  for (const UnitEntry& entry : battle.setup.playerList) {
    const int id = buildBattleUnit(battle, Side::player, entry);
    BattleUnit& unit = battle.unit(id);
    weakenForRule97(battle, unit);
    if (ruleStatesForOwnSide(battle)) setRuleBarrier(battle, unit);
    if (battle.wave > 1 && battle.carriedSet) {
      // waveWon stored HP and energy at index - 1, as indexes start at 1. A unit past the end of
      // that list gets zeros and so enters the wave dead.
      const auto at = static_cast<std::size_t>(unit.index - 1);
      const auto [hp, energy] = at < battle.carried.size() ? battle.carried[at] : std::pair{0.0, 0.0};
      unit.hp = hp;
      unit.energy = energy;
      if (unit.hp <= 0) {
        unit.alpha = 0;
        // Cleared before unitDeath, so that a unit dead from the start has no dead skill left by
        // then.
        unit.deadSkill.reset();
        unitDeath(battle, unit, true);
      }
    }
  }
  for (const UnitEntry& entry : battle.setup.enemyList[static_cast<std::size_t>(battle.wave - 1)]) {
    const int id = buildBattleUnit(battle, Side::enemy, entry);
    BattleUnit& unit = battle.unit(id);
    setRuleBarrier(battle, unit);
    if (unit.entry.resist) {
      if (const auto key = stateNamed(*unit.entry.resist))
        setAbnormal(battle, unit, StateRequest::flagOf(*key, 100000));
    }
    if (unit.hp <= 0) {
      unit.alpha = 0;
      unit.deadSkill.reset();
      unitDeath(battle, unit, true);
    }
  }
  formation(battle, -1);
  formation(battle, 1);
  storyAtStart(battle);
  scheduleTutorial(battle);
  // The phase stays loading for the next 250 ms, so winCheckFunc decides nothing before the fight
  // runs.
  setBattlePause(battle, true);
  battle.timers.add(250, false, [&battle] {
    battle.phase = Phase::running;
    setBattlePause(battle, false);
  });
}

}  // namespace

void startWave(Battle& battle) {
  battle.phase = Phase::loading;
  battle.wave += 1;
  battle.clonQueue.clear();
  battle.attackQueue.clear();
  battle.hpQueue.clear();
  battle.damageStats.clear();
  // Must come before buildWave, which adds the story's tween for the new wave.
  battle.tweens.clear();
  battle.paused = false;
  battle.advanceRequested = false;
  battle.nextArrowShown = false;
  // Marked, not erased: the timers of fieldCleanUp find their sprite by its position in this
  // vector.
  for (FieldSprite& sprite : battle.sprites) sprite.removed = true;
  battle.flipBookRuns.clear();
  for (const auto& unit : battle.units) unit->onField = false;
  battle.field.clear();
  battle.runningSkills.clear();
  battle.timeLeft = battle.setup.timeLimit;
  battle.playerIndex = battle.enemyIndex = 1;
  emit(battle, {.kind = BattleEvent::Kind::wave, .amount = static_cast<double>(battle.wave)});
  buildWave(battle);
}

void formation(Battle& battle, int s) {
  std::vector<int> side = sideList(battle, s);
  // Shortest range first, ties by index, so the units with the shortest reach take the rows
  // nearest the centre.
  std::stable_sort(side.begin(), side.end(), [&](int a, int b) {
    const BattleUnit &ua = battle.unit(a), &ub = battle.unit(b);
    if (ua.stat(Stat::range) != ub.stat(Stat::range)) return ua.stat(Stat::range) < ub.stat(Stat::range);
    return ua.index < ub.index;
  });
  std::array<int, 3> count{};
  for (const int id : side) {
    BattleUnit& unit = battle.unit(id);
    const int k = ++count[static_cast<std::size_t>(unit.entry.line)];
    const double offset = lineOffset(unit.entry.line), range = unit.stat(Stat::range);
    // `s` is 1 for the own side and -1 for the enemy, which mirrors both values around 160. An own
    // front unit of range 100 gets x = 160 - 180 - 60 = -80 and a startXpos of 110.
    unit.x = 160 - 180 * s - (offset + 0.2 * range + 10) * s;
    unit.startXpos = std::clamp(160 - (offset + 0.2 * range) * s, fieldMinX, fieldMaxX);
    // Rows beyond the seventh have no offset of their own; they share the centre row.
    const int row = k <= 7 ? kRowOffsets[static_cast<std::size_t>(k - 1)] : 0;
    const double y = k % 2 == 1 ? 240 - row * 40 : 240 + row * 40;
    unit.y = std::clamp(y, fieldMinY, fieldMaxY);
    // The first of a line gets 40 less, the second no change, the third 40 more. This adds to the
    // present value, so a second call on the same units would shift it again.
    unit.atkInterval += (k - 1) * 40 - 40;
  }
  const bool noFront = count[0] == 0, noMiddle = count[1] == 0;
  for (const int id : side) {
    BattleUnit& unit = battle.unit(id);
    const int n = count[static_cast<std::size_t>(unit.entry.line)];
    // Two units stand at 240 and 280, off centre; this makes it 220 and 260.
    if (n % 2 == 0) unit.y -= 20;
    if (n == 1 && unit.entry.line == Line::middle) unit.y += 20;
    if (n == 1 && unit.entry.line == Line::back) unit.y -= 20;
    // With the lines ahead empty, the foremost line moves towards the centre by half its offset:
    // 60 of 120, or 42.5 of 85. If middle and back are both held, only the middle moves.
    if (noFront && noMiddle && unit.entry.line == Line::back) {
      unit.x += 60 * s;
      unit.startXpos += 60 * s;
    } else if (noFront && unit.entry.line == Line::middle) {
      unit.x += 42.5 * s;
      unit.startXpos += 42.5 * s;
    }
    // Comes last, since it replaces both x values set above.
    if (noMove(unit.entry.no)) {
      unit.x = s > 0 ? 0 : 320;
      unit.startXpos = s > 0 ? 0 : 320;
      if (s < 0) unit.y += 20;
    }
  }
}

}  // namespace hm::fight
