// The campaign map's first visit to a chapter, drawn frame by frame as the window draws it: the chapter's title card
// stands for some five seconds before the map is laid out, and the map's pictures are read behind it, so the frame
// that first shows the map waits for none of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/file_io.h"
#include "platform/gl_offscreen.h"
#include "platform/renderer.h"
#include "tools/drive/state.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

class MapCardTest : public ::testing::Test, protected GameRun {};

bool stripShown(const Display& display) {
  for (const VisibleNode& node : visibleNodes(display)) {
    if (node.kind == VisibleNode::Kind::image && node.name.starts_with("image/document/map/map_")) return true;
  }
  return false;
}

TEST_F(MapCardTest, TheFrameThatFirstShowsTheMapWaitsForNoPicture) {
  TemporaryFolder data;
  launch({.dataDir = data.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  Result<std::unique_ptr<OffscreenGl>> gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no GL context: " << gl.error();
  Result<std::unique_ptr<Renderer>> renderer = Renderer::create(app_->platform().resources);
  ASSERT_TRUE(renderer) << renderer.error();
  Platform& platform = app_->platform();
  const auto frame = [&] {
    app_->step();
    (*renderer)->draw(platform.display.model(), Viewport{});
  };
  frame();

  ASSERT_TRUE(play({"enter mode_map"}));
  int frames = 0;
  for (; frames < 1200 && !stripShown(platform.display); ++frames) frame();
  ASSERT_TRUE(stripShown(platform.display)) << run("state").dump();
  // The card stood first: its white comes in over half a second, holds four and goes in another half.
  EXPECT_GT(frames, 300);
  EXPECT_EQ((*renderer)->lastFrame().picturesWaited, 0);
}

}  // namespace
}  // namespace hm::drive
