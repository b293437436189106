// Every request the game sends, with fields set apart from their defaults: the script and the payload's bytes, pair
// by pair in the order the servers read them. A change to how requests are written must leave this table as it is.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/prepare/stage_info.h"
#include "battle/prepare/stage_requests.h"
#include "core/net/ask_calls.h"
#include "core/player_data.h"
#include "core/top_bar.h"
#include "panels/charge_requests.h"
#include "panels/hero_numbers.h"
#include "panels/stage_open.h"
#include "rules/rule_help.h"
#include "rules/rule_help_request.h"
#include "scenes/campaign/map_reply.h"
#include "scenes/events/challenge_rules.h"
#include "scenes/events/crusade_scene.h"
#include "scenes/events/event_requests.h"
#include "scenes/events/gate_scene.h"
#include "scenes/events/grand_requests.h"
#include "scenes/guild/chat_requests.h"
#include "scenes/guild/guild_admin_requests.h"
#include "scenes/guild/guild_requests.h"
#include "scenes/guild/mercenary_requests.h"
#include "scenes/guild/war_requests.h"
#include "scenes/heroes/develop_requests.h"
#include "scenes/heroes/hero_requests.h"
#include "scenes/heroes/item_requests.h"
#include "scenes/home/home_requests.h"
#include "scenes/home/home_status_ask.h"
#include "scenes/home/mission_requests.h"
#include "scenes/home/ranking_scene.h"
#include "scenes/party/mercenary_requests.h"
#include "scenes/party/party_store.h"
#include "scenes/shop/summon_requests.h"
#include "startup/title_account.h"

