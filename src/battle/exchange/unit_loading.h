// Who fights, and how the battle asks the server for each fighter's numbers: the own party from its column, the
// enemies of every wave, the stage's guest hero (asked for at the strength of the player's own hero) or a hired
// mercenary; and how each reply's record becomes the record the fight reads. A replay brings its fighters along.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "battle/exchange/battle_kinds.h"
#include "battle/exchange/battle_start.h"
#include "battle/sim/unit_entry.h"
#include "core/posts.h"

namespace hm {

// The own hero whose level, grade and stars a guest hero takes.
inline constexpr int guestBaseNo = 10031;
inline constexpr std::string_view kGuestIndex = "guest";

// The party column a battle reads: the request's, else the kind's own name; the grand arena's teams lie in
// "garena". Nothing when the name is no plain column name.
std::optional<std::string> partyColumn(const BattleKind& kind, const BattleRequest& request);
// The party's hero numbers as the column holds them ("10031,10032"; the grand arena's teams joined by "/", team
// `wave` from 1). Nothing when the column, or the team, is empty or holds anything but whole numbers above 0.
std::optional<std::vector<std::string>> partyNumbers(std::string_view column, bool grandArena, int wave);

enum class UnitRole : std::uint8_t { own, enemy, guestBase, guest, mercenary };

// One request for one fighter's numbers.
struct UnitAsk {
  UnitRole role = UnitRole::own;
  std::string dataIndex;  // "10031", "2_3" (wave and place), "guest"; the guest base has none of its own
  int no = 0;
  int wave = 0;   // enemies: the wave, from 1
  int place = 0;  // the place in the wave, or the own slot, from 1
  std::string payload;
};

struct LoadPlan {
  std::vector<UnitAsk> asks;  // Sent together; the guest hero's own ask follows its base's reply.
  int ownCount = 0;           // Own places, before the guest's.
  int guestNo = 0;            // The fighter in the guest place, 0 for none.
};

// Every ask of a battle that loads its fighters from the server, in sending order: the own side in slot order,
// then each wave's enemies in place order, then the guest's base or the mercenary (a hired mercenary takes the
// guest place whatever the stage offers). Nothing when a side would be empty.
std::optional<LoadPlan> planUnits(const BattleKind& kind, const BattleRequest& request, int aid,
                                  const BattleStart& start, const std::vector<std::string>& party);
// The guest hero's ask, at the base's level, grade and stars.
UnitAsk guestAsk(int aid, int guestNo, const Json& baseRecord);

// The fighter's final numbers as the server sends them, the `sum` of a parameter request's reply (the screens read
// the same reply as HeroParams), which makeUnitEntry turns into a UnitEntry.
using UnitRecord = Json;

// The `sum` of a parameter reply, or nothing for "MISS", "null", "error" or a reply without one.
std::optional<UnitRecord> readUnitRecord(std::string_view reply);
// The reply's record as the fight takes it: numbered as asked, filed under the ask's index, and for an enemy its
// wave entry's loot, level (when the server gave none), size and fixed values.
UnitRecord fighterRecord(UnitRecord record, const UnitAsk& ask, const WaveEnemy* enemy, bool guildWar);

// A replay's fighters, from the record the server kept: the own list, the first wave and their souls.
struct ReplayUnits {
  std::vector<UnitEntry> players, enemies;
  Json dragonSoul, dragonSoulEnemy;  // Objects, or null.
};
// Nothing when the record does not decode or lacks either side.
std::optional<ReplayUnits> readReplayUnits(std::string_view replayData);

}  // namespace hm
