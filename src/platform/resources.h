// The pictures and texts the display tree asks about, on the CPU side: where picture files are, their sizes, the
// pixels of masks for hit testing, and text measures. The renderer takes pictures' pixels from here too.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/text_rasterizer.h"

namespace hm {

// The file behind a picture, or nothing when its path is refused (see safe_path.h).
using PictureLocator = std::function<std::optional<std::string>(const PicturePath&)>;

// Finds pictures below three folders, one for each `Folder`.
PictureLocator folderLocator(std::string resource, std::string documents, std::string temporary);

class Resources : public DisplayResources {
 public:
  Resources(PictureLocator locate, TextRasterizer& text);

  std::optional<Size> pictureSize(const PicturePath& picture) override;
  Size measureText(std::string_view text, const TextStyle& style) override;
  double maskOpacity(const PicturePath& mask, Point fromCentre) override;

  // A picture's pixels, premultiplied, for the renderer to upload. Nothing when it is missing or damaged.
  std::optional<RgbaImage> takePixels(const PicturePath& picture);
  TextRasterizer& text() { return text_; }

  // Forgets what is known of a picture, for a file that was written again (a downloaded one).
  void forget(const PicturePath& picture);
  // Drops pixels read for a size and never drawn. The renderer calls it once a frame.
  void endFrame() { decoded_.clear(); }
  // The pictures forgotten since the last call, whose textures must be made again.
  std::vector<PicturePath> takeForgotten() { return std::exchange(forgotten_, {}); }

 private:
  struct MaskPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
  };

  std::optional<RgbaImage> decode(const PicturePath& picture);

  PictureLocator locate_;
  TextRasterizer& text_;
  // Nothing for a picture known to be missing.
  std::map<PicturePath, std::optional<Size>> sizes_;
  // Pixels read to learn a size, kept until the renderer takes them in the same frame so no file is read twice.
  std::map<PicturePath, RgbaImage> decoded_;
  std::map<PicturePath, std::optional<MaskPixels>> masks_;
  std::vector<PicturePath> forgotten_;
};

}  // namespace hm
