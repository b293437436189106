// The home map's eighteen facilities: where each stands, how it is drawn, what its label says and which screen a
// tap on it opens. Rows of one table, in drawing order.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/route.h"
#include "text/ids.h"

namespace hm {

enum class FacilityView {
  image,     // one still, with flip-books laid over it when open
  assemble,  // built of pieces when open, its still alone when not
};

struct FacilityPiece {
  std::string_view image;  // a stem under image/ui/home/anim/
  int frames = 1;          // 1: a still; more: a flip-book of stem1 ... stemN
  double x = 0;
  double y = 0;
  bool bob = false;  // bobs up and back
};

// Where a tap leads: a screen, and for the shop which of its counters.
struct FacilityTarget {
  Route route = routes::mode_home;
  std::string_view shop;  // "rare", "exchange"; empty for the screen's own start
};

struct FacilityIcon {
  std::string_view key;  // also the facility's key in the home status
  FacilityView view_type = FacilityView::image;
  std::string_view image;  // a stem under image/ui/home/
  double x = 0;            // on the map, which scrolls
  double y = 0;
  double scale = 1;
  std::vector<FacilityPiece> pieces;
  FacilityTarget target;
  TextId viewName;
};

// The map lays its facilities out about this x.
inline constexpr double kMapCenter = 240;

std::span<const FacilityIcon> facilities();

}  // namespace hm
