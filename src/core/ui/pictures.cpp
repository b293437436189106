/*
 * Turns a picture's path into a display object in two stages: the name is first adapted to the
 * player's language, then checked and assigned to a folder. Loading falls back step by step, so
 * callers can place the result without testing it.
 */
#include "core/ui/pictures.h"

#include "base/language.h"
#include "base/safe_path.h"
#include "base/strings.h"
#include "core/ui/toolkit_base.h"

namespace hm {

std::string localisedPath(std::string_view path, Language language, const Localised& localised) {
  // Japanese wins even over an explicitly named tag.
  if (localised.kind == Localised::none || language == Language::ja) return std::string(path);
  std::string_view tag =
      localised.kind == Localised::tag ? std::string_view(localised.tagName) : languageCode(language);
  // The picture the screens share between the Chinese languages is lettered in traditional characters; each one also
  // comes lettered in simplified characters, and that is the one a simplified-Chinese player reads.
  if (tag == kSharedChinese && language == Language::zHs) tag = languageCode(language);
  constexpr std::string_view kPng = ".png";
  // Only names ending in ".png" have a place for the tag; others pass through unchanged.
  if (path.size() < kPng.size() || path.substr(path.size() - kPng.size()) != kPng) return std::string(path);
  return std::string(path.substr(0, path.size() - kPng.size())) + "_" + std::string(tag) + std::string(kPng);
}

std::optional<PicturePath> picturePath(std::string_view path) {
  auto safe = safeRelativePath(path);
  if (!safe) return std::nullopt;
  const Folder folder = contains(path, "image/document/") ? Folder::documents : Folder::resource;
  return PicturePath{.folder = folder, .path = std::move(*safe)};
}

namespace {

Node tryImage(Toolkit& kit, std::string_view path) {
  auto picture = picturePath(path);
  if (!picture) {
    // A refused path never got a folder, so it is reported under the resources with its text as
    // given.
    if (kit.onMissingPicture) kit.onMissingPicture({Folder::resource, std::string(path)});
    return {};
  }
  Node image = kit.display.image(*picture);
  if (!image && kit.onMissingPicture) kit.onMissingPicture(*picture);
  return image;
}

}  // namespace

Node setImage(Toolkit& kit, std::string_view path, const Localised& localised) {
  if (Node image = tryImage(kit, localisedPath(path, kit.language, localised))) return image;
  if (Node white = kit.display.image({Folder::resource, std::string(kWhitePicture)})) return white;
  // Not even the stand-in ships: a white square of its size keeps the screen's layout.
  return kit.display.rect(-8, -8, 16, 16);
}

bool setImageCheck(Toolkit& kit, std::string_view path, bool localised) {
  auto picture = picturePath(localisedPath(path, kit.language, localised ? Localised::game() : Localised::off()));
  if (!picture) return false;
  // Tests by really creating the object, then removes it. Unlike setImage, a miss here is an
  // ordinary answer and is not reported.
  Node probe = kit.display.image(*picture);
  const bool found = probe.live();
  probe.remove();
  return found;
}

std::string setImgName(std::string_view name, Language language) {
  return std::string(name) + (language == Language::ja ? ".png" : "_e.png");
}

Node placeImage(Toolkit& kit, Node parent, std::string_view path, double x, double y, double scale,
                const Localised& localised) {
  Node image = setImage(kit, path, localised);
  // Inserted before it is placed, so x and y are set with the image already in its parent.
  parent.insert(image);
  image.at(x, y).scale(scale);
  return image;
}

}  // namespace hm
