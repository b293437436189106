// Texture loading, atlas pages and freeing.
#include "platform/texture_cache.h"

#include <GLES2/gl2.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>

#include "platform/picture_file.h"

namespace hm {

namespace {

// A full page in RGBA takes 1024 * 1024 * 4 bytes, 4 MiB, which collect() and stats() count whole
// however little of the page is filled.
constexpr int kPageSize = 1024;
// Pictures at most this large in both directions share pages; bigger ones (backdrops) are textures of their own.
constexpr int kLargestShared = 256;
// Pixels repeated around each picture on a page, so filtering at its edges never reaches a neighbour.
constexpr int kGutter = 2;

// Leaves the new texture bound. `format` serves as both internal and source format, which OpenGL
// ES 2 requires to match. Null `pixels` only reserves the storage, which is how an atlas page
// begins.
GLuint makeTexture(int width, int height, GLenum format, const void* pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Linear without mipmaps, for none are uploaded: the default minifying filter would leave the
  // texture incomplete. Clamping is likewise required in OpenGL ES 2 for sizes that are not powers
  // of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Rows are packed without padding. With the default alignment of 4, a GL_ALPHA row 5 pixels wide
  // would be read as 8 bytes and the text would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  return texture;
}

// The picture with its edge pixels repeated `kGutter` times on every side.
std::vector<std::uint8_t> withGutter(const RgbaImage& image) {
  const int width = image.width + 2 * kGutter;
  const int height = image.height + 2 * kGutter;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    // Clamping maps the gutter to the nearest edge pixel: for a picture 10 wide, output columns 0
    // to 2 all take source column 0, and columns 11 to 13 take column 9.
    const int sourceY = std::clamp(y - kGutter, 0, image.height - 1);
    for (int x = 0; x < width; ++x) {
      const int sourceX = std::clamp(x - kGutter, 0, image.width - 1);
      std::memcpy(&out[(static_cast<std::size_t>(y) * width + x) * 4], image.at(sourceX, sourceY), 4);
    }
  }
  return out;
}

// Whether every pixel on the picture's border shows nothing through a mask: no light at all.
bool darkEdge(const RgbaImage& image) {
  const auto dark = [&image](int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
  };
  for (int x = 0; x < image.width; ++x) {
    if (!dark(x, 0) || !dark(x, image.height - 1)) return false;
  }
  for (int y = 0; y < image.height; ++y) {
    if (!dark(0, y) || !dark(image.width - 1, y)) return false;
  }
  return true;
}

}  // namespace

// Greedy growth from the middle pixel finds a clear rectangle, not necessarily the largest one.
// Without a clear middle the hole stays empty but still carries the picture's size.
PictureHole PictureHole::of(const RgbaImage& image) {
  PictureHole hole{.width = image.width, .height = image.height};
  const auto clear = [&image](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (image.at(x, y)[3] != 0) return false;
      }
    }
    return true;
  };
  int x0 = image.width / 2, y0 = image.height / 2, x1 = x0 + 1, y1 = y0 + 1;
  // The empty test must come first, since clear() reads a pixel that an empty picture does not
  // have.
  if (image.empty() || !clear(x0, y0, x1, y1)) return hole;
  // Grown a row or column at a time from the middle while the new edge is clear.
  for (bool grew = true; grew;) {
    grew = false;
    // Only the new strip is tested, because everything inside the rectangle is already known to be
    // clear. Each side moves by at most one pixel a pass, so the rectangle spreads evenly until
    // all four are blocked.
    if (x0 > 0 && clear(x0 - 1, y0, x0, y1)) --x0, grew = true;
    if (x1 < image.width && clear(x1, y0, x1 + 1, y1)) ++x1, grew = true;
    if (y0 > 0 && clear(x0, y0 - 1, x1, y0)) --y0, grew = true;
    if (y1 < image.height && clear(x0, y1, x1, y1 + 1)) ++y1, grew = true;
  }
  // The bounds are half open, so clear columns 2 to 7 (x0 = 2, x1 = 8) become 3 and 7, leaving
  // columns 3 to 6. A single clear pixel gives x1 below x0, which empty() reports as no hole.
  hole.x0 = x0 + 1;
  hole.y0 = y0 + 1;
  hole.x1 = x1 - 1;
  hole.y1 = y1 - 1;
  return hole;
}

