// Selling, exchanging, potions, slot improvement and soul compounding on the server: each takes at most what the
// player holds, answers what it took, and a refusal changes nothing.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

// Sends requests that use up a player's items and checks both the reply and the stored rows, so
// that what the server says it took agrees with what is gone. Each test stocks the account
// directly in the database, makes requests that must be refused and requests that must pass, and
// reads quantities, gold or levels back through scalar. Some actions cut an excessive quantity
// down to the stock, while slot improvement refuses it, and the tests fix that difference.
// Requests within a test build on each other, so their order matters to the expected figures.
class ItemUse : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = signUp();
    mid = "&mid@" + std::to_string(me);
    // The account's starting state is made by its first request that succeeds.
    askJson("getPlayerData.php", "proc@mainStatus" + mid);
  }
  // Gives -1 when no row matches. A SUM yields a row even over nothing, and its NULL reads as 0,
  // so -1 does not appear there.
  std::int64_t scalar(const std::string& sql) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READONLY);
    SQLite::Statement query(state, sql);
    return query.executeStep() ? query.getColumn(0).getInt64() : -1;
  }
  // Overwrites the quantity held, so a test knows the exact stock whatever the account started
  // with.
  void give(int no, int qty) {
    exec("INSERT OR REPLACE INTO items (mid, no, qty) VALUES (" + std::to_string(me) + ", " + std::to_string(no) +
         ", " + std::to_string(qty) + ")");
  }
  std::int64_t held(int no) {
    return scalar("SELECT qty FROM items WHERE mid = " + std::to_string(me) + " AND no = " + std::to_string(no));
  }
  std::int64_t money() { return scalar("SELECT money FROM players WHERE mid = " + std::to_string(me)); }
  int me = 0;
  // Carries its parameter name already and is appended to a request as it stands; SQL takes the
  // bare number from me.
  std::string mid;
};

TEST_F(ItemUse, ASaleTakesNoMoreThanIsHeldAndPaysHalfThePriceEach) {
  give(1101, 3);  // price 200
  const std::int64_t before = money();
  // Five are asked and three held, so three are sold at 200 / 2 = 100 each, 300 in all.
  const Json sold = askJson("shop.php", "t@sell" + mid + "&no@1101&q@5");
  EXPECT_EQ(sold["qty"].int64(0), 3);
  EXPECT_EQ(sold["money"].int64(0), before + 300);
  EXPECT_EQ(held(1101), 0);
  // 1101 is down to zero by now and 1102 is asked for in quantity zero; this test gives no stock
  // of the last two numbers. The money check after the loop covers all four.
  for (const std::string refused : {"&no@1101&q@1", "&no@1102&q@0", "&no@30001&q@1", "&no@999&q@1"})
    EXPECT_EQ(ask("shop.php", "t@sell" + mid + refused), "error") << refused;
  EXPECT_EQ(money(), before + 300);
}

TEST_F(ItemUse, OnlyTheStonesOfAFiveStarHeroAreExchanged) {
  give(70031, 4);
  EXPECT_EQ(ask("exchange.php", "t@exchange" + mid + "&no@70031&qty@2"), "error");  // one star
  exec("UPDATE heroes SET rank = 5 WHERE no = 10031");
  // Nine are asked and four held, so four go, and the reply counts 400 coins for them.
  const Json swapped = askJson("exchange.php", "t@exchange" + mid + "&no@70031&qty@9");
  EXPECT_EQ(swapped["qty"].int64(0), 4);
  EXPECT_EQ(swapped["exchangeCoin"].int64(0), 400);
  EXPECT_EQ(held(70031), 0);
}

TEST_F(ItemUse, PotionsStopAtTheHeroLevelCapAndOnlyThoseUsedAreTaken) {
  // Fifty potions make 100000 experience, more than the hero can take before its cap, so some must
  // be left. The test reads the number used from the reply and holds the stock against it instead
  // of fixing a figure.
  give(4003, 50);  // 2000 experience each
  const Json used = askJson("item.php", "proc@potion" + mid + "&cno@10031&ino@4003&qty@50");
  const Json change = used["herolv"]["10031"];
  ASSERT_TRUE(change.isObject());
  EXPECT_EQ(change["bLv"].integer(0), 1);
  EXPECT_GT(change["aLv"].integer(0), 1);
  const std::int64_t taken = used["item"]["qty"].int64(0);
  EXPECT_GT(taken, 0);
  EXPECT_LT(taken, 50);
  EXPECT_EQ(held(4003), 50 - taken);
  EXPECT_EQ(ask("item.php", "proc@potion" + mid + "&cno@10031&ino@4003&qty@1"), "error");  // at the cap now
  EXPECT_EQ(ask("item.php", "proc@potion" + mid + "&cno@10031&ino@1101&qty@1"), "error");  // no potion
  EXPECT_EQ(held(4003), 50 - taken);
}

TEST_F(ItemUse, AHerosOwnPotionServesThatHeroAlone) {
  give(110031, 2);
  // Both potions are in stock, so a shortage cannot explain the refusal. A potion's number here is
  // its hero's plus 100000: 110031 serves 10031.
  give(110032, 2);
  EXPECT_EQ(ask("item.php", "proc@potion" + mid + "&cno@10031&ino@110032&qty@1"), "error");
  EXPECT_EQ(held(110032), 2);
  const Json used = askJson("item.php", "proc@potion" + mid + "&cno@10031&ino@110031&qty@1");
  EXPECT_EQ(used["item"]["qty"].int64(0), 1);
  EXPECT_GT(used["herolv"]["10031"]["aLv"].integer(0), 1);
  EXPECT_EQ(held(110031), 1);
}

