// What the start reply changes in a battle, and how the battle asks for its fighters and files their records.
#include <gtest/gtest.h>

#include "battle/exchange/battle_kinds.h"
#include "battle/exchange/start_apply.h"
#include "battle/exchange/unit_loading.h"

namespace hm {
namespace {

// Dereferences the lookup unchecked, so a test may only pass a mode that battleKind finds. It also
// hands back a reference into that result, so nothing is copied.
const BattleKind& kind(std::string_view mode) { return *battleKind(mode); }

// A failed EXPECT does not stop a test. The fallback to a default BattleStart keeps an unreadable
// reply from dereferencing an empty optional, and the streamed json shows which reply failed.
BattleStart startOf(std::string_view json) {
  std::optional<BattleStart> start = readBattleStart(json, false);
  EXPECT_TRUE(start) << json;
  return start.value_or(BattleStart{});
}

// Holds both outputs of applyStart, so one call can be checked for what is shown (settings) and
// for what the fight is fed (setup).
struct Applied {
  BattleSettings settings;
  BattleSetup setup;
};

// The settings must begin as the kind's starting ones, because applyStart only changes them in
// place. The default aid of 5 is the player's own id, so in the replies below "mid": 5 marks the
// player's own record and "mid": 9 someone else's.
Applied apply(std::string_view json, std::string_view mode, const BattleRequest& request = {}, int aid = 5) {
  Applied out{.settings = startingSettings(battleKind(mode))};
  applyStart(startOf(json), kind(mode), request, aid, out.settings, out.setup);
  return out;
}

// The winner can override the owner. With aid 5, a record of mid 9 shows the other side, yet mid 9
// with winid 7 and lookID 7 shows the own side again. Likewise mid 5 is the player's own record,
// but winid 12 against gid 11 turns the view away.
TEST(StartApply, TheShownSideFollowsTheRecordsOwnerWinnerAndLoser) {
  const struct {
    std::string_view reply;
    BattleRequest request;
    bool ownShown;
  } cases[] = {
      {R"({"timeOver": 1, "mid": 9})", {}, true},                 // no record: always the own side
      {R"({"timeOver": 1, "logID": 3})", {}, true},               // a record without owner or winner
      {R"({"timeOver": 1, "logID": 3, "mid": "9"})", {}, false},  // someone else's record
      {R"({"timeOver": 1, "logID": 3, "mid": 5, "winid": 4, "eid": 7})", {.lookID = 7}, false},
      {R"({"timeOver": 1, "logID": 3, "mid": 9, "winid": 7})", {.lookID = 7}, true},
      {R"({"timeOver": 1, "logID": 3, "mid": 5, "winid": 12})", {.gid = 11}, false},
  };
  for (const auto& [reply, request, ownShown] : cases) {
    // Each row runs as arena_replay, so only the reply and the request can account for a different
    // side.
    EXPECT_EQ(apply(reply, "arena_replay", request).settings.iconPlayer, ownShown) << reply;
  }
}

// Applies one reply per kind, so that a setting which comes from the kind can be told from one
// which comes from the reply.
TEST(StartApply, OffersWavesAndPauseFollowTheReplyAndTheKind) {
  Applied campaign = apply(R"({"timeOver": 3, "rules": 98, "battleImg": "", "autoOK": 0, "starView": 0,
                               "wave": {"1": {"1": {"no": 20001}}, "2": {"1": {"no": 20002}},
                                        "3": {"1": {"no": 20003}}}})",
                           "campaign");
  EXPECT_EQ(campaign.settings.maxwave, 3);
  // An empty battleImg falls back to "1", and the list is filled to one entry per wave: three
  // waves, three entries.
  EXPECT_EQ(campaign.settings.backgroundList, (std::vector<std::string>{"1", "1", "1"}));
  EXPECT_FALSE(campaign.settings.pauseAllowed);  // rule 98 hides it in any kind
  EXPECT_FALSE(campaign.settings.autoAllowed);
  EXPECT_FALSE(campaign.settings.starsShown);
  EXPECT_TRUE(campaign.settings.speedButtonShown);
  // The reply has no field called seed. The value matches its timeOver of 3, and no recorded draws
  // are set, so this fight draws its own values.
  EXPECT_EQ(campaign.setup.seed, 3u);
  EXPECT_FALSE(campaign.setup.draws);

