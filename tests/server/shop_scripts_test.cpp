// Gems traded for gold and stamina, store purchases credited once, summons with their free single, the coin shops
// and invite codes: what each costs, what it refuses, and what it counts for the daily missions.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

// SetUp signs up a new player before each test and keeps the id, a ready-made request ending and
// the wallet as it stood before any spending. The tests send script requests through ask and
// askJson and compare the answers with that wallet, going to the database only for balances to set
// and mission counts to read.
class ShopScripts : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = signUp();
    // The text opens with an ampersand, so it has to follow at least one other field: "t@check" +
    // mid.
    mid = "&mid@" + std::to_string(me);
    // This request must come before any UPDATE of the player: the starting state is made by the
    // first request that goes through, and an UPDATE that matches no row changes nothing without
    // an error.
    wallet = askJson("getPlayerData.php", "proc@mainStatus" + mid);
  }
  // Sets the balance outright instead of adding to it. The wallet keeps the old figure, so a test
  // that calls this must compare gems with the number it passed.
  void setGems(std::int64_t gem) {
    exec("UPDATE players SET gem = " + std::to_string(gem) + " WHERE mid = " + std::to_string(me));
  }
  int missionCount(const std::string& kind) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READONLY);
    // SUM over no rows is NULL, which COALESCE turns into 0, so one row always comes back and a
    // kind never counted reads as zero.
    SQLite::Statement query(state, "SELECT COALESCE(SUM(total), 0) FROM mission_counts WHERE mid = ? AND kind = ?");
    query.bind(1, me);
    query.bind(2, kind);
    query.executeStep();
    return query.getColumn(0).getInt();
  }
  int me = 0;
  std::string mid;
  Json wallet;
};

TEST_F(ShopScripts, GoldTradesCostMoreEachTimeAndRunOutForTheDay) {
  const Json check = askJson("vipchance.php", "t@gold&p@check" + mid);
  EXPECT_EQ(check["useGem"].integer(0), 10);
  EXPECT_EQ(check["lastCnt"].integer(0), 2);  // VIP 0 allows two a day
  const Json first = askJson("vipchance.php", "t@gold&p@buy" + mid);
  EXPECT_EQ(first["gem"].int64(0), wallet["gem"].int64(0) - 10);
  // The gold expected is the amount the check offered, so offer and trade have to agree.
  EXPECT_EQ(first["money"].int64(0), wallet["money"].int64(0) + check["getGold"].int64(0));
  EXPECT_EQ(askJson("vipchance.php", "t@gold&p@check" + mid)["useGem"].integer(0), 20);
  askJson("vipchance.php", "t@gold&p@buy" + mid);
  EXPECT_EQ(ask("vipchance.php", "t@gold&p@check" + mid), "noData");
  EXPECT_EQ(ask("vipchance.php", "t@gold&p@buy" + mid), "noData");
  // Two trades went through; the checks and the refused third buy add nothing.
  EXPECT_EQ(missionCount("goldCnt"), 2);
}

TEST_F(ShopScripts, StaminaTradeAddsStaminaAndRefusesWithoutGems) {
  const Json check = askJson("vipchance.php", "t@stamina&p@check" + mid);
  // One gem below the price is the largest balance that must still be refused.
  setGems(check["useGem"].int64(0) - 1);
  EXPECT_EQ(ask("vipchance.php", "t@stamina&p@buy" + mid), "error");
  setGems(1000);
  const Json bought = askJson("vipchance.php", "t@stamina&p@buy" + mid);
  // Comparing with the wallet from before the refusal also shows that the refused trade gave no
  // stamina.
  EXPECT_EQ(bought["stamina"].integer(0), wallet["stamina"].integer(0) + check["getStamina"].integer(0));
  EXPECT_EQ(bought["gem"].int64(0), 1000 - check["useGem"].int64(0));
}