TEST_F(ItemUse, ASlotRisesWithMaterialsOrGemsAndCountsAsImproved) {
  // Item 1101 is colour 2 and 1001 is colour 1, which gives the hero one slot that can be improved
  // and one that cannot.
  exec("UPDATE heroes SET slot1no = 1101, slot2no = 1001 WHERE no = 10031");
  exec("UPDATE players SET money = 100000, gem = 100 WHERE mid = " + std::to_string(me));
  give(40002, 5);  // colour 2: 5 exp, and 100 x 5 gold a unit on a colour-2 slot
  const Json choice = askJson("equipimprove.php", "t@choice" + mid + "&hid@10031");
  EXPECT_EQ(choice["slot"]["1"]["color"].integer(0), 2);
  EXPECT_EQ(choice["exp"]["table"]["2"].at(0).integer(0), 10);
  EXPECT_EQ(ask("equipimprove.php", "t@improve" + mid + "&hid@10031&slot@2&use@40002*1"), "error");  // colour 1
  // Six asked with five held is refused whole, unlike a sale or an exchange, which take what there
  // is.
  EXPECT_EQ(ask("equipimprove.php", "t@improve" + mid + "&hid@10031&slot@1&use@40002*6"), "error");  // too few
  // A soul's fragment and an item outside the material ranges are no materials, even when held.
  give(11001, 3);
  give(5001, 3);
  // A star joins an item to its count and a dash separates entries. In the last list 40002 is
  // valid and held, but the one bad entry refuses the whole request, so its stock stays at 5.
  for (const char* use : {"11001*1", "5001*1", "40002*1-11001*1"})
    EXPECT_EQ(ask("equipimprove.php", "t@improve" + mid + "&hid@10031&slot@1&use@" + use), "error") << use;
  EXPECT_EQ(held(11001), 3);
  EXPECT_EQ(held(40002), 5);
  // Three units cost 3 x 500 = 1500 gold. Their 15 experience passes the 10 that the table's first
  // entry asks.
  const Json raised = askJson("equipimprove.php", "t@improve" + mid + "&hid@10031&slot@1&use@40002*3");
  EXPECT_EQ(raised["alv"].integer(0), 1);  // 15 exp: level 1 and 5 towards 20
  EXPECT_EQ(raised["aexp"].integer(0), 5);
  EXPECT_EQ(raised["amoney"].int64(0), 100000 - 1500);
  EXPECT_EQ(held(40002), 2);
  EXPECT_EQ(ask("equipimprove.php", "t@improve" + mid + "&hid@10031&slot@1&gem@19"), "error");  // stale price
  // The request names the gem price it expects to pay and passes when that is the server's own, 20
  // here. It completes level 2 and leaves 100 - 20 = 80 gems.
  const Json bought = askJson("equipimprove.php", "t@improve" + mid + "&hid@10031&slot@1&gem@20");
  EXPECT_EQ(bought["alv"].integer(0), 2);
  EXPECT_EQ(bought["agem"].int64(0), 80);
  EXPECT_EQ(scalar("SELECT slot1lv FROM heroes WHERE mid = " + std::to_string(me) + " AND no = 10031"), 2);
  // One rise came from materials and one from gems; a refused request that counted would push the
  // sum above 2.
  EXPECT_EQ(scalar("SELECT SUM(total) FROM mission_counts WHERE kind = 'improveCnt' AND mid = " + std::to_string(me)),
            2);
}

TEST_F(ItemUse, CompoundingFeedsPiecesOfTheSameAttributeAndWalksEveryLevelTheyReach) {
  const std::string m = std::to_string(me);
  // 30002 is the soul to be raised and 30008 its feed of the same attribute. 30001 is of another
  // attribute and well stocked, so its refusal below is not for want of pieces.
  exec("INSERT OR REPLACE INTO dragon_souls (mid, no, lv, qty) VALUES (" + m + ", 30002, 0, 8), (" + m +
       ", 30008, 1, 12), (" + m + ", 30001, 1, 9)");
  exec("UPDATE players SET money = 100000 WHERE mid = " + m);
  EXPECT_DOUBLE_EQ(askJson("compound.php", "t@check" + mid)["point"].number(0), 2.5);
  // Another attribute, and a price that is not 5000 a unit, are refused.
  EXPECT_EQ(ask("compound.php", "t@compound" + mid + "&bds@30002&gold@5000&use@30001*1"), "error");
  EXPECT_EQ(ask("compound.php", "t@compound" + mid + "&bds@30002&gold@1&use@30008*1"), "error");
  // 8 pieces and 12 units of 2.5 make 38: level 0 to 1 takes 10, 1 to 2 takes 20, 8 are left.
  const Json fed = askJson("compound.php", "t@compound" + mid + "&bds@30002&gold@60000&use@30008*12");
  // Twelve units at 5000 make the 60000 offered, out of 100000.
  EXPECT_EQ(fed["money"].int64(0), 40000);
  EXPECT_EQ(scalar("SELECT lv FROM dragon_souls WHERE no = 30002 AND mid = " + m), 2);
  // This 8 is the remainder of 38 - 10 - 20 and only happens to equal the starting quantity; the
  // level checked above tells the two apart.
  EXPECT_EQ(scalar("SELECT qty FROM dragon_souls WHERE no = 30002 AND mid = " + m), 8);
  // The row stays at zero when its last piece is fed; a removed row would read as -1.
  EXPECT_EQ(scalar("SELECT qty FROM dragon_souls WHERE no = 30008 AND mid = " + m), 0);
}

}  // namespace
}  // namespace hm::server
