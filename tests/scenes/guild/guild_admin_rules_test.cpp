// The management's decisions and how its replies are read.
#include <gtest/gtest.h>

#include "scenes/guild/guild_admin_requests.h"
#include "scenes/guild/guild_admin_rules.h"

namespace hm {
namespace {

// Reduces the menu to its live flags in menu order, so that one vector comparison checks the
// number of entries, their order and their state together.
std::vector<bool> liveEntries(int myClass, int viewflag, int gvgAuto) {
  std::vector<bool> live;
  for (const AdminEntry& entry : adminEntries(myClass, viewflag, gvgAuto)) live.push_back(entry.live);
  return live;
}

TEST(GuildAdminRules, MenuEntriesFollowTheClassTheJoinTypeAndTheAutoEntry) {
  // requests, members, manifest, announcement, settings, rename, master change, disband[, auto entry]
  EXPECT_EQ(liveEntries(10, 10, 0), (std::vector<bool>{true, true, true, true, true, true, true, true, true}));
  EXPECT_EQ(liveEntries(5, 10, 1), (std::vector<bool>{true, true, false, true, false, false, false, false, true}));
  // Join type 1 leaves the requests entry dead even for class 10. A negative auto entry value
  // drops the last entry altogether instead of showing it dead, so eight flags remain, not nine.
  EXPECT_EQ(liveEntries(10, 1, -1), (std::vector<bool>{false, true, true, true, true, true, true, true}));
  EXPECT_EQ(adminEntries(10, 1, -1).size(), 8u);
  EXPECT_EQ(adminEntries(5, 0, 0).back().view, AdminView::autoEntry);
}

TEST(GuildAdminRules, RowButtonsFollowThePlayersClassAndTheFreeOfficerPlaces) {
  struct Case {
    int myClass, rowMid, rowClass, cadreCnt, cadreMax;
    bool exile;
    std::optional<int> mode;
  };
  // The first two rows differ only in the officers already named: 1 of 3 leaves room and offers
  // mode 0, 3 of 3 offers no change. The third shows that a full count does not stop mode 1, which
  // a row of class 5 gets. With class 5 the player may exile only class 0 and changes nobody.
  const Case cases[] = {
      {10, 7, 0, 1, 3, true, 0},
      {10, 7, 0, 3, 3, true, std::nullopt},
      {10, 7, 5, 3, 3, true, 1},
      {5, 7, 0, 0, 3, true, std::nullopt},
      {5, 7, 5, 0, 3, false, std::nullopt},
      {5, 7, 10, 0, 3, false, std::nullopt},
      // The player's own row shows nothing, whatever his class.
      {10, 1, 10, 0, 3, false, std::nullopt},
      {5, 1, 5, 0, 3, false, std::nullopt},
  };
  for (const Case& c : cases) {
    // The literal 1 is the player's own mid, so a case whose rowMid is 1 is his own row.
    const MemberRowButtons b =
        memberRowButtons(c.myClass, 1, {.mid = c.rowMid, .guildclass = c.rowClass}, c.cadreCnt, c.cadreMax);
    EXPECT_EQ(b.exile, c.exile) << c.myClass << " " << c.rowClass;
    EXPECT_EQ(b.change ? std::optional<int>(b.change->mode) : std::nullopt, c.mode) << c.myClass << " " << c.rowClass;
  }
}

TEST(GuildAdminRules, ListsSortByClassThenLevelAndScrollAsFarAsTheirRowsReach) {
  const auto row = [](int guildclass, int lv) { return ListedMember{.member = {.lv = lv, .guildclass = guildclass}}; };
  // Class outranks level, both falling: level 30 of class 10 stands before level 50 of class 0,
  // and level only orders the two rows of class 5.
  const std::vector<ListedMember> sorted = byClassAndLevel({row(0, 50), row(10, 30), row(5, 20), row(5, 40)});
  std::vector<std::pair<int, int>> order;
  for (const ListedMember& m : sorted) order.emplace_back(m.member.guildclass, m.member.lv);
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{10, 30}, {5, 40}, {5, 20}, {0, 50}}));

  EXPECT_EQ(requestScrollHeight(4), 0);
  EXPECT_EQ(requestScrollHeight(5), 75);
  EXPECT_EQ(memberListScrollHeight(3), 0);
  // The first row that no longer fits adds 50 and the next one 75, so five rows give 50 + 75 =
  // 125.
  EXPECT_EQ(memberListScrollHeight(4), 50);
  EXPECT_EQ(memberListScrollHeight(5), 125);
  // Four officers fit the 315 points; the fifth row's button needs 60 more, and each further row 75.
  EXPECT_EQ(officerListScrollHeight(4), 0);
  EXPECT_EQ(officerListScrollHeight(5), 60);
  EXPECT_EQ(officerListScrollHeight(7), 210);

  // The bound itself is still active: a gap of exactly kInactiveSeconds does not count, one second
  // more does.
  EXPECT_FALSE(inactive(1'000'000 + kInactiveSeconds, 1'000'000));
  EXPECT_TRUE(inactive(1'000'001 + kInactiveSeconds, 1'000'000));
}

