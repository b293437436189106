/*
 * Plays each motion of one character on a private stage, photographs chosen frames and pastes them
 * into one large image that is written as a PNG. The motions are walked twice: the first walk only
 * measures how far the drawing reaches, since the cell size must be known before the sheet can be
 * allocated, and the second takes the pictures. Both passes use the same `SheetStage` and the same
 * frame lists. A capture shows whatever stands on the stage, so labels and marks are inserted just
 * before a shot and removed right after it.
 */
#include "assets/sheet/contact_sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "base/file_io.h"
#include "core/ui/pictures.h"
#include "core/ui/toolkit_base.h"
#include "motion/model/chara_library.h"
#include "motion/model/chara_pictures.h"
#include "motion/view/rig_actor.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/gl_offscreen.h"
#include "platform/lifetime.h"
#include "platform/picture_file.h"
#include "platform/renderer.h"
#include "platform/resources.h"
#include "platform/text_engine.h"
#include "platform/tween.h"

namespace hm::assets {

// The set sorts the frames and drops repeats. With length 25, spacing 10 and a judge at 14 the
// result is 1, 11, 14, 21, 25. The `max` keeps a spacing of 0 or less from looping forever.
std::vector<int> sheetFrames(const Motion& motion, int every) {
  std::set<int> frames;
  for (int frame = 1; frame <= motion.length(); frame += std::max(1, every)) frames.insert(frame);
  for (const JudgeFrame& judge : motion.actions) frames.insert(judge.frame);
  frames.insert(motion.length());
  return {frames.begin(), frames.end()};
}

// Adding 9 before dividing rounds up: length 45 gives 5, so frames 1, 6 and so on to 41, plus 45,
// make ten. Length 8 would give 1, which the floor raises to 2.
int sheetSpacing(const Motion& motion) { return std::max(2, (motion.length() + 9) / 10); }

namespace {

// Points. A cell holds one frame; the label column names the motion.
constexpr double kLabelWidth = 110;
constexpr double kHeaderHeight = 22;
constexpr double kPad = 8;
// The height a figure should stand in the battle; each cell draws a faint line there.
constexpr double kBattleHeight = 64;
// The canvas the renderer draws; a cell must fit in it.
constexpr double kCanvasW = 320, kCanvasH = 480;

constexpr Color kBackdrop{34, 52, 74, 255};
constexpr Color kGround{120, 150, 170, 255};
constexpr Color kGuide{240, 200, 120, 110};
constexpr Color kJudge{235, 64, 52, 255};
constexpr Color kInk{235, 235, 225, 255};

// What one pass over a motion visits: each shown frame, with the judge values its host was handed there.
using Visit = std::function<void(int frame, const std::vector<int>& judged)>;

// Owns the display, the clocks and the toolkit that a rig needs to play outside the battle.
// Members are built in the order they are declared, so `display_`, `lifetimes_` and `clock_` must
// stay ahead of `tweens_`, and `kit_` must come after everything it is given. The missing-picture
// callback holds `this`, so a stage must stay where it was built.
class SheetStage {
 public:
  SheetStage(Resources& resources)
      : display_(resources),
        tweens_(display_, lifetimes_, clock_),
        frames_(lifetimes_),
        kit_{.display = display_,
             .tweens = tweens_,
             .frames = frames_,
             .lifetimes = lifetimes_,
             .onMissingPicture = [this](const PicturePath& picture) { missing_.insert(picture.path); }} {}

  Display& display() { return display_; }
  const std::set<std::string>& missing() const { return missing_; }

