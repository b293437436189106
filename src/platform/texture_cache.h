// The renderer's textures: one for each picture file (small ones share atlas pages), one for each mask picture, and
// one for each text rasterisation (text, style and pixel density), shared by every node that shows it. What no node
// has used for a few frames stays while it all fits a budget of bytes, so that a screen one comes back to is drawn
// at once; beyond that the least recently used goes first. Pictures can be read on worker threads while a frame is
// built, and uploaded on the main thread before it is drawn; one that lies off the canvas is read behind the others
// and uploaded in a later frame, once read. Needs the GL context current for its whole life.
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/resources.h"
#include "platform/texture_atlas.h"
#include "platform/work_pool.h"

namespace hm {

// The clear middle of a large picture, in its pixels: a frame over the canvas is empty where the canvas shows, and
// is not drawn there. Shrunk by a pixel on every side, for filtering blends each pixel with its neighbours; empty
// when the middle is not clear.
struct PictureHole {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int width = 0, height = 0;  // the picture's own size

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  static PictureHole of(const RgbaImage& image);
};

// A picture's place on a texture.
struct TextureView {
  unsigned texture = 0;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  PictureHole hole;  // for a picture with a texture of its own
};

// A text's coverage, with its size and where the text's box lies in it, in points.
struct TextTexture {
  TextureView view;
  double width = 0;
  double height = 0;
  double originX = 0;
  double originY = 0;
};

struct TextureStats {
  int textures = 0;  // GL textures alive, atlas pages included
  int atlasPages = 0;
  int pictures = 0;  // pictures and masks with pixels on the GPU
  int texts = 0;
  std::size_t bytes = 0;
};

class TextureCache {
 public:
  // What nothing used for this many frames is idle; a short wait keeps a picture that disappears for one frame.
  static constexpr std::int64_t kKeepFrames = 3;
  static_assert(kKeepFrames > 2, "hidden nodes hold their textures every other frame");
  // Idle textures kept at most: about the largest screen's, so that home stays while another screen is shown.
  static constexpr std::size_t kIdleBytes = std::size_t{48} << 20;
  // Threads that read pictures.
  static constexpr int kReaders = 3;
  // What is read behind the frame is uploaded a few pictures a frame: a screen's worth of them read at once (a map's
  // strip, made ready under its title card) would otherwise all land on one frame.
  static constexpr std::size_t kBehindBytesPerFrame = std::size_t{4} << 20;

  explicit TextureCache(Resources& resources, std::size_t idleBytes = kIdleBytes);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  void beginFrame();
  // Loads when needed and marks as used this frame. Nothing when the picture is missing or damaged.
  std::optional<TextureView> picture(const PicturePath& path);
  // A mask on a texture of its own, so that its coordinates run from 0 to 1.
  std::optional<TextureView> mask(const PicturePath& path);
  // Whether a loaded mask's outermost pixels are all dark, so that it hides everything beyond it.
  bool maskHidesBeyond(const PicturePath& path) const;
  // Nothing for an empty text.
  const TextTexture* text(std::string_view text, const TextStyle& style, double pixelsPerPoint);
  // Keeps what a hidden node shows, without loading it.
  void keepPicture(const PicturePath& path);
  // A picture off the canvas this frame: kept when loaded, else read behind the others and uploaded once read, so
  // that it is ready when it comes into view.
  void pictureOffCanvas(const PicturePath& path);
  void keepText(std::string_view text, const TextStyle& style, double pixelsPerPoint);
  // Whether this frame marks what hidden nodes hold (keepPicture, keepText): every other frame, well within
  // kKeepFrames.
  bool holdsHiddenThisFrame() const { return frame_ % 2 == 0; }
  // While on, a picture not yet loaded is read on a worker and gives nothing until `finishReads`.
  void readAhead(bool on) { readingAhead_ = on; }
  // Waits for the reads this frame needs and uploads what they read, with the off-canvas reads that are done. How
  // many this frame needed: what was built without them must be built again.
  int finishReads();
  // Frees the idle textures beyond the budget, the least recently used first.
  void collect();

  TextureStats stats() const;

  // Counts every texture made, drawn into or freed. A texture not changed since a count still holds the same pixels
  // under the same name.
  std::uint64_t generation() const { return generation_; }
  bool changedSince(unsigned texture, std::uint64_t generation) const;

 private:
  struct Page {
    unsigned texture = 0;
    ShelfPacker packer;
    int live = 0;
  };
  struct Entry {
    std::optional<TextureView> view;  // nothing: known to be missing
    int page = -1;                    // -1: a texture of its own (or none)
    std::size_t bytes = 0;
    std::int64_t lastUsed = 0;
    bool darkEdge = false;  // every pixel of the picture's border is dark
    std::uint32_t key = 0;  // the path's key that finds it in `byKey_`, once one has
  };
  struct TextEntry {
    std::optional<TextTexture> texture;
    std::size_t bytes = 0;
    std::int64_t lastUsed = 0;
  };

  struct Read {
    PicturePath path;
    bool needed = true;  // false: off the canvas, not waited for
    std::future<std::optional<RgbaImage>> pixels;
  };

  using Pictures = std::map<PicturePath, Entry>;
  // The picture's entry, by its key where it has one; `pictures_.end()` when none is loaded.
  Pictures::iterator findPicture(const PicturePath& path);
  void erasePicture(Pictures::iterator item);
  Entry load(const PicturePath& path, bool mayShare);
  Entry upload(const std::optional<RgbaImage>& image, bool mayShare);
  void startRead(const PicturePath& path, bool needed);
  void releasePage(int index);
  std::optional<TextureView> placeOnPage(const RgbaImage& image, int& pageIndex);
  void release(Entry& entry);
  static std::string textKey(std::string_view text, const TextStyle& style, double pixelsPerPoint);
  // Notes a texture made or drawn into, and hands it back; frees one, noting that too.
  unsigned made(unsigned texture);
  void drop(unsigned texture);

  Resources& resources_;
  std::size_t idleBytes_;
  std::int64_t frame_ = 0;
  bool readingAhead_ = false;
  std::vector<Read> reads_;
  std::unique_ptr<WorkPool> readers_;  // made at the first read
  Pictures pictures_;
  std::vector<std::optional<Pictures::iterator>> byKey_;
  std::map<PicturePath, Entry> masks_;
  std::map<std::string, TextEntry> texts_;
  std::vector<std::unique_ptr<Page>> pages_;  // an empty slot once its page is freed
  std::uint64_t generation_ = 0;
  std::unordered_map<unsigned, std::uint64_t> changedAt_;
};

}  // namespace hm