namespace hm {
namespace {

// One request made ready for comparison. It holds only text, so requests of many unrelated types
// can stand in one vector and be checked by one loop.
struct Sent {
  // The label that ties a request to its row in kExpected; it is no part of what is sent. It is
  // the type's name, with a word added where a type appears more than once, as in "ImproveAsk gem"
  // and "ImproveAsk use", so that a failure tells which variant broke.
  std::string name;
  // The payload is a run of key@value pairs joined by "&". For CaveWork with aid 7 and hours 8 the
  // whole text is "cave.php t@work&mid@7&hours@8". The space after the script is the only one in a
  // row, because a space inside a value is written as "+": the id "h 1" of LendAsk ends up as
  // "id@h+1". A second space in a wire text therefore means that a value was left unencoded.
  std::string wire;  // "script payload"
};

// Takes a request of any type that meets Askable, so a new request needs no code here, only a line
// in everyRequest; a type that does not meet it is refused when the test is compiled. The request
// is only read, and its text is copied out before the call returns, which is why the temporaries
// written in the list below are enough.
template <Askable Request>
Sent sent(std::string name, const Request& request) {
  // The payload is added exactly as the request wrote it, with no decoding, sorting or trimming,
  // so the comparison sees the real bytes. PotionAsk with hero 10004, item 501 and count 2 gives
  // "item.php proc@potion&mid@7&cno@10004&ino@501&qty@2".
  return {std::move(name), scriptOf(request) + " " + request.payload()};
}

// The requests stand in the same order as the rows of kExpected, since the test pairs them by
// position; a new one goes into both lists at the same place. A type comes more than once where a
// field changes the shape of the payload: ChapterMapAsk gains "&cno@3" only when a chapter is
// given, CaveRaid gains "&next@1" only when next is true, and ReviewAsk turns "t@get" into "t@not"
// when yes is false. Fields that are left out show what the defaults send: QuestCheck without a
// language still says "lang@ja", while RuleHelpRequest without one sends no lang at all.
std::vector<Sent> everyRequest() {
  // Shared by "ImproveAsk use" and CompoundAsk, which write it alike: the two numbers of an entry
  // are joined by "*" and the entries by "-", giving "use@11*2-12*3". Two entries are needed to
  // show the separator. In ImproveAsk the list also decides what else is sent: both variants set
  // gem to 50, but "gem@50" goes out only when use is empty, and with the list in place the gem
  // pair is dropped. CompoundAsk sends its gold beside the list.
  const UseList use{{11, 2}, {12, 3}};
  return {
      sent("AccountSetUp", AccountSetUp{.aid = 7}),
      sent("ChapterMapAsk", ChapterMapAsk{.aid = 7}),
      sent("ChapterMapAsk chapter", ChapterMapAsk{.aid = 7, .chapter = 3}),
      sent("ChapterNameAsk", ChapterNameAsk{.aid = 7, .chapter = 3}),
      sent("NodeStagesAsk", NodeStagesAsk{.aid = 7, .node = 12}),
      sent("StoryStageAsk", StoryStageAsk{.aid = 7, .stage = 1010, .storyRow = 55}),
      sent("ChapterListAsk", ChapterListAsk{.aid = 7}),
      sent("SpinoffListAsk", SpinoffListAsk{.aid = 7}),
      sent("EventSeenAsk", EventSeenAsk{.aid = 7, .production = 4}),
      sent("GrandStatusAsk", GrandStatusAsk{.aid = 7}),
      sent("GrandOfferAsk", GrandOfferAsk{.aid = 7, .kind = "ticket"}),
      sent("GrandBuyAsk", GrandBuyAsk{.aid = 7, .kind = "ticket"}),
      sent("GrandCoinAsk", GrandCoinAsk{.aid = 7}),
      sent("GrandReplayAsk", GrandReplayAsk{.aid = 7}),
      sent("GrandOpponentsAsk", GrandOpponentsAsk{.aid = 7, .verb = "refresh"}),
      sent("CrusadeMapAsk", CrusadeMapAsk{.aid = 7}),
      sent("CrusadeEnemyAsk", CrusadeEnemyAsk{.aid = 7, .enemy = 90001, .party = "1-2-3"}),
      sent("CrusadeTreasureAsk", CrusadeTreasureAsk{.aid = 7}),
      sent("CrusadeResetAsk", CrusadeResetAsk{.aid = 7}),
      sent("GateListAsk", GateListAsk{.aid = 7, .language = Language::zHt}),
      sent("RiftListAsk", RiftListAsk{{.aid = 7, .language = Language::zHs}}),
      sent("ChallengeListAsk", ChallengeListAsk{.aid = 7}),
      sent("ChallengeListAsk sort", ChallengeListAsk{.aid = 7, .sort = 2}),
      sent("ChallengeSelectAsk", ChallengeSelectAsk{.aid = 7, .no = 5}),
      sent("WinMemberAsk", WinMemberAsk{.aid = 7, .no = 5, .difficulty = 3}),
      sent("ArenaCheck", ArenaCheck{.aid = 7}),
      sent("ArenaLog", ArenaLog{.aid = 7}),
      sent("CaveCheck", CaveCheck{.aid = 7}),
      sent("CaveWork", CaveWork{.aid = 7, .hours = 8}),
      sent("CaveCollect", CaveCollect{.aid = 7}),
      sent("CaveRaid", CaveRaid{.aid = 7}),
      sent("CaveRaid next", CaveRaid{.aid = 7, .next = true}),
      sent("GuildCheckAsk", GuildCheckAsk{.aid = 7}),
      sent("JoinListAsk", JoinListAsk{.aid = 7}),
      sent("GuildMasterAsk", GuildMasterAsk{.aid = 7, .id = "G 1&2"}),
      sent("GuildJoinAsk", GuildJoinAsk{.aid = 7, .id = "G 1&2"}),
      sent("GuildFoundAsk", GuildFoundAsk{.aid = 7, .name = "a b", .logo = "1-2", .manifest = "x\ny"}),
      sent("GuildSearchAsk", GuildSearchAsk{.aid = 7, .id = "G@1"}),
      sent("GuildLeaveAsk", GuildLeaveAsk{.aid = 7}),
      sent("WarCheckAsk", WarCheckAsk{.aid = 7}),
      sent("WarLastBattleAsk", WarLastBattleAsk{.aid = 7}),
      sent("WarLineInfoAsk", WarLineInfoAsk{.aid = 7, .line = 2}),
      sent("WarBattleCheckAsk", WarBattleCheckAsk{.aid = 7, .line = 2}),
      sent("WarPlaceAsk", WarPlaceAsk{.aid = 7, .line = 2, .no = 10004}),
      sent("WarTakeBackAsk", WarTakeBackAsk{.aid = 7, .line = 2, .no = 10004}),
      sent("WarKickAsk", WarKickAsk{.aid = 7, .line = 2, .index = 4}),
      sent("WarPlayerCardAsk", WarPlayerCardAsk{.aid = 7, .eid = 123456789012}),
      sent("MercenarySlotsAsk", MercenarySlotsAsk{.aid = 7}),
      sent("LendCandidatesAsk", LendCandidatesAsk{.aid = 7}),
      sent("LendAsk", LendAsk{.aid = 7, .id = "h 1"}),
      sent("RecallAsk", RecallAsk{.aid = 7, .id = "h 1"}),
      sent("GuildMercenariesAsk", GuildMercenariesAsk{.aid = 7}),
      sent("MercenaryViewAsk", MercenaryViewAsk{.aid = 7, .id = "h 1"}),
      sent("JoinRequestsAsk", JoinRequestsAsk{.aid = 7}),
      sent("JoinAnswerAsk", JoinAnswerAsk{.aid = 7, .id = 31}),
      sent("JoinAnswerAsk accept", JoinAnswerAsk{.aid = 7, .id = 31, .accept = true}),
      sent("MemberListAsk", MemberListAsk{.aid = 7}),
      sent("ExileAsk", ExileAsk{.aid = 7, .eid = 31}),
      sent("CadreAsk", CadreAsk{.aid = 7, .eid = 31, .mode = 1}),
      sent("GuildTextAsk manifest", GuildTextAsk{.aid = 7, .which = GuildText::manifest, .text = "m 1"}),
      sent("GuildTextAsk announcement", GuildTextAsk{.aid = 7, .which = GuildText::announcement, .text = "a\n"}),
      sent("GuildTextAsk name", GuildTextAsk{.aid = 7, .which = GuildText::name, .text = "n&"}),
      sent("SettingsLoadAsk", SettingsLoadAsk{.aid = 7}),
      sent("SettingsSaveAsk", SettingsSaveAsk{.aid = 7, .logo = "1-2-3", .viewflag = 0, .requestlv = 20}),
      sent("OfficerListAsk", OfficerListAsk{.aid = 7}),
      sent("MasterChangeAsk", MasterChangeAsk{.aid = 7, .eid = 31}),
      sent("AutoEntryAsk", AutoEntryAsk{.aid = 7}),
      sent("DisbandAsk", DisbandAsk{.aid = 7}),
      sent("ChatViewAsk", ChatViewAsk{.aid = 7}),
      sent("ChatPostAsk", ChatPostAsk{.aid = 7, .text = "hi @ all\n"}),
      sent("ChatDeleteAsk", ChatDeleteAsk{.aid = 7, .id = "99"}),
      sent("DailyCheck", DailyCheck{{.aid = 7, .language = Language::zHs}}),
      sent("QuestCheck", QuestCheck{{.aid = 7}}),
      sent("DailyClaim", DailyClaim{.aid = 7, .key = "login 1", .language = Language::zHt}),
      sent("QuestCollect", QuestCollect{.aid = 7, .no = 3, .language = Language::zHs}),
      sent("MailCheck", MailCheck{.aid = 7, .language = Language::zHt}),
      sent("MailOpen", MailOpen{.aid = 7, .id = 44, .language = Language::zHs}),
      sent("MailGift", MailGift{.aid = 7, .id = 44}),
      sent("BonusCheck", BonusCheck{.aid = 7}),
      sent("BonusClaim", BonusClaim{.aid = 7}),
      sent("RankingListAsk", RankingListAsk{.aid = 7, .tab = "level", .mode = "all", .language = Language::zHt}),
      sent("GuildProfileAsk", GuildProfileAsk{.aid = 7, .gid = 12, .language = Language::zHs}),
      sent("PlayerProfileAsk", PlayerProfileAsk{.aid = 7, .eid = 31}),
      sent("GrandProfileAsk", GrandProfileAsk{.aid = 7, .eid = 31}),
      sent("NewsListAsk", NewsListAsk{.aid = 7, .language = Language::zHs}),
      sent("NewsBodyAsk", NewsBodyAsk{.aid = 7, .id = "n 5", .language = Language::zHt}),
      sent("ReviewAsk", ReviewAsk{.aid = 7, .id = "r1"}),
      sent("ReviewAsk not", ReviewAsk{.aid = 7, .id = "r1", .yes = false}),
      sent("AvatarSaveAsk", AvatarSaveAsk{.aid = 7, .avatar = 9}),
      sent("RenameAsk", RenameAsk{.aid = 7, .name = "a&b"}),
      sent("GiftCodeAsk", GiftCodeAsk{.aid = 7, .code = "AB CD"}),
      sent("HomeStatusAsk", HomeStatusAsk{.aid = 7, .device = "dev1"}),
      sent("HomeStatusAsk version",
           HomeStatusAsk{.aid = 7, .device = "dev1", .versionCheck = true, .language = Language::zHt}),
      sent("MercenaryListAsk", MercenaryListAsk{.aid = 7, .kind = "campaign"}),
      sent("MercenaryHireAsk", MercenaryHireAsk{.aid = 7, .lender = 31, .no = 10004, .kind = "campaign"}),
      sent("PartySaveAsk", PartySaveAsk{.aid = 7, .column = "arena", .heroes = "1,2", .souls = "3"}),
      sent("SummonHallsAsk", SummonHallsAsk{.aid = 7, .hall = "ex"}),
      sent("SummonDrawAsk", SummonDrawAsk{.aid = 7, .panel = 2, .count = 10}),
      sent("EquipAsk", EquipAsk{.aid = 7, .hero = 10004, .color = 3, .slot = 5}),
      sent("QualityUpAsk", QualityUpAsk{.aid = 7, .hero = 10004}),
      sent("RankUpCheckAsk", RankUpCheckAsk{.aid = 7, .hero = 10004}),
      sent("SellAsk", SellAsk{.aid = 7, .no = 300, .count = 4}),
      sent("ExchangeAsk", ExchangeAsk{.aid = 7, .no = 300, .count = 4}),
      sent("PotionAsk", PotionAsk{.aid = 7, .hero = 10004, .item = 501, .count = 2}),
      sent("ImproveChoiceAsk", ImproveChoiceAsk{.aid = 7, .hero = 10004}),
      sent("ImproveAsk gem", ImproveAsk{.aid = 7, .hero = 10004, .slot = 3, .gem = 50}),
      sent("ImproveAsk use", ImproveAsk{.aid = 7, .hero = 10004, .slot = 3, .use = use, .gem = 50}),
      sent("CompoundCheckAsk", CompoundCheckAsk{.aid = 7}),
      sent("CompoundAsk", CompoundAsk{.aid = 7, .base = 41, .gold = 1200, .use = use}),
      sent("CraftAsk", CraftAsk{.aid = 7, .item = ItemId{601}}),
      sent("SkillPointCheckAsk", SkillPointCheckAsk{.aid = 7}),
      sent("SkillPointOfferAsk", SkillPointOfferAsk{.aid = 7}),
      sent("SkillPointBuyAsk", SkillPointBuyAsk{.aid = 7}),
      sent("SkillUpAsk", SkillUpAsk{.aid = 7, .hero = 10004, .skill = 3}),
      sent("SummonAsk", SummonAsk{.aid = 7, .hero = 10004}),
      sent("StoneSourcesAsk", StoneSourcesAsk{.aid = 7, .hero = 10004}),
      sent("HeroParamsAsk", HeroParamsAsk{.aid = 7, .hero = 10004}),
      sent("TradeAsk", TradeAsk{.aid = 7}),
      sent("TradeAsk stamina buy", TradeAsk{.aid = 7, .kind = TradeKind::stamina, .buy = true}),
      sent("GemProductsAsk", GemProductsAsk{.aid = 7}),
      sent("GemPurchaseAsk", GemPurchaseAsk{.aid = 7, .product = "gem.100", .receipt = "{\"a\":1}"}),
      sent("VipMeritsAsk", VipMeritsAsk{.aid = 7, .language = "zHt"}),
      sent("InviteAsk", InviteAsk{.aid = 7}),
      sent("CodeEntryAsk", CodeEntryAsk{.aid = 7, .code = "AB 12"}),
      sent("StageOpenAsk", StageOpenAsk{.aid = 7, .stage = 1010}),
      sent("RuleHelpRequest", RuleHelpRequest{.topic = "gvg help", .aid = 7}),
      sent("RuleHelpRequest zHs", RuleHelpRequest{.topic = "gvg", .aid = 7, .language = Language::zHs}),
      sent("CampaignStageAsk", CampaignStageAsk{.aid = 7, .stage = "1010"}),
      sent("CampaignStageAsk mini", CampaignStageAsk{.aid = 7, .stage = "1010", .mini = true}),
      sent("ChallengeStageAsk", ChallengeStageAsk{{.aid = 7, .stage = "5-2"}}),
      sent("TrialStageAsk", TrialStageAsk{{.aid = 7, .stage = "7"}}),
      sent("RiftStageAsk", RiftStageAsk{{.aid = 7, .stage = "7"}}),
      sent("GuildDefenseStageAsk", GuildDefenseStageAsk{{.aid = 7, .stage = "2"}}),
      sent("CampaignRaidAsk", CampaignRaidAsk{.aid = 7, .stage = "1010", .count = 10}),
      sent("EliteCheckAsk", EliteCheckAsk{.aid = 7, .stage = "1010"}),
      sent("EliteBuyAsk", EliteBuyAsk{.aid = 7, .stage = "1010"}),
      sent("PlayerDataAsk", PlayerDataAsk{.aid = 7, .device = "dev1", .version = "1.2 b"}),
      sent("PlayerDataAsk abroad",
           PlayerDataAsk{.aid = 7, .device = "dev1", .japan = false, .version = "1", .language = Language::zHs}),
      sent("MainStatus", MainStatus{.aid = 7}),
      sent("StaminaCheck", StaminaCheck{.aid = 7, .timeMaster = 1700000000}),
  };
}

// Raw strings, so percent signs and quotes stand just as they are sent. Free text is encoded: a
// space becomes "+", "&" becomes "%26", "@" becomes "%40", and a single "\n" becomes "%0D%0A", as
// in the manifest "x\ny", sent as "x%0D%0Ay". Without this a name such as "a&b" would be cut at
// the "&" and read as two pairs. Not every value is treated so: a guild's logo "1-2" is sent as
// "1%2D2", but the crusade party "1-2-3", the stage "5-2" and the heroes "1,2" go out as they are.
// Encoding them all alike would change these rows.
const std::vector<std::pair<std::string, std::string>> kExpected = {
    {"AccountSetUp", R"(init.php proc@init&mid@7)"},
    {"ChapterMapAsk", R"(new_campaign.php t@map&mid@7)"},
    {"ChapterMapAsk chapter", R"(new_campaign.php t@map&mid@7&cno@3)"},
    {"ChapterNameAsk", R"(new_campaign.php t@chapterName&mid@7&cno@3)"},
    {"NodeStagesAsk", R"(new_campaign.php t@info&mid@7&no@12)"},
    {"StoryStageAsk", R"(new_campaign.php t@advclear&mid@7&cno@1010&advid@55)"},
    {"ChapterListAsk", R"(new_campaign.php t@allChap&mid@7)"},
    {"SpinoffListAsk", R"(new_campaign.php t@spinoff&mid@7)"},
    {"EventSeenAsk", R"(new_campaign.php t@advend&mid@7&adv@4)"},
    {"GrandStatusAsk", R"(grandArena.php t@check&mid@7)"},
    {"GrandOfferAsk", R"(grandArena.php t@ticket&p@check&mid@7)"},
    {"GrandBuyAsk", R"(grandArena.php t@ticket&p@buy&mid@7)"},
    {"GrandCoinAsk", R"(grandArena.php t@coin&mid@7)"},
    {"GrandReplayAsk", R"(grandArena.php t@replay&mid@7)"},
    {"GrandOpponentsAsk", R"(grandArena.php t@refresh&mid@7)"},
    {"CrusadeMapAsk", R"(crusade.php t@check&mid@7)"},
    {"CrusadeEnemyAsk", R"(crusade.php t@enemyData&mid@7&enemyMid@90001&enemyParty@1-2-3)"},
    {"CrusadeTreasureAsk", R"(crusade.php t@treasure&mid@7)"},
    {"CrusadeResetAsk", R"(crusade.php t@reset&mid@7)"},
    {"GateListAsk", R"(trial.php t@check&mid@7&lang@zHt)"},
    {"RiftListAsk", R"(timeRift.php t@check&mid@7&lang@zHs)"},
    {"ChallengeListAsk", R"(challenge.php t@check&mid@7)"},
    {"ChallengeListAsk sort", R"(challenge.php t@check&mid@7&sort@2)"},
    {"ChallengeSelectAsk", R"(challenge.php t@select&mid@7&no@5)"},
    {"WinMemberAsk", R"(challenge.php t@winmember&mid@7&cid@5-3)"},
    {"ArenaCheck", R"(arena.php t@check&mid@7)"},
    {"ArenaLog", R"(arena.php t@log&mid@7)"},
    {"CaveCheck", R"(cave.php t@check&mid@7)"},
    {"CaveWork", R"(cave.php t@work&mid@7&hours@8)"},
    {"CaveCollect", R"(cave.php t@collect&mid@7)"},
    {"CaveRaid", R"(cave.php t@raid&mid@7)"},
    {"CaveRaid next", R"(cave.php t@raid&mid@7&next@1)"},
    {"GuildCheckAsk", R"(guild.php t@check&mid@7)"},
    {"JoinListAsk", R"(guild_front.php t@list2&mid@7)"},
    {"GuildMasterAsk", R"(guild_front.php t@master&mid@7&id@G+1%262)"},
    {"GuildJoinAsk", R"(guild_front.php t@request&mid@7&id@G+1%262)"},
    {"GuildFoundAsk", R"(guild_front.php t@create&mid@7&name@a+b&logo@1%2D2&country@81&manifest@x%0D%0Ay)"},
    {"GuildSearchAsk", R"(guild_front.php t@search&mid@7&id@G%401)"},
    {"GuildLeaveAsk", R"(guild_front.php t@withdraw&mid@7)"},
    {"WarCheckAsk", R"(guild_gvg.php t@check&mid@7)"},
    {"WarLastBattleAsk", R"(guild_gvg.php t@lastbattle&mid@7)"},
    {"WarLineInfoAsk", R"(guild_gvg.php t@infoLine&mid@7&line@2)"},
    {"WarBattleCheckAsk", R"(guild_gvg.php t@battleCheck&mid@7&team@2)"},
    {"WarPlaceAsk", R"(guild_cooperation.php t@team&mid@7&line@2&no@10004)"},
    {"WarTakeBackAsk", R"(guild_cooperation.php t@unset&mid@7&line@2&no@10004)"},
    {"WarKickAsk", R"(guild_gvg.php t@kick&mid@7&team@2&index@4)"},
    {"WarPlayerCardAsk", R"(guild_gvg.php t@pcInfo&mid@7&eid@123456789012)"},
    {"MercenarySlotsAsk", R"(guild.php t@mercenary&mid@7)"},
    {"LendCandidatesAsk", R"(guild.php t@mercenary&mid@7&m@select)"},
    {"LendAsk", R"(guild.php t@mercenary&mid@7&m@start&id@h+1)"},
    {"RecallAsk", R"(guild.php t@mercenary&mid@7&m@end&id@h+1)"},
    {"GuildMercenariesAsk", R"(guild.php t@mercenary&mid@7&m@other)"},
    {"MercenaryViewAsk", R"(guild.php t@mercenary&mid@7&m@view&id@h+1)"},
    {"JoinRequestsAsk", R"(guild_front.php t@reqCheck&mid@7)"},
    {"JoinAnswerAsk", R"(guild_front.php t@reqResponse&mid@7&id@31&f@0)"},
    {"JoinAnswerAsk accept", R"(guild_front.php t@reqResponse&mid@7&id@31&f@1)"},
    {"MemberListAsk", R"(guild_control.php t@member&mid@7&s@1)"},
    {"ExileAsk", R"(guild_control.php t@exile&mid@7&eid@31)"},
    {"CadreAsk", R"(guild_control.php t@cadre&mid@7&eid@31&mode@1)"},
    {"GuildTextAsk manifest", R"(guild_control.php t@manifest&mid@7&text@m+1)"},
    {"GuildTextAsk announcement", R"(guild_control.php t@announce&mid@7&text@a%0D%0A)"},
    {"GuildTextAsk name", R"(guild_control.php t@namechange&mid@7&text@n%26)"},
    {"SettingsLoadAsk", R"(guild_control.php t@setload&mid@7)"},
    {"SettingsSaveAsk", R"(guild_control.php t@setsave&mid@7&logo@1%2D2%2D3&country@81&viewflag@0&requestlv@20)"},
    {"OfficerListAsk", R"(guild_control.php t@cadreMember&mid@7)"},
    {"MasterChangeAsk", R"(guild_control.php t@masterchange&mid@7&eid@31)"},
    {"AutoEntryAsk", R"(guild_gvg.php t@autoONOFF&mid@7)"},
    {"DisbandAsk", R"(guild_control.php t@disband&mid@7)"},
    {"ChatViewAsk", R"(guild_chat.php t@view&mid@7)"},
    {"ChatPostAsk", R"(guild_chat.php t@post&mid@7&text@hi+%40+all%0D%0A)"},
    {"ChatDeleteAsk", R"(guild_chat.php t@delete&mid@7&tid@99)"},
    {"DailyCheck", R"(dailyevent.php t@check&mid@7&lang@zHs)"},
    {"QuestCheck", R"(quest.php t@check&mid@7&lang@ja)"},
    {"DailyClaim", R"(dailyevent.php t@get&mid@7&p@login+1&lang@zHt)"},
    {"QuestCollect", R"(quest.php t@get&mid@7&no@3&lang@zHs)"},
    {"MailCheck", R"(mail.php t@check&mid@7&lang@zHt)"},
    {"MailOpen", R"(mail.php t@open&mid@7&id@44&lang@zHs)"},
    {"MailGift", R"(mail.php t@gift&mid@7&id@44)"},
    {"BonusCheck", R"(loginbonus.php t@check&mid@7)"},
    {"BonusClaim", R"(loginbonus.php t@get&mid@7)"},
    {"RankingListAsk", R"(ranking.php t@level&mid@7&mode@all&lang@zHt)"},
    {"GuildProfileAsk", R"(ranking.php t@guildInfo&mid@7&gid@12&lang@zHs)"},
    {"PlayerProfileAsk", R"(getEnemyData.php t@ranking&mid@7&eid@31)"},
    {"GrandProfileAsk", R"(getEnemyData.php t@grandrank&mid@7&eid@31)"},
    {"NewsListAsk", R"(news.php t@check&mid@7&lang@zHs)"},
    {"NewsBodyAsk", R"(news.php t@info&mid@7&id@n+5&lang@zHt)"},
    {"ReviewAsk", R"(review.php t@get&mid@7&id@r1)"},
    {"ReviewAsk not", R"(review.php t@not&mid@7&id@r1)"},
    {"AvatarSaveAsk", R"(getPlayerData.php proc@avatarSave&mid@7&ano@9)"},
    {"RenameAsk", R"(getPlayerData.php proc@changeName&mid@7&name@a%26b)"},
    {"GiftCodeAsk", R"(serial.php t@get&mid@7&code@AB+CD)"},
    {"HomeStatusAsk", R"(home.php t@check&mid@7&device@dev1&lang@ja)"},
    {"HomeStatusAsk version", R"(home.php t@check&mid@7&device@dev1&vercheck@1&lang@zHt)"},
    {"MercenaryListAsk", R"(mercenary.php t@check&mid@7&mode@campaign)"},
    {"MercenaryHireAsk", R"(mercenary.php t@hire&mid@7&eid@31&cno@10004&mode@campaign)"},
    {"PartySaveAsk", R"(party.php proc@save&mid@7&type@arena&data@1,2&dsdata@3)"},
    {"SummonHallsAsk", R"(gacha.php t@check&mid@7&hall@ex)"},
    {"SummonDrawAsk", R"(gacha.php t@draw&mid@7&id@2&cnt@10)"},
    {"EquipAsk", R"(heropage.php proc@equip&mid@7&cno@10004&ccolor@3&index@5)"},
    {"QualityUpAsk", R"(heropage.php proc@upgrade&mid@7&cno@10004)"},
    {"RankUpCheckAsk", R"(evolution.php t@check&mid@7&hid@10004)"},
    {"SellAsk", R"(shop.php t@sell&mid@7&no@300&q@4)"},
    {"ExchangeAsk", R"(exchange.php t@exchange&mid@7&no@300&qty@4)"},
    {"PotionAsk", R"(item.php proc@potion&mid@7&cno@10004&ino@501&qty@2)"},
    {"ImproveChoiceAsk", R"(equipimprove.php t@choice&mid@7&hid@10004)"},
    {"ImproveAsk gem", R"(equipimprove.php t@improve&mid@7&hid@10004&slot@3&gem@50)"},
    {"ImproveAsk use", R"(equipimprove.php t@improve&mid@7&hid@10004&slot@3&use@11*2-12*3)"},
    {"CompoundCheckAsk", R"(compound.php t@check&mid@7)"},
    {"CompoundAsk", R"(compound.php t@compound&mid@7&bds@41&gold@1200&use@11*2-12*3)"},
    {"CraftAsk", R"(item.php proc@composition&mid@7&cno@601)"},
    {"SkillPointCheckAsk", R"(skillpoint.php t@check&mid@7)"},
    {"SkillPointOfferAsk", R"(skillpoint.php t@buy&p@check&mid@7)"},
    {"SkillPointBuyAsk", R"(skillpoint.php t@buy&p@buy&mid@7)"},
    {"SkillUpAsk", R"(heropage.php proc@skillup&mid@7&cno@10004&sno@3)"},
    {"SummonAsk", R"(hero_encount.php t@getHero&mid@7&no@10004)"},
    {"StoneSourcesAsk", R"(evolution.php t@info&mid@7&hid@10004)"},
    {"HeroParamsAsk", R"(heropage.php proc@param&mid@7&cno@10004)"},
    {"TradeAsk", R"(vipchance.php t@gold&p@check&mid@7)"},
    {"TradeAsk stamina buy", R"(vipchance.php t@stamina&p@buy&mid@7)"},
    {"GemProductsAsk", R"(gemstore.php t@check&mid@7)"},
    {"GemPurchaseAsk", R"(gemstore.php t@buy&mid@7&product@gem%2E100&receipt@%7B%22a%22%3A1%7D)"},
    {"VipMeritsAsk", R"(gemstore.php t@vip&mid@7&lang@zHt)"},
    {"InviteAsk", R"(invite.php t@check&mid@7)"},
    {"CodeEntryAsk", R"(invite.php t@input&mid@7&code@AB+12)"},
    {"StageOpenAsk", R"(new_campaign.php t@opencheck&mid@7&cid@1010)"},
    {"RuleHelpRequest", R"(rulehelp.php t@gvg+help&mid@7)"},
    {"RuleHelpRequest zHs", R"(rulehelp.php t@gvg&mid@7&lang@zHs)"},
    {"CampaignStageAsk", R"(new_campaign.php t@prepare&mid@7&cid@1010)"},
    {"CampaignStageAsk mini", R"(new_campaign.php t@info&mid@7&no@1010)"},
    {"ChallengeStageAsk", R"(challenge.php t@prepare&mid@7&cid@5-2)"},
    {"TrialStageAsk", R"(trial.php t@prepare&mid@7&cid@7)"},
    {"RiftStageAsk", R"(timeRift.php t@prepare&mid@7&cid@7)"},
    {"GuildDefenseStageAsk", R"(guild_defense.php t@prepare&mid@7&cid@2)"},
    {"CampaignRaidAsk", R"(campaign_raid.php mid@7&cid@1010&ctime@10)"},
    {"EliteCheckAsk", R"(vipchance.php t@elite&p@check&mid@7&cid@1010)"},
    {"EliteBuyAsk", R"(vipchance.php t@elite&p@buy&mid@7&cid@1010)"},
    {"PlayerDataAsk", R"(getPlayerData.php proc@pdata&mid@7&device@dev1&country@1&ver@1%2E2+b&lang@ja)"},
    {"PlayerDataAsk abroad", R"(getPlayerData.php proc@pdata&mid@7&device@dev1&country@0&ver@1&lang@zHs)"},
    {"MainStatus", R"(getPlayerData.php proc@mainStatus&mid@7)"},
    {"StaminaCheck", R"(getPlayerData.php proc@stamina&mid@7&tm@1700000000)"},
};

// Guards the text that requests put on the wire without running a server or a transport: each
// payload is built in memory and compared with a fixed one. When a request is changed on purpose,
// its row has to change with it; when only the way requests are written is reworked, a failure
// here means that the bytes have moved. No reply is read, so a pass says nothing about how answers
// are handled.
TEST(RequestPayloadsTest, EveryRequestSendsTheSameBytes) {
  // All payloads are written here, before the first comparison, and what follows works on finished
  // text only. Several values are chosen to reach an edge: the eid 123456789012 of
  // WarPlayerCardAsk does not fit in 32 bits and would come out as another number if it were
  // narrowed on its way, and the viewflag 0 of SettingsSaveAsk must still be sent, as
  // "viewflag@0", and not be taken for a field left unset.
  const std::vector<Sent> requests = everyRequest();
  // This has to stop the test, not just note a failure: the loop uses one index for both lists,
  // and with more requests than rows it would read past the end of kExpected. With more rows than
  // requests the extra rows would go unchecked without a word. Equal sizes do not prove that the
  // lists match, since one missing row and one surplus row cancel out; the comparison of names in
  // the loop finds that.
  ASSERT_EQ(requests.size(), kExpected.size());
  // Walks both lists in step. The checks inside are expectations and not assertions, so the loop
  // goes on after a mismatch and one run shows every request whose text has changed. That helps
  // when a change to shared encoding touches many rows at once.
  for (std::size_t at = 0; at < requests.size(); ++at) {
    // Compares the labels first, so that a slip in the order can be told from a change in a
    // payload. If two neighbours are swapped in one list only, say MailOpen and MailGift, both the
    // names and the texts differ at those two places; if a payload itself has changed, the name
    // still agrees and only the next check fails.
    EXPECT_EQ(requests[at].name, kExpected[at].first);
    // The whole text is compared, so the order of the pairs and the spelling of the keys count as
    // much as the values. The keys cannot be worked out from the field names: a hero's number is
    // "cno" for heropage.php, "hid" for evolution.php and "no" for hero_encount.php, and the line
    // of a guild war is "line" in WarLineInfoAsk but "team" in WarKickAsk. Making such keys
    // uniform would fail here. The name is added to the message because the two texts alone do not
    // tell which variant was built.
    EXPECT_EQ(requests[at].wire, kExpected[at].second) << requests[at].name;
  }
}

}  // namespace
}  // namespace hm
