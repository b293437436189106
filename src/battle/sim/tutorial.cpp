// Battles that follow a script instead of the player: the tutorial rules' prompts at a wave's start (which ready a
// hero's skill and hold the battle until closed), the prompt that shows a new player the auto button, rule 97's
// weakened start, rule 100's forced fall in the third wave, and the demo's timeline of active skills and its closing
// fade. Every wait counts battle steps.
#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

struct PromptRow {
  int rule;
  int wave;
  double delayMs;
  int text;
  std::optional<int> readiedHero;  // The hero whose skill is made ready; none: no hero.
  bool firstUnitReadied;           // The first own unit's skill is made ready, and only starting it closes.
};

constexpr PromptRow kPrompts[] = {
    {95, 1, 3600, 80052, 10017, false},       {96, 1, 3600, 80051, 10006, false},
    {97, 1, 3600, 80050, 10022, false},       {98, 1, 2500, 80048, std::nullopt, false},
    {98, 2, 2500, 80049, std::nullopt, true},
};

struct DemoSkill {
  double ms;
  int hero;
};
constexpr DemoSkill kDemoTimeline[] = {{3000, 10028}, {6000, 10007}, {6900, 10020}, {10000, 10032}, {11500, 10031}};
constexpr double kDemoFadeAtMs = 12500, kDemoFadeMs = 6000;
constexpr int kRule97Spared = 10022;
constexpr double kAutoPromptMs = 3000;
constexpr int kAutoPromptText = 80053;
constexpr double kRule100FallMs = 2000;

std::optional<int> firstOwn(Battle& battle, std::optional<int> hero) {
  for (const int id : sideList(battle, 1)) {
    if (!hero || battle.unit(id).entry.no.value == *hero) return id;
  }
  return std::nullopt;
}

void makeReady(Battle& battle, int id) {
  BattleUnit& unit = battle.unit(id);
  addENResultFunc(battle, unit, unit.maxenergy);
  unit.specialFlag = true;
}

void showPrompt(Battle& battle, const PromptRow& row, int wave) {
  // A prompt that comes due after its wave has gone is not shown.
  if (battle.wave != wave || battle.phase != Phase::running) return;
  battle.phase = Phase::paused;
  setBattlePause(battle, true);
  std::optional<int> closer;
  if (row.firstUnitReadied) {
    // The lesson waits for a tap on the face it lights: never the guest's, who has none.
    for (const int id : sideList(battle, 1)) {
      if (battle.setup.guestNo > 0 && battle.unit(id).entry.no.value == battle.setup.guestNo) continue;
      closer = id;
      break;
    }
    if (closer) makeReady(battle, *closer);
  } else if (row.readiedHero) {
    if (const auto id = firstOwn(battle, row.readiedHero)) makeReady(battle, *id);
  }
  battle.prompt = Prompt{.text = row.text, .wave = wave, .closesBySkillOf = closer};
  emit(battle,
       {.kind = BattleEvent::Kind::prompt, .unit = closer.value_or(-1), .amount = static_cast<double>(row.text)});
}

void closePrompt(Battle& battle) {
  battle.prompt.reset();
  battle.phase = Phase::running;
  setBattlePause(battle, false);
}

}  // namespace

void scheduleTutorial(Battle& battle) {
  const int rule = battle.setup.rule, wave = battle.wave;
  for (const PromptRow& row : kPrompts) {
    if (row.rule != rule || row.wave != wave) continue;
    battle.tweens.ownTransSet({}, row.delayMs, {}, TweenTag::battle,
                              [&battle, row, wave] { showPrompt(battle, row, wave); });
  }
  // The scripted tutorials show nothing else; any other battle may still have to show the auto button.
  const bool scripted = (rule >= 95 && rule <= 98) || (rule == 100 && wave == 3);
  if (!scripted && battle.setup.autoTutorial && !battle.setup.autoForced) {
    battle.tweens.ownTransSet({}, kAutoPromptMs, {}, TweenTag::battle, [&battle, wave] {
      if (battle.wave != wave || battle.phase != Phase::running) return;
      battle.phase = Phase::paused;
      setBattlePause(battle, true);
      battle.prompt = Prompt{.text = kAutoPromptText, .wave = wave, .closesByAuto = true};
      emit(battle, {.kind = BattleEvent::Kind::prompt, .amount = static_cast<double>(kAutoPromptText)});
    });
  }
  if (rule == 100 && wave == 3) {
    battle.tweens.ownTransSet({}, kRule100FallMs, {}, TweenTag::battle, [&battle, wave] {
      if (battle.wave != wave) return;
      for (const int id : std::vector<int>(sideList(battle, 1))) {
        BattleUnit& unit = battle.unit(id);
        if (!unit.aliveFlag) continue;
        changeMotion(battle, unit, "idle");
        unit.aliveFlag = false;
      }
    });
  }
}

void weakenForRule97(Battle& battle, BattleUnit& unit) {
  if (battle.setup.rule == 97 && battle.wave == 1 && unit.entry.no.value != kRule97Spared) unit.hp = unit.hp * 0.5;
}

void promptTapped(Battle& battle) {
  if (battle.prompt && !battle.prompt->closesBySkillOf && !battle.prompt->closesByAuto) closePrompt(battle);
}

bool autoTurnedOnByPrompt(Battle& battle) {
  if (!battle.prompt || !battle.prompt->closesByAuto) return false;
  battle.setup.autoOn = true;
  // Shown once: the player has found the button.
  battle.setup.autoTutorial = false;
  closePrompt(battle);
  return true;
}

bool promptBlocksSkill(const Battle& battle, const BattleUnit& unit) {
  return battle.prompt && battle.prompt->closesBySkillOf && *battle.prompt->closesBySkillOf != unit.id;
}

void skillCallUnderRule98(Battle& battle) {
  // Only while the wave's prompt shows: otherwise a call would skip a wave or release a freeze.
  if (battle.setup.rule == 98 && battle.wave == 2 && battle.prompt) closePrompt(battle);
}

void scheduleDemo(Battle& battle) {
  // The timeline counts running steps but is no battle wait: the skills' own freezes do not hold it.
  for (const DemoSkill& skill : kDemoTimeline) {
    battle.tweens.ownTransSet({}, skill.ms, {}, TweenTag::none, [&battle, hero = skill.hero] {
      const auto id = firstOwn(battle, hero);
      if (!id) return;
      makeReady(battle, *id);
      startActiveSkill(battle, battle.unit(*id));
    });
  }
  // The closing fade is a battle wait begun while the last skill may still freeze the field: it runs on through
  // that freeze and is held only by a pause that comes after it began.
  battle.tweens.ownTransSet({}, kDemoFadeAtMs, {}, TweenTag::none, [&battle] {
    battle.demoFading = true;
    battle.timers.add(kDemoFadeMs, true, [&battle] {
      battle.phase = Phase::loading;
      battle.demoEnded = true;
    });
  });
}

}  // namespace hm::fight