  // Plays the motion from rest with the full host, as the battle does, and visits each wanted frame as it plays.
  // The rig stands with its feet at `origin`.
  void walk(const CharaTables& tables, const Motion& motion, const std::vector<int>& wanted, Point origin,
            const Visit& visit) {
    // Each walk builds its own cell, with the shadow inserted first, then the rig, then the effect
    // layer, so that a new motion starts with nothing left from the one before.
    Node cell = display_.group();
    display_.stage().insert(cell);
    cell.at(origin.x, origin.y);
    Node shadow = setImage(kit_, kShadowPicture);
    cell.insert(shadow);
    auto rig = std::make_unique<CharaRig>(kit_, tables, kBattleScale);
    cell.insert(rig->node());
    Node effects = display_.group();
    cell.insert(effects);
    rig->setShadow(shadow);
    std::map<int, std::vector<int>> judged;
    RigActor actor(kit_, std::move(rig),
                   {.effectLayer = effects, .onJudge = [&](MotionClock& clock, const Motion&, int value) {
                      // Filed under the frame the clock shows when the value fires, so the visit
                      // can look up what belongs to the frame on display.
                      judged[clock.frame()].push_back(value);
                    }});
    // A motion that plays once holds its last frame rather than going back to "idle".
    actor.change(motion.name, [](MotionClock&) {});
    // `wanted` must be ascending: `next` moves on only when its own frame comes up, so an entry
    // lower than the one before it would hold up those that follow.
    std::size_t next = 0;
    int last = actor.clock().frame();
    // Two host steps a frame, the blend-in, and room to spare.
    for (int step = 0; step < 4 * (motion.length() + MotionClock::kMorphing + 4) && next < wanted.size(); ++step) {
      actor.step();
      clock_.advance();
      tweens_.advance();
      frames_.run();
      // A loop stands at 0 once its last key has played.
      const int played = actor.clock().frame();
      // For a loop of length 30, a step from 29 to 0 counts as frame 30, so the last key can still
      // be visited. The test on `last` keeps the 0 at the start from being taken for the end.
      const int frame = played == 0 && last > 0 && motion.loop ? motion.length() : played;
      // A frame can last more than one step, so only the step that changes it counts. Frames
      // reached while the pose is still blending in are skipped, as they would show a mixture.
      if (played != last && !actor.clock().blending() && frame == wanted[next]) {
        visit(frame, judged[frame]);
        ++next;
      }
      last = played;
    }
    // The cell leaves the stage here, so a visitor must measure or capture during its call.
    cell.remove();
  }

