// Whether the shown side has won or lost the wave, the battle clock while nothing is decided, the recovery and march
// between waves, and the start of the victory and the defeat.
#include <algorithm>
#include <cmath>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

bool anyStanding(const Battle& battle, int d) {
  const auto& side = sideList(battle, d);
  return std::any_of(side.begin(), side.end(), [&](int id) {
    const BattleUnit& unit = battle.unit(id);
    return unit.aliveFlag && !unit.clon;
  });
}

bool crusade(const Battle& battle) { return battle.setup.kind == "crusade"; }

// A crusade heals a tenth of the unit's HP and fills the gauge by 200 more; other battles heal a little.
void waveAutoRecovery(Battle& battle, BattleUnit& unit) {
  const double heal = crusade(battle) ? std::ceil(0.1 * unit.maxhp) : unit.stat(Stat::hpRecover) + 5;
  hpUpdateResultFunc(battle, unit, heal);
  numEffFunc(battle, unit, heal);
  const double gain = std::min(std::ceil(getCharaParams(battle, unit, Stat::energyRecoverPlus)), 200.0) +
                      (crusade(battle) ? 200 : std::ceil(1.5 * getCharaParams(battle, unit, Stat::energyRecover)) + 5);
  addENResultFunc(battle, unit, gain);
  numEffFunc(battle, unit, gain, "EN");
}

void decide(Battle& battle, Outcome outcome) {
  battle.outcome_ = outcome;
  battle.masterSpeed = 1;
  emit(battle, {.kind = BattleEvent::Kind::outcome, .amount = outcome == Outcome::won ? 1.0 : 0.0});
}

void enterPhase(Battle& battle, Phase next) {
  if (next == Phase::victory)
    victoryStart(battle);
  else
    battle.phase = next;
}

// A wave-end story not yet read holds the battle in loading until the view reports its end.
void afterStory(Battle& battle, Phase next) {
  auto& stories = battle.setup.waveEndStories;
  const auto story = std::find(stories.begin(), stories.end(), battle.wave);
  if (story == stories.end()) return enterPhase(battle, next);
  stories.erase(story);
  battle.phase = Phase::loading;
  battle.storyPending = PendingStory{battle.wave, next};
  emit(battle, {.kind = BattleEvent::Kind::story, .amount = static_cast<double>(battle.wave), .name = "End"});
}

void waveWon(Battle& battle) {
  if (battle.wave < static_cast<int>(battle.setup.enemyList.size())) {
    fieldCleanUp(battle);
    if (!battle.advanceRequested && !battle.setup.autoOn) {
      battle.nextArrowShown = true;
      return;
    }
    battle.advanceRequested = true;
    battle.nextArrowShown = false;
    battle.carried.clear();
    battle.carriedSet = true;
    const std::vector<int> side = sideList(battle, 1);
    for (const int id : side) {
      BattleUnit& unit = battle.unit(id);
      if (unit.clon) {
        unit.aliveFlag = false;
        battle.tweens.ownTransSet(ObjectRef::unit(id), 500, {{.field = TweenField::alpha, .target = 0}});
        continue;
      }
      waveAutoRecovery(battle, unit);
      const auto at = static_cast<std::size_t>(unit.index - 1);
      if (battle.carried.size() <= at) battle.carried.resize(at + 1, {0.0, 0.0});
      battle.carried[at] = {unit.hp, unit.energy};
      removeSkillEffect(battle, unit);
      unit.actionMotion = false;
      if (skillRunning(battle, unit)) specialEndFunc(battle, unit);
      unit.hpGaugeAlpha = 0;
    }
    afterStory(battle, Phase::nextWaveDue);
    return;
  }
  battle.masterSpeed = 1;
  afterStory(battle, Phase::victory);
}

}  // namespace

