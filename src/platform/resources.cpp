// Pictures and texts on the CPU side.
#include "platform/resources.h"

#include <algorithm>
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

Resources::PixelReader Resources::pixelReader(const PicturePath& picture) const {
  return [file = locate_(picture)]() -> std::optional<RgbaImage> {
    if (!file) return std::nullopt;
    auto image = readPicture(*file);
    if (!image) return std::nullopt;
    premultiply(*image);
    return std::move(*image);
  };
}

std::future<std::optional<RgbaImage>> Resources::takeReadAhead(const PicturePath& picture) {
  const auto ahead = ahead_.find(picture);
  if (ahead == ahead_.end()) return {};
  std::future<std::optional<RgbaImage>> reading = std::move(ahead->second);
  ahead_.erase(ahead);
  return reading;
}

void Resources::readAhead(const DisplayModel& model) {
  if (!model.nodes.empty()) readAheadBelow(model, DisplayModel::kStage);
}

// What the renderer draws: live, visible objects with some opacity, and below them the same.
void Resources::readAheadBelow(const DisplayModel& model, std::uint32_t slot) {
  const NodeData& node = model.nodes[slot];
  if (!node.live || !node.visible || node.alpha <= 0) return;
  const auto read = [this](const PicturePath& picture) {
    if (picture.path.empty() || ahead_.contains(picture)) return;
    if (!readersAhead_) {
      preparePictureReading();
      readersAhead_ = std::make_unique<WorkPool>(kReadersAhead);
    }
    ahead_.emplace(picture, readersAhead_->run(pixelReader(picture)));
  };
  read(node.mask.picture);
  if (node.kind == NodeKind::image && !node.pictures.empty()) read(node.pictures.front());
  if (node.kind == NodeKind::flipBook && !node.pictures.empty()) {
    read(node.pictures[static_cast<std::size_t>(std::clamp<int>(node.frame, 0, int(node.pictures.size()) - 1))]);
  }
  for (const std::uint32_t child : node.children) {
    if (child < model.nodes.size()) readAheadBelow(model, child);
  }
}

void Resources::noteRead(const PicturePath& picture, const std::optional<RgbaImage>& image) {
  // A file whose header was sound but whose pixels are not is missing from now on.
  sizes_[picture] =
      image ? std::optional(Size{static_cast<double>(image->width), static_cast<double>(image->height)}) : std::nullopt;
}

std::uint32_t Resources::pictureKey(const PicturePath& picture) {
  return keys_.try_emplace(picture, static_cast<std::uint32_t>(keys_.size() + 1)).first->second;
}

std::optional<Size> Resources::pictureSize(const PicturePath& picture) {
  if (const auto known = sizes_.find(picture); known != sizes_.end()) return known->second;
  // Only the header: a picture that is placed but never drawn (off screen, or no renderer at all) costs no pixels.
  std::optional<Size> size;
  if (const auto file = locate_(picture)) {
    if (const Result<PictureSize> read = readPictureSize(*file)) {
      size = Size{static_cast<double>(read->width), static_cast<double>(read->height)};
    }
  }
  sizes_[picture] = size;
  return size;
}

std::optional<RgbaImage> Resources::takePixels(const PicturePath& picture) {
  std::future<std::optional<RgbaImage>> ahead = takeReadAhead(picture);
  std::optional<RgbaImage> image = ahead.valid() ? ahead.get() : pixelReader(picture)();
  noteRead(picture, image);
  return image;
}

Size Resources::measureText(std::string_view text, const TextStyle& style) { return text_.measure(text, style); }

double Resources::maskOpacity(const PicturePath& mask, Point fromCentre) {
  auto known = masks_.find(mask);
  if (known == masks_.end()) {
    std::optional<MaskPixels> pixels;
    if (const auto file = locate_(mask)) {
      if (auto image = readPicture(*file)) {
        // A mask shows where it is light: its luminance times its alpha, as the renderer reads it.
        MaskPixels kept{.width = image->width, .height = image->height, .alpha = {}};
        kept.alpha.reserve(static_cast<std::size_t>(image->width) * image->height);
        for (std::size_t i = 0; i + 3 < image->pixels.size(); i += 4) {
          const auto* p = &image->pixels[i];
          const double light = (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) * p[3] / 255.0;
          kept.alpha.push_back(static_cast<std::uint8_t>(std::lround(light)));
        }
        pixels = std::move(kept);
      }
    }
    known = masks_.emplace(mask, std::move(pixels)).first;
  }
  if (!known->second) return 0;
  const MaskPixels& pixels = *known->second;
  if (pixels.width <= 0 || pixels.height <= 0) return 0;
  // Beyond the picture its edge pixels go on, so a cover with a hole covers everything around it.
  const double px = std::clamp(std::floor(fromCentre.x + pixels.width / 2.0), 0.0, pixels.width - 1.0);
  const double py = std::clamp(std::floor(fromCentre.y + pixels.height / 2.0), 0.0, pixels.height - 1.0);
  return pixels.alpha[static_cast<std::size_t>(py) * pixels.width + static_cast<std::size_t>(px)] / 255.0;
}

void Resources::forget(const PicturePath& picture) {
  // A read begun before the file was written again may hold the old pixels.
  ahead_.erase(picture);
  sizes_.erase(picture);
  masks_.erase(picture);
  forgotten_.push_back(picture);
}

}  // namespace hm
