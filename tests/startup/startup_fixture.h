// The start-up screens in a whole game on a scripted network: the real scenes registered under their routes, the
// rest recorded, a finger to tap with, and what the requests carried as the server decodes them.
#pragma once

#include <optional>
#include <string>

#include "core/frame/game_fixture.h"
#include "platform/frame_loop.h"
#include "server/request.h"
#include "tools/drive/state.h"

namespace hm::test {

class StartupTest : public GameTest {
 protected:
  template <class Screen, class... Args>
  void use(Route route, Args... args) {
    game->registry.add(route, [args...](Game& g) { return std::make_unique<Screen>(g, args...); });
  }
  // A recorded stand-in for screens beyond these.
  void record(Route route) {
    game->registry.add(route, [this, route](Game& g) { return std::make_unique<RecordedScene>(g, route, log); });
  }

  std::optional<drive::VisibleNode> shown(const std::string& text) const {
    return drive::findVisible(platform->display, drive::VisibleNode::Kind::text, text);
  }
  // The centres' heights of every shown text that reads so, bottom first.
  std::vector<double> heightsOf(const std::string& text) const {
    std::vector<double> found;
    for (const drive::VisibleNode& node : drive::visibleNodes(platform->display))
      if (node.kind == drive::VisibleNode::Kind::text && node.name == text) found.push_back(node.bounds.centre().y);
    return found;
  }
  std::optional<drive::VisibleNode> picture(const std::string& path) const {
    return drive::findVisible(platform->display, drive::VisibleNode::Kind::image, path);
  }

  void tap(Point at) {
    platform->touch(finger_.press(at.x, at.y, platform->clock.now()));
    step();
    platform->touch(finger_.release(at.x, at.y, platform->clock.now()));
    step(10);
  }
  void drag(Point from, Point to, int frames = 20) {
    platform->touch(finger_.press(from.x, from.y, platform->clock.now()));
    for (int i = 1; i <= frames; ++i) {
      finger_.moveTo(from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames);
      platform->touch(finger_.frame(platform->clock.now()));
      step();
    }
    platform->touch(finger_.release(to.x, to.y, platform->clock.now()));
    step(60);
  }
  void tapText(const std::string& text) {
    const std::optional<drive::VisibleNode> found = shown(text);
    ASSERT_TRUE(found) << "no " << text << " on screen";
    tap(found->bounds.centre());
  }

  // The payload of a game request, as the server reads it.
  static server::Request decoded(const HttpRequest& request) {
    Result<server::Request> read = server::decodeGameBody(request.body);
    EXPECT_TRUE(read) << read.error();
    return read ? *read : server::Request{};
  }
  std::vector<std::string> scriptsSent() const {
    std::vector<std::string> scripts;
    for (const HttpRequest& request : http->sent) scripts.push_back(request.url.substr(request.url.rfind('/') + 1));
    return scripts;
  }

  Finger finger_;
};

}  // namespace hm::test
