// The pictures and texts the display tree asks about, on the CPU side: where picture files are, their sizes, the
// pixels of masks for hit testing, and text measures. The renderer takes pictures' pixels from here too.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/text_rasterizer.h"
#include "platform/work_pool.h"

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
  // Counted from 1 in the order first asked; the renderer's texture cache, which reads from these resources, finds
  // textures by them.
  std::uint32_t pictureKey(const PicturePath& picture) override;

  // A picture's pixels, premultiplied, for the renderer to upload. Nothing when it is missing or damaged.
  std::optional<RgbaImage> takePixels(const PicturePath& picture);
  // The same in two halves, so that the reading can leave the main thread: a reader that touches nothing of this
  // object and may run on any thread, and the note of what it read, on the main thread.
  using PixelReader = std::function<std::optional<RgbaImage>()>;
  PixelReader pixelReader(const PicturePath& picture) const;
  void noteRead(const PicturePath& picture, const std::optional<RgbaImage>& image);

  // Begins reading, on worker threads, every picture and mask the tree shows now, before a renderer asks for them:
  // the first frame's are read while the window opens. The renderer takes over what was read ahead (takeReadAhead,
  // takePixels); what is still held when `dropReadsAhead` is called (the end of the next frame drawn) goes unused.
  void readAhead(const DisplayModel& model);
  // The read begun ahead for this picture, or an empty future.
  std::future<std::optional<RgbaImage>> takeReadAhead(const PicturePath& picture);
  void dropReadsAhead() { ahead_.clear(); }
  bool readingAhead(const PicturePath& picture) const { return ahead_.contains(picture); }
  TextRasterizer& text() { return text_; }

  // Forgets what is known of a picture, for a file that was written again (a downloaded one).
  void forget(const PicturePath& picture);
  // The pictures forgotten since the last call, whose textures must be made again.
  std::vector<PicturePath> takeForgotten() { return std::exchange(forgotten_, {}); }

 private:
  struct MaskPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
  };

  PictureLocator locate_;
  TextRasterizer& text_;
  // Nothing for a picture known to be missing.
  std::map<PicturePath, std::optional<Size>> sizes_;
  std::map<PicturePath, std::optional<MaskPixels>> masks_;
  std::map<PicturePath, std::uint32_t> keys_;
  std::vector<PicturePath> forgotten_;
  // Threads that read ahead, made at the first such read.
  static constexpr int kReadersAhead = 2;
  std::unique_ptr<WorkPool> readersAhead_;
  std::map<PicturePath, std::future<std::optional<RgbaImage>>> ahead_;

  void readAheadBelow(const DisplayModel& model, std::uint32_t slot);
};

}  // namespace hm
