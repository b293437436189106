#include "battle/exchange/start_apply.h"

#include <cmath>
#include <cstdint>

#include "base/strings.h"
#include "battle/sim/dragon_souls.h"

namespace hm {
namespace {

// A stem that becomes part of a picture's or a sound's path: letters, digits and "_" only.
bool plainStem(std::string_view stem) { return isIdentifier(stem); }

std::vector<DragonSoulSlot> soulSlots(const Json& slots) {
  std::vector<DragonSoulSlot> read;
  for (const int key : {1, 2}) {
    const std::string name = std::to_string(key);
    if (slots[name].isObject()) read.push_back(readSoulSlot(slots[name], key));
  }
  return read;
}

// The enemy's souls by wave: keys are wave numbers as text; a key that is no wave of a battle is left out.
std::vector<std::vector<DragonSoulSlot>> enemySoulSlots(const Json& byWave) {
  std::vector<std::vector<DragonSoulSlot>> waves;
  for (const Json::Member& wave : byWave.members()) {
    const std::optional<int> at = Json(wave.key).integer();
    if (!at || *at < 1 || *at > 99) continue;
    if (waves.size() < static_cast<std::size_t>(*at)) waves.resize(static_cast<std::size_t>(*at));
    waves[static_cast<std::size_t>(*at - 1)] = soulSlots(wave.value);
  }
  return waves;
}

std::uint64_t seedOf(double timeOver) {
  if (!std::isfinite(timeOver)) return 0;
  const double whole = std::floor(std::fabs(timeOver));
  return whole >= 1.8e19 ? 0 : static_cast<std::uint64_t>(whole);
}

// Whether the own side is the side shown: a battle without a record id always shows it; with one, the record's
// owner, the winner or the loser the viewer asked about decide, each test over the one before.
bool ownSideShown(const BattleStart& start, const BattleRequest& request, int aid) {
  if (!start.logID) return true;
  bool shown = true;
  if (start.mid) shown = *start.mid == aid;
  if (start.winid && request.lookID) {
    if (*start.winid == static_cast<double>(*request.lookID)) {
      shown = true;
    } else if (start.eid && *start.eid == static_cast<double>(*request.lookID)) {
      shown = false;
    }
  }
  if (request.gid && start.winid) shown = *start.winid == static_cast<double>(*request.gid);
  return shown;
}

}  // namespace

BattleSettings startingSettings(const BattleKind* kind) {
  BattleSettings settings;
  if (kind && kind->maxwave) settings.maxwave = *kind->maxwave;
  return settings;
}

void applyStart(const BattleStart& start, const BattleKind& kind, const BattleRequest& request, int aid,
                BattleSettings& settings, BattleSetup& setup) {
  settings.timeOver = start.timeOver;
  setup.seed = seedOf(start.timeOver);
  if (start.logID) settings.arenaReplayID = *start.logID;
  settings.iconPlayer = ownSideShown(start, request, aid);
  if (kind.start == StartForm::replay) setup.draws = start.randomData.value_or("");
  if (start.timeLimit) settings.timeLimit = *start.timeLimit;
  if (start.dragonSoul) setup.ownSouls = soulSlots(*start.dragonSoul);
  if (start.dragonSoulEnemy) setup.enemySouls = enemySoulSlots(*start.dragonSoulEnemy);
  settings.ruleNo = start.rules;
  if (start.battleImg.empty()) {
    settings.backgroundList = {"1", "1", "1"};
  } else {
    settings.backgroundList.clear();
    for (const std::string& name : start.battleImg) {
      const std::string_view stem = std::string_view(name).starts_with('@') ? std::string_view(name).substr(1) : name;
      // A name that is no plain stem is missing: its wave shows the one before.
      if (plainStem(stem)) {
        settings.backgroundList.push_back(name);
      } else {
        settings.backgroundList.push_back(settings.backgroundList.empty() ? "1" : settings.backgroundList.back());
      }
    }
  }
  settings.repeatOffered = start.replayOK;
  settings.autoAllowed = start.autoOK;
  settings.starsShown = !start.starView || *start.starView == 1;
  if (start.speedList) settings.speedList = *start.speedList;
  if (kind.maxwave) {
    settings.speedButtonShown = false;
    settings.maxwave = *kind.maxwave;
  } else {
    settings.maxwave = start.waveMaster ? static_cast<int>(start.waveMaster->waves.size()) : 0;
  }
  setup.autoForced = kind.autoForced;
  setup.autoOn = kind.autoOn || kind.autoForced;
  setup.enemySkillBlackout = kind.enemySkillBlackout;
  settings.pauseAllowed = kind.pauseButton && settings.ruleNo != 98;
  settings.guestNo = start.heroAdd > 0 ? start.heroAdd : 0;
  setup.guestNo = settings.guestNo;
  settings.hiredMercenary = request.mercenary && request.mercenary->no > 0;
  if (start.bgm && plainStem(*start.bgm)) settings.musicStem = *start.bgm;
  if (kind.start == StartForm::replay && start.type && start.winlose && *start.type == 2) {
    setup.replayWinLose = *start.winlose;
  }
  setup.kind = std::string(kind.mode);
  setup.timeLimit = settings.timeLimit;
  setup.rule = settings.ruleNo;
  setup.shownSideIsPlayer = settings.iconPlayer;
  setup.requestType = request.type.value_or(0);
}

std::string backgroundOfWave(const std::vector<std::string>& backgrounds, int wave) {
  if (backgrounds.empty()) return "1";
  if (wave < 1) return backgrounds.front();
  const auto at = static_cast<std::size_t>(wave - 1);
  return at < backgrounds.size() ? backgrounds[at] : backgrounds.back();
}

}  // namespace hm
