// The developers' test scenes, off every player's road: the request test fires fixed crusade and grand-arena requests
// and logs their replies, the test bed holds nothing but a close button that does nothing, and the battle test saves
// the first campaign party and offers the first campaign battle.
#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "core/scene.h"
#include "platform/display.h"

namespace hm {

struct DeveloperRequest {
  TextId label;
  Point at;
  std::string_view script;
  std::string payload;
};

// The request test's buttons, left to right and top to bottom, for the account.
std::vector<DeveloperRequest> developerRequests(int aid);

// What the three share: a group of their own, every touch swallowed, and on leaving the multitouch and the idle
// timer back as the game keeps them.
class DeveloperScene : public Scene {
 public:
  using Scene::Scene;
  void touch(const TouchEvent&) override {}
  void final() override;

 protected:
  Node makeGroup();
  Node group_;
};

class RequestTestScene : public DeveloperScene {
 public:
  using DeveloperScene::DeveloperScene;
  void init(const Post& post) override;

  // What the replies said, oldest first, for the developer's console.
  const std::vector<std::string>& log() const { return log_; }

 private:
  void send(const DeveloperRequest& request);
  void write(std::string line);
  std::vector<std::string> log_;
};

class TestBedScene : public DeveloperScene {
 public:
  using DeveloperScene::DeveloperScene;
  void init(const Post& post) override;
};

class BattleTestScene : public DeveloperScene {
 public:
  using DeveloperScene::DeveloperScene;
  void init(const Post& post) override;

 private:
  void offerBattle();
};

}  // namespace hm
