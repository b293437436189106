// The guild scene's decisions and how its replies are read.
#include <gtest/gtest.h>

#include "scenes/guild/guild_requests.h"
#include "scenes/guild/guild_rules.h"

namespace hm {
namespace {

TEST(GuildRules, JoinButtonFollowsTheRequestTheJoinTypeAndThePlayersGuild) {
  struct Case {
    int request, viewflag, guildId;
    std::optional<TextId> label;
    TextId note;
    bool live;
  };
  // Three inputs act separately. A filed request fixes the label whatever the join type, the join
  // type alone picks the note, and the button is live only with no request filed and no guild. So
  // {1, 10, 0} reads as asked, still carries the approval note and is dead.
  const Case cases[] = {
      {0, 1, 0, text::guildJoin, text::guildJoinFreely, true},
      {0, 10, 0, text::guildAskToJoin, text::guildJoinApproved, true},
      {1, 1, 0, text::guildAsked, text::guildJoinFreely, false},
      {1, 10, 0, text::guildAsked, text::guildJoinApproved, false},
      // The third join type has no label and still asks.
      {0, 0, 0, std::nullopt, text::guildJoinFreely, true},
      // A member only browses.
      {0, 1, 7, text::guildJoin, text::guildJoinFreely, false},
  };
  for (const Case& c : cases) {
    const JoinButton button = joinButton({.request = c.request, .viewflag = c.viewflag}, c.guildId);
    EXPECT_EQ(button.label, c.label) << c.request << " " << c.viewflag;
    EXPECT_EQ(button.note, c.note) << c.request << " " << c.viewflag;
    EXPECT_EQ(button.live, c.live) << c.request << " " << c.viewflag << " " << c.guildId;
  }
  // Join type 0 has no label on the button, but its question and action are those of joining; type
  // 10 sends a request instead.
  EXPECT_EQ(joinQuestion({.viewflag = 0}).question, text::guildJoinConfirm);
  EXPECT_EQ(joinQuestion({.viewflag = 0}).action, text::guildJoin);
  EXPECT_EQ(joinQuestion({.viewflag = 10}).action, text::guildSendRequest);
}

TEST(GuildRules, FoundingTestsTheTextsBeforeTheGems) {
  // The lambda is called on the spot so that a constant can be filled by a loop. The result is
  // twenty characters in sixty bytes, which tells a character limit from a byte limit.
  const std::string twenty(20, 'a'), kanji20 = [] {
    std::string s;
    for (int i = 0; i < 20; ++i) s += "湖";
    return s;
  }();
  struct Case {
    std::string name, manifest;
    long long gems;
    std::optional<TextId> refusal;
  };
  // The pairs sit on either side of each limit: 20 and 21 characters for the name, 50 and 51 for
  // the manifest, 500 and 499 gems. Founding accepts an empty manifest. The last row breaks both
  // the name limit and the gem price and must report the name, which fixes the order of the tests.
  const Case cases[] = {
      {twenty, "", 500, std::nullopt},
      {kanji20, std::string(50, 'm'), 500, std::nullopt},
      {"   ", "", 500, std::nullopt},
      {"", "", 500, text::guildNameMissing},
      {twenty + "b", "", 500, text::guildNameTooLong},
      {kanji20 + "湖", "", 500, text::guildNameTooLong},
      {"lake", std::string(51, 'm'), 500, text::guildManifestTooLong},
      {"lake", "", 499, text::gemShort},
      {twenty + "b", "", 0, text::guildNameTooLong},
  };
  for (const Case& c : cases) EXPECT_EQ(foundingRefusal(c.name, c.manifest, c.gems), c.refusal) << c.name;
}

TEST(GuildRules, HomeAndWarButtons) {
  EXPECT_EQ(homeButtons(10).manage, true);
  // Class 10 manages but cannot leave, class 0 leaves but cannot manage, and class 5 may do both.
  EXPECT_EQ(homeButtons(10).leave, false);
  EXPECT_EQ(homeButtons(5).manage, true);
  EXPECT_EQ(homeButtons(5).leave, true);
  EXPECT_EQ(homeButtons(0).manage, false);
  EXPECT_EQ(homeButtons(0).leave, true);

  struct Case {
    std::optional<double> open;
    bool entered, greyed;
  };
  // An absent gvgOpen counts as open, just like 1, and an open button carries no label. 0 and -1
  // are both shut, but only -1 is greyed.
  for (const Case c :
       {Case{0, false, false}, Case{-1, false, true}, Case{1, true, false}, Case{std::nullopt, true, false}}) {
    // The button's text is filled in for each case, so a missing label cannot come from a missing
    // text.
    GuildStatus status{.gvgOpen = c.open, .gvgBtn = "shut"};
    const WarButton war = warButton(status);
    EXPECT_EQ(war.open, c.entered);
    EXPECT_EQ(war.greyed, c.greyed);
    EXPECT_EQ(war.label.has_value(), !c.entered);
  }
}

TEST(GuildRules, MembersStandByClassThenLevelAndScrollBeyondThreeRows) {
  // Mids 4 and 1 share class 0, so level 95 goes before level 90; class puts mid 3 first in spite
  // of its level of 10.
  const std::vector<GuildMember> sorted = sortedMembers({{.mid = 1, .lv = 90, .guildclass = 0},
                                                         {.mid = 2, .lv = 80, .guildclass = 5},
                                                         {.mid = 3, .lv = 10, .guildclass = 10},
                                                         {.mid = 4, .lv = 95, .guildclass = 0}});
  std::vector<int> order;
  for (const GuildMember& m : sorted) order.push_back(m.mid);
  EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1}));
  EXPECT_EQ(memberScrollHeight(3), 0);
  // Two rows beyond the three visible ones need 2 * 55, less 30 points already to spare, which
  // makes 80.
  EXPECT_EQ(memberScrollHeight(5), 2 * 55 - 30);
}

