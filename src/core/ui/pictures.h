// Loading interface pictures: the language's own version of a picture, downloaded pictures from the documents folder
// and shipped ones from the resources, and a white stand-in for what is missing, so a screen always gets an object.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/language.h"
#include "platform/display.h"

namespace hm {

struct Toolkit;

inline constexpr std::string_view kWhitePicture = "image/ui/white.png";

// The tag of the Chinese version a screen shares between both Chinese languages. Its pictures are lettered in
// traditional characters, so a simplified-Chinese player is given the "_zHs" one drawn beside it.
inline constexpr std::string_view kSharedChinese = "tw";

// Which language version of a picture to load.
struct Localised {
  enum Kind { none, current, tag } kind = none;
  std::string tagName;  // for `tag`: "tw", the Chinese version shared by both Chinese languages

  static Localised off() { return {}; }
  static Localised game() { return {current, {}}; }
  static Localised as(std::string_view name) { return {tag, std::string(name)}; }
};

// "a/b.png" in the tag's version is "a/b_<tag>.png". Japanese pictures are the plain ones.
std::string localisedPath(std::string_view path, Language language, const Localised& localised);

// Where a path names a picture: downloaded ones live below "image/document/" in the documents folder. Nothing when the
// path is absolute or leaves its folder, since such paths come from servers and other players.
std::optional<PicturePath> picturePath(std::string_view path);

// A new picture object at full resolution, never an empty one.
Node setImage(Toolkit& kit, std::string_view path, const Localised& localised = {});
// A new picture put into parent at (x, y), scaled (pictures are drawn at twice the canvas size).
Node placeImage(Toolkit& kit, Node parent, std::string_view path, double x, double y, double scale = 0.5,
                const Localised& localised = {});
// Whether the picture (in the game's language) is there.
bool setImageCheck(Toolkit& kit, std::string_view path, bool localised = true);
// "name.png" in Japanese, "name_e.png" in the other languages.
std::string setImgName(std::string_view name, Language language);

}  // namespace hm
