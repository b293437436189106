// `mode_home`: the hub the player comes back to. A wide lakeside map scrolls under the finger with its far shore and
// sky moving slower, and on it stand the eighteen facilities, each open, greyed with the reason it is shut, or not
// there at all, as the server's home status says; a tap on an open one enters its screen.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/home_status.h"
#include "core/scene.h"
#include "scenes/home/arrival.h"
#include "scenes/home/flip_book.h"
#include "scenes/home/home_layers.h"
#include "scenes/home/map_scroll.h"
#include "scenes/home/news_view.h"
#include "scenes/home/player_menu.h"

namespace hm {

struct FacilityIcon;

class HomeScene : public Scene {
 public:
  explicit HomeScene(Game& game);

  void init(const Post& post) override;
  void play() override;
  void final() override;

  // Draws a status onto the screen: the facilities, then the landscape's life.
  void buildHomeView(const HomeStatus& status);

  // For tests and the driver.
  const MapScroll& scroll() const { return scroll_; }
  HomeArrival& arrival() { return *arrival_; }
  NewsView& news() { return *news_; }

 private:
  void makeLayers();
  bool dragMap(const TouchEvent& event);
  void drawFacility(const FacilityIcon& facility, const HomeStatus& status);
  void drawMessenger(Node group);
  void openFacility(const FacilityIcon& facility);
  void glideMap(double x);

  HomeLayers layers_;
  Node sky_;
  MapScroll scroll_;
  std::vector<HomeFlipBook> books_;
  std::map<std::string, Node, std::less<>> drawn_;
  // The facilities' name plates, which slide to stay on the screen as the map scrolls.
  struct Plate {
    Node node;
    double mapX = 0;  // its place under the building, in the map's space
    double halfWidth = 0;
  };
  std::vector<Plate> plates_;
  bool drawnOnce_ = false;
  bool tutoSclFlag_ = false;
  std::unique_ptr<HomeArrival> arrival_;
  std::unique_ptr<PlayerMenu> menu_;
  std::unique_ptr<NewsView> news_;
};

}  // namespace hm
