// The crusade map as read and decided: the reply read leniently, how places look against the current one, the fog
// and its drag bound, and the drag with its glide and hard bounds.
#include <gtest/gtest.h>

#include "scenes/events/crusade_rules.h"

namespace hm {
namespace {

TEST(CrusadeRules, AMapIsReadWithNumbersAsText) {
  const auto map = readCrusadeMap(
      R"({"map": {"2": {"pos": "210-220", "img": "chest", "type": "treasure", "state": "end"},
                  "1": {"pos": "90-300", "img": "x", "type": "enemy", "state": "yet",
                        "data": {"mid": "7", "party": "1,2", "hero": [{"no": "10031", "hp": "0", "energy": 5}]}}},
          "state": {"no": "2", "chance": "1"}, "hero": {"10001": {"hp": 40, "energy": "70"}}})");
  ASSERT_TRUE(map);
  ASSERT_EQ(map->nodes.size(), 2u);
  EXPECT_EQ(map->nodes[0].no, 1);  // by number, whatever the order sent
  EXPECT_TRUE(map->nodes[0].enemy);
  EXPECT_EQ(map->nodes[0].mid, 7);
  EXPECT_EQ(map->nodes[0].heroes.at(10031).hp, 0);
  EXPECT_DOUBLE_EQ(map->nodes[1].x, 210);
  EXPECT_EQ(map->current, 2);
  EXPECT_EQ(map->chance, 1);
  EXPECT_EQ(map->heroes.at(10001), (CrusadeHeroState{.hp = 40, .energy = 70}));
  for (const char* bad : {"error", "[]", ""}) EXPECT_FALSE(readCrusadeMap(bad)) << bad;
}

TEST(CrusadeRules, ATreasureListsItemsHeroInfoAndSouls) {
  const auto treasure = readCrusadeTreasure(
      R"({"gold": 0, "item": [{"no": 5001, "qty": 2}], "heroInfo": {"1004": {"bqty": 3}},
          "DSoul": [{"no": 30001, "blv": 0, "alv": 1, "aqty": 4, "getqty": 4}]})");
  ASSERT_TRUE(treasure);
  EXPECT_EQ(treasure->gold, 0);  // present though nothing: the top bar is still redrawn
  ASSERT_EQ(treasure->items.size(), 2u);
  EXPECT_EQ(treasure->items[1].quantity, 3);
  EXPECT_EQ(treasure->rows(), 3u);
  EXPECT_EQ(treasure->soulGains, (std::vector<std::int64_t>{4}));
  EXPECT_FALSE(readCrusadeTreasure("{}")->gold);
}

TEST(CrusadeRules, PlacesFogAndBounds) {
  EXPECT_EQ(placeLook(1, 2), PlaceLook::passed);
  EXPECT_EQ(placeLook(2, 2), PlaceLook::current);
  EXPECT_EQ(placeLook(3, 2), PlaceLook::ahead);
  EXPECT_EQ(placeLook(7, kCrusadeAllTaken), PlaceLook::passed);
  EXPECT_DOUBLE_EQ(offsetFor(100), 0);
  EXPECT_DOUBLE_EQ(offsetFor(900), -740);  // the bounds hold it at the next frame

  struct Case {
    int current;
    double x;
    bool drawn;
    double lowerBound;
  };
  const Case cases[] = {
      {kCrusadeAllTaken, 500, false, -640},
      {3, 654, false, -640},  // the fog would lie past the map's end
      {3, 400, true, -386},
      {3, 0, true, 0},  // no place is current: the fog at 50 keeps the map on its first screen
  };
  for (const Case& c : cases) {
    const FogPlan fog = fogPlan(c.current, c.x);
    EXPECT_EQ(fog.drawn, c.drawn) << c.x;
    EXPECT_DOUBLE_EQ(fog.lowerBound, c.lowerBound) << c.x;
  }
}

TEST(CrusadeRules, TheDragFollowsGlidesAndStopsHard) {
  MapDrag drag{.scl_disable_x_down = -640};
  drag.began(200, 200);
  drag.moved(160, 200);
  EXPECT_DOUBLE_EQ(drag.offset, -30);  // three quarters of the finger's way
  drag.released(160, 200);
  drag.frame();
  EXPECT_DOUBLE_EQ(drag.offset, -60);
  EXPECT_DOUBLE_EQ(drag.scl_delta, -27);
  for (int i = 0; i < 200; ++i) drag.frame();
  EXPECT_DOUBLE_EQ(drag.scl_delta, 0);
  const double rest = drag.offset;

  // A tap without a move leaves no glide; a bound stops the map without spring.
  drag.began(100, 100);
  drag.released(100, 100);
  drag.frame();
  EXPECT_DOUBLE_EQ(drag.offset, rest);
  drag.began(100, 100);
  drag.moved(900, 100);
  EXPECT_DOUBLE_EQ(drag.offset, 0);
  drag.released(900, 100);
  drag.frame();
  EXPECT_DOUBLE_EQ(drag.offset, 0);
}

}  // namespace
}  // namespace hm