TextureCache::TextureCache(Resources& resources, std::size_t idleBytes)
    : resources_(resources), idleBytes_(idleBytes) {}

// Releasing the pictures also counts down the pages they lie on, and release() empties the slot of
// a page it frees, so the last loop cannot delete the same texture again.
TextureCache::~TextureCache() {
  for (auto& [path, entry] : pictures_) release(entry);
  for (auto& [path, entry] : masks_) release(entry);
  for (auto& [key, entry] : texts_) {
    if (entry.texture) glDeleteTextures(1, &entry.texture->view.texture);
  }
  for (auto& page : pages_) {
    if (page) glDeleteTextures(1, &page->texture);
  }
}

// Advances the frame number that all `lastUsed` marks are measured against, then drops whatever is
// held for files that Resources reports as forgotten. The same path may be loaded both as a
// picture and as a mask, so both maps are searched.
void TextureCache::beginFrame() {
  ++frame_;
  for (const PicturePath& path : resources_.takeForgotten()) {
    // A read begun before the file was written again may hold its old pixels.
    std::erase_if(reads_, [&path](const Read& read) { return read.path == path; });
    if (const auto found = pictures_.find(path); found != pictures_.end()) {
      release(found->second);
      erasePicture(found);
    }
    if (const auto found = masks_.find(path); found != masks_.end()) {
      release(found->second);
      masks_.erase(found);
    }
  }
}

// Takes the first page with room, or makes a new one. The space asked for includes the gutter,
// while the returned coordinates leave it out: a 100 by 50 picture takes 104 by 54, and at the
// page's corner its u runs from 2/1024 to 102/1024.
std::optional<TextureView> TextureCache::placeOnPage(const RgbaImage& image, int& pageIndex) {
  const int width = image.width + 2 * kGutter;
  const int height = image.height + 2 * kGutter;
  std::optional<PixelRect> place;
  for (std::size_t i = 0; i < pages_.size() && !place; ++i) {
    if (!pages_[i]) continue;
    place = pages_[i]->packer.place(width, height);
    if (place) pageIndex = static_cast<int>(i);
  }
  if (!place) {
    auto page = std::make_unique<Page>(Page{.texture = made(makeTexture(kPageSize, kPageSize, GL_RGBA, nullptr)),
                                            .packer = ShelfPacker(kPageSize, kPageSize),
                                            .live = 0});
    // This cannot fail on a fresh page: upload() sends nothing larger than 256 here, so at most
    // 260 by 260 is asked for.
    place = page->packer.place(width, height);
    // A freed slot is reused rather than removed, because entries refer to their page by index and
    // shifting the others would break them.
    const auto hole = std::find(pages_.begin(), pages_.end(), nullptr);
    pageIndex = static_cast<int>(hole - pages_.begin());
    if (hole == pages_.end()) {
      pages_.push_back(std::move(page));
    } else {
      *hole = std::move(page);
    }
  }
  Page& page = *pages_[static_cast<std::size_t>(pageIndex)];
  ++page.live;
  const auto padded = withGutter(image);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
  // Noted again although the page may be old: its pixels have just changed, and changedSince()
  // must report that.
  made(page.texture);
  constexpr float kSide = kPageSize;
  return TextureView{.texture = page.texture,
                     .u0 = static_cast<float>(place->x + kGutter) / kSide,
                     .v0 = static_cast<float>(place->y + kGutter) / kSide,
                     .u1 = static_cast<float>(place->x + kGutter + image.width) / kSide,
                     .v1 = static_cast<float>(place->y + kGutter + image.height) / kSide};
}

TextureCache::Entry TextureCache::load(const PicturePath& path, bool mayShare) {
  return upload(resources_.takePixels(path), mayShare);
}

// A missing image still yields an entry, without a view, so the failure is remembered instead of
// the file being tried every frame. Entries on a page keep 0 bytes, since the page is counted as a
// whole. `mayShare` is false for masks, which therefore get no hole either.
TextureCache::Entry TextureCache::upload(const std::optional<RgbaImage>& image, bool mayShare) {
  Entry entry{.view = std::nullopt, .page = -1, .bytes = 0, .lastUsed = frame_};
  if (!image) return entry;
  if (mayShare && image->width <= kLargestShared && image->height <= kLargestShared) {
    entry.view = placeOnPage(*image, entry.page);
    return entry;
  }
  entry.view = TextureView{.texture = made(makeTexture(image->width, image->height, GL_RGBA, image->pixels.data()))};
  entry.bytes = image->pixels.size();
  entry.darkEdge = darkEdge(*image);
  if (mayShare) entry.view->hole = PictureHole::of(*image);
  return entry;
}