 private:
  Display display_;
  Lifetimes lifetimes_;
  FrameClock clock_;
  Tweens tweens_;
  FrameListeners frames_;
  Toolkit kit_;
  std::set<std::string> missing_;
};

Node label(Display& display, Node parent, const std::string& text, double size, Color color, double x, double y,
           double width = 0) {
  Node node = display.text(text, {.size = size, .boxWidth = width});
  parent.insert(node);
  node.anchor(0, 0).at(x, y).color(color);
  return node;
}

// Copies row by row at four bytes a pixel and cuts off what would pass the right or bottom edge,
// as the last header piece may. `left` and `top` must not be negative, and `left` must not exceed
// the target's width.
void blit(RgbaImage& into, const RgbaImage& from, int left, int top) {
  for (int y = 0; y < from.height && top + y < into.height; ++y) {
    const std::size_t width = static_cast<std::size_t>(std::min(from.width, into.width - left));
    std::memcpy(&into.pixels[(static_cast<std::size_t>(top + y) * into.width + left) * 4], from.at(0, y), width * 4);
  }
}

// Points into the tables' own motion list, so the tables must outlive the rows.
struct Row {
  const Motion* motion;
  std::vector<int> frames;
};

// Gives frame, colon, values: a judge at 12 with values 1 and 2 and one at 20 with 3 become
// "12:1,2 20:3".
std::string judgeList(const Motion& motion) {
  std::string list;
  for (const JudgeFrame& judge : motion.actions) {
    std::string values;
    for (int value : judge.values) values += (values.empty() ? "" : ",") + std::to_string(value);
    list += fmt::format("{}{}:{}", list.empty() ? "" : " ", judge.frame, values);
  }
  return list;
}

}  // namespace

Result<SheetReport> drawContactSheet(HeroId id, const std::string& output, const SheetOptions& options) {
  CharaLibrary library(options.dataFolder);
  const Result<const CharaTables*> loaded = library.load(id);
  if (!loaded) return loaded.failure();
  const CharaTables& tables = **loaded;
  SheetReport report;
  const std::string downloads = options.shareFolder + "/server";
  // Lists the tables' pictures that are absent on disk before anything is drawn. Those that only
  // turn out to be missing during play are added at the end.
  for (const CharaPicture& picture : charaPictures(tables)) {
    if (!fileExists(downloads + "/" + picture.path)) report.missing.push_back(picture.path);
  }

  // The order of these locals matters: the resources are built from the text engine and the
  // scratch folder, and the renderer from the resources. Locals are destroyed in reverse, so the
  // offscreen GL outlives the renderer.
  Result<std::unique_ptr<OffscreenGl>> gl = OffscreenGl::create();
  if (!gl) return gl.failure();
  TemporaryFolder scratch;
  TextEngine text;
  Resources resources(folderLocator(options.shareFolder + "/game", downloads, scratch.path()), text);
  Result<std::unique_ptr<Renderer>> renderer = Renderer::create(resources);
  if (!renderer) return renderer.failure();
  SheetStage stage(resources);
  Display& display = stage.display();

  std::vector<Row> rows;
  for (const Motion& motion : tables.MotionData) rows.push_back({&motion, sheetFrames(motion, sheetSpacing(motion))});

  // First pass: how far the figure and its effects reach from the feet, over every frame shown.
  const Point probe{kCanvasW / 2, kCanvasH * 0.6};
  // Starts from a minimum around the feet, with y growing downwards: 38.4 points to each side,
  // 76.8 up and 4 down. Even a tiny figure thus gets a cell with room for the line at 64.
  Bounds reach{-kBattleHeight * 0.6, -kBattleHeight * 1.2, kBattleHeight * 0.6, 4};
  for (const Row& row : rows) {
    stage.walk(tables, *row.motion, row.frames, probe, [&](int, const std::vector<int>&) {
      // This measures the whole stage, which is why the backdrop goes in only after this pass;
      // otherwise every reach would be at least the full canvas.
      Bounds drawn = display.stage().contentBounds();
      reach = reach.united({drawn.xMin - probe.x, drawn.yMin - probe.y, drawn.xMax - probe.x, drawn.yMax - probe.y});
    });
  }
  // The extra 12 points make room at the top for the frame number. With the minimum reach a cell
  // is 92.8 by 108.8 points and the feet stand at (46.4, 96.8). A reach too large for the canvas
  // is cut: the cell stops at the canvas size, and the feet go no further right than its middle
  // and no lower than 8 points above its bottom.
  const double cellW = std::min(kCanvasW, reach.width() + 2 * kPad);
  const double cellH = std::min(kCanvasH, reach.height() + 2 * kPad + 12);
  const Point origin{std::min(kCanvasW / 2, kPad - reach.xMin), std::min(kCanvasH - kPad, kPad + 12 - reach.yMin)};

  int lines = 0;
  // Rounds up: 13 frames in 12 columns take two lines. `columns` must be at least 1.
  for (const Row& row : rows) lines += static_cast<int>((row.frames.size() + options.columns - 1) / options.columns);
  const double ppp = options.pixelsPerPoint;
  const int cellPxW = static_cast<int>(std::lround(cellW * ppp)), cellPxH = static_cast<int>(std::lround(cellH * ppp));
  const int labelPx = static_cast<int>(std::lround(kLabelWidth * ppp));
  const int headerPx = static_cast<int>(std::lround(kHeaderHeight * ppp));
  RgbaImage sheet{.width = labelPx + options.columns * cellPxW, .height = headerPx + lines * cellPxH, .pixels = {}};
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
  // Sets alpha to full, so the places no picture covers, such as the end of a short line, come out
  // black and not see-through.
  for (std::size_t i = 3; i < sheet.pixels.size(); i += 4) sheet.pixels[i] = 255;

  Node backdrop = display.rect(0, 0, kCanvasW, kCanvasH).color(kBackdrop);
  display.stage().insert(0, backdrop);
  auto shoot = [&](Bounds region) -> Result<RgbaImage> {
    return captureToMemory(**renderer, display.model(), {.region = region, .pixelsPerPoint = ppp});
  };
  {
    Node header = display.group();
    display.stage().insert(header);
    label(display, header,
          fmt::format("{}  {}   {} motions   the gold line stands {} points above the ground", id.value,
                      tables.LoadData.CharaFolder, tables.MotionData.size(), kBattleHeight),
          12, kInk, 4, 4);
    // The header spans the sheet; the canvas gives it a piece at a time.
    for (int left = 0; left < sheet.width; left += static_cast<int>(kCanvasW * ppp)) {
      // Shifts the header left by what is already drawn. At 2 pixels a point a piece is 640 pixels
      // wide, so the second one puts the header at -316.
      header.x(-left / ppp + 4);
      Result<RgbaImage> piece = shoot({0, 0, std::min(kCanvasW, (sheet.width - left) / ppp), kHeaderHeight});
      if (!piece) return piece.failure();
      blit(sheet, *piece, left, 0);
    }
    header.remove();
  }

  int line = 0;
  // The visitor below returns nothing, so it leaves a capture error here, to be tested once the
  // walk is over.
  Result<> failed;
  for (const Row& row : rows) {
    const Motion& motion = *row.motion;
    {
      Node names = display.group();
      display.stage().insert(names);
      label(display, names, motion.name, 14, kInk, 6, 6);
      label(display, names, fmt::format("{} frames, {}", motion.length(), motion.loop ? "loops" : "once"), 9, kInk, 6,
            26);
      if (!motion.actions.empty())
        label(display, names, "judge " + judgeList(motion), 9, kJudge, 6, 40, kLabelWidth - 10);
      Result<RgbaImage> piece = shoot({0, 0, kLabelWidth, cellH});
      names.remove();
      if (!piece) return piece.failure();
      const int rowLines = static_cast<int>((row.frames.size() + options.columns - 1) / options.columns);
      blit(sheet, *piece, 0, headerPx + line * cellPxH);
      // The label's backdrop goes on beside the lines a long row wraps onto.
      RgbaImage blank = *piece;
      // Fills a copy of the label with its top right pixel, where only backdrop shows, to give the
      // continuation lines a plain background.
      for (int y = 0; y < blank.height; ++y) {
        for (int x = 0; x < blank.width; ++x)
          std::memcpy(&blank.pixels[(static_cast<std::size_t>(y) * blank.width + x) * 4], piece->at(blank.width - 1, 0),
                      4);
      }
      for (int more = 1; more < rowLines; ++more) blit(sheet, blank, 0, headerPx + (line + more) * cellPxH);
    }
    int column = 0;
    stage.walk(tables, motion, row.frames, origin, [&](int frame, const std::vector<int>& judged) {
      Node marks = display.group();
      // Index 1 lies just above the backdrop and below the figure, so the ground and guide lines
      // pass behind it. The numbers are appended and so lie on top.
      display.stage().insert(1, marks);
      marks.insert(display.rect(0, origin.y, cellW, 1).color(kGround));
      marks.insert(display.rect(0, origin.y - kBattleHeight, cellW, 0.5).color(kGuide));
      Node numbers = display.group();
      display.stage().insert(numbers);
      label(display, numbers, std::to_string(frame), 9, kInk, 3, 2);
      if (!judged.empty()) {
        std::string values;
        for (int value : judged) values += (values.empty() ? "judge " : ",") + std::to_string(value);
        label(display, numbers, values, 9, kJudge, 22, 2);
        numbers.insert(display.rect(0.5, 0.5, cellW - 1, cellH - 1).color({0, 0, 0, 0}).stroke(kJudge, 1.5));
      }
      Result<RgbaImage> piece = shoot({0, 0, cellW, cellH});
      // Both groups go before the result is tested, so that an early return leaves no marks on the
      // stage.
      marks.remove();
      numbers.remove();
      if (!piece) {
        failed = piece.failure();
        return;
      }
      blit(sheet, *piece, labelPx + column * cellPxW, headerPx + line * cellPxH);
      ++report.frames;
      if (++column == options.columns) {
        column = 0;
        ++line;
      }
    });
    if (!failed) return failed.failure();
    // A row that ended on a full line has already moved on: with 12 columns, 24 frames leave
    // `column` at 0, while 25 leave it at 1 and need this step.
    if (column > 0) ++line;
  }
  // The stage saw pictures such as the shadow that the tables' list need not name; a path already
  // reported is not repeated.
  for (const std::string& path : stage.missing()) {
    if (std::find(report.missing.begin(), report.missing.end(), path) == report.missing.end())
      report.missing.push_back(path);
  }
  if (Result<> written = writePng(sheet, output); !written) return written.failure();
  return report;
}

}  // namespace hm::assets