TEST(GuildRules, ChatIsUnreadUnlessTheLogHoldsThisGuildsNewestLine) {
  struct Case {
    std::string log;
    long long guild, chat;
    bool unread;
  };
  const Case cases[] = {
      {"12,40", 12, 41, true}, {"12,40", 12, 40, false}, {"12,40", 13, 5, true},
      {"12", 12, 1, true},     {"", 12, 1, true},        {"12,50", 12, 41, false},
  };
  for (const Case& c : cases) EXPECT_EQ(chatUnread(c.log, {.guildid = c.guild, .chatid = c.chat}), c.unread) << c.log;
}

TEST(GuildRules, LogosNamePicturesOnlyWithPlainStems) {
  EXPECT_EQ(guildLogoPicture("10031_skill1"), "image/document/skill_thum/10031_skill1.png");
  // A stem with a dot, slash, hyphen or space, or an empty one, gets the white picture;
  // "../avatar/avatar_1" would otherwise make a path that leaves the logo folder.
  for (const char* bad : {"../avatar/avatar_1", "a-b", "x.png", "", "a/b", "a b"}) {
    EXPECT_EQ(guildLogoPicture(bad), "image/ui/white.png") << bad;
  }
  // The value sent to the server has hyphens, which guildLogoPicture refuses, so a value must not
  // be passed there in place of a stem.
  EXPECT_EQ(logoValue("10031_skill1"), "10031-skill1");
  EXPECT_EQ(logoValue("guild_lantern_2"), "guild-lantern-2");
  // Only names ending in .png are kept, without the ending and in the order given: "b_1" stays
  // before "a".
  EXPECT_EQ(logoStems({".", "..", "b_1.png", "notes.txt", "a.png"}), (std::vector<std::string>{"b_1", "a"}));
}

TEST(GuildReplies, StatusReadsNumbersAsTextAndNoGuildAsNone) {
  // Two levels of absence are kept apart: "no guild" is an answer that was understood and holds no
  // status, while an unreadable page such as "<html>" gives no answer at all.
  const auto none = GuildCheckAsk::parse("no guild");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->status);
  const auto status = GuildCheckAsk::parse(
      R"({"id":"5","name":"terror URBAN","myClass":"10","viewflag":"10","list":[{"mid":"9","lv":"30","guildclass":"5"}],)"
      R"("chat":{"guildid":"5","chatid":"12"}})");
  ASSERT_TRUE(status && status->status);
  // The guild's name contains "terror", and so the letters of "error"; a search for that word in
  // the raw reply would turn a good status into a failure.
  EXPECT_EQ(status->status->myClass, 10);
  EXPECT_EQ(status->status->name, "terror URBAN");
  EXPECT_FALSE(status->status->gvgAuto);
  // A missing field must stay absent and not become 0, because warButton treats the two
  // differently: absent is open, 0 is shut.
  EXPECT_FALSE(status->status->gvgOpen);
  ASSERT_TRUE(status->status->chat);
  EXPECT_EQ(status->status->chat->chatid, 12);
  ASSERT_EQ(status->status->list.size(), 1u);
  EXPECT_EQ(status->status->list[0].guildclass, 5);
  EXPECT_FALSE(GuildCheckAsk::parse("<html>"));
}

TEST(GuildReplies, JoinAndLeaveAnswers) {
  struct Case {
    std::string reply;
    std::optional<JoinAnswer> answer;
  };
  // Refusals come as bare words and successes as a record. "cooldown same" begins with "cooldown",
  // so the longer one must not be taken for the shorter. A record with an unknown result is still
  // an answer, and only an empty reply gives none.
  const Case cases[] = {{"over", JoinAnswer::full},
                        {"already", JoinAnswer::already},
                        {"cooldown same", JoinAnswer::cooldownSame},
                        {"cooldown", JoinAnswer::cooldown},
                        {R"({"result":"request"})", JoinAnswer::filed},
                        {R"({"result":"join"})", JoinAnswer::joined},
                        {R"({"result":"odd"})", JoinAnswer::other},
                        {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(GuildJoinAsk::parse(c.reply), c.answer) << c.reply;
  EXPECT_EQ(GuildLeaveAsk::parse("mercenary"), LeaveAnswer::lending);
  EXPECT_EQ(GuildLeaveAsk::parse("gvg"), LeaveAnswer::atWar);
  EXPECT_EQ(GuildLeaveAsk::parse(R"({"result":"ok"})"), LeaveAnswer::left);
  // Nothing heard is no leave.
  EXPECT_FALSE(GuildLeaveAsk::parse(""));
}

TEST(GuildReplies, TypedTextCannotSplitThePayload) {
  // Unescaped, the manifest "x&mid@1" would add a second mid field to the request.
  const std::string payload =
      GuildFoundAsk{.aid = 7, .name = "a&b@c=d", .logo = "10031-skill1", .manifest = "x&mid@1"}.payload();
  EXPECT_EQ(payload, "t@create&mid@7&name@a%26b%40c%3Dd&logo@10031%2Dskill1&country@81&manifest@x%26mid%401");
  const GuildSearchAsk search{.aid = 7, .id = "5&t@x"};
  EXPECT_EQ(search.payload(), "t@search&mid@7&id@5%26t%40x");
  // The result is an optional inside an optional: the outer one says that the reply was read, the
  // inner one that no guild was found.
  const auto nothing = GuildSearchAsk::parse("NODATA");
  ASSERT_TRUE(nothing);
  EXPECT_FALSE(*nothing);
}

}  // namespace
}  // namespace hm
