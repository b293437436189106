// What each battle kind says to its server, exact to the pair: starts, reports with the units' states, the record
// save, and the request's defaults.
#include <gtest/gtest.h>

#include "battle/exchange/battle_kinds.h"
#include "battle/exchange/battle_payloads.h"
#include "core/routes/events.h"
#include "core/routes/startup.h"

namespace hm {
namespace {

// battleKind gives null for a name it does not know, so the modes passed here must have a row.
const BattleKind& kind(std::string_view mode) { return *battleKind(mode); }

TEST(BattleRequestDefaults, AMissingStageOrEndSceneIsFilledIn) {
  // Without a stage the whole request is replaced: the arena mode, its end scene and wave 2 all
  // give way to campaign stage 1 ending at the title.
  const BattleRequest bare = withDefaults(BattleRequest{.mode = "arena", .endScene = routes::mode_arena, .wave = 2});
  EXPECT_EQ(bare, (BattleRequest{.mode = "campaign", .cid = "1", .endScene = routes::mode_title}));
  // With a stage the mode and cid are left alone. The post belongs to the end scene that is
  // missing, so it is cleared when the title is filled in.
  const BattleRequest noEnd = withDefaults(BattleRequest{.mode = "cave", .cid = "9", .endScenePost = {.view = "atk"}});
  EXPECT_EQ(noEnd.endScene, routes::mode_title);
  EXPECT_EQ(noEnd.endScenePost, BattleEndPost{});
  // The opening flag counts with stage 1 and not with stage 2.
  EXPECT_TRUE(isOpening(BattleRequest{.cid = "1", .opening = true}));
  EXPECT_FALSE(isOpening(BattleRequest{.cid = "2", .opening = true}));
}

TEST(BattlePayloads, EachKindStartsWithItsOwnPairs) {
  // The one line number 2 fills both teamNo and eteamNo, as the same line meets on both sides.
  const BattleRequest war{.cid = "7", .did = 3, .eid = 8, .line = 2, .type = 1};
  const struct {
    std::string_view mode;
    BattleRequest request;
    std::string expected;
  } cases[] = {
      {"campaign", {.cid = "4"}, "t@start&mid@5&cid@4"},
      {"challenge", {.cid = "3-2"}, "t@start&mid@5&cid@3-2"},
      {"arena", {.cid = "900001"}, "t@start&mid@5&eid@900001"},
      {"grandArena", {.cid = "900001"}, "t@start&mid@5&eid@900001&wave@1"},
      {"grandArena", {.cid = "900001", .wave = 3}, "t@start&mid@5&eid@900001&wave@3"},
      {"guildCooperation", war, "t@start&mid@5&gid@7&did@3&teamNo@2&egid@8&eteamNo@2"},
      {"arena_replay", {.cid = "0", .replayID = 41}, "t@get&mid@5&id@41"},
      {"demo", {.cid = "1"}, ""},
  };
  // The 5 becomes the mid pair. The arenas send their opponent's number as eid although the
  // request carries it in cid, a grand arena request without a wave sends wave 1, and the demo has
  // no start to send.
  for (const auto& [mode, request, expected] : cases) EXPECT_EQ(startPayload(kind(mode), request, 5), expected) << mode;
}

// The end state shared by the report tests. entries lists who went in and living who still stands,
// so 10032 and 20001 count as fallen, and 10031 went in twice but has one state.
ReportFacts endOfFight() {
  return ReportFacts{.killCounts = {{20001, 2}, {20003, 1}},
                     .itemDrops = {{1004, 1}},
                     .stars = 0,  // three heroes fell
                     .draws = "5,1,7",
                     .damage = 1234,
                     .logID = 88,
                     .own = {.entries = {10031, 10032, 10031},
                             .living = {{.no = 10031, .hp = 1, .maxhp = 1000, .energy = 500, .maxenergy = 1000}}},
                     .enemy = {.entries = {20001, 20002}, .living = {{.no = 20002, .hp = 50, .maxhp = 200}}}};
}

TEST(BattlePayloads, VictoryReportsAddWhatTheirKindCarries) {
  const ReportFacts facts = endOfFight();
  // The facts hold 0 stars, yet a victory reports at least clear@1.
  const std::string head = R"(t@clear&mid@5&cid@9&edata@{"20001":2,"20003":1}&idata@{"1004":1}&clear@1)";
  const BattleRequest stage{.cid = "9"};
  EXPECT_EQ(victoryPayload(kind("campaign"), stage, 5, facts), head);
  EXPECT_EQ(victoryPayload(kind("guildDefense"), stage, 5, facts), head + "&dmg@1234");
  EXPECT_EQ(victoryPayload(kind("cave"), stage, 5, facts), head + "&random@5,1,7");
  // Entries go by number: both 10031 entries report the one that stands, 1 HP of 1000 is 1 percent.
  EXPECT_EQ(victoryPayload(kind("crusade"), stage, 5, facts),
            head + "&pt1@10031-1-50&pt2@10032-0-0&pt3@10031-1-50&en1@20001-0-0&en2@20002-25-0");
  EXPECT_FALSE(victoryPayload(kind("mock"), stage, 5, facts));
  EXPECT_FALSE(victoryPayload(kind("arena_replay"), stage, 5, facts));
}

TEST(BattlePayloads, NothingWonIsNullAndNothingDrawnIsEmpty) {
  // Empty kill counts and drops go out as the word null, while empty draws leave random@ with
  // nothing behind it. The opponent travels as cid in the victory report but as eid in the defeat
  // report, and lid is the log number, 0 when none was set.
  const ReportFacts facts{.stars = 3};
  EXPECT_EQ(victoryPayload(kind("arena"), {.cid = "900001"}, 5, facts),
            "t@clear&mid@5&cid@900001&edata@null&idata@null&clear@3&random@");
  EXPECT_EQ(defeatPayload(kind("arena"), {.cid = "900001"}, 5, facts), "t@lose&mid@5&eid@900001&lid@0&random@");
}

TEST(BattlePayloads, DefeatReportsAndTheGuildWarSides) {
  const ReportFacts facts = endOfFight();
  // A lost guild defense still goes out as t@clear with its damage. Kills and drops are sent as
  // null although the facts hold both.
  EXPECT_EQ(defeatPayload(kind("guildDefense"), {.cid = "2"}, 5, facts),
            "t@clear&mid@5&cid@2&edata@null&idata@null&clear@1&dmg@1234");
  EXPECT_EQ(defeatPayload(kind("grandArena"), {.cid = "900002"}, 5, facts),
            "t@lose&mid@5&eid@900002&lid@88&random@5,1,7");
  for (const char* mode : {"campaign", "challenge", "trial", "timeRift", "mock", "arena_replay"}) {
    EXPECT_FALSE(defeatPayload(kind(mode), {.cid = "1"}, 5, facts)) << mode;
  }
  // Type 2 puts the player's own units under gb and the enemy's under ga; type 1, at the end of
  // this test, puts the own units under ga. The state here is 1 for standing and 0 for fallen, not
  // a percent: 20002 has 25 percent and still sends 1.
  const BattleRequest sideB{.cid = "7", .did = 3, .eid = 8, .line = 2, .type = 2};
  EXPECT_EQ(defeatPayload(kind("guildCooperation"), sideB, 5, facts),
            "t@clear&mid@5&gid@7&did@3&egid@8&edata@null&idata@null&clear@1&line@2&type@2&winlose@2&random@5,1,7"
            "&gb1@10031-1&gb2@10032-0&gb3@10031-1&ga1@20001-0&ga2@20002-1");
  EXPECT_EQ(guildWarStates(facts, 1).substr(0, 10), "&ga1@10031");
}

TEST(BattlePayloads, TheRecordTravelsEscapedOnceWithItsKindsPairs) {
  // Escaped once, a brace is %7B; a second pass would turn it into %257B.
  const std::string record = R"({"player":[]})";
  const std::string escaped = "%7B%22player%22%3A%5B%5D%7D";
  EXPECT_EQ(recordSavePayload(kind("arena"), {}, 5, 88, record, 0), "t@set&mid@5&id@88&data@" + escaped + "&type@0");
  // The type pair tells the server which kind of record it gets, and the grand arena adds its
  // wave, the guild war its line. In these cases a last argument of 4 adds the rules pair and 0
  // leaves it out.
  EXPECT_EQ(recordSavePayload(kind("grandArena"), {.wave = 2}, 5, 88, record, 0),
            "t@set&mid@5&id@88&data@" + escaped + "&type@1&wave@2");
  EXPECT_EQ(recordSavePayload(kind("guildCooperation"), {.line = 3}, 5, 88, record, 4),
            "t@set&mid@5&id@88&data@" + escaped + "&type@2&line@3&rules@4");
  EXPECT_EQ(recordSavePayload(kind("cave"), {}, 5, 88, record, 4),
            "t@set&mid@5&id@88&data@" + escaped + "&type@3&rules@4");
  // The campaign keeps no record on the server, so there is no payload to send.
  EXPECT_FALSE(recordSavePayload(kind("campaign"), {}, 5, 88, record, 0));
  EXPECT_EQ(sharePayload(5, 88), "t@share&mid@5&bid@88");
  EXPECT_EQ(lossEventPayload({.cid = "95"}, 5), "t@loseEV&mid@5&cid@95");
}

}  // namespace
}  // namespace hm
