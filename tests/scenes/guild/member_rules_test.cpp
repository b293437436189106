// What the mercenary window, a lent hero's view and the chat decide, and how their replies are read.
#include <gtest/gtest.h>

#include "scenes/guild/chat_requests.h"
#include "scenes/guild/member_rules.h"
#include "scenes/guild/mercenary_requests.h"

namespace hm {
namespace {

TEST(MemberRules, ListsScrollByWhatTheirRowsNeedBeyondTheVisibleOnes) {
  struct Case {
    double got, want;
  };
  // 31 and 35 faces scroll equally far because both need just one row more than 30. The third
  // skill adds 52.5 and each further one 62.5, so five give 52.5 + 2 * 62.5 = 177.5. chatScroll
  // takes the summed height of the rows, not their number, and scrolls by what exceeds 250: 300
  // gives 50.
  const Case cases[] = {
      {slotScroll(0), 0},       {slotScroll(3), 0},        {slotScroll(4), 25},     {pickerScroll(30), 0},
      {pickerScroll(31), 52.5}, {pickerScroll(35), 52.5},  {cardScroll(3), 0},      {cardScroll(5), 77},
      {skillScroll(2), 0},      {skillScroll(3), 52.5},    {skillScroll(5), 177.5}, {chatScroll(4 * 60), 0},
      {chatScroll(5 * 60), 50}, {chatScroll(6 * 60), 110},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_DOUBLE_EQ(cases[i].got, cases[i].want) << i;
  EXPECT_DOUBLE_EQ(chatRowHeight(30), 60);
  EXPECT_DOUBLE_EQ(chatRowHeight(44), 77);
}

TEST(MemberRules, AHerosQualityNamesItsFrameAndSuffix) {
  struct Case {
    int color;
    std::string frame;
    int suffix;
  };
  // Neighbouring qualities share a frame and the suffix counts up within it: 7 is plain purple and
  // 9 is purple with 2. Qualities 0 and 1 both use the frame named "1".
  const Case cases[] = {{12, "orange", 0}, {9, "purple", 2}, {7, "purple", 0}, {5, "blue", 1},
                        {3, "green", 1},   {1, "1", 0},      {0, "1", 0}};
  for (const Case& c : cases) {
    const GradeLook look = gradeLook(c.color);
    EXPECT_EQ(look.frame, c.frame) << c.color;
    EXPECT_EQ(look.suffix, c.suffix) << c.color;
  }
  // The extra parentheses keep the macro from splitting the colour at its commas; braces alone do
  // not.
  EXPECT_EQ(gradeLook(9).suffixColor, (Color{128, 0, 128, 255}));
}

TEST(MemberRules, ChatLinesKnowTheirAuthorTheirTimeAndTheirReplay) {
  // Ids are compared as numbers, so a leading zero does no harm and "1234" is no match for 123. An
  // empty id belongs to nobody and must not be read as 0.
  EXPECT_TRUE(ownChatLine("0123", 123));
  EXPECT_TRUE(ownChatLine("123", 123));
  EXPECT_FALSE(ownChatLine("1234", 123));
  EXPECT_FALSE(ownChatLine("", 0));
  // The year and the seconds are dropped; a text that is not in this form comes back unchanged.
  EXPECT_EQ(chatTime("2016-05-12 13:45:10"), "05/12 13:45");
  EXPECT_EQ(chatTime("soon"), "soon");
  // A link needs a number on both sides of the underscore; anything less gives no link.
  const std::optional<ReplayLink> link = replayLink("123_456");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->replayID, 123);
  EXPECT_EQ(link->lookID, 456);
  EXPECT_FALSE(replayLink(""));
  EXPECT_FALSE(replayLink("123"));
  EXPECT_FALSE(replayLink("a_b"));
}

TEST(MemberReplies, RefusalsAreReadBeforeTheRecordAndFreeTextSaysNothing) {
  EXPECT_EQ(ChatPostAsk::parse("long"), PostAnswer::tooLong);
  EXPECT_EQ(ChatPostAsk::parse("ng"), PostAnswer::refused);
  EXPECT_EQ(ChatPostAsk::parse(R"({"result":"ok"})"), PostAnswer::posted);
  // A well-formed record is not enough: only the result "ok" means posted.
  EXPECT_EQ(ChatPostAsk::parse(R"({"result":"later"})"), PostAnswer::other);
  EXPECT_EQ(ChatDeleteAsk::parse("no data"), DeleteAnswer::noData);
  EXPECT_EQ(ChatDeleteAsk::parse("other user"), DeleteAnswer::otherUser);
  EXPECT_EQ(ChatDeleteAsk::parse(R"({"result":"ok"})"), DeleteAnswer::deleted);
  // A line about terror by someone called URBAN is a line like any other.
  const std::optional<ChatPage> page = ChatViewAsk::parse(
      R"({"list":[{"id":"7","mid":"0123","name":"URBAN","text":"terror URBAN","time":"2016-05-12 13:45:10",)"
      R"("replay":"12_34"}],"largeID":"7"})");
  ASSERT_TRUE(page);
  ASSERT_EQ(page->list.size(), 1u);
  EXPECT_EQ(page->list[0].text, "terror URBAN");
  EXPECT_EQ(page->largeID, 7);
  const std::optional<ChatPage> bare = ChatViewAsk::parse("{}");
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->list.empty());
  EXPECT_FALSE(bare->largeID);

  EXPECT_EQ(LendAsk::parse("countover"), LendAnswer::full);
  EXPECT_EQ(LendAsk::parse(R"({"result":"ok"})"), LendAnswer::lent);
  EXPECT_EQ(LendAsk::parse(R"({"result":"no"})"), LendAnswer::other);
  // The wait is the number after the space; the 30 belongs to the refusal word itself. A filled
  // waitSeconds is what tells this refusal from a recall that was done.
  const std::optional<RecallResult> wait = RecallAsk::parse("time30minutes 1500");
  ASSERT_TRUE(wait && wait->waitSeconds);
  EXPECT_EQ(*wait->waitSeconds, 1500);
  const std::optional<RecallResult> back = RecallAsk::parse(R"({"money":"5200","pasttime":3600})");
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->waitSeconds);
  EXPECT_EQ(back->money, 5200);
  EXPECT_FALSE(RecallAsk::parse(""));
  // Slots as text, and a list shorter than the slots.
  const std::optional<MercenarySlots> slots =
      MercenarySlotsAsk::parse(R"({"merNow":"1","merMax":"3","list":[{"id":4,"no":"10031","lv":"5","money":"60"}]})");
  ASSERT_TRUE(slots);
  EXPECT_EQ(slots->merMax, 3);
  ASSERT_EQ(slots->list.size(), 1u);
  // The id arrives as the number 4 and is kept as text, whereas money arrives as text and is kept
  // as a number.
  EXPECT_EQ(slots->list[0].hero.id, "4");
  EXPECT_EQ(slots->list[0].money, 60);
  // An unreadable candidate list is an empty picker.
  const std::optional<std::vector<MercenaryFace>> none = LendCandidatesAsk::parse("???");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

}  // namespace
}  // namespace hm
