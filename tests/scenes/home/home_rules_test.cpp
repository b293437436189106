// The home status as read from a reply, and what the screen decides from it: facility states and lock texts, badges,
// the version check's timing and the update prompt.
#include <gtest/gtest.h>

#include "platform/geometry.h"
#include "scenes/home/home_rules.h"

namespace hm {
namespace {

// The wrapped entry must be an object: the reader drops other values, and at() would then throw.
// The state is returned as a copy, so it outlives the status it came from.
FacilityState entry(std::string_view json) {
  const auto status = readHomeStatus(std::string(R"({"list": {"x": )") + std::string(json) + "}}");
  return status->list.at("x");
}

TEST(HomeRules, AReplyIsReadLenientlyOrRefused) {
  const auto status = readHomeStatus(
      R"({"list": {"arena": {"flag": "1"}, "mail": []}, "news": {"id": "-1"}, "mail": {"flag": "1"},
          "chat": {"guildid": "7", "chatid": 40}, "enquete": {}, "moon": {"xScale": "1.5"}, "latestVer": "1.9"})");
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->list.at("arena").flag);
  EXPECT_FALSE(status->list.contains("mail"));  // an entry that is no object counts as none
  // A news id of -1 stands for no news, so the optional stays empty.
  EXPECT_FALSE(status->newsId);
  EXPECT_TRUE(status->mail);
  // The guild number comes as text and the chat number as a number; both read as integers.
  EXPECT_EQ(status->chatGuild, 7);
  EXPECT_EQ(status->chatId, 40);
  EXPECT_FALSE(status->enqueteId);
  ASSERT_TRUE(status->moon);
  EXPECT_DOUBLE_EQ(status->moon->xScale, 1.5);
  EXPECT_EQ(status->latestVer, 1.9);
  // A valid but wrong shape ("[]") is refused just like broken or empty text.
  for (const char* bad : {"error", "[]", "", "{\"list\""}) EXPECT_FALSE(readHomeStatus(bad)) << bad;
}

TEST(HomeRules, EachFacilityStateFollowsTheFirstReasonGiven) {
  struct Case {
    std::string_view json;
    int vipLv;
    FacilityPresence presence;
    std::optional<TextId> text;
    bool flagged;
  };
  using enum FacilityPresence;
  // Flag 0 without a reason hides a facility, while a reason turns it into a locked one with that
  // reason's text. For vip 5 with prvip 3, a player at VIP 2 sees nothing and one at VIP 3 sees
  // the lock.
  const Case cases[] = {
      {R"({"flag": 1})", 0, open, {}, true},
      {R"({"flag": 1, "ng": 1})", 0, open, {}, true},  // without a reason ng does nothing
      {R"({"flag": 0})", 0, hidden, {}, false},
      {R"({"flag": 0, "lv": 20})", 0, locked, text::facilityNeedsLevel, false},
      {R"({"flag": 1, "lv": 20, "ng": 1})", 0, locked, text::facilityNeedsLevel, true},
      {R"({"flag": 1, "lv": 20, "ng": "1"})", 0, open, {}, true},  // only the number locks
      {R"({"flag": 0, "campState": 3})", 0, locked, text::facilityNeedsCampaign, false},
      {R"({"flag": 0, "vip": 5, "prvip": 3})", 2, hidden, {}, false},
      {R"({"flag": 0, "vip": 5, "prvip": 3})", 3, locked, text::facilityNeedsVip, false},
      {R"({"flag": 0, "vip": 5, "lv": 9})", 0, locked, text::facilityNeedsLevel, false},  // the level comes first
  };
  for (const Case& c : cases) {
    const FacilityState state = entry(c.json);
    const FacilityLook look = facilityLook(&state, c.vipLv);
    EXPECT_EQ(look.presence, c.presence) << c.json;
    EXPECT_EQ(look.lock.id, c.text) << c.json;
    EXPECT_EQ(look.flagged, c.flagged) << c.json;
  }
  // The reply's own ngtxt replaces the table text: lv 20 alone would give facilityNeedsLevel, but
  // here the id stays empty.
  const FacilityState own = entry(R"({"flag": 0, "lv": 20, "ngtxt": "soon", "img": "tent", "ngscale": 0.3})");
  const FacilityLook look = facilityLook(&own, 0);
  EXPECT_EQ(look.lock.own, "soon");
  EXPECT_FALSE(look.lock.id);
  EXPECT_EQ(look.image, "tent");
  EXPECT_EQ(look.scale, 0.3);
  // A null state stands for a facility the reply does not list, and that one is open.
  EXPECT_EQ(facilityLook(nullptr, 0).presence, FacilityPresence::open);
}

