// Every reply reader of the game over one reply text: each request's own `parse`, and the readers a screen calls
// without one (the battle's start and fighters, the server list, the naming verdict, the download's list). A reply is
// whatever the network brought, so none of them may crash, read out of bounds or leak, whatever it holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "battle/exchange/battle_start.h"
#include "battle/exchange/unit_loading.h"
#include "battle/prepare/stage_info.h"
#include "battle/prepare/stage_requests.h"
#include "battle/sim/unit_entry.h"
#include "replies.h"
#include "startup/first_party.h"
#include "startup/server_list.h"
#include "startup/title_account.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hm;
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  fuzz::readAsScreens(reply);
  fuzz::readAsStore(reply);
  fuzz::parseWithEach<AccountSetUp, CampaignRaidAsk, CampaignStageAsk, EliteBuyAsk, EliteCheckAsk, EventStageAsk,
                      GuildDefenseStageAsk, PlayerDataAsk>(reply);
  for (const bool needsWaves : {false, true}) {
    for (const bool guildWar : {false, true}) static_cast<void>(readBattleStart(reply, needsWaves, guildWar));
  }
  static_cast<void>(readWaveMaster(reply, false));
  static_cast<void>(readWaveMaster(reply, true));
  static_cast<void>(refusedForStamina(reply));
  if (std::optional<Json> record = readUnitRecord(reply)) static_cast<void>(makeUnitEntry(*record));
  static_cast<void>(parseServerList(reply));
  static_cast<void>(judgeName(reply));
  return 0;
}