  Applied arena =
      apply(R"({"timeOver": 3, "autoOK": 1, "wave": {"1": {"1": {"no": 1}}, "2": {"1": {"no": 2}}}})", "arena");
  // The reply names two waves, but an arena fight keeps to one.
  EXPECT_EQ(arena.settings.maxwave, 1);
  EXPECT_FALSE(arena.settings.pauseAllowed);
  EXPECT_FALSE(arena.settings.speedButtonShown);
  EXPECT_TRUE(arena.setup.autoOn && arena.setup.autoForced);
  // Without rule 98 the mock kind allows the pause, so the refusal in the arena above comes from
  // its kind.
  EXPECT_TRUE(apply(R"({"timeOver": 3})", "mock").settings.pauseAllowed);

  Applied replay = apply(R"({"timeOver": 3, "randomData": "5,1,7", "type": 2, "winlose": 1})", "arena_replay");
  // The recorded draws are handed on as the text they came in. They are split into numbers only
  // when the battle replays them.
  EXPECT_EQ(replay.setup.draws, "5,1,7");
  EXPECT_EQ(replay.setup.replayWinLose, 1);
  EXPECT_TRUE(replay.settings.pauseAllowed);
}

TEST(StartApply, OnlyAHiredMercenaryMakesWithdrawingWarn) {
  // A mercenary counts as hired when it is filled in, here with mid 77 and no 10020. A default
  // Mercenary{} is present in the request but names nobody, so it must not warn.
  EXPECT_TRUE(apply(R"({"timeOver": 1})", "campaign", {.mercenary = Mercenary{.mid = 77, .no = 10020}})
                  .settings.hiredMercenary);
  EXPECT_FALSE(apply(R"({"timeOver": 1, "heroAdd": 10020})", "campaign").settings.hiredMercenary);  // a guest is free
  EXPECT_FALSE(apply(R"({"timeOver": 1})", "campaign", {.mercenary = Mercenary{}}).settings.hiredMercenary);
}

TEST(StartApply, NamesThatWouldLeaveTheirFolderAreNotTaken) {
  Applied applied = apply(R"({"timeOver": 1, "battleImg": "bg_1_a,../../x,@bg_1_b", "bgm": "../M9"})", "campaign");
  // A refused name keeps its place in the list instead of being dropped. If ../../x vanished,
  // @bg_1_b would move from the third wave to the second.
  EXPECT_EQ(applied.settings.backgroundList, (std::vector<std::string>{"bg_1_a", "bg_1_a", "@bg_1_b"}));
  // The refused ../M9 does not leave the stem empty: M2 plays instead.
  EXPECT_EQ(applied.settings.musicStem, "M2");
  // A wave the list names nothing for shows the last background.
  EXPECT_EQ(backgroundOfWave({"a", "b"}, 3), "b");
  // Waves count from 1, and an empty list has no last entry to repeat, so the result is the same
  // "1" that an empty battleImg gives.
  EXPECT_EQ(backgroundOfWave({}, 1), "1");
}

// In a grand column the slashes separate the waves and the wave number counts from 1, so wave 2 of
// "1,2/10005,10006/7" is the middle group.
TEST(PartyNumbers, TheColumnMustHoldWholeNumbers) {
  EXPECT_EQ(partyNumbers("10031,10032", false, 1), (std::vector<std::string>{"10031", "10032"}));
  EXPECT_EQ(partyNumbers("1,2/10005,10006/7", true, 2), (std::vector<std::string>{"10005", "10006"}));
  // One bad entry refuses the whole column: "10031,1.5" does not give a party of one. A wave past
  // the last group, such as wave 3 of "1/2", is refused as well.
  for (const auto& [column, grand, wave] : {std::tuple{"", false, 1}, std::tuple{"10031,1.5", false, 1},
                                            std::tuple{"10031,x'--", false, 1}, std::tuple{"1/2", true, 3}}) {
    EXPECT_FALSE(partyNumbers(column, grand, wave)) << column;
  }
  EXPECT_EQ(partyColumn(kind("campaign"), {}), "campaign");
  // A mock fight has no party column of its own here and borrows the one that referencePt names.
  EXPECT_EQ(partyColumn(kind("mock"), {.referencePt = "arena"}), "arena");
  EXPECT_EQ(partyColumn(kind("grandArena"), {}), "garena");
  // A referencePt that is no plain column name gives nothing. It does not fall back to the kind's
  // own column, although "campaign" would be one.
  EXPECT_FALSE(partyColumn(kind("campaign"), {.referencePt = "campaign; DROP"}));
}