TEST(HomeRules, BadgesNeedTheirFlagAndWhatTheKeyFilesTell) {
  HomeStatus status;
  status.mail = true;
  status.chatGuild = 7;
  status.chatId = 40;
  const FacilityLook open{.flagged = true};
  const FacilityLook shut{.presence = FacilityPresence::locked};
  EXPECT_TRUE(facilityBadge("mail", status, open, {}));
  EXPECT_FALSE(facilityBadge("mail", status, shut, {}));
  // The look is open and flagged here too, but this status brings arena and campaign no badge.
  EXPECT_FALSE(facilityBadge("arena", status, open, {}));
  EXPECT_FALSE(facilityBadge("campaign", status, open, {}));

  struct Chat {
    std::optional<std::string> seen;
    bool badge;
  };
  // The log holds "guild,chat" as last seen, against guild 7 and chat 40 in the status. A missing
  // or partial log, another guild or a lower chat number shows the badge; 40 or above under guild
  // 7 clears it.
  for (const Chat& c : {Chat{{}, true}, Chat{"", true}, Chat{"7", true}, Chat{"8,40", true}, Chat{"7,39", true},
                        Chat{"7,40", false}, Chat{"7,41", false}}) {
    EXPECT_EQ(facilityBadge("guild", status, open, {.chatlog = c.seen}), c.badge) << c.seen.value_or("none");
  }
  EXPECT_FALSE(facilityBadge("guild", status, shut, {}));

  struct Cave {
    std::optional<std::string> end;
    bool badge;
  };
  // The text is "end,mark" with now at 100. The badge shows once the end is reached (100, not 101)
  // and the mark is 0. Unlike the chat log, a missing or empty text shows none.
  for (const Cave& c :
       {Cave{{}, false}, Cave{"", false}, Cave{"100,0", true}, Cave{"101,0", false}, Cave{"100,1", false}}) {
    EXPECT_EQ(facilityBadge("cave", status, open, {.caveEnd = c.end, .now = 100}), c.badge) << c.end.value_or("none");
  }
}

TEST(HomeRules, TheVersionIsAskedForEveryThreeHoursAndComparedAsANumber) {
  EXPECT_TRUE(versionCheckDue(std::nullopt, 20000));
  EXPECT_TRUE(versionCheckDue("", 20000));
  // The limit is inclusive: one second short of it is too early, the exact second is due.
  EXPECT_FALSE(versionCheckDue("1000", 1000 + kVersionCheckSeconds - 1));
  EXPECT_TRUE(versionCheckDue("1000", 1000 + kVersionCheckSeconds));
  // As a number "1.10" is 1.1, so 1.9 counts as newer. Equal versions or no known latest one ask
  // for nothing.
  EXPECT_TRUE(updateWanted(1.9, "1.10"));
  EXPECT_FALSE(updateWanted(1.0, "1.0"));
  EXPECT_FALSE(updateWanted(std::nullopt, "1.0"));
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST(HomeRules, ANamePlateStaysWholeOnTheScreenWhileAnyOfItsBuildingShows) {
  struct Case {
    double x, half, slide;
  };
  // x is the building's centre; the building is 92 wide, so at -45 and 365 one point of it still shows.
  for (const Case& c :
       {Case{160, 45, 0}, Case{51, 45, 0}, Case{47, 45, 4}, Case{40, 45, 11}, Case{-30, 30, 66}, Case{300, 30, -16},
        Case{-45, 60, 111}, Case{365, 45, -96}, Case{269, 45, 0}, Case{-200, 30, 82}, Case{500, 45, -97}}) {
    // With a margin of 6 and a half of 45 the plate's centre may lie from 51 to 269, so x = 40
    // slides by 11 and x = 365 by -96. Past the screen x is first held to -46 or 366: at -200 with
    // half 30 the slide is 36 + 46 = 82, not 236.
    EXPECT_DOUBLE_EQ(plateSlide(c.x, c.half), c.slide) << c.x << " " << c.half;
    // Once the building is gone the slide stops growing and the plate leaves with it, so the
    // bounds hold only in this range.
    if (c.x > -kBuildingHalf && c.x < kCanvasWidth + kBuildingHalf) {
      EXPECT_GE(c.x + c.slide - c.half, kPlateMargin) << c.x;
      EXPECT_LE(c.x + c.slide + c.half, kCanvasWidth - kPlateMargin) << c.x;
    }
  }
}

TEST(HomeRules, APlateFadesOnlyAsTheLastOfItsBuildingLeavesTheScreen) {
  struct Case {
    double x, alpha;
  };
  for (const Case& c : {Case{160, 1}, Case{-22, 1}, Case{-34, 0.5}, Case{-46, 0}, Case{-300, 0}, Case{342, 1},
                        Case{360, 0.25}, Case{366, 0}, Case{900, 0}}) {
    // The fade runs over the last 24 points before the building is gone at -46 or 366: at 360 six
    // are left, and 6 / 24 = 0.25.
    EXPECT_DOUBLE_EQ(plateAlpha(c.x), c.alpha) << c.x;
  }
}

}  // namespace
}  // namespace hm
