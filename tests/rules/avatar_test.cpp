// The player icon of list rows.
#include "rules/avatar.h"

#include <gtest/gtest.h>

#include "base/json.h"
#include "core/ui/ui_fixture.h"

namespace hm {
namespace {

// Registers the picture sizes that the icon is scaled from, so a test can tell from the drawn size
// which frame or badge was used.
class AvatarTest : public test::UiTest {
 protected:
  AvatarTest() {
    // The VIP pictures are flatter, so their drawn heights tell which was taken.
    resources.pixels["image/ui/mystatus/icon.png"] = {120, 120};
    resources.pixels["image/ui/mystatus/icon_vip.png"] = {120, 100};
    resources.pixels["image/ui/general/lv_frame.png"] = {40, 20};
    resources.pixels["image/ui/general/lv_frame_vip.png"] = {40, 16};
    resources.pixels["image/document/avatar/avatar_10031.png"] = {100, 100};
    resources.pixels["image/document/avatar/avatar_10005.png"] = {100, 100};
  }

  // Set before the constructor body runs, so it must not depend on the picture sizes registered
  // there.
  Node layer = display.stage().insert(display.group()).child(0);
};

// Numbers may come as text, and the player's number as "id" or "mid". An empty avatar becomes 0, a
// missing level stays empty instead of 0, and a vip of 2 is not a VIP.
TEST(PlayerCard, ReadsRowsLeniently) {
  const PlayerCard vip = playerCardFrom(*Json::parse(R"({"id": "12", "name": "Ann", "avatar": "10005", "lv": "33",
                                                       "vip": "1"})"));
  EXPECT_EQ(vip.mid, 12);
  EXPECT_EQ(vip.avatar, 10005);
  EXPECT_EQ(vip.lv, 33);
  EXPECT_TRUE(vip.vip);
  const PlayerCard plain = playerCardFrom(*Json::parse(R"({"mid": 7, "avatar": "", "vip": 2})"));
  EXPECT_EQ(plain.mid, 7);
  EXPECT_EQ(plain.avatar, 0);
  EXPECT_EQ(plain.lv, std::nullopt);
  EXPECT_FALSE(plain.vip);
}

TEST_F(AvatarTest, AvatarZeroShowsTheDefaultInThePlainFrameAtTheGivenWidth) {
  for (const char* row : {R"({"avatar": "0"})", R"({"avatar": ""})", R"({})"}) {
    Node icon = makeAvatar(kit, layer, playerCardFrom(*Json::parse(row)).avatar, 60);
    // The message is evaluated only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
    const Bounds drawn = icon.contentBounds();
    EXPECT_DOUBLE_EQ(drawn.width(), 60) << row;
    EXPECT_DOUBLE_EQ((drawn.xMin + drawn.xMax) / 2, 0) << row;
    ASSERT_EQ(icon.childCount(), 2) << row;
    // The avatar picture is 100 wide, so a width of 60 scales it by 0.6.
    EXPECT_DOUBLE_EQ(icon.child(1).xScale(), 0.6);
  }
}

TEST_F(AvatarTest, AVipWithALevelGetsTheVipFrameAndALevelBadgeInTheTopLeftCorner) {
  PlayerCard card{.avatar = 10005, .lv = 42, .vip = true};
  Node icon = makeAvatar(kit, layer, card.avatar, 100, {.mirrored = true, .card = card});
  EXPECT_TRUE(missing.empty());
  // In drawing order: frame, avatar, badge, level text. The indices below rely on it.
  ASSERT_EQ(icon.childCount(), 4);
  const Bounds frame = icon.child(0).contentBounds();
  EXPECT_DOUBLE_EQ(frame.width(), 100);
  // Scaled by width with its shape kept: 120 x 100 drawn 100 wide is 83.33 high, where the plain
  // frame would be 100.
  EXPECT_NEAR(frame.height(), 100.0 * 100 / 120, 1e-9);
  EXPECT_DOUBLE_EQ(icon.child(1).xScale(), -1);  // the avatar, mirrored
  EXPECT_DOUBLE_EQ(icon.child(1).yScale(), 1);
  const Bounds badge = icon.child(2).contentBounds();
  EXPECT_DOUBLE_EQ(badge.xMin, frame.xMin);
  EXPECT_DOUBLE_EQ(badge.yMin, frame.yMin);
  EXPECT_DOUBLE_EQ(badge.width(), 40);
  // A height of 16 tells the VIP badge from the plain one, which is 20 high.
  EXPECT_DOUBLE_EQ(badge.height(), 16);
  const std::vector<std::string> shown = texts(icon);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "42");
  const Bounds level = icon.child(3).contentBounds();
  EXPECT_NEAR((level.yMin + level.yMax) / 2, (badge.yMin + badge.yMax) / 2, 1.5);
  EXPECT_NEAR((level.xMin + level.xMax) / 2, (badge.xMin + badge.xMax) / 2, 1.5);
}

TEST_F(AvatarTest, WithoutALevelThereIsNoBadgeAndTheFrameIsPlain) {
  Node icon = makeAvatar(kit, layer, 10005, 100, {.card = PlayerCard{.avatar = 10005}});
  ASSERT_EQ(icon.childCount(), 2);
  // The square plain frame is 100 high at this width; the VIP frame would be 83.33.
  EXPECT_DOUBLE_EQ(icon.child(0).contentBounds().height(), 100);
}

}  // namespace
}  // namespace hm