// Wave 1 jumps from place 2 to place 4. Enemy 20009 stands behind that gap, and the plans below
// expect no ask for it.
constexpr std::string_view kTwoWaves = R"({"timeOver": 1, "heroAdd": 10040,
    "wave": {"1": {"1": {"no": 20001, "lv": 4, "color": 2, "rank": 1}, "2": {"no": 20002}, "4": {"no": 20009}},
             "2": {"1": {"no": 20003, "lv": 6, "fix": {"atk": 500}, "size": "b"}}}})";

std::vector<std::string> payloads(const LoadPlan& plan) {
  std::vector<std::string> out;
  for (const UnitAsk& ask : plan.asks) out.push_back(ask.payload);
  return out;
}

// The asks come in a fixed order: own party, enemies wave by wave, then the guest's base. With
// three own heroes, asks 0 to 2 are theirs, 3 to 5 are the enemies and 6 is the base.
TEST(UnitPlan, ACampaignAsksForItsPartyItsEnemiesAndTheGuestsBase) {
  const BattleStart start = startOf(kTwoWaves);
  const std::optional<LoadPlan> plan = planUnits(kind("campaign"), {.cid = "3"}, 5, start, {"10031", "10032", "10001"});
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->ownCount, 3);
  EXPECT_EQ(plan->guestNo, 10040);
  // An enemy's missing lv, color or rank is sent as null and not left out, so epara has the same
  // three keys for each enemy. The guest's base is a plain ask for party hero 10031.
  EXPECT_EQ(payloads(*plan),
            (std::vector<std::string>{
                "proc@param&mid@5&cno@10031", "proc@param&mid@5&cno@10032", "proc@param&mid@5&cno@10001",
                R"(proc@param&mid@5&epara@{"lv":4,"color":2,"rank":1}&cno@20001)",
                R"(proc@param&mid@5&epara@{"lv":null,"color":null,"rank":null}&cno@20002)",
                R"(proc@param&mid@5&epara@{"lv":6,"color":null,"rank":null}&cno@20003)",
                "proc@param&mid@5&cno@10031",  // the guest's base
            }));
  // dataIndex is the wave and the place, both counted from 1: ask 4 is wave 1, place 2.
  EXPECT_EQ(plan->asks[4].dataIndex, "1_2");
  EXPECT_EQ(plan->asks[5].dataIndex, "2_1");
  // The guest's own ask can only be built once the base record has come, since it copies lv, color
  // and rank from it. A level that came as the text "12" stays text.
  const UnitAsk guest = guestAsk(5, 10040, *Json::parse(R"({"lv": "12", "color": 3, "rank": 2})"));
  EXPECT_EQ(guest.payload, R"(proc@param&mid@5&epara@{"lv":"12","color":3,"rank":2}&cno@10040)");
  EXPECT_EQ(guest.dataIndex, "guest");
}

TEST(UnitPlan, OpponentsAreAskedOfTheirOwnerAndAHiredMercenaryTakesTheGuestPlace) {
  const BattleStart start = startOf(kTwoWaves);
  const std::optional<LoadPlan> arena = planUnits(kind("arena"), {.cid = "900001"}, 5, start, {"10031"});
  ASSERT_TRUE(arena);
  // An arena opponent is asked under the cid, 900001, and without epara. The campaign's enemies
  // above are asked under the player's own id with epara.
  EXPECT_EQ(arena->asks[1].payload, "proc@param&mid@900001&cno@20001");
  const std::optional<LoadPlan> hired =
      planUnits(kind("campaign"), {.cid = "3", .mercenary = Mercenary{.mid = 77, .no = 10020}}, 5, start, {"10031"});
  ASSERT_TRUE(hired);
  // The same start reply names guest 10040, but the hired mercenary wins the place. It is asked of
  // its owner, 77, and not of the player.
  EXPECT_EQ(hired->guestNo, 10020);
  EXPECT_EQ(hired->asks.back().payload, "proc@param&mid@77&cno@10020");
  EXPECT_EQ(hired->asks.back().role, UnitRole::mercenary);
  // No own hero, or no enemy at all: nothing to fight.
  EXPECT_FALSE(planUnits(kind("campaign"), {.cid = "3"}, 5, start, {}));
  EXPECT_FALSE(planUnits(kind("campaign"), {.cid = "3"}, 5, startOf(R"({"timeOver": 1})"), {"10031"}));
}

