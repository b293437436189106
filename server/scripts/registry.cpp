// Which file of the game's requests each script answers. A script not listed here is answered "error".
#include <array>

#include "server/exchange.h"
#include "server/scripts/guild_chat.h"
#include "server/scripts/scripts.h"

namespace hm::server {

// Compares the whole name, case included, so "timeRift.php" finds its script and "timerift.php"
// finds nothing. The result may be null and has to be tested before it is called.
Script findScript(std::string_view name) {
  // Both members are fixed at compile time. The name is a view of a string literal, which lives as
  // long as the program, so nothing is copied or freed.
  struct Entry {
    std::string_view name;
    Script run;
  };
  // The array takes its size from the list, so a new script needs one line here and no count to
  // change. Only whole request files belong in it: functions such as walletTrade or stagePrepare,
  // which scripts.h describes as single verbs of vipchance.php and new_campaign.php, have no entry
  // of their own.
  static constexpr std::array kScripts{
      Entry{"login.php", scripts::login},
      Entry{"filedl.php", scripts::fileDownload},
      Entry{"dbio.php", scripts::tableService},
      Entry{"dbiosql.php", scripts::statements},
      Entry{"init.php", scripts::init},
      Entry{"getPlayerData.php", scripts::playerData},
      Entry{"heropage.php", scripts::heroPage},
      Entry{"item.php", scripts::item},
      Entry{"evolution.php", scripts::evolution},
      Entry{"rulehelp.php", scripts::ruleHelp},
      Entry{"dailyevent.php", scripts::dailyEvent},
      Entry{"quest.php", scripts::quest},
      Entry{"party.php", scripts::party},
      Entry{"mercenary.php", scripts::mercenary},
      Entry{"new_campaign.php", scripts::newCampaign},
      Entry{"campaign_main.php", scripts::campaignBattle},
      Entry{"campaign_raid.php", scripts::campaignRaid},
      Entry{"vipchance.php", scripts::vipChance},
      Entry{"challenge.php", scripts::challengeBattle},
      Entry{"trial.php", scripts::trialBattle},
      Entry{"timeRift.php", scripts::timeRiftBattle},
      Entry{"guild_defense.php", scripts::guildDefenseBattle},
      Entry{"arena.php", scripts::arenaBattle},
      Entry{"grandArena.php", scripts::grandArenaBattle},
      Entry{"cave.php", scripts::caveBattle},
      Entry{"mockbattle.php", scripts::mockBattle},
      Entry{"crusade.php", scripts::crusadeBattle},
      Entry{"guild_cooperation.php", scripts::guildCooperationBattle},
      Entry{"arena_replay.php", scripts::arenaReplay},
      Entry{"home.php", scripts::home},
      Entry{"skillpoint.php", scripts::skillPoint},
      Entry{"hero_encount.php", scripts::heroEncount},
      Entry{"equipimprove.php", scripts::equipImprove},
      Entry{"compound.php", scripts::compoundSouls},
      Entry{"mail.php", scripts::mail},
      Entry{"loginbonus.php", scripts::loginBonus},
      Entry{"news.php", scripts::news},
      Entry{"review.php", scripts::review},
      Entry{"serial.php", scripts::serial},
      Entry{"ranking.php", scripts::ranking},
      Entry{"getEnemyData.php", scripts::enemyData},
      Entry{"gemstore.php", scripts::gemStore},
      Entry{"gacha.php", scripts::summon},
      Entry{"shop.php", scripts::shop},
      Entry{"exchange.php", scripts::exchangeShop},
      Entry{"crusade_more.php", scripts::crusadeShop},
      Entry{"guild.php", scripts::guild},
      Entry{"guild_front.php", scripts::guildFront},
      Entry{"guild_control.php", scripts::guildControl},
      Entry{"guild_gvg.php", scripts::guildWarFront},
      Entry{"guild_chat.php", scripts::guildChat},
      Entry{"invite.php", scripts::invite},
      Entry{"publisher.php", scripts::installReport},
  };
  // The scan runs in table order and stops at the first match, so a second entry with the same
  // name would never be reached. The order of entries with different names does not matter.
  for (const Entry& entry : kScripts) {
    if (entry.name == name) return entry.run;
  }
  // Null is how the caller learns that the name is unknown; an empty name ends here too.
  return nullptr;
}

}  // namespace hm::server
