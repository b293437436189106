// The one record of a grant, read from every carrier's spelling, and what crediting it changes in the tables.
#include <gmock/gmock.h>

#include "base/json.h"
#include "core/reward.h"
#include "rules/credit_rewards.h"
#include "tables_fixture.h"

namespace hm::test {
namespace {

// Turns JSON snippets into reward records with readReward and readRewards, then credits records
// and soul changes to real tables and reads the rows back. The reading tests need no database. The
// crediting tests work on the db of TablesTest, where a row put in by hold stands for what the
// player had before. The parse result is dereferenced unchecked, so a snippet given to parsed must
// be valid JSON.
Json parsed(std::string_view text) { return *Json::parse(text); }

TEST(ReadRewards, EachCarriersSpellingBecomesOneRecord) {
  struct Case {
    std::string_view entry;
    RewardEntry reward;
  };
  // Numbers arrive as JSON numbers or as text and read the same. The item's number decides its
  // kind, not the word alone: 30002 under "item" becomes a dragon soul, while 1001 stays an item.
  // A hero without a qty counts as 1, and an unknown word is kept in `word` under the kind other.
  const Case cases[] = {
      {R"({"t": "money", "qty": "300"})", {.kind = RewardKind::gold, .quantity = 300}},
      {R"({"type": "gold", "reward": 0, "qty": 50})", {.kind = RewardKind::gold, .quantity = 50}},
      {R"({"t": "gem", "qty": 5})", {.kind = RewardKind::gems, .quantity = 5}},
      {R"({"t": "exp", "qty": 40})", {.kind = RewardKind::experience, .quantity = 40}},
      {R"({"t": "item", "no": "1001", "qty": 2})", {.kind = RewardKind::item, .id = 1001, .quantity = 2}},
      {R"({"type": "item", "reward": 30002, "qty": 3})", {.kind = RewardKind::dragonSoul, .id = 30002, .quantity = 3}},
      {R"({"t": "info", "no": 70012, "qty": 5})", {.kind = RewardKind::soulStones, .id = 70012, .quantity = 5}},
      {R"({"type": "hero", "reward": 10012})", {.kind = RewardKind::hero, .id = 10012, .quantity = 1}},
      {R"({"type": "arenaCoin", "qty": 9})", {.kind = RewardKind::other, .quantity = 9, .word = "arenaCoin"}},
  };
  for (const Case& c : cases) EXPECT_EQ(readReward(parsed(c.entry)), c.reward) << c.entry;
}

TEST(ReadRewards, AMapKeyedByRowKeepsRowOrderAndSkipsWhatIsNoRecord) {
  // Both the written order and plain text order put "10" before "2", so only comparing the keys as
  // numbers yields experience first. Row 3 is a bare 7 and is dropped.
  const std::vector<RewardEntry> rewards =
      readRewards(parsed(R"({"10": {"t": "gem", "qty": 1}, "2": {"t": "exp", "qty": 2}, "3": 7})"));
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].kind, RewardKind::experience);
  EXPECT_EQ(rewards[1].kind, RewardKind::gems);
  // A list with no entries and a bare text both give an empty result, so callers need no check of
  // their own.
  EXPECT_TRUE(readRewards(parsed("[]")).empty());
  EXPECT_TRUE(readRewards(parsed("\"none\"")).empty());
}

class CreditRewardsTest : public TablesTest {
 protected:
  // A failed query and a missing row both give -1, which keeps them apart from a row that holds 0.
  std::int64_t held(std::string_view table, int no, std::string_view column = "qty") {
    const Result<std::optional<Json>> row = db.selectOne({.table = std::string(table), .where = {{"no = ?", {no}}}});
    return row && *row ? (**row)[column].int64(-1) : -1;
  }
};

TEST_F(CreditRewardsTest, ItemsAndDragonSoulsJoinTheItemsAndTheWalletAndSoulsAreLeftToTheServer) {
  hold(1001, 4);
  const CreditedRewards credited = creditRewards(db, 1,
                                                 {itemReward(1001, 2),
                                                  itemReward(70012, 5),
                                                  itemReward(30002, 3),
                                                  itemReward(30002, 1),
                                                  {.kind = RewardKind::gems, .quantity = 10},
                                                  {.kind = RewardKind::hero, .id = 10012},
                                                  {.kind = RewardKind::other, .quantity = 3, .word = "arenaCoin"}});
  // The 4 held before plus the 2 credited.
  EXPECT_EQ(held("items", 1001), 6);
  EXPECT_EQ(held("items", 70012), 5);
  // Two entries for one soul add up, 3 + 1, even though no row for it existed at the start.
  EXPECT_EQ(held("items", 30002), 4);
  // Crediting a soul leaves the dragonSouls table without a row; the soul is only counted among
  // the items.
  EXPECT_EQ(held("dragonSouls", 30002), -1);
  EXPECT_TRUE(credited.wallet);
  EXPECT_FALSE(credited.experience);
}

TEST_F(CreditRewardsTest, SoulChangesSetTheLevelAndAnnounceOnlyWhatChanged) {
  // 30001 goes from level 0 to 1 and is announced as new, while 30002 stays at 0 and is not
  // announced.
  const std::vector<std::string> first = applySoulChanges(
      db, 1, {{.no = 30001, .blv = 0, .alv = 1, .aqty = 0}, {.no = 30002, .blv = 0, .alv = 0, .aqty = 4}});
  EXPECT_THAT(first, testing::ElementsAre("dsnew_30001_1"));
  const std::vector<std::string> later = applySoulChanges(db, 1,
                                                          {{.no = 30001, .blv = 1, .alv = 2, .aqty = 1},
                                                           {.no = 30002, .blv = 0, .alv = 1, .aqty = 0},
                                                           {.no = 30001, .blv = 2, .alv = 2, .aqty = 3}});
  // A rise from 1 to 2 is a level up and one from 0 to 1 is new. The last change keeps 30001 at 2
  // and so adds no third entry.
  EXPECT_THAT(later, testing::ElementsAre("dslvup_30001_2", "dsnew_30002_1"));
  EXPECT_EQ(held("dragonSouls", 30001, "lv"), 2);
  // The quantity is set, not added: the later aqty of 3 replaces the 1 before it.
  EXPECT_EQ(held("dragonSouls", 30001), 3);
}

}  // namespace
}  // namespace hm::test
