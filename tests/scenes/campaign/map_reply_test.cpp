// The map's replies read once: numbers as text, JSON inside text, events and their steps, and what is no reply.
#include "scenes/campaign/map_reply.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(MapReply, AChapterMapReadsItsNodesEventsAndLists) {
  // Both number forms are mixed on purpose: "no" comes as "2" but newChapNo as 2, and one position
  // holds x as a number and y as text. The picture list, positions, event data and miPlay are
  // objects packed inside strings, so they need a second parse.
  const std::string reply =
      R"({"chap": {"no": "2", "name": "第2章 霧の森", "img": "{\"1\":{\"img\":\"a\"},\"2\":{\"img\":\"b\"},\"4\":{\"img\":\"d\"}}"},
    "map": [{"no": 21, "position": "{\"x\":80,\"y\":\"280\"}", "mapState": 0, "img": "node_forest", "flag": "0", "open": 1, "type": 0, "info": ["1004", "dsoul_1_2"]},
            {"no": 22, "position": "", "mapState": 2, "img": "node_ruin", "flag": 0, "open": 0, "type": -1}],
    "mapState": "1",
    "adv": [{"no": 7, "timing": "mapInit", "data": "{\"1\":{\"adv\":1073},\"2\":{\"map\":21},\"4\":{\"clear\":1}}", "nextPos": "21,22"}],
    "miPlay": "{\"21\":\"11,12\"}", "orePos": "21", "nextPos": "21", "newChapNo": 2, "spinoff": "1"})";
  const std::optional<ChapterMap> map = readChapterMap(reply);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->chapter, 2);
  EXPECT_EQ(map->images, (std::vector<std::string>{"a", "b"}));  // up to the first missing picture
  ASSERT_EQ(map->nodes.size(), 2U);
  // Each ASSERT stands before a dereference or an index, because a failed EXPECT would let the
  // test run on into an empty optional.
  ASSERT_TRUE(map->nodes[0].position);
  EXPECT_EQ(map->nodes[0].position->y, 280);
  EXPECT_EQ(map->nodes[0].info, (std::vector<std::string>{"1004", "dsoul_1_2"}));
  // An empty position text gives a node without a position, not one at 0,0, and the node keeps its
  // place in the list.
  EXPECT_FALSE(map->nodes[1].position);
  EXPECT_EQ(map->mapState, 1);
  ASSERT_EQ(map->productions.size(), 1U);
  EXPECT_EQ(map->productions[0].steps.size(), 2U);  // "3" is missing, so "4" is never reached
  EXPECT_EQ(map->productions[0].nextPos, (std::vector<int>{21, 22}));
  // The text key "21" becomes the number 21, and its comma list becomes numbers.
  EXPECT_EQ(map->miPlay.at(21), (std::vector<int>{11, 12}));
  EXPECT_EQ(map->orePos, 21);
  EXPECT_EQ(map->spinoff, 1);
}

TEST(MapReply, AReplyWithoutItsChapterIsNoMap) {
  // The last two replies are well-formed objects: one has no chapter at all, the other has a
  // chapter without its number.
  for (const char* reply : {"error", "", "[]", R"({"map": []})", R"({"chap": {"name": "x"}})"})
    EXPECT_FALSE(readChapterMap(reply)) << reply;
}

TEST(MapReply, StepsAreTestedInOrderAndAnUnknownStepIsSkipped) {
  using Kind = ProductionStep::Kind;
  const std::vector<ProductionStep> steps = readProductionSteps(
      R"({"1": {"map": 5, "adv": 1041}, "2": {"move": {"s": 12, "e": "5"}}, "3": {"dance": 1}, "4": {"camp": 0, "play": 6},
          "5": {"start": "3"}, "6": {"adv": 1041}, "7": {"play": 6}, "8": {"clear": 1}})");
  // The unknown third step still takes a place, so the step sent under key n stands at index n -
  // 1.
  ASSERT_EQ(steps.size(), 8U);
  // This step carries both "map" and "adv"; "map" is tested first and wins.
  EXPECT_EQ(steps[0].kind, Kind::map);
  EXPECT_EQ(steps[0].value, 5);
  EXPECT_EQ(steps[1].kind, Kind::move);
  EXPECT_EQ(steps[1].from, 12);
  EXPECT_EQ(steps[1].to, 5);
  EXPECT_EQ(steps[2].kind, Kind::skip);
  // Camp is sent as 0 beside a play of 6 and still wins, so the key's presence decides and not its
  // value.
  EXPECT_EQ(steps[3].kind, Kind::camp);
  EXPECT_EQ(steps[4].kind, Kind::start);
  EXPECT_EQ(steps[4].value, 3);
  EXPECT_EQ(steps[5].kind, Kind::adv);
  EXPECT_EQ(steps[6].kind, Kind::play);
  EXPECT_EQ(steps[7].kind, Kind::clear);
  EXPECT_TRUE(readProductionSteps("nonsense").empty());
}

TEST(MapReply, ANodeListTellsANodeWithoutOpenStagesFromItsRows) {
  // The plain words "no open" are a valid answer with notOpen set, while other text that is no
  // JSON, such as the page below, gives an empty optional.
  EXPECT_TRUE(readNodeStages("no open")->notOpen);
  const std::optional<NodeStages> stages = readNodeStages(
      R"({"name": "灯の祠", "list": [{"no": "3", "type": 1, "star": "2", "name": "灯の湖 3", "diffLv": 3, "stamina": "6", "level": 3, "hero": [10001, "10002"]}]})");
  ASSERT_TRUE(stages);
  EXPECT_FALSE(stages->notOpen);
  ASSERT_EQ(stages->list.size(), 1U);
  EXPECT_EQ(stages->list[0].no, 3);
  EXPECT_EQ(stages->list[0].star, 2);
  EXPECT_EQ(stages->list[0].heroes, (std::vector<int>{10001, 10002}));
  EXPECT_FALSE(readNodeStages("<html>"));
}

TEST(MapReply, AnEventsAnswerNamesTheHeroesItGranted) {
  EXPECT_EQ(readEventGrants(R"({"Hero": [{"no": 10005, "new": 1}, {"no": "10006"}]})"),
            (std::vector<int>{10005, 10006}));
  EXPECT_TRUE(readEventGrants(R"({"Hero": []})").empty());
  // A failed reply and one that grants nobody both give an empty list, so a caller cannot tell
  // them apart from this result.
  EXPECT_TRUE(readEventGrants("error").empty());
  // The list keeps the order sent: 60003 stays before 60001.
  EXPECT_EQ(*readSpinoffList(R"({"list": [60003, "60001"]})"), (std::vector<int>{60003, 60001}));
  EXPECT_TRUE(readSpinoffList(R"({})")->empty());
}

}  // namespace
}  // namespace hm
