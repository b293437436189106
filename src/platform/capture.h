// Pictures of the canvas or of one object: drawn into an offscreen framebuffer and read back, to memory or to a PNG.
#pragma once

#include <cstdint>
#include <string>

#include "base/result.h"
#include "platform/bitmap.h"
#include "platform/display_model.h"
#include "platform/renderer.h"

namespace hm {

struct CaptureArea {
  // The stage gives the whole canvas as the player sees it, on black; any other object is drawn alone on
  // transparency, where it lies on the canvas.
  std::uint32_t root = DisplayModel::kStage;
  Bounds region{0, 0, kCanvasWidth, kCanvasHeight};  // canvas points
  double pixelsPerPoint = kPictureScale;             // 640 x 960 for the whole canvas
};

// Straight RGBA, rows top first.
Result<RgbaImage> captureToMemory(Renderer& renderer, const DisplayModel& model, const CaptureArea& area);
Result<> captureToPng(Renderer& renderer, const DisplayModel& model, const CaptureArea& area, const std::string& path);

}  // namespace hm