// Keeps at most one read per path. A second request can only raise it to needed, so a picture
// first met off the canvas is waited for once something visible asks for it.
void TextureCache::startRead(const PicturePath& path, bool needed) {
  const auto same = [&](const Read& read) { return read.path == path; };
  if (const auto found = std::find_if(reads_.begin(), reads_.end(), same); found != reads_.end()) {
    found->needed = found->needed || needed;
    return;
  }
  // A read that Resources has already begun is taken over, which saves reading the file twice.
  if (std::future<std::optional<RgbaImage>> ahead = resources_.takeReadAhead(path); ahead.valid()) {
    reads_.push_back({.path = path, .needed = needed, .pixels = std::move(ahead)});
    return;
  }
  if (!readers_) {
    preparePictureReading();
    readers_ = std::make_unique<WorkPool>(kReaders);
  }
  // What this frame needs goes ahead of what is read for later.
  reads_.push_back({.path = path, .needed = needed, .pixels = readers_->run(resources_.pixelReader(path), needed)});
}

int TextureCache::finishReads() {
  int needed = 0;
  std::size_t behind = 0;
  // In the order asked, so the pages are filled as they would be if each were read at once.
  std::erase_if(reads_, [&](Read& read) {
    // The budget is checked before each upload, so the last one may pass it: with pictures of 3
    // MiB and a limit of 4 MiB, two go up in this frame and the third waits. Needed reads skip
    // both tests and block in get() below.
    if (!read.needed && (behind >= kBehindBytesPerFrame ||
                         read.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
      return false;
    }
    needed += read.needed ? 1 : 0;
    const std::optional<RgbaImage> image = read.pixels.get();
    if (!read.needed && image) behind += image->pixels.size();
    // Loaded at once meanwhile, by a draw that did not read ahead.
    if (pictures_.contains(read.path)) return true;
    resources_.noteRead(read.path, image);
    pictures_.emplace(read.path, upload(image, true));
    return true;
  });
  return needed;
}

// Gives back the GPU side only; the caller erases the map entry. A picture with its own texture
// frees it at once, while one on a page frees the page only when it was the last there. Clearing
// the view makes a second call harmless to the live count.
void TextureCache::release(Entry& entry) {
  if (!entry.view) return;
  if (entry.page < 0) {
    drop(entry.view->texture);
  } else if (auto& page = pages_[static_cast<std::size_t>(entry.page)]; --page->live == 0) {
    drop(page->texture);
    page.reset();
  }
  entry.view.reset();
}

// Frees a page by releasing all its pictures; the last of them brings `live` to 0 and release()
// drops the texture.
void TextureCache::releasePage(int index) {
  for (auto item = pictures_.begin(); item != pictures_.end();) {
    if (item->second.view && item->second.page == index) {
      release(item->second);
      const auto erased = item++;
      erasePicture(erased);
    } else {
      ++item;
    }
  }
}

// `byKey_` is a shortcut past the comparisons of paths in the map; key 0 means no key. The first
// search with a key records the iterator, which stays valid while other entries come and go, as
// std::map guarantees.
TextureCache::Pictures::iterator TextureCache::findPicture(const PicturePath& path) {
  if (path.key > 0 && path.key < byKey_.size() && byKey_[path.key]) return *byKey_[path.key];
  const auto found = pictures_.find(path);
  if (found != pictures_.end() && path.key > 0 && found->second.key == 0) {
    if (byKey_.size() <= path.key) byKey_.resize(path.key + 1);
    byKey_[path.key] = found;
    found->second.key = path.key;
  }
  return found;
}

void TextureCache::erasePicture(Pictures::iterator item) {
  // The slot must be cleared before the entry goes, or findPicture() would hand out an iterator to
  // an erased element.
  if (item->second.key > 0) byKey_[item->second.key].reset();
  pictures_.erase(item);
}

// While reading ahead, nothing may mean either missing or not yet read; the count from
// finishReads() tells the caller whether to build again. Using a missing picture also refreshes
// its entry, so it is not asked for again while it stays in use.
std::optional<TextureView> TextureCache::picture(const PicturePath& path) {
  auto found = findPicture(path);
  if (found == pictures_.end()) {
    if (readingAhead_) {
      startRead(path, true);
      return std::nullopt;
    }
    found = pictures_.emplace(path, load(path, true)).first;
  }
  found->second.lastUsed = frame_;
  return found->second.view;
}

std::optional<TextureView> TextureCache::mask(const PicturePath& path) {
  auto found = masks_.find(path);
  if (found == masks_.end()) {
    // Read at once, never ahead: what it covers is drawn only where it shows, so it must be known first.
    found = masks_.emplace(path, load(path, false)).first;
  }
  found->second.lastUsed = frame_;
  return found->second.view;
}

// The separator keeps neighbouring fields apart, so that text "ab" with font "c" differs from text
// "a" with font "bc". The density is part of the key, so another density gets its own raster.
std::string TextureCache::textKey(std::string_view text, const TextStyle& style, double pixelsPerPoint) {
  return fmt::format("{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}", text, style.font, style.size, style.boxWidth,
                     style.boxHeight, static_cast<int>(style.align), pixelsPerPoint);
}

// The pointer leads into a map node, so adding other texts leaves it valid, but it ends when
// collect() erases the entry. An empty text is stored without a texture and is not rasterised
// again while kept.
const TextTexture* TextureCache::text(std::string_view text, const TextStyle& style, double pixelsPerPoint) {
  const std::string key = textKey(text, style, pixelsPerPoint);
  auto found = texts_.find(key);
  if (found == texts_.end()) {
    TextEntry entry{.texture = std::nullopt, .bytes = 0, .lastUsed = frame_};
    const GlyphBitmap bitmap = resources_.text().rasterize(text, style, pixelsPerPoint);
    // The upload reads width * height bytes, so a shorter coverage buffer must not reach GL.
    if (!bitmap.empty() && bitmap.coverage.size() >= static_cast<std::size_t>(bitmap.width) * bitmap.height) {
      entry.texture = TextTexture{
          .view = {.texture = made(makeTexture(bitmap.width, bitmap.height, GL_ALPHA, bitmap.coverage.data()))},
          .width = bitmap.width / pixelsPerPoint,
          .height = bitmap.height / pixelsPerPoint,
          .originX = bitmap.originX / pixelsPerPoint,
          .originY = bitmap.originY / pixelsPerPoint};
      entry.bytes = bitmap.coverage.size();
    }
    found = texts_.emplace(key, entry).first;
  }
  found->second.lastUsed = frame_;
  return found->second.texture ? &*found->second.texture : nullptr;
}

void TextureCache::keepPicture(const PicturePath& path) {
  if (const auto found = findPicture(path); found != pictures_.end()) found->second.lastUsed = frame_;
}

bool TextureCache::maskHidesBeyond(const PicturePath& path) const {
  const auto found = masks_.find(path);
  return found != masks_.end() && found->second.view && found->second.darkEdge;
}

void TextureCache::pictureOffCanvas(const PicturePath& path) {
  // An entry known to be missing counts as found, so no new read is started for it.
  if (const auto found = findPicture(path); found != pictures_.end()) {
    found->second.lastUsed = frame_;
  } else {
    startRead(path, false);
  }
}

void TextureCache::keepText(std::string_view text, const TextStyle& style, double pixelsPerPoint) {
  if (const auto found = texts_.find(textKey(text, style, pixelsPerPoint)); found != texts_.end()) {
    found->second.lastUsed = frame_;
  }
}

// Gathers what is idle, then frees the oldest until the rest fits `idleBytes_`. Textures in recent
// use are neither counted nor freed. With kKeepFrames at 3, something last used in frame 7 becomes
// idle in frame 10.
void TextureCache::collect() {
  const auto stale = [this](std::int64_t lastUsed) { return frame_ - lastUsed >= kKeepFrames; };
  // What can go alone: a texture of its own, a text, or a whole page, which is as recent as its latest picture.
  struct Idle {
    std::int64_t lastUsed = 0;
    std::size_t bytes = 0;
    std::map<PicturePath, Entry>* entries = nullptr;
    std::map<PicturePath, Entry>::iterator entry;
    std::map<std::string, TextEntry>::iterator text;
    int page = -1;
  };
  std::vector<Idle> idle;
  // The minimum remains only for empty slots, as a live page has at least one entry to raise it.
  // Those slots are skipped below before stale() could subtract it and overflow.
  std::vector<std::int64_t> pageUsed(pages_.size(), std::numeric_limits<std::int64_t>::min());
  for (auto* entries : {&pictures_, &masks_}) {
    for (auto item = entries->begin(); item != entries->end();) {
      Entry& entry = item->second;
      if (!entry.view) {
        // Known to be missing: asked again once it is wanted again.
        if (!stale(entry.lastUsed)) {
          ++item;
        } else if (entries == &pictures_) {
          erasePicture(item++);
        } else {
          item = entries->erase(item);
        }
        continue;
      }
      if (entry.page >= 0) {
        auto& used = pageUsed[static_cast<std::size_t>(entry.page)];
        used = std::max(used, entry.lastUsed);
      } else if (stale(entry.lastUsed)) {
        // Iterators can be kept here because erasing one map element leaves the others valid, and
        // releasePage() touches only entries on pages, which are not listed singly.
        idle.push_back({.lastUsed = entry.lastUsed, .bytes = entry.bytes, .entries = entries, .entry = item});
      }
      ++item;
    }
  }
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i] && stale(pageUsed[i])) {
      idle.push_back({.lastUsed = pageUsed[i],
                      .bytes = static_cast<std::size_t>(kPageSize) * kPageSize * 4,
                      .page = static_cast<int>(i)});
    }
  }
  for (auto item = texts_.begin(); item != texts_.end();) {
    if (!item->second.texture) {
      item = stale(item->second.lastUsed) ? texts_.erase(item) : std::next(item);
      continue;
    }
    if (stale(item->second.lastUsed)) {
      idle.push_back({.lastUsed = item->second.lastUsed, .bytes = item->second.bytes, .text = item});
    }
    ++item;
  }

  std::size_t bytes = 0;
  for (const Idle& item : idle) bytes += item.bytes;
  if (bytes <= idleBytes_) return;
  std::sort(idle.begin(), idle.end(), [](const Idle& a, const Idle& b) { return a.lastUsed < b.lastUsed; });
  for (const Idle& item : idle) {
    if (bytes <= idleBytes_) break;
    bytes -= item.bytes;
    // Exactly one of page, entries and text is set in each item, so the tests must run in this
    // order, with `text` as what remains.
    if (item.page >= 0) {
      releasePage(item.page);
    } else if (item.entries) {
      release(item.entry->second);
      if (item.entries == &pictures_) {
        erasePicture(item.entry);
      } else {
        item.entries->erase(item.entry);
      }
    } else {
      drop(item.text->second.texture->view.texture);
      texts_.erase(item.text);
    }
  }
}

