/*
 * Hands one reply text to the static `parse` of each request type named in a single list, through
 * the comma fold of `parseWithEach`, which calls them one after another from left to right. Each
 * call gets the same view and each result is thrown away, so a run fails only when a reader
 * crashes, trips a sanitizer or lets an exception escape. The fuzz entry knows this half only by
 * its declaration in replies.h, so none of the headers included here reach it.
 */
#include <string_view>

#include "core/top_bar.h"
#include "panels/charge_requests.h"
#include "panels/hero_numbers.h"
#include "panels/stage_open.h"
#include "replies.h"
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
#include "scenes/shop/shop_requests.h"
#include "scenes/shop/summon_requests.h"

namespace hm::fuzz {

// The view covers the fuzz engine's own bytes, which end without a terminating zero, so a reader
// has to stop at the view's size. An empty reply is passed on like any other.
void readAsScreens(std::string_view reply) {
  // A request is tried only while its type stands in this list. A new one needs its header above
  // and its name here, and its `parse` has to be static and accept a string view, or the fold does
  // not compile.
  parseWithEach<
      ArenaCheck, ArenaLog, AutoEntryAsk, AvatarSaveAsk, BonusCheck, BonusClaim, CadreAsk, CaveCheck, CaveCollect,
      CaveRaid, CaveWork, ChallengeListAsk, ChallengeSelectAsk, ChapterListAsk, ChapterMapAsk, ChapterNameAsk,
      ChatDeleteAsk, ChatPostAsk, ChatViewAsk, CodeEntryAsk, CompoundAsk, CompoundCheckAsk, CraftAsk, CrusadeEnemyAsk,
      CrusadeMapAsk, CrusadeResetAsk, CrusadeTreasureAsk, DailyClaim, DisbandAsk, EquipAsk, EventSeenAsk, ExchangeAsk,
      ExileAsk, GateListAsk, GemProductsAsk, GemPurchaseAsk, GiftCodeAsk, GrandBuyAsk, GrandCoinAsk, GrandOfferAsk,
      GrandOpponentsAsk, GrandProfileAsk, GrandReplayAsk, GrandStatusAsk, GuildCheckAsk, GuildFoundAsk, GuildJoinAsk,
      GuildLeaveAsk, GuildListAsk, GuildMasterAsk, GuildMercenariesAsk, GuildProfileAsk, GuildSearchAsk, GuildTextAsk,
      HeroParamsAsk, HomeStatusAsk, ImproveAsk, ImproveChoiceAsk, InviteAsk, JoinAnswerAsk, JoinListAsk,
      JoinRequestsAsk, LendAsk, LendCandidatesAsk, MailCheck, MailGift, MailOpen, MainStatus, MasterChangeAsk,
      MemberListAsk, MercenaryHireAsk, MercenaryListAsk, MercenarySlotsAsk, MercenaryViewAsk, MissionListAsk,
      NewsBodyAsk, NewsListAsk, NodeStagesAsk, OfficerListAsk, PartySaveAsk, PlayerProfileAsk, PotionAsk, QualityUpAsk,
      QuestCollect, RankUpCheckAsk, RankingListAsk, RecallAsk, RenameAsk, ReviewAsk, RuleHelpRequest, SellAsk,
      SettingsLoadAsk, SettingsSaveAsk, ShopBuyAsk, ShopStockAsk, SkillPointBuyAsk, SkillPointCheckAsk,
      SkillPointOfferAsk, SkillUpAsk, SpinoffListAsk, StageOpenAsk, StaminaCheck, StoneSourcesAsk, StoryStageAsk,
      SummonAsk, SummonDrawAsk, SummonHallsAsk, TradeAsk, VipMeritsAsk, WarBattleCheckAsk, WarCheckAsk, WarKickAsk,
      WarLastBattleAsk, WarLineInfoAsk, WarPlaceAsk, WarPlayerCardAsk, WarTakeBackAsk, WinMemberAsk>(reply);
}

}  // namespace hm::fuzz
