// Reward rows: the text starts after the icon however the row's window is scaled, and a long name is kept to the
// row's width.
#include <gtest/gtest.h>

#include "core/ui/reward_row.h"
#include "core/ui/toolkit.h"
#include "ui_fixture.h"

namespace hm::test {
namespace {

class RewardRowTest : public UiTest {
 protected:
  void SetUp() override {
    kit.lookups->itemName = [this](int) { return std::optional<std::string>(name); };
  }
  std::string name;
};

TEST_F(RewardRowTest, TheTextStartsAfterTheIconAndALongNameIsSqueezedToTheRowsWidth) {
  struct Case {
    std::string name;
    double windowScale;
  };
  for (const Case& c : {Case{"Potion", 1}, Case{std::string(60, 'W'), 1}, Case{std::string(40, 'W'), 0.7},
                        Case{std::string(40, 'W'), 0.01}}) {
    name = c.name;
    Node window = display.group();
    window.at(160, 240).scale(c.windowScale);
    Node row = makeRewardRow(kit, window, RewardEntry{.kind = RewardKind::item, .id = 1001, .quantity = 3});
    const Node icon = row.child(0);
    const Node label = row.child(row.childCount() - 1);
    const Bounds iconBox = icon.contentBounds();
    const Bounds text = label.contentBounds();
    EXPECT_GE(text.xMin, iconBox.xMax - 1e-9) << c.name << " at " << c.windowScale;
    EXPECT_LE(text.width(), 150 * c.windowScale + 1e-6) << c.name << " at " << c.windowScale;
  }
}

}  // namespace
}  // namespace hm::test