// Each change takes a new, higher number, so a caller can save generation() and later ask
// changedSince() about a texture it drew with.
unsigned TextureCache::made(unsigned texture) {
  changedAt_[texture] = ++generation_;
  return texture;
}

void TextureCache::drop(unsigned texture) {
  // The record outlives the texture on purpose: GL may give the same name to a new one, and a
  // holder of the old name must see a change.
  changedAt_[texture] = ++generation_;
  glDeleteTextures(1, &texture);
}

bool TextureCache::changedSince(unsigned texture, std::uint64_t generation) const {
  const auto found = changedAt_.find(texture);
  return found != changedAt_.end() && found->second > generation;
}

// Pictures on a page add to `pictures` but not to `textures` or `bytes`; the page adds those once,
// at its full size.
TextureStats TextureCache::stats() const {
  TextureStats stats;
  for (const auto* entries : {&pictures_, &masks_}) {
    for (const auto& [path, entry] : *entries) {
      if (!entry.view) continue;
      ++stats.pictures;
      if (entry.page < 0) {
        ++stats.textures;
        stats.bytes += entry.bytes;
      }
    }
  }
  for (const auto& [key, entry] : texts_) {
    if (!entry.texture) continue;
    ++stats.texts;
    ++stats.textures;
    stats.bytes += entry.bytes;
  }
  for (const auto& page : pages_) {
    if (!page) continue;
    ++stats.atlasPages;
    ++stats.textures;
    stats.bytes += static_cast<std::size_t>(kPageSize) * kPageSize * 4;
  }
  return stats;
}

}  // namespace hm