TEST_F(ShopScripts, AStorePurchaseIsCreditedOncePerDeviceTransaction) {
  const std::string receipt = R"({"store":"local","product":"harrowmere.gems.320","transaction":7})";
  const std::string buy = "t@buy" + mid + "&product@harrowmere.gems.320&receipt@" + escape(receipt);
  const Json first = askJson("gemstore.php", buy);
  EXPECT_EQ(first["gem"].int64(0), wallet["gem"].int64(0) + 320);
  EXPECT_GE(first["vipLevel"].integer(0), 1);
  // The same transaction 7 sent again still succeeds but leaves the balance at the wallet plus
  // 320, not plus 640.
  EXPECT_EQ(askJson("gemstore.php", buy)["gem"].int64(0), first["gem"].int64(0));
  // The first payload pairs a receipt for 320 gems with another product; the second sends a
  // receipt that is no JSON at all.
  for (const std::string& wrong : {"t@buy" + mid + "&product@harrowmere.gems.60&receipt@" + escape(receipt),
                                   "t@buy" + mid + "&product@harrowmere.gems.320&receipt@nothing"})
    EXPECT_EQ(ask("gemstore.php", wrong), "error") << wrong;
  EXPECT_EQ(askJson("gemstore.php", "t@vip" + mid)["merits"].size(), 8U);
}

TEST_F(ShopScripts, TheFreeSingleSummonWaitsItsHoursAndPaidOnesCost) {
  Json halls = askJson("gacha.php", "t@check&hall@normal" + mid);
  ASSERT_EQ(halls["list"].size(), 2U);
  EXPECT_EQ(halls["list"].at(0)["free"].integer(0), 1);
  // Asked before the draw, while the free single is still waiting.
  EXPECT_EQ(askJson("home.php", "t@check&device@tester" + mid)["gacha"]["flag"].integer(0), 1);
  const Json free = askJson("gacha.php", "t@draw&id@1&cnt@1" + mid);
  EXPECT_EQ(free["Hero"].size(), 1U);
  EXPECT_EQ(free["money"].int64(0), wallet["money"].int64(0));
  halls = askJson("gacha.php", "t@check&hall@normal" + mid);
  EXPECT_EQ(halls["list"].at(0)["free"].integer(0), 0);
  // The wait is exactly 28800 seconds only if no server time passes between the draw and this
  // check.
  EXPECT_EQ(halls["list"].at(0)["freeTime"].integer(0), 8 * 3600);
  // Both draws of ten below live on this one sum, as nothing tops it up between them.
  setGems(4500);
  EXPECT_EQ(askJson("gacha.php", "t@draw&id@2&cnt@10" + mid)["Hero"].size(), 10U);
  // A hero drawn again comes as his soul stones, named as every hero grant names them.
  int again = 0;
  const Json second = askJson("gacha.php", "t@draw&id@2&cnt@10" + mid);
  for (const Json& hero : second["Hero"].items()) {
    // An entry without the field counts as new and is skipped, so only heroes marked 0 are checked
    // as repeats.
    if (hero["new"].integer(1) != 0) continue;
    ++again;
    // The stones' number is the hero's plus 60000: hero 10014 would come as 70014.
    EXPECT_EQ(hero["sno"].integer(0), hero["no"].integer(0) + 60000);
    EXPECT_GT(hero["qty"].integer(0), 0);
  }
  // Without a repeat among the ten, the checks in the loop would never run and the test would
  // prove nothing.
  EXPECT_GT(again, 0);
  EXPECT_EQ(ask("gacha.php", "t@draw&id@3&cnt@1" + mid), "short");
  EXPECT_EQ(ask("gacha.php", "t@draw&id@3&cnt@5" + mid), "error");
  EXPECT_EQ(askJson("gacha.php", "t@check&hall@ex" + mid)["list"].size(), 1U);
  // Heroes are counted, not requests: 1 + 10 + 10. The refused draws add none.
  EXPECT_EQ(missionCount("gachaCnt"), 21);
}