TEST(GuildAdminRules, TypedTextsAreCountedInCharactersAgainstTheirLimits) {
  // Appends whole pieces because the string constructor that takes a count repeats a single char,
  // while "湖" takes three bytes in UTF-8.
  const auto repeat = [](std::string_view piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
  };
  struct Case {
    GuildText which;
    std::string text;
    std::optional<TextId> refusal;
  };
  // Fifty "湖" are 150 bytes and still pass, which proves that characters are counted. The longest
  // allowed texts are 50 for the manifest, 45 for the announcement and 20 for the name. An empty
  // text is refused for the manifest and the name only, and blanks are not trimmed, so three
  // spaces count as a text.
  const Case cases[] = {
      {GuildText::manifest, "", text::adminManifestEmpty},
      {GuildText::manifest, "   ", std::nullopt},
      {GuildText::manifest, repeat("湖", 50), std::nullopt},
      {GuildText::manifest, repeat("湖", 51), text::adminManifestTooLong},
      {GuildText::announcement, "", std::nullopt},
      {GuildText::announcement, repeat("a", 45), std::nullopt},
      {GuildText::announcement, repeat("灯", 46), text::adminAnnounceTooLong},
      {GuildText::name, "", text::guildNameMissing},
      {GuildText::name, repeat("舟", 20), std::nullopt},
      {GuildText::name, repeat("舟", 21), text::guildNameTooLong},
  };
  for (const Case& c : cases) EXPECT_EQ(textRefusal(c.which, c.text), c.refusal) << c.text;
}

TEST(GuildAdminRules, SettingsStepRoundTheirChoicesAndKeepTheWholeLogo) {
  std::vector<int> right{joinTypeAt(joinTypeIndex(1)).value}, left = right;
  // The assignment inside the call carries the new position into the next turn. joinTypeIndex
  // turns a join type into its position and joinTypeAt turns a position back, so stepping works on
  // positions and never on the values 1, 10 and 0.
  for (int i = 0, at = joinTypeIndex(1); i < 3; ++i) right.push_back(joinTypeAt(at = stepJoinType(at, 1)).value);
  for (int i = 0, at = joinTypeIndex(1); i < 3; ++i) left.push_back(joinTypeAt(at = stepJoinType(at, -1)).value);
  EXPECT_EQ(right, (std::vector<int>{1, 10, 0, 1}));
  EXPECT_EQ(left, (std::vector<int>{1, 0, 10, 1}));
  EXPECT_EQ(joinTypeIndex(10), 1);
  // A value that is none of the choices falls back to the first position.
  EXPECT_EQ(joinTypeIndex(7), 0);

  struct Step {
    int current, step, level, next;
  };
  // Levels run from 1 to the given level and wrap at both ends; with level 1 either step stays at
  // 1. A current value of 45 above the limit of 30 wraps to 1 going up, but going down it becomes
  // 44 and is not pulled to the limit.
  for (const Step& s : {Step{1, 1, 1, 1}, Step{1, -1, 1, 1}, Step{30, 1, 30, 1}, Step{1, -1, 30, 30},
                        Step{12, 1, 30, 13}, Step{45, 1, 30, 1}, Step{45, -1, 30, 44}}) {
    EXPECT_EQ(stepRequiredLevel(s.current, s.step, s.level), s.next) << s.current << " " << s.step;
  }

  EXPECT_EQ(settingsLogo("10031_skill1").value, "10031-skill1");
  // Every underscore becomes a hyphen in the value, not just the first, while the picture's path
  // keeps the stem as it was.
  const SettingsLogo three = settingsLogo("20001_skill1_b");
  EXPECT_EQ(three.value, "20001-skill1-b");
  EXPECT_EQ(three.picture, "image/document/skill_thum/20001_skill1_b.png");
}

TEST(GuildAdminRules, TheRequestDateHasNoLeadingZeros) {
  std::tm local{};
  // tm_mon counts from 0, so 4 is printed as month 5; tm_mday counts from 1 and is printed as it
  // is.
  local.tm_mon = 4;
  local.tm_mday = 3;
  local.tm_hour = 9;
  local.tm_min = 5;
  EXPECT_EQ(requestDateLine(local, "申請日", "時", "分"), "申請日  5/3 9時5分");
}

TEST(GuildAdminReplies, OnlyTheBareWordMeansNoOfficerAndNothingHeardIsNoChange) {
  EXPECT_EQ(OfficerListAsk::parse("zero")->size(), 0u);
  // Here "zero" is an officer's name inside a record, so looking for the word anywhere in the
  // reply would lose him.
  const auto named = OfficerListAsk::parse(R"({"list":[{"mid":"4","name":"zero","guildclass":"5","login":"9"}]})");
  ASSERT_TRUE(named);
  ASSERT_EQ(named->size(), 1u);
  EXPECT_EQ((*named)[0].member.name, "zero");
  EXPECT_EQ((*named)[0].member.guildclass, 5);
  EXPECT_EQ((*named)[0].login, 9);
  EXPECT_FALSE(DisbandAsk::parse(""));
  EXPECT_FALSE(ExileAsk::parse(""));
  EXPECT_TRUE(DisbandAsk::parse(R"({"result":"ok"})"));
  // The reader returns an optional, so "off" must be a value that is false and not an absent one.
  EXPECT_EQ(AutoEntryAsk::parse(R"({"result":"off"})"), false);
  EXPECT_EQ(AutoEntryAsk::parse(R"({"result":"on"})"), true);
  // "@" and "&" separate keys, values and fields in the payload, so the typed ones go out as %40
  // and %26.
  EXPECT_EQ(GuildTextAsk({.aid = 2, .which = GuildText::name, .text = "a&b@c=d"}).payload(),
            "t@namechange&mid@2&text@a%26b%40c%3Dd");
  EXPECT_EQ(SettingsSaveAsk({.aid = 2, .logo = "10031-skill1", .viewflag = 10, .requestlv = 5}).payload(),
            "t@setsave&mid@2&logo@10031%2Dskill1&country@81&viewflag@10&requestlv@5");
}

}  // namespace
}  // namespace hm
