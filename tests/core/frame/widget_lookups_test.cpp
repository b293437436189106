// The widgets' look-ups over the game's real tables: what a thumbnail or an announcement reads of the player's rows
// and the masters.
#include "core/widget_lookups.h"

#include <gtest/gtest.h>

#include "core/frame/game_fixture.h"
#include "core/navigation.h"
#include "core/session.h"
#include "core/store/local_db.h"
#include "core/store/local_tables.h"
#include "core/store/masters.h"
#include "core/ui/thumbnails.h"
#include "platform/platform.h"

namespace hm::test {
namespace {

class WidgetLookupsTest : public GameTest {
 protected:
  WidgetLookupsTest() {
    game->session.serverNo = 1;
    for (OwnedTable table : {OwnedTable::items, OwnedTable::heroes, OwnedTable::dragonSouls}) {
      EXPECT_TRUE(openOwnedTable(game->dbFiles, table));
    }
    run("items", "INSERT INTO items (mid, no, qty) VALUES (1, 101, 7), (1, 30005, 99)");
    run("dragonSouls", "INSERT INTO dragonSouls (no, lv, qty) VALUES (30005, 3, 2)");
    run("heroes", "INSERT INTO heroes (no, lv, rank, color) VALUES (10001, 42, 4, 3)");
    for (std::string_view master : {"campaignMasters", "mapMasters"}) {
      EXPECT_TRUE(game->dbFiles.open(master, TableHome::master));
    }
    run("campaignMasters",
        "CREATE TABLE campaignMasters (id INTEGER PRIMARY KEY, no INTEGER, name TEXT, mapno INTEGER)");
    run("campaignMasters",
        "INSERT INTO campaignMasters (no, name, mapno) VALUES (17, 'Reed Ford', 2), (18, 'Lost', 9)");
    run("mapMasters", "CREATE TABLE mapMasters (id INTEGER PRIMARY KEY, no INTEGER, img TEXT)");
    run("mapMasters", "INSERT INTO mapMasters (no, img) VALUES (2, 'lake_2')");
    game->masters.setHero(10001, Json::object({{"no", 10001}, {"name", "Brann"}, {"atb", 2}}));
    game->masters.setItem(101, Json::object({{"no", 101}, {"name", "Lantern oil"}, {"color", 3}}));
  }
  void run(std::string_view table, const std::string& sql) { EXPECT_TRUE(game->db.execute(table, sql)); }
  // The downloaded pictures are not here, so each one asked for is listed as missing.
  bool asked(std::string_view path) const {
    for (const PicturePath& picture : platform->seen.missing()) {
      if (picture.path == path) return true;
    }
    return false;
  }
};

TEST_F(WidgetLookupsTest, ThumbnailsAndAnnouncementsReadThePlayersRowsAndTheMasters) {
  const ToolkitLookups& look = *game->kit.lookups;
  EXPECT_EQ(look.soulLevel(30005), 3);
  EXPECT_EQ(look.soulLevel(30006), std::nullopt);
  // A soul's count is the one of its own table, not a stray items row of the same number.
  EXPECT_EQ(look.ownedQuantity(30005), 2);
  EXPECT_EQ(look.ownedQuantity(101), 7);
  EXPECT_EQ(look.ownedQuantity(102), std::nullopt);
  EXPECT_EQ(look.itemColor(101), 3);
  EXPECT_EQ(look.itemName(101), "Lantern oil");
  const std::optional<OwnedHero> hero = look.ownedHero(10001);
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->lv, 42);
  EXPECT_EQ(hero->rank, 4);
  EXPECT_EQ(hero->color, 3);
  EXPECT_EQ(look.ownedHero(10002), std::nullopt);
  EXPECT_EQ(look.heroType(10001), 2);
  EXPECT_EQ(look.heroName(10001), "Brann");
  EXPECT_EQ(look.stageName(17), "Reed Ford");
  EXPECT_EQ(look.stageMapPicture(17), "lake_2");
  // A stage whose map has no row, and a stage with no row, have no picture.
  EXPECT_EQ(look.stageMapPicture(18), std::nullopt);
  EXPECT_EQ(look.stageName(99), std::nullopt);

  game->navigation.homeStateStale = false;
  look.forgetHomeState();
  EXPECT_TRUE(game->navigation.homeStateStale);
}

TEST_F(WidgetLookupsTest, AThumbnailGivenNothingDrawsWhatThePlayerHolds) {
  Node layer = game->scenes.layers().front_message;
  makeItemThum(game->kit, layer, 30005, {.lookUpQuantity = true});
  EXPECT_TRUE(asked("image/document/soul/30005_2.png"));
  EXPECT_FALSE(asked("image/document/soul/30005_1.png"));
  // The held hero: picture, frame, four stars, the level's digits and the type badge. One not held: picture and frame.
  EXPECT_EQ(makeHeroThum(game->kit, layer, 10001).group.childCount(), 8);
  EXPECT_EQ(makeHeroThum(game->kit, layer, 10002).group.childCount(), 2);
}

TEST_F(WidgetLookupsTest, TablesThatAreNotOpenAnswerNothing) {
  game->dbFiles.closeAll();
  const ToolkitLookups& look = *game->kit.lookups;
  EXPECT_EQ(look.soulLevel(30005), std::nullopt);
  EXPECT_EQ(look.ownedHero(10001), std::nullopt);
  EXPECT_EQ(look.stageName(17), std::nullopt);
}

}  // namespace
}  // namespace hm::test
