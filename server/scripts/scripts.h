// The scripts the server answers, one family a file. docs/protocol.md lists their verbs, fields and replies.
#pragma once

#include "server/exchange.h"

namespace hm::server::scripts {

Reply login(Exchange& exchange);         // login.php: the server list
Reply fileDownload(Exchange& exchange);  // filedl.php: where the files come from
Reply tableService(Exchange& exchange);  // dbio.php: loadDB, saveDB, getDBcount, getDBtime
Reply statements(Exchange& exchange);    // dbiosql.php: the fixed statements
Reply init(Exchange& exchange);          // init.php: set-up and naming
Reply playerData(Exchange& exchange);    // getPlayerData.php: player data, wallet, stamina
Reply heroPage(Exchange& exchange);      // heropage.php
Reply item(Exchange& exchange);          // item.php
Reply ruleHelp(Exchange& exchange);      // rulehelp.php
Reply dailyEvent(Exchange& exchange);    // dailyevent.php: daily missions
Reply quest(Exchange& exchange);         // quest.php: quests
Reply party(Exchange& exchange);         // party.php: saved parties
Reply mercenary(Exchange& exchange);     // mercenary.php: the guild's heroes for hire
Reply newCampaign(Exchange& exchange);   // new_campaign.php: the campaign's events and stage records
Reply stagePrepare(Exchange& exchange);  // new_campaign.php t@prepare: a stage's record
Reply stageNode(Exchange& exchange);     // new_campaign.php t@info: a map node's stage record
Reply campaignRaid(Exchange& exchange);  // campaign_raid.php: raids of cleared stages
Reply vipChance(Exchange& exchange);     // vipchance.php: elite retries
Reply campaignBattle(Exchange& exchange);  // campaign_main.php: a stage's battle, its clear and scripted loss
Reply unitParams(Exchange& exchange);      // heropage.php proc@param: one fighter's numbers

}  // namespace hm::server::scripts