void victoryStart(Battle& battle) {
  battle.phase = Phase::victory;
  if (crusade(battle)) {
    for (const int id : std::vector<int>(sideList(battle, 1))) waveAutoRecovery(battle, battle.unit(id));
  }
  decide(battle, Outcome::won);
  for (const int id : sideList(battle, 1)) battle.unit(id).hpGaugeAlpha = 0;
  battle.timers.add(3000, true, [&battle] {
    battle.phase = Phase::victoryOver;
    fieldCleanUp(battle);
  });
}

void winCheckFunc(Battle& battle) {
  if (battle.phase != Phase::running) return;
  const bool enemyGone = !anyStanding(battle, -1);
  bool won = enemyGone, lost = false;
  if (!enemyGone) {
    lost = !anyStanding(battle, 1);
    if (battle.timeLeft <= 0) {
      // Two kinds count time-up as a win of the own side.
      const bool timeWins = (battle.setup.kind == "guildCooperation" && battle.setup.requestType == 1) ||
                            (battle.setup.kind == "arena_replay" && battle.setup.replayWinLose == 1);
      won = timeWins;
      lost = !timeWins;
    }
  }
  if (!battle.setup.shownSideIsPlayer) std::swap(won, lost);
  if (won) {
    waveWon(battle);
  } else if (lost) {
    if (battle.setup.rule == 100)
      scriptedDefeat(battle);
    else
      battle.phase = Phase::defeat;
    decide(battle, Outcome::lost);
    for (const int d : {1, -1}) {
      for (const int id : sideList(battle, d)) {
        BattleUnit& unit = battle.unit(id);
        unit.hpGaugeAlpha = 0;
        if (unit.aliveFlag) removeSkillEffect(battle, unit);
      }
    }
  } else if (!skillFreezeActive(battle)) {
    battle.clockSteps += 1;
    if (battle.clockSteps >= kStepsPerSecond) {
      battle.timeLeft = std::max(0, battle.timeLeft - 1);
      battle.clockSteps = 0;
    }
  }
}

void storyEnded(Battle& battle) {
  if (!battle.storyPending) return;
  const PendingStory story = *battle.storyPending;
  battle.storyPending.reset();
  // A story that ends after its wave has gone decides nothing again.
  if (story.wave != battle.wave) return;
  if (!story.atStart) {
    if (battle.phase == Phase::loading) enterPhase(battle, story.then);
    return;
  }
  if (battle.phase != Phase::paused) return;
  battle.phase = Phase::running;
  setBattlePause(battle, false);
  // Once more a moment later, as the screen does after its story.
  battle.timers.add(10, true, [&battle] { setBattlePause(battle, false); });
}

void nextWaveFunc(Battle& battle) {
  battle.phase = Phase::changingWave;
  // The black fade of the wave change: 750 ms, then 300 ms to full black, where the next wave is set up.
  battle.timers.add(750, true, [&battle] { battle.timers.add(300, true, [&battle] { startWave(battle); }); });
}

void fieldCleanUp(Battle& battle) {
  for (const ObjectRef& object : battle.field) {
    if (object.kind != ObjectRef::Kind::sprite) continue;
    FieldSprite& sprite = battle.sprites[static_cast<std::size_t>(object.id)];
    if (sprite.removed || sprite.fading) continue;
    sprite.fading = true;
    battle.timers.add(500, true, [&battle, id = object.id] {
      FieldSprite& s = battle.sprites[static_cast<std::size_t>(id)];
      if (s.removed) return;
      s.removed = true;
      rebuildSideLists(battle);
    });
  }
}

void defeatShown(Battle& battle) {
  fieldCleanUp(battle);
  if (battle.timeLeft <= 0) setBattlePause(battle, true);
}

void winInitFunc(Battle& battle) {
  for (const int id : sideList(battle, battle.setup.shownSideIsPlayer ? 1 : -1)) {
    BattleUnit& unit = battle.unit(id);
    if (!unit.actionMotion) changeMotion(battle, unit, "victory", [](Battle&, BattleUnit&) {});
  }
}

}  // namespace hm::fight
