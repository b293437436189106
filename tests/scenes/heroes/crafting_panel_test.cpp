// The crafting panel over the item popup, on the late-game account: its path row of thumbnails and the marker of the
// step on screen stand where the popup's description was, so no text of the popup may lie under them, however deep
// the player walks down the recipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/heroes/veteran_hero_window.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

// The first hero's coat slot (none held), and the popup's crafting button.
constexpr const char* kOpenCoat = "tap 38 392";
constexpr const char* kCraft = "tap 225 335";
// The first ingredient of the recipe on screen, which is itself crafted.
constexpr const char* kDrill = "tap 129.5 335";

struct Box {
  std::string name;
  double left, top, right, bottom;
};

Box boxOf(const Json& node, const std::string& name) {
  const double x = node["x"].number(0), y = node["y"].number(0), w = node["w"].number(0), h = node["h"].number(0);
  return {name, x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class CraftingPanelTest : public ::testing::Test, protected GameRun {
 protected:
  void SetUp() override {
    launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
    const Result<> home = driver_->reachHome();
    ASSERT_TRUE(home) << home.error();
    for (const char* line : kOpenVeteranHeroWindow) ASSERT_TRUE(run(line)["ok"].flag()) << line;
    // What the window shows stays beneath the popup; the popup's own texts are those that come with it.
    std::vector<Box> pictures;
    shown(pictures, behind_);
    tap(kOpenCoat);
  }
  void tap(const char* line) {
    ASSERT_TRUE(run(line)["ok"].flag()) << line;
    ASSERT_TRUE(run("step 60")["ok"].flag());
  }
  // The path row's pictures (item thumbnails on its line, and the marker) and every visible text not behind.
  void shown(std::vector<Box>& path, std::vector<Box>& texts) {
    const Json state = run("state");
    for (const Json& node : state["nodes"].items()) {
      const std::string image = node["image"].text("");
      if (image.ends_with("recipe/thumbnail_arrow.png") ||
          (image.starts_with("image/document/item/") && node["y"].number(0) == 250)) {
        path.push_back(boxOf(node, image));
      }
      if (!node.has("text")) continue;
      const Box text = boxOf(node, node["text"].text(""));
      const auto same = [&](const Box& old) {
        return old.name == text.name && old.top == text.top && old.left == text.left;
      };
      if (std::none_of(behind_.begin(), behind_.end(), same)) texts.push_back(text);
    }
  }
  void expectNothingUnderThePath(std::size_t steps) {
    std::vector<Box> path, texts;
    shown(path, texts);
    ASSERT_EQ(path.size(), steps + 1) << "a thumbnail for each step and one marker";
    for (const Box& picture : path) {
      for (const Box& text : texts) EXPECT_FALSE(overlap(picture, text)) << text.name << " under " << picture.name;
    }
  }

  std::vector<Box> behind_;
  TemporaryFolder device_;
};

TEST_F(CraftingPanelTest, NoTextLiesUnderThePathRow) {
  {
    // The popup's description reaches down to where the path goes.
    std::vector<Box> path, texts;
    shown(path, texts);
    ASSERT_TRUE(std::any_of(texts.begin(), texts.end(), [](const Box& text) { return text.bottom > 225; }));
  }
  tap(kCraft);
  expectNothingUnderThePath(1);
  tap(kDrill);
  expectNothingUnderThePath(2);
  tap(kDrill);
  expectNothingUnderThePath(3);
}

}  // namespace
}  // namespace hm::drive
