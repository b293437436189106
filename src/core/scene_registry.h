// Scenes by route; src/app/ registers those that are built.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "core/route.h"

namespace hm {

class Scene;
struct Game;

class SceneRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Scene>(Game&)>;
  void add(Route route, Factory factory) { factories_[route] = std::move(factory); }
  bool has(Route route) const { return factories_.contains(route); }
  std::unique_ptr<Scene> make(Route route, Game& game) const;

 private:
  std::map<Route, Factory> factories_;
};

}  // namespace hm
