/*
 * Computes the map's looks, distances and texts from plain values, without state or display calls,
 * so the functions can be called in any order. Positions are in screen points, with the strip's
 * offset at 0 on the far left and negative further right.
 */
#include "scenes/campaign/map_rules.h"

#include <algorithm>

#include "base/strings.h"

namespace hm {
namespace {

// Each entry holds the story, the home screen's mark and the announcement.
constexpr std::array kUnlocks{Unlock{1041, 800, "gacha"},   Unlock{1074, 500, "timerift"},
                              Unlock{1088, 900, "trial"},   Unlock{1091, 400, "eqimp"},
                              Unlock{1109, 600, "crusade"}, Unlock{1124, 700, "grandarena"}};

}  // namespace

NodeLook nodeLook(int open, int flag) {
  // An open node with flag -1 shows the played picture but takes no taps; a closed one with -1
  // isn't greyed.
  if (open == 1) return {.played = flag != 0, .grey = false, .tappable = flag != -1};
  return {.played = false, .grey = flag != -1, .tappable = false};
}

double scrollLimit(double max_open_x, int images) {
  const double width = images * kScreenWidth;
  // With three images (960 wide) and the farthest node at 500, the limit is -(560 - 320) = -240;
  // at 930 the pictures' end decides, giving -640.
  if (max_open_x + kRightMargin < width) return std::min(0.0, -(max_open_x + kRightMargin - kScreenWidth));
  return std::min(0.0, -(width - kScreenWidth));
}

// x 500 gives -340, x 100 gives 0.
double centreOffset(double x) { return std::clamp(-(x - kScreenWidth / 2), -960.0, 0.0); }

Glide glide(Glide now, double limit, bool released) {
  if (released) {
    // Offset -100 with delta 10 moves to -90 and leaves delta 9.
    if (now.scl_delta < -kGlideRest || now.scl_delta >= kGlideRest) {
      now.offset += now.scl_delta;
      now.scl_delta *= scl_inertia;
    } else {
      now.scl_delta = 0;
    }
  }
  // Also applied while a finger holds the strip. The min keeps the lower bound at or below 0, as
  // std::clamp requires.
  now.offset = std::clamp(now.offset, std::min(limit, 0.0), 0.0);
  return now;
}

Point hitCentre(Point node, double halfHeight, double radius) {
  // Node y 100, half height 50 and radius 20 give 100 + 50 - 20 - 9 = 121.
  return {node.x, node.y + halfHeight - radius - 0.18 * halfHeight};
}

// Three thumbnails stand at -25, 0 and +25 from the node.
double rewardX(double nodeX, int k, int n) { return nodeX + 25.0 * (k - 1) - 12.5 * (n - 1); }

bool hardStage(int type) { return type == 1; }
bool wantedStage(int type) { return type == 50 || type == -50; }

std::string rowBar(int type) {
  if (hardStage(type)) return "image/ui/map/hardbar.png";
  if (wantedStage(type)) return "image/ui/map/wantedbar.png";
  return "image/ui/map/bar.png";
}

// Six rows scroll 2 * 65 - 50 = 80.
double stageListScroll(int rows) { return rows > 4 ? (rows - 4) * 65.0 - 50 : 0; }
double chapterListScroll(int rows) { return rows > 5 ? (rows - 5) * 55.0 : 0; }
double spinoffListScroll(int rows) { return rows > 6 ? (rows - 6) * 45.0 - 30 : 0; }

double spinoffWindowHeight(int rows) {
  // The title and the first row's upper half above the rows, a margin below the last.
  return std::clamp(70 + 45.0 * rows + 30, 180.0, 370.0);
}

std::string chapterTitleWord(std::string_view name, std::string_view separator) {
  // An empty separator would be found at 0, so it is treated as absent.
  const std::size_t at = separator.empty() ? std::string_view::npos : name.find(separator);
  if (at == std::string_view::npos) return std::string(name);
  const std::vector<std::string> pieces = split(name.substr(at + separator.size()), " ");
  if (pieces.size() < 2 || pieces[1].empty()) return std::string(name);
  return pieces[1];
}

std::vector<std::string> titleLines(std::string_view name) {
  std::vector<std::string> lines;
  for (std::string& piece : split(name, " "))
    if (!piece.empty()) lines.push_back(std::move(piece));
  return lines;
}

std::vector<ChapterEntry> newestFirst(std::vector<ChapterEntry> list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const ChapterEntry& a, const ChapterEntry& b) { return a.chapter > b.chapter; });
  return list;
}

// Equal x counts as left.
bool walksLeft(Point from, Point to) { return !(from.x < to.x); }

std::optional<Unlock> unlockFor(int story) {
  for (const Unlock& unlock : kUnlocks)
    if (unlock.story == story) return unlock;
  return std::nullopt;
}

bool pointsOnToNextChapter(const ChapterMap& map) {
  const bool walked =
      std::all_of(map.miPlay.begin(), map.miPlay.end(), [](const auto& node) { return node.second.empty(); });
  return map.nextPos.empty() && walked && map.newChapNo > map.chapter;
}

}  // namespace hm
