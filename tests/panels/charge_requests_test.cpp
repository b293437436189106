// How the charge windows read the server: a VIP lock is told apart from a plain refusal that shares its word, and
// a purchase's reply carries the wallet.
#include "panels/charge_requests.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(ChargeRequests, TradeRepliesAreToldApartInTheirOrder) {
  using Says = TradeReply::Says;
  struct Case {
    std::string reply;
    Says says;
  };
  for (const Case& c : {Case{R"({"result":"lv error","vip":3})", Says::vipNeeded}, Case{"error", Says::refused},
                        Case{"noData", Says::noneLeft}, Case{"", Says::refused}, Case{"{broken", Says::refused},
                        Case{R"({"useGem":"20","getGold":5500,"lastCnt":"1"})", Says::offer}}) {
    EXPECT_EQ(readTradeReply(c.reply).says, c.says) << c.reply;
  }
  EXPECT_EQ(readTradeReply(R"({"result":"lv error","vip":3})").vipNeeded, 3);
  const TradeReply offer = readTradeReply(R"({"useGem":"20","getStamina":120,"lastCnt":"1"})");
  EXPECT_EQ(offer.useGem, 20);
  EXPECT_EQ(offer.gain, 120);
  EXPECT_FALSE(offer.gem);
  const TradeReply bought = readTradeReply(R"({"gem":80,"money":"10500","lastCnt":0})");
  EXPECT_EQ(bought.gem, 80);
  EXPECT_EQ(bought.money, 10500);
}

TEST(ChargeRequests, ACodeEntryNamesWhyItWasNotTaken) {
  EXPECT_EQ(CodeEntryAsk::parse("none")->says, CodeEntry::Says::unknown);
  EXPECT_EQ(CodeEntryAsk::parse("self")->says, CodeEntry::Says::own);
  EXPECT_EQ(CodeEntryAsk::parse("used")->says, CodeEntry::Says::alreadyEntered);
  EXPECT_EQ(CodeEntryAsk::parse(R"({"result":"ok","gem":"250"})")->gem, 250);
  EXPECT_FALSE(CodeEntryAsk::parse(R"({"result":"no"})"));
}

}  // namespace
}  // namespace hm