TEST_F(ShopScripts, EveryCounterListsRefreshesAndSellsEachSlotOnce) {
  exec("UPDATE players SET money = 100000, gem = 1000 WHERE mid = " + std::to_string(me));
  exec("INSERT INTO coins (mid, coin, qty) VALUES (" + std::to_string(me) + ", 'grandCoin', 5000)");
  struct Case {
    std::string script, extra, currency;
  };
  // The same script serves two counters, told apart by the extra field, and each counter names its
  // own currency.
  for (const Case& c :
       {Case{"shop.php", "", "money"}, Case{"shop.php", "&type@rare", "gem"}, Case{"exchange.php", "", "exchangeCoin"},
        Case{"grandArena.php", "", "grandCoin"}, Case{"crusade_more.php", "", "crusadeCoin"}}) {
    const Json shown = askJson(c.script, "t@shop" + c.extra + mid);
    ASSERT_EQ(shown["list"].size(), 6U) << c.script << c.extra;
    EXPECT_EQ(shown["currency"].text(""), c.currency);
    // Comparing the whole dumps catches a change in any slot, price or balance between two looks.
    EXPECT_EQ(askJson(c.script, "t@shop" + c.extra + mid).dump(), shown.dump()) << "the day's stock stays";
    const Json refreshed = askJson(c.script, "t@srefresh" + c.extra + mid);
    // All five refreshes draw on the same 1000 gems, so each is measured against the balance shown
    // in its own round.
    EXPECT_EQ(refreshed["gem"].int64(0), shown["gem"].int64(0) - shown["refreshPrice"].int64(0));
  }
  // The loop has refreshed this counter, so its stock must be read again before prices are
  // compared.
  const Json normal = askJson("shop.php", "t@shop" + mid);
  // List places count from 0 and slot numbers from 1, so place 0 is what no@1 buys.
  const Json& slot = normal["list"].at(0);
  const Json bought = askJson("shop.php", "t@buy&no@1" + mid);
  EXPECT_EQ(bought["money"].int64(0), normal["money"].int64(0) - slot["price"].int64(0));
  EXPECT_EQ(bought["qty"].integer(0), slot["qty"].integer(0));
  EXPECT_EQ(ask("shop.php", "t@buy&no@1" + mid), "sold");
  EXPECT_EQ(askJson("shop.php", "t@shop" + mid)["list"].at(0)["sold"].integer(0), 1);
  EXPECT_EQ(ask("exchange.php", "t@buy&no@1" + mid), "short");  // no exchange coins yet
  // Six slots are listed, so 9 names none of them.
  EXPECT_EQ(ask("shop.php", "t@buy&no@9" + mid), "error");
  EXPECT_EQ(ask("guild.php", "t@shop" + mid), "error");  // not in a guild
}

TEST_F(ShopScripts, AnInviteCodeRewardsBothSidesOnce) {
  const std::string code = askJson("invite.php", "t@check" + mid)["code"].text("");
  ASSERT_EQ(code.size(), 7U);
  EXPECT_EQ(ask("invite.php", "t@input&code@" + code + mid), "self");
  const int friendId = signUp(kOtherDevice);
  const std::string friendMid = "&mid@" + std::to_string(friendId);
  // As in SetUp, the second account makes its first request before anything is rewarded to it.
  askJson("getPlayerData.php", "proc@mainStatus" + friendMid, kOtherDevice);
  // Seven characters, the length of a real code, so the refusal is about who owns it and not its
  // size.
  EXPECT_EQ(ask("invite.php", "t@input&code@ZZZZZZZ" + friendMid, kOtherDevice), "none");
  const Json entered = askJson("invite.php", "t@input&code@" + code + friendMid, kOtherDevice);
  EXPECT_EQ(entered["result"].text(""), "ok");
  EXPECT_EQ(ask("invite.php", "t@input&code@" + code + friendMid, kOtherDevice), "used");
  EXPECT_EQ(askJson("invite.php", "t@check" + mid)["count"].integer(0), 1);
  // Fifty gems once: the second entry, refused as used, must not pay the inviter again.
  EXPECT_EQ(askJson("getPlayerData.php", "proc@mainStatus" + mid)["gem"].int64(0), wallet["gem"].int64(0) + 50);
}

// A code pasted from a message brings blanks along; the code between them is the one looked up.
TEST_F(ShopScripts, AnInviteCodeIsFoundWithoutTheBlanksAroundIt) {
  const std::string code = askJson("invite.php", "t@check" + mid)["code"].text("");
  std::string lower = code;
  // tolower is undefined for negative values other than EOF, and plain char may be signed, hence
  // the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The player sends his own code, so "self" proves it was found without needing a second account,
  // while "none" means no match. Plus signs, %20, tab, newline and the wide space %E3%80%80 are
  // dropped at the ends and letter case is ignored, but a blank inside the code still spoils it.
  const std::pair<std::string, std::string> cases[] = {{" " + code + "+%20", "self"},
                                                       {"%09" + lower + "%0A", "self"},
                                                       {"%E3%80%80" + code + "%E3%80%80", "self"},
                                                       {code.substr(0, 3) + " " + code.substr(3), "none"},
                                                       {"   ", "none"}};
  for (const auto& [sent, says] : cases) EXPECT_EQ(ask("invite.php", "t@input&code@" + sent + mid), says) << sent;
}

}  // namespace
}  // namespace hm::server
