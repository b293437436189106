/*
 * Shows two full-screen views in turn, each built in init under one root group on the camera layer
 * and taken down by removing that root in final. The logo view leaves through the countdown in
 * play or at the end of a touch, while the notice view leaves only at the end of a touch. The free
 * functions choose the picture and the notice lines and place those lines.
 */
#include "startup/logo_scene.h"

#include "core/game.h"
#include "core/game_settings.h"
#include "core/routes/startup.h"
#include "core/scene_calls.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "text/ids.h"

namespace hm {

std::string_view logoPicture(double width, double height) {
  return width < height ? "extension/logo/logo_vertical.png" : "extension/logo/logo_parallel.png";
}

std::vector<std::optional<TextId>> noticeLines(bool carrierBuild) {
  constexpr std::nullopt_t blank = std::nullopt;
  if (carrierBuild) return {text::noticeLine7, blank, text::noticeLine8, text::noticeLine9};
  return {text::noticeLine1,
          blank,
          text::noticeLine2,
          text::noticeLine3,
          text::noticeLine4,
          text::noticeLine5,
          text::noticeLine6,
          blank,
          blank,
          text::noticeLine7,
          blank,
          text::noticeLine8,
          text::noticeLine9,
          text::noticeLine10,
          text::noticeLine11,
          text::noticeLine12,
          text::noticeTapToStart};
}

// With 17 lines the centres run from 127.5 to 367.5, with 4 from 225 to 270. Both blocks have
// their middle at 247.5, which is where the panel is centred.
double noticeLineY(int index, int count) { return 240 - count * 7.5 + 15 * index; }

void LogoScene::init(const Post&) {
  Toolkit& kit = game().kit;
  root_ = kit.display.group();
  game().scenes.layers().camera.insert(root_);
  Node logo = kit.display.group();
  root_.insert(logo);
  const bool upright = kCanvasWidth < kCanvasHeight;
  Node picture = setImage(kit, logoPicture(kCanvasWidth, kCanvasHeight));
  logo.insert(picture);
  if (upright) {
    picture.at(160, 240).size(320, 480);
  } else {
    picture.at(240, 160).size(480, 320);
  }
  wait_ = kLogoFrames;
}

// The count is tested before it is lowered: starting from 120, the first 121 calls only count down
// and the 122nd is the first to ask for the notice.
void LogoScene::play() {
  // Asked again every frame: the scene manager refuses while a fade still runs.
  if (wait_ < 0) game().scenes.setView(routes::mode_title_message);
  --wait_;
}

void LogoScene::touch(const TouchEvent& event) {
  if (event.phase == TouchPhase::ended) game().scenes.setView(routes::mode_title_message);
}

void LogoScene::final() { root_.remove(); }

void NoticeScene::init(const Post&) {
  Toolkit& kit = game().kit;
  root_ = kit.display.group();
  game().scenes.layers().camera.insert(root_);
  const std::vector<std::optional<TextId>> shown = noticeLines(game().settings.values["flag_ausp"].flag());
  const int count = static_cast<int>(shown.size());
  // The lake at dusk, as the title shows it, under a framed dark panel round the block of lines that keeps the white
  // words easy to read.
  root_.insert(setImage(kit, "image/title/title_1.png").at(160, 240).scale(0.5));
  // Blank entries are part of the count, so the panel has room for them: 17 entries make it 290
  // high, 4 make it 95.
  makeGeneralWindow(kit, root_, 160, 247.5, 306, 15.0 * count + 35, {.color = {10, 24, 34, 225}});
  Node lines = kit.display.group();
  root_.insert(lines);
  for (int i = 1; i <= count; ++i) {
    const std::optional<TextId>& line = shown[static_cast<std::size_t>(i - 1)];
    // A blank draws nothing but still uses up its index, which leaves the gap in the block.
    if (!line) continue;
    drawText(kit, lines, kit.lookup(*line), {.size = 15, .color = color::white, .outline = Outline::none})
        .at(160, noticeLineY(i, count));
  }
}

void NoticeScene::touch(const TouchEvent& event) {
  if (event.phase == TouchPhase::ended) game().scenes.setView(routes::mode_title_server, ServerChoicePost{});
}

void NoticeScene::final() { root_.remove(); }

}  // namespace hm
