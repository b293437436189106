// The start of a battle as the server answers it: the seed, the waves of enemies, the clock, the souls, the rules,
// the backgrounds, the offers (repeat, auto, speeds) and, for a replay, the record. Read once from the reply text;
// the battle never sees the JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace hm {

// One enemy of a wave as the server lists it; `fix` holds the unit-record values that replace the server's numbers.
struct WaveEnemy {
  int no = 0;
  std::optional<int> lv, color, rank, mid;
  std::vector<int> drop;
  std::optional<double> gold;
  std::optional<std::string> size;
  Json fix;  // An object, or null.
};

// The waves in order from the first; each wave's enemies in place order.
struct WaveMaster {
  std::vector<std::vector<WaveEnemy>> waves;
};

struct TeamMember {
  int mid = 0, no = 0;
};

struct BattleStart {
  double timeOver = 0;
  std::optional<double> logID, mid, winid, eid;
  std::optional<std::string> replayData, randomData;
  std::optional<int> timeLimit;
  std::optional<WaveMaster> waveMaster;  // the reply's `wave`, decoded
  std::optional<Json> dragonSoul, dragonSoulEnemy;
  int rules = 0;
  std::vector<std::string> battleImg;  // Empty when the reply names none.
  bool replayOK = false, autoOK = false;
  std::optional<int> starView;
  std::optional<std::vector<double>> speedList;
  int heroAdd = 0;
  std::optional<std::string> bgm;
  std::vector<TeamMember> myTeamList;
  std::optional<int> type, winlose;
};

// The server turned the start down for want of stamina: tested before anything else, even when it also says "error".
bool refusedForStamina(std::string_view reply);

// Nothing for a failed start: "MISS", "null", an empty reply, "error", no JSON record, no `timeOver`, and, when the
// kind fights the server's waves (`needsWaves`), waves that do not decode or a wave without enemies.
std::optional<BattleStart> readBattleStart(std::string_view reply, bool needsWaves, bool guildWar = false);

// A wave list as the start's `wave` text holds it: keyed by wave number, each wave keyed by position from "1" up to
// the first gap (or, for guild war, a list of up to ten). Nothing when it does not decode.
std::optional<WaveMaster> readWaveMaster(std::string_view text, bool guildWar);

}  // namespace hm
