/*
 * Fights random battles without a screen and replays each one to check that it runs the same way
 * again. `sweep` makes a setup from each seed, plays it through `fightOut`, then starts it once
 * more from the recorded draws and compares the two hash traces step by step. `fightOut` also
 * stands in for the player, answering stories, arrows and prompts with commands after the step
 * that raised them. Along the way it can collect events, NaN counts and the names of sounds and
 * pictures.
 */
#include "battle/sim/sweep.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "battle/sim/battle.h"

namespace hm {
namespace {

// Ten minutes of fight at speed 1 is far beyond any time limit the sweep sets.
constexpr std::int64_t kMaxSteps = 60 * 60 * 10;

// Entries of a braced list are evaluated from left to right, so the order of the fields fixes
// which draw each one gets. Adding, dropping or moving a draw changes everything drawn later from
// the same seed.
Json randomRecord(Random& chance, HeroId no) {
  const char* lines[] = {"front", "middle", "back"};
  const char* resists[] = {"", "noFlinch", "magicDisabled", "atbReduction_2"};
  // Mostly plain blows, as most units fight; the rest try the cycle skills, waits and an empty cycle.
  const char* starts[] = {"[0]", "[0]", "[2,0]", "[3,0,2]", "[-1,0]", "[]"};
  const char* loops[] = {"[0, 0]", "[0, 0]", "[0,2,0,3]", "[2,3]", "[0,-1]"};
  // `between` includes its upper bound. The cycle lists take theirs from their size, but `lines`
  // and `resists` are indexed with literal bounds that must follow any change to those arrays.
  Json record = Json::object({{"no", no},
                              {"gender", chance.between(0, 1) ? "m" : "f"},
                              {"STR", chance.between(10, 400)},
                              {"AGI", chance.between(10, 1200)},
                              {"INT", chance.between(10, 400)},
                              {"atb", chance.between(0, 6)},
                              {"maxhp", chance.between(800, 6000)},
                              {"hpRecover", chance.between(0, 50)},
                              {"energyRecover", chance.between(0, 60)},
                              {"ac", chance.between(0, 5)},
                              {"atk", chance.between(80, 600)},
                              {"matk", chance.between(80, 600)},
                              {"def", chance.between(0, 120)},
                              {"mr", chance.between(0, 120)},
                              {"eva", chance.between(0, 40)},
                              {"atkCritical", chance.between(0, 40)},
                              {"magicCritical", chance.between(0, 40)},
                              {"hpAbsorption", chance.between(0, 30)},
                              {"range", chance.between(40, 220)},
                              {"line", lines[chance.between(0, 2)]},
                              {"startCycle", starts[chance.between(0, static_cast<int>(std::size(starts)) - 1)]},
                              {"loopCycle", loops[chance.between(0, static_cast<int>(std::size(loops)) - 1)]},
                              {"skill1type", chance.between(0, 1) ? "p" : "m"},
                              {"skill2type", chance.between(0, 1) ? "p" : "m"},
                              {"skill3type", chance.between(0, 1) ? "p" : "m"},
                              {"deadSkill", chance.between(0, 3)},
                              {"resist", resists[chance.between(0, 3)]},
                              {"lv", chance.between(1, 80)}});
  // A few open with a skill.
  if (chance.between(0, 5) == 0) record.set("openSkill", chance.between(2, 3));
  return record;
}

}  // namespace

// One random stream feeds the whole setup, so the same cast and seed build the same battle.
BattleSetup randomSetup(const std::vector<HeroId>& cast, std::uint64_t seed) {
  Random chance(seed);
  BattleSetup setup;
  // The battle gets a seed of its own, apart from the stream that builds the setup: 0 gives 1, and
  // 1 gives 2654435762.
  setup.seed = seed * 2654435761u + 1;
  setup.timeLimit = 90;
  setup.autoOn = true;
  // Most fights have no rule; the rest try those that change how damage and states land, and the tutorials.
  constexpr int kRules[] = {0, 0, 0, 0, 0, 0, 1, 7, 12, 18, 23, 200, 203, 208, 209, 210, 95, 96, 97, 98, 99, 100};
  // Repeats are the weights: rule 0 fills six of the 22 slots.
  setup.rule = kRules[chance.between(0, static_cast<int>(std::size(kRules)) - 1)];
  // Some fights bring dragon souls, so that clones of changed units are tried too.
  if (chance.between(0, 2) == 0) {
    setup.ownSouls.push_back(readSoulSlot(Json::object({{"no", 30001},
                                                        {"usetype", chance.between(0, 6)},
                                                        {"atk", 1.2},
                                                        {"maxhp", chance.between(0, 500)},
                                                        {"startCycle", "[0]/[2,0]/[3,0,2]"}})));
  }
  if (chance.between(0, 2) == 0) {
    setup.enemySouls.push_back({readSoulSlot(Json::object({{"no", 30002}, {"def", 1.5}, {"ac", 2}}))});
  }
  // The number of waves has to be known before the stories, which choose one of them, counted from
  // 1.
  const int own = chance.between(1, 5), waves = chance.between(1, 3);
  // Stories and the auto button's prompt hold some fights for a while.
  if (chance.between(0, 3) == 0) setup.waveStartStories.push_back(chance.between(1, waves));
  if (chance.between(0, 3) == 0) setup.waveEndStories.push_back(chance.between(1, waves));
  setup.autoTutorial = chance.between(0, 3) == 0;
  for (int i = 0; i < own; ++i) {
    // The hero is picked before the call, so that draw comes ahead of those for the stats.
    UnitEntry entry = *makeUnitEntry(randomRecord(chance, chance.pick(cast)));
    entry.dataIndex = std::to_string(i + 1);
    setup.playerList.push_back(std::move(entry));
  }
  for (int w = 0; w < waves; ++w) {
    std::vector<UnitEntry> enemies;
    const int count = chance.between(1, 5);
    for (int i = 0; i < count; ++i) {
      UnitEntry entry = *makeUnitEntry(randomRecord(chance, chance.pick(cast)));
      // Wave and place both count from 1: the third enemy of the second wave is "2_3".
      entry.dataIndex = std::to_string(w + 1) + "_" + std::to_string(i + 1);
      enemies.push_back(std::move(entry));
    }
    setup.enemyList.push_back(std::move(enemies));
  }
  return setup;
}

// Looks for NaN directly because the hashes cannot show it: two runs that carry the same NaN still
// match. It also covers numbers the hash leaves out, such as sprite sizes and scales. Infinities
// pass.
bool holdsNaN(const Battle& battle) {
  const auto nan = [](double value) { return std::isnan(value); };
  if (nan(battle.masterSpeed) || nan(battle.goldWon)) return true;
  for (const auto& unit : battle.units) {
    const BattleUnit& u = *unit;
    for (const double value :
         {u.x, u.y, u.alpha, u.imgScaleX, u.imgScaleY, u.imageY, u.hp, u.maxhp, u.energy, u.maxenergy, u.atkInterval,
          u.ac, u.startXpos, u.barrier, u.maxbarrier, u.offsetX, u.offsetY}) {
      if (nan(value)) return true;
    }
    if (std::any_of(u.entry.stats.begin(), u.entry.stats.end(), nan)) return true;
    for (const AbnormalState& state : u.abn.list) {
      if (nan(state.time) || nan(state.power) || nan(state.par)) return true;
    }
  }
  for (const FieldSprite& s : battle.sprites) {
    if (s.removed) continue;
    for (const double value : {s.x, s.y, s.width, s.height, s.xScale, s.yScale, s.alpha, s.rotation}) {
      if (nan(value)) return true;
    }
    if (s.shot) {
      const Shot& shot = *s.shot;
      for (const double value : {shot.time, shot.spX, shot.spY, shot.g, shot.dt, shot.dx, shot.dy, shot.dTime}) {
        if (nan(value)) return true;
      }
    }
  }
  for (const HpRecord& r : battle.hpQueue) {
    if (nan(r.delta)) return true;
  }
  for (const EnergyRecord& r : battle.enQueue) {
    if (nan(r.amount)) return true;
  }
  return false;
}

// Plays until the battle is over or `maxSteps` is reached; the caller tells the two apart with
// `playedOut`. `trace`, `named` and `events` may each be null, and then that record is not kept.
std::int64_t fightOut(Battle& battle, std::int64_t maxSteps, std::vector<std::uint64_t>* trace, SweepResult* named,
                      std::vector<SteppedEvent>* events) {
  std::size_t spritesSeen = 0;
  bool sawNaN = false;
  while (!battle.playedOut() && battle.steps() < maxSteps) {
    const BattleEvents& stepped = battle.step();
    if (events) {
      for (const BattleEvent& event : stepped) events->push_back({battle.steps(), event});
    }
    if (named && !sawNaN && holdsNaN(battle)) {
      // A battle counts once however long the NaN lasts, and the costly scan stops after the first
      // find.
      sawNaN = true;
      ++named->nans;
    }
    if (named) {
      for (const BattleEvent& event : stepped) {
        if (event.kind == BattleEvent::Kind::sound) named->sounds.insert(event.name);
      }
      // A wave's set-up drops the field's sprites; their pictures were noted when they were made.
      for (; spritesSeen < battle.sprites.size(); ++spritesSeen) {
        // `spritesSeen` marks how far the list has been read, so each step looks only at sprites
        // added since.
        const FieldSprite& sprite = battle.sprites[spritesSeen];
        if (sprite.picture.empty()) continue;
        if (!sprite.flipBook) {
          named->pictures.insert(sprite.picture);
          continue;
        }
        // Image 0 carries no number: with `firstImage` 0 and `maxFrame` 3 the names are the bare
        // picture, then the picture with 1 and with 2 appended.
        for (int n = sprite.firstImage; n < sprite.firstImage + sprite.flipBook->maxFrame; ++n)
          named->pictures.insert(n == 0 ? sprite.picture : sprite.picture + std::to_string(n));
      }
      // After the list shrinks, reading goes on from its new end: 40 seen and 12 left sets the
      // mark to 12.
      if (battle.sprites.size() < spritesSeen) spritesSeen = battle.sprites.size();
    }
    // Without a screen a story is read at once, and the next-wave arrow tapped as soon as it shows.
    if (battle.storyPending) battle.command({.kind = BattleCommand::Kind::storyEnded});
    if (battle.nextArrowShown) battle.command({.kind = BattleCommand::Kind::advance});
    // A tutorial prompt is closed as a player would: by a tap, by the auto button or by starting the highlighted
    // hero's skill.
    if (battle.prompt && battle.prompt->closesByAuto) {
      battle.command({.kind = BattleCommand::Kind::autoOn});
    } else if (battle.prompt && battle.prompt->closesBySkillOf) {
      // The prompt names the hero by unit id, while the command wants the unit's index.
      battle.command(
          {.kind = BattleCommand::Kind::activeSkill, .unit = battle.unit(*battle.prompt->closesBySkillOf).index});
    } else if (battle.prompt) {
      battle.command({.kind = BattleCommand::Kind::promptTap});
    }
    // Taken after the commands, so their effects belong to this step's hash.
    if (trace) trace->push_back(battle.hash());
  }
  return battle.steps();
}

SweepResult sweep(const std::vector<HeroId>& cast, const TableLookup& tables, int battles, std::uint64_t seed,
                  const ScriptLookup& scripts) {
  SweepResult result;
  for (int i = 0; i < battles; ++i) {
    // Each battle has its own seed, so `randomSetup` can rebuild a single failing one from the
    // seed reported.
    BattleSetup setup = randomSetup(cast, seed + static_cast<std::uint64_t>(i));
    setup.scripts = scripts;
    auto live = Battle::start(setup, tables);
    // A setup that does not start is left out of the battle count.
    if (!live) continue;
    std::vector<std::uint64_t> liveTrace, replayTrace;
    const std::int64_t nansBefore = result.nans;
    result.steps += fightOut(**live, kMaxSteps, &liveTrace, &result);
    // The NaN count runs over the whole sweep; only a rise during this fight marks this battle.
    bool fault = result.nans != nansBefore;
    if (!(*live)->playedOut()) {
      ++result.hangs;
      fault = true;
    }
    BattleSetup again = setup;
    again.draws = (*live)->draw.recordText();
    // The replay should live on the recorded draws alone. With another seed, a draw beyond the
    // record would come from a different stream, and `freshDraws` must stay 0.
    again.seed = setup.seed ^ 0x5bd1e995u;
    auto replay = Battle::start(again, tables);
    // Watched at another speed, even one fast enough to leave out sounds and numbers, it must fight the same.
    constexpr double kSpeeds[] = {1, 2, 8};
    (*replay)->command({.kind = BattleCommand::Kind::speed, .value = kSpeeds[i % 3]});
    // Passes no `SweepResult`, so the replay adds no names, NaN counts or steps.
    fightOut(**replay, kMaxSteps, &replayTrace);
    ++result.battles;
    // Equal lengths are required first, which keeps the index below within both traces.
    bool same = (*replay)->draw.freshDraws() == 0 && liveTrace.size() == replayTrace.size();
    for (std::size_t s = 0; same && s < liveTrace.size(); ++s) {
      if (liveTrace[s] != replayTrace[s]) {
        same = false;
        // Kept only for the first differing step of the whole sweep, with a negative value meaning
        // none so far. Entry 0 holds the hash after the first step, hence the + 1.
        if (result.firstMismatchStep < 0) result.firstMismatchStep = static_cast<std::int64_t>(s + 1);
      }
    }
    if (!same) ++result.mismatches;
    if ((fault || !same) && !result.firstFaultSeed) result.firstFaultSeed = seed + static_cast<std::uint64_t>(i);
    // Chains the final hashes in order, so a single number stands for the outcome of the whole
    // sweep.
    result.hash = result.hash * 1099511628211u ^ (*live)->hash();
  }
  return result;
}

}  // namespace hm
