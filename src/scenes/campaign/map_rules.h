// The campaign map's decisions as plain functions: how a node looks and whether it takes taps, how far the strip
// scrolls and glides, where the hit areas and thumbnails stand, how far each list scrolls, how chapter names are cut,
// and which stories open a facility of the home screen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_model.h"
#include "scenes/campaign/map_reply.h"

namespace hm {

inline constexpr double kScreenWidth = 320;
// How far right of the farthest node the strip may scroll.
inline constexpr double kRightMargin = 60;
inline constexpr double scl_inertia = 0.9;
inline constexpr double kGlideRest = 0.2;

struct NodeLook {
  bool played = false;  // the "_p" picture
  bool grey = false;
  bool tappable = false;
};
NodeLook nodeLook(int open, int flag);

// The leftmost offset of the strip: the point right of the farthest node reaches the screen's right edge, never
// past the last picture, and the strip does not move while that point lies on the first screen.
double scrollLimit(double max_open_x, int images);
// The offset that centres x, held between -960 and 0 as the marker and the target are.
double centreOffset(double x);

// One frame of the glide after a drag: the offset moves by the delta, which slows, until it is too small; then the
// offset is held between the limit and 0.
struct Glide {
  double offset = 0;
  double scl_delta = 0;
};
Glide glide(Glide now, double limit, bool released);

// The circle that takes a node's taps lies over the lower part of its picture.
Point hitCentre(Point node, double halfHeight, double radius);
// The x of the k-th of n reward thumbnails under a node, k from 1.
double rewardX(double nodeX, int k, int n);

// Whether the chapter button gets an arrow: no node here is pointed at or has a stage left unplayed, and a later
// chapter is open. While a stage here still waits (its badge shows), the arrow would send the player away from it.
bool pointsOnToNextChapter(const ChapterMap& map);

// The bar of a stage's row, and its kind.
bool hardStage(int type);
bool wantedStage(int type);
std::string rowBar(int type);

// How far the lists scroll beyond their view.
double stageListScroll(int rows);
double chapterListScroll(int rows);
double spinoffListScroll(int rows);
// The side-story window's height for its rows: room for each, never taller than the full list nor too short to
// read as a window.
double spinoffWindowHeight(int rows);

// The chapter list shows the first word after the separator and its space; a name without that shows whole.
std::string chapterTitleWord(std::string_view name, std::string_view separator);
// The title card's lines: the name split at each space.
std::vector<std::string> titleLines(std::string_view name);
// Highest chapter first; equal chapters keep their order.
std::vector<ChapterEntry> newestFirst(std::vector<ChapterEntry> list);

// A walk to the left shows the marker mirrored.
bool walksLeft(Point from, Point to);

// A story that opens a facility: the home screen's tutorial mark and the announcements to show.
struct Unlock {
  int story = 0;
  int mark = 0;
  std::string_view cases;  // joined by ","
};
std::optional<Unlock> unlockFor(int story);

// The stories after which the map downloads: the main set and the later set.
inline constexpr int kMainSetStory = 1003;
inline constexpr int kLaterSetStory = 1073;

}  // namespace hm
