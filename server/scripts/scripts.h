// The scripts the server answers, one family a file. docs/protocol.md lists their verbs, fields and replies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/exchange.h"

namespace hm::server {
struct Player;
}

namespace hm::server::scripts {

Reply login(Exchange& exchange);               // login.php: the server list
Reply fileDownload(Exchange& exchange);        // filedl.php: where the files come from
Reply tableService(Exchange& exchange);        // dbio.php: loadDB, saveDB, getDBcount, getDBtime
Reply statements(Exchange& exchange);          // dbiosql.php: the fixed statements
Reply init(Exchange& exchange);                // init.php: set-up and naming
Reply playerData(Exchange& exchange);          // getPlayerData.php: player data, wallet, stamina
Reply heroPage(Exchange& exchange);            // heropage.php
Reply item(Exchange& exchange);                // item.php
Reply ruleHelp(Exchange& exchange);            // rulehelp.php
Reply dailyEvent(Exchange& exchange);          // dailyevent.php: daily missions
Reply quest(Exchange& exchange);               // quest.php: quests
Reply party(Exchange& exchange);               // party.php: saved parties
Reply mercenary(Exchange& exchange);           // mercenary.php: the guild's heroes for hire
Reply newCampaign(Exchange& exchange);         // new_campaign.php: the campaign's events and stage records
Reply stagePrepare(Exchange& exchange);        // new_campaign.php t@prepare: a stage's record
Reply stageNode(Exchange& exchange);           // new_campaign.php t@info: a mini node's stage record
Reply nodeStages(Exchange& exchange);          // new_campaign.php t@info: a node's stage list, or a mini node's record
Reply chapterMap(Exchange& exchange);          // new_campaign.php t@map: a chapter's map as far as the player has come
Reply chapterName(Exchange& exchange);         // new_campaign.php t@chapterName: the title card's name
Reply allChapters(Exchange& exchange);         // new_campaign.php t@allChap: the chapters open to the player
Reply spinoffList(Exchange& exchange);         // new_campaign.php t@spinoff: the spin-off stories open to the player
Reply campaignRaid(Exchange& exchange);        // campaign_raid.php: raids of cleared stages
Reply vipChance(Exchange& exchange);           // vipchance.php: elite retries, and the trades below
Reply walletTrade(Exchange& exchange);         // vipchance.php t@gold, t@stamina: gems for gold or stamina
Reply campaignBattle(Exchange& exchange);      // campaign_main.php: a stage's battle, its clear and scripted loss
Reply unitParams(Exchange& exchange);          // heropage.php proc@param: one fighter's numbers
Reply equipHero(Exchange& exchange);           // heropage.php proc@equip: an item worn in an empty slot
Reply upgradeHero(Exchange& exchange);         // heropage.php proc@upgrade: a quality up
Reply rankUpCheck(Exchange& exchange);         // evolution.php t@check: whether a hero's rank-up quest can start
Reply sellItems(Exchange& exchange);           // shop.php t@sell: items sold for gold
Reply exchangeStones(Exchange& exchange);      // exchange.php t@exchange: soul stones for exchange coins
Reply usePotion(Exchange& exchange);           // item.php proc@potion: experience potions given to a hero
Reply equipImprove(Exchange& exchange);        // equipimprove.php: a hero's slots and their improvement
Reply compoundSouls(Exchange& exchange);       // compound.php: dragon souls compounded from pieces of others
Reply challengeBattle(Exchange& exchange);     // challenge.php
Reply trialBattle(Exchange& exchange);         // trial.php
Reply timeRiftBattle(Exchange& exchange);      // timeRift.php
Reply guildDefenseBattle(Exchange& exchange);  // guild_defense.php
Reply arenaBattle(Exchange& exchange);         // arena.php
Reply grandArenaBattle(Exchange& exchange);    // grandArena.php: one battle per team
// grandArena.php's front verbs (check, cnt, cool, coin, select, refresh, replay, partySave); nothing for another.
std::optional<Script> grandArenaFrontVerb(std::string_view verb);
// party.php proc@saveGA: the three teams the player attacks with.
Reply saveGrandAttack(Exchange& exchange);
// A grand-arena match's first wave: false when no match is left today or the pause runs; else counts the match.
bool beginGrandMatch(Exchange& exchange, const Player& player, int opponent);
// One wave's end: nothing until the last, then "win" or "lose" for the match, the ladder moved and the pause begun.
std::string settleGrandWave(Exchange& exchange, int mid, int opponent, bool won, bool last, std::int64_t record);
Reply caveBattle(Exchange& exchange);              // cave.php
Reply mockBattle(Exchange& exchange);              // mockbattle.php
Reply crusadeBattle(Exchange& exchange);           // crusade.php
Reply guildCooperationBattle(Exchange& exchange);  // guild_cooperation.php: a guild-war line, placing heroes on it
Reply guildWarFront(Exchange& exchange);           // guild_gvg.php: the guild war
Reply arenaReplay(Exchange& exchange);             // arena_replay.php: battle records, their replays and sharing
Reply home(Exchange& exchange);                    // home.php: the home screen's facilities and badges
Reply news(Exchange& exchange);                    // news.php: the news list and each item's page
Reply review(Exchange& exchange);                  // review.php: the answer to the store-review prompt
Reply serial(Exchange& exchange);                  // serial.php: gift codes
Reply ranking(Exchange& exchange);                 // ranking.php: the three rankings and a guild's profile
Reply enemyData(Exchange& exchange);               // getEnemyData.php: another player's arena profiles
Reply craftItem(Exchange& exchange);               // item.php proc@composition: an item made from its recipe
Reply skillUp(Exchange& exchange);                 // heropage.php proc@skillup: a skill one level up
Reply skillPoint(Exchange& exchange);              // skillpoint.php: the skill-point stock and its purchase
Reply heroEncount(Exchange& exchange);             // hero_encount.php: a hero summoned from its soul stones
Reply evolution(Exchange& exchange);  // evolution.php: where a hero's soul stones are found, the rank-up quest
Reply gemStore(Exchange& exchange);   // gemstore.php: the gem products, store purchases, VIP merits
Reply summon(Exchange& exchange);     // gacha.php: the summon halls
// Whether some summon panel offers its free single summon now: the home screen's badge.
bool freeSummonWaiting(Exchange& exchange, int mid);
Reply shop(Exchange& exchange);            // shop.php: the normal and the rare shop
Reply exchangeShop(Exchange& exchange);    // exchange.php: the exchange shop
Reply crusadeShop(Exchange& exchange);     // crusade_more.php: the crusade coin shop
Reply guildShop(Exchange& exchange);       // guild.php: the guild shop
Reply guild(Exchange& exchange);           // guild.php: the player's guild, and the shop for the other verbs
Reply guildFront(Exchange& exchange);      // guild_front.php: the guild list, joining, founding, search, leaving
Reply guildControl(Exchange& exchange);    // guild_control.php: members, officers, texts, settings, mastership
Reply guildAutoEntry(Exchange& exchange);  // guild_gvg.php t@autoONOFF: the guild's own entry into each war
Reply counterShop(Exchange& exchange, std::string_view counter);  // the list, refresh and purchase of one counter
Reply invite(Exchange& exchange);                                 // invite.php: the invite code and its entry
Reply installReport(Exchange& exchange);                          // publisher.php: the install report
Reply mail(Exchange& exchange);                                   // mail.php: the mailbox, its letters and their gifts
Reply loginBonus(Exchange& exchange);                             // loginbonus.php: the month's calendar of daily gifts

// The home screen's badges of the mailbox and the login bonus.
bool mailPending(Exchange& exchange, const Player& player);
bool loginBonusWaiting(Exchange& exchange, const Player& player);

}  // namespace hm::server::scripts
