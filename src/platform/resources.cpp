// Pictures and texts on the CPU side.
#include "platform/resources.h"

#include <array>
#include <cmath>

#include "base/safe_path.h"
#include "platform/picture_file.h"

namespace hm {

PictureLocator folderLocator(std::string resource, std::string documents, std::string temporary) {
  return [roots = std::array<std::string, 3>{std::move(resource), std::move(documents), std::move(temporary)}](
             const PicturePath& picture) -> std::optional<std::string> {
    const auto relative = safeRelativePath(picture.path);
    if (!relative) return std::nullopt;
    return roots[static_cast<std::size_t>(picture.folder)] + "/" + *relative;
  };
}

Resources::Resources(PictureLocator locate, TextRasterizer& text) : locate_(std::move(locate)), text_(text) {}

std::optional<RgbaImage> Resources::decode(const PicturePath& picture) {
  const auto file = locate_(picture);
  if (!file) return std::nullopt;
  auto image = readPicture(*file);
  if (!image) return std::nullopt;
  premultiply(*image);
  return std::move(*image);
}

std::optional<Size> Resources::pictureSize(const PicturePath& picture) {
  if (const auto known = sizes_.find(picture); known != sizes_.end()) return known->second;
  auto image = decode(picture);
  std::optional<Size> size;
  if (image) {
    size = Size{image->width / kPictureScale, image->height / kPictureScale};
    decoded_[picture] = std::move(*image);
  }
  sizes_[picture] = size;
  return size;
}

std::optional<RgbaImage> Resources::takePixels(const PicturePath& picture) {
  if (auto kept = decoded_.extract(picture)) return std::move(kept.mapped());
  auto image = decode(picture);
  sizes_[picture] =
      image ? std::optional(Size{image->width / kPictureScale, image->height / kPictureScale}) : std::nullopt;
  return image;
}

Size Resources::measureText(std::string_view text, const TextStyle& style) { return text_.measure(text, style); }

double Resources::maskOpacity(const PicturePath& mask, Point fromCentre) {
  auto known = masks_.find(mask);
  if (known == masks_.end()) {
    std::optional<MaskPixels> pixels;
    if (const auto file = locate_(mask)) {
      if (auto image = readPicture(*file)) {
        // Only the alpha decides, so a quarter of the picture is kept.
        MaskPixels kept{.width = image->width, .height = image->height, .alpha = {}};
        kept.alpha.reserve(static_cast<std::size_t>(image->width) * image->height);
        for (std::size_t i = 3; i < image->pixels.size(); i += 4) kept.alpha.push_back(image->pixels[i]);
        pixels = std::move(kept);
      }
    }
    known = masks_.emplace(mask, std::move(pixels)).first;
  }
  if (!known->second) return 0;
  const MaskPixels& pixels = *known->second;
  const double px = std::floor(fromCentre.x * kPictureScale + pixels.width / 2.0);
  const double py = std::floor(fromCentre.y * kPictureScale + pixels.height / 2.0);
  if (px < 0 || py < 0 || px >= pixels.width || py >= pixels.height) return 0;
  return pixels.alpha[static_cast<std::size_t>(py) * pixels.width + static_cast<std::size_t>(px)] / 255.0;
}

void Resources::forget(const PicturePath& picture) {
  sizes_.erase(picture);
  decoded_.erase(picture);
  masks_.erase(picture);
  forgotten_.push_back(picture);
}

}  // namespace hm
