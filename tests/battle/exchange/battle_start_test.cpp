// The start reply and the victory reply, read once at the boundary: what counts as a refusal or a failure, and the
// values the battle takes from a good one.
#include <gtest/gtest.h>

#include "battle/exchange/battle_kinds.h"
#include "battle/exchange/battle_start.h"
#include "battle/exchange/clear_result.h"

namespace hm {
namespace {

// Wave 1 leaves out place 3 on purpose, so that place 4 stands behind a gap. Gold comes as a text
// and drop as a list, and most enemies lack both.
constexpr std::string_view kWaves = R"({"1": {"1": {"no": 20001, "drop": [101]}, "2": {"no": 20002}, "4": {"no": 9}},
                                        "2": {"1": {"no": 20003, "gold": "5"}}})";

// A reply fails when it is no JSON object, reports an error, has no timeOver, or lacks usable
// waves while the caller asks for them. The flag beside each reply is that request for waves.
TEST(BattleStartReply, FailuresAndTheStaminaRefusal) {
  const struct {
    std::string reply;
    bool needsWaves;
  } failed[] = {
      {"", false},
      {"MISS", false},
      {"null", false},
      {"error", false},
      {R"({"result": "error"})", false},
      {"[1, 2]", false},
      {R"({"rules": 3})", false},                           // no seed
      {R"({"timeOver": 5})", true},                         // waves asked for, none sent
      {R"({"timeOver": 5, "wave": "{broken"})", true},      // waves that do not decode
      {R"({"timeOver": 5, "wave": "{\"1\": {}}"})", true},  // a wave without enemies
  };
  for (const auto& [reply, needsWaves] : failed) EXPECT_FALSE(readBattleStart(reply, needsWaves)) << reply;
  // The refusal may come as a bare error text or in the result field. The same word in another
  // field, such as name, does not count.
  EXPECT_TRUE(refusedForStamina("error: stamina"));
  EXPECT_TRUE(refusedForStamina(R"({"result": "stamina"})"));
  EXPECT_FALSE(refusedForStamina(R"({"name": "stamina"})"));
}

TEST(BattleStartReply, AGoodReplyGivesItsValuesAndWavesEndAtTheFirstGap) {
  // Numbers arrive both plain and as texts, and either form has to read the same: replayOK is 1
  // and autoOK is "1", and both are true. speedList is an array inside a text, and battleImg is
  // split at its commas.
  Json reply = *Json::parse(R"({"timeOver": "77", "logID": 12, "timeLimit": "180", "rules": "98", "battleImg": "a,@b",
                                "replayOK": 1, "autoOK": "1", "starView": 0, "speedList": "[1, 2, 3]",
                                "heroAdd": 10031, "bgm": "M3"})");
  reply.set("wave", std::string(kWaves));  // The waves come as JSON inside a text.
  const std::optional<BattleStart> start = readBattleStart(reply.dump(), true);
  ASSERT_TRUE(start) << reply.dump();
  EXPECT_EQ(start->timeOver, 77);
  EXPECT_EQ(start->logID, 12);
  EXPECT_EQ(start->timeLimit, 180);
  EXPECT_EQ(start->rules, 98);
  EXPECT_EQ(start->battleImg, (std::vector<std::string>{"a", "@b"}));
  EXPECT_TRUE(start->replayOK);
  EXPECT_TRUE(start->autoOK);
  EXPECT_EQ(start->starView, 0);
  EXPECT_EQ(start->speedList, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(start->heroAdd, 10031);
  // ASSERT, because the lines below index into the waves and would read past the end of a shorter
  // list.
  ASSERT_EQ(start->waveMaster->waves.size(), 2u);
  ASSERT_EQ(start->waveMaster->waves[0].size(), 2u);  // place 4 lies past the gap at 3
  EXPECT_EQ(start->waveMaster->waves[0][0].drop, std::vector<int>{101});
  EXPECT_EQ(start->waveMaster->waves[1][0].gold, 5);
}

TEST(ClearReply, WalletFieldsLeftOutStayUnknownAndFailuresAreNothing) {
  for (const char* reply : {"", "MISS", "null", "error", "[]"}) EXPECT_FALSE(readClearResult(reply)) << reply;
  const std::optional<ClearResult> result = readClearResult(
      R"({"money": "300", "levelup": {"bLv": 4, "aLv": 5}, "herolv": {"p1": {"aLv": 6, "option": "max", "bonus": 1}},
          "DSoul": [{"no": 30001, "alv": 2}], "Hero": [{"no": 10002, "rank": 1}], "firstDSoul": 1, "rareShop": 1})");
  ASSERT_TRUE(result);
  // Left out is not the same as zero. Money came as "300" and is set, while stamina stays empty,
  // so that whoever applies the result can keep the old value.
  EXPECT_FALSE(result->stamina);
  EXPECT_EQ(result->money, 300);
  EXPECT_EQ(result->levelup->aLv, 5);
  // The option "max" becomes atMax and a bonus of 1 becomes rookie.
  EXPECT_TRUE(result->herolv.at("p1").atMax);
  EXPECT_TRUE(result->herolv.at("p1").rookie);
  EXPECT_EQ(result->DSoul.at(0).alv, 2);
  EXPECT_EQ(result->Hero.at(0).no, 10002);
  EXPECT_TRUE(result->firstDSoul);
  EXPECT_TRUE(result->rareShop);
}

// A kind is found by its exact mode name, and a name without a row gives null, so a caller with an
// unchecked name has to test the pointer before using it.
TEST(BattleKinds, EachSentKindHasItsRowAndOthersNone) {
  EXPECT_EQ(battleKind("arena")->phpFile_replay, "arena_replay.php");
  EXPECT_TRUE(battleKind("cave")->enemyHeroTint);
  EXPECT_EQ(battleKind("grandArena")->recordType, 1);
  EXPECT_FALSE(battleKind("campaign")->maxwave);
  EXPECT_EQ(battleKind("nonsense"), nullptr);
}

}  // namespace
}  // namespace hm
