// Picture files through SDL2_image.
#include "platform/picture_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>

namespace hm {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// ABGR8888 is R, G, B, A in memory on a little-endian machine; RGBA32 names that byte order on any machine.
constexpr Uint32 kByteOrder = SDL_PIXELFORMAT_RGBA32;

// A PNG opens with its signature and then its header chunk: length, type, width and height, big-endian.
constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kPngHeaderEnd = 24;
// The largest side a PNG may declare.
constexpr std::uint32_t kPngLargestSide = 0x7fffffff;

std::uint32_t bigEndian(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

}  // namespace

Result<PictureSize> readPictureSize(const std::string& path) {
  std::array<std::uint8_t, kPngHeaderEnd> head{};
  std::size_t got = 0;
  {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Failure{"cannot read the picture " + path};
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    got = static_cast<std::size_t>(file.gcount());
  }
  if (got < kPngSignature.size() || !std::equal(kPngSignature.begin(), kPngSignature.end(), head.begin())) {
    Result<RgbaImage> image = readPicture(path);
    if (!image) return image.failure();
    return PictureSize{.width = image->width, .height = image->height};
  }
  if (got < kPngHeaderEnd || std::memcmp(&head[12], "IHDR", 4) != 0) {
    return Failure{"the picture " + path + " has no header"};
  }
  const std::uint32_t width = bigEndian(&head[16]);
  const std::uint32_t height = bigEndian(&head[20]);
  if (width == 0 || height == 0 || width > kPngLargestSide || height > kPngLargestSide) {
    return Failure{"the picture " + path + " names no size"};
  }
  return PictureSize{.width = static_cast<int>(width), .height = static_cast<int>(height)};
}

Result<RgbaImage> readPicture(const std::string& path) {
  const Surface loaded(IMG_Load(path.c_str()));
  if (!loaded) return Failure{"cannot read the picture " + path + ": " + IMG_GetError()};
  // Most files decode in our byte order already; only the others are converted.
  Surface converted;
  SDL_Surface* surface = loaded.get();
  if (surface->format->format != kByteOrder) {
    converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), kByteOrder, 0));
    if (!converted) return Failure{"cannot convert the picture " + path + ": " + SDL_GetError()};
    surface = converted.get();
  }
  RgbaImage image{.width = surface->w, .height = surface->h, .pixels = {}};
  if (image.empty()) return Failure{"the picture " + path + " is empty"};
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  if (SDL_LockSurface(surface) != 0) return Failure{"cannot read the picture " + path};
  const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
  image.pixels.reserve(row * image.height);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* line = source + static_cast<std::size_t>(surface->pitch) * y;
    image.pixels.insert(image.pixels.end(), line, line + row);
  }
  SDL_UnlockSurface(surface);
  return image;
}

void preparePictureReading() {
  // The library readies each kind of file the first time it reads one, which is not safe from two threads at once.
  static const bool prepared = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)prepared;
}

Result<> writePng(const RgbaImage& image, const std::string& path) {
  if (image.empty() || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
    return Failure{"no picture to write to " + path};
  }
  // The surface only borrows the pixels; SDL never writes through it here.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, kByteOrder));
  if (!surface) return Failure{std::string("cannot prepare a picture: ") + SDL_GetError()};
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    return Failure{"cannot write " + path + ": " + IMG_GetError()};
  }
  return {};
}

void premultiply(RgbaImage& image) {
  std::uint8_t* pixels = image.pixels.data();
  const std::size_t size = image.pixels.size() / 4 * 4;
  for (std::size_t i = 0; i < size; i += 4) {
    const unsigned alpha = pixels[i + 3];
    for (std::size_t k = 0; k < 3; ++k) {
      // (v + 127) / 255 for every v up to 255 * 255, without the division.
      const unsigned v = pixels[i + k] * alpha + 128;
      pixels[i + k] = static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
    }
  }
}

void unpremultiply(RgbaImage& image) {
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const unsigned alpha = image.pixels[i + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (std::size_t k = 0; k < 3; ++k) {
      image.pixels[i + k] = static_cast<std::uint8_t>(std::min(255u, (image.pixels[i + k] * 255 + alpha / 2) / alpha));
    }
  }
}

}  // namespace hm