// Tells which source wins for each field: fix overrides the server's record, the server's level
// overrides the wave's, and the number comes from the ask.
TEST(UnitPlan, AnEnemyRecordTakesItsWavesLootLevelSizeAndFixedValues) {
  const BattleStart start = startOf(kTwoWaves);
  // The vectors count from 0 while the reply counts from 1, so waves[1][0] is wave "2", place "1".
  const WaveEnemy& first = start.waveMaster->waves[0][0];
  const WaveEnemy& boss = start.waveMaster->waves[1][0];
  const UnitAsk ask{.role = UnitRole::enemy, .dataIndex = "2_1", .no = 20003, .wave = 2, .place = 1};
  const Json record =
      fighterRecord(*Json::parse(R"({"no": 1, "lv": "9", "color": "2", "atk": 40})"), ask, &boss, false);
  EXPECT_EQ(record["lv"].number(), 9);  // the server's level stands
  // The server sent 40, and the wave's fix of 500 replaces it.
  EXPECT_EQ(record["atk"].number(), 500);
  EXPECT_EQ(record["size"].text(), "b");
  // The record said no 1. The number that was asked for replaces it, so the fighter is filed under
  // 20003.
  EXPECT_EQ(record["no"].integer(), 20003);
  EXPECT_EQ(record["masterNo"].integer(), 20003);
  EXPECT_EQ(record["dataIndex"].text(), "2_1");
  const Json levelled = fighterRecord(*Json::parse(R"({"atk": 40})"), ask, &first, false);
  EXPECT_EQ(levelled["lv"].number(), 4);  // no level from the server: the wave's
  // The wave names no loot for this enemy, so drop is an empty list and not a missing field.
  EXPECT_EQ(levelled["drop"], Json::array());
  // A fix that blanks the master number would count every kill of the enemy under "0".
  WaveEnemy blanked = boss;
  blanked.fix = *Json::parse(R"({"masterNo": null})");
  // The null from the fix must not survive: the master number falls back to the asked 20003.
  EXPECT_EQ(fighterRecord(*Json::parse(R"({"atk": 40})"), ask, &blanked, false)["masterNo"].integer(), 20003);
  // Neither plain text nor an object without a fighter's values counts as a record, so the caller
  // gets nothing instead of a blank fighter.
  EXPECT_FALSE(readUnitRecord("error"));
  EXPECT_FALSE(readUnitRecord(R"({"add": {}})"));
}

TEST(ReplayUnits, ARecordWithoutEitherSideIsNothingToFieldAndEachFighterHasAMasterNumber) {
  // The unit leaves out masterNo on purpose, since the check below needs it filled from no. The
  // same text serves both sides.
  const std::string unit = R"({"no": 10031, "dataIndex": "10031", "STR": 1, "AGI": 1, "INT": 1, "maxhp": 100,
                               "hp": 100, "atkInterval": 139, "hpRecover": 0, "ac": 0, "def": 1})";
  const std::optional<ReplayUnits> units =
      readReplayUnits(R"({"player": [)" + unit + R"(], "enemy": [)" + unit + R"(], "dragonSoul": []})");
  ASSERT_TRUE(units);
  EXPECT_EQ(units->players.size(), 1u);
  // Saved without a master number, the fighter counts its kills under its own.
  EXPECT_EQ(units->enemies[0].masterNo, 10031);
  EXPECT_TRUE(units->dragonSoul.isNull());  // only a map is taken
  // Each side is left out in turn, because a replay needs both. Text that is not JSON is refused
  // in the same way, without throwing.
  EXPECT_FALSE(readReplayUnits(R"({"player": [)" + unit + "]}"));
  EXPECT_FALSE(readReplayUnits(R"({"enemy": [)" + unit + "]}"));
  EXPECT_FALSE(readReplayUnits("not json"));
}

}  // namespace
}  // namespace hm
