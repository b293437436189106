#include "assets/banner.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

#include <fmt/core.h>

#include "assets/paint/canvas.h"
#include "assets/picture_table.h"
#include "assets/pictures/painters.h"
#include "base/file_io.h"

namespace hm::assets {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 640;

// Paints a table entry, at its own size unless another is given.
Result<std::unique_ptr<Canvas>> paintEntry(const std::vector<Picture>& pictures, const std::string& path, int width = 0,
                                           int height = 0) {
  const auto found = std::find_if(pictures.begin(), pictures.end(), [&](const Picture& p) { return p.path == path; });
  if (found == pictures.end()) return Failure{fmt::format("assets/pictures.json has no {}", path)};
  const Painter painter = findPainter(found->painter);
  if (!painter) return Failure{fmt::format("{}: no painter is called {}", path, found->painter)};
  Picture picture = *found;
  if (width > 0) picture.width = width;
  if (height > 0) picture.height = height;
  auto canvas = std::make_unique<Canvas>(picture.width, picture.height);
  painter(*canvas, picture);
  return canvas;
}

// Draws `picture` scaled by `scale` with its centre at (cx, cy).
void place(cairo_t* context, const Canvas& picture, double cx, double cy, double scale) {
  cairo_save(context);
  cairo_translate(context, cx, cy);
  cairo_scale(context, scale, scale);
  cairo_set_source_surface(context, picture.surface(), -picture.width() / 2.0, -picture.height() / 2.0);
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BEST);
  cairo_paint(context);
  cairo_restore(context);
}

}  // namespace

Result<> writeBanner(const SourceFolders& sources, const std::string& path, const std::string& language) {
  const Result<std::vector<Picture>> pictures = readPictureTable(sources.pictureTable());
  if (!pictures) return pictures.failure();
  const std::string suffix = language == "zHs" ? "_zHs" : language == "zHt" ? "_zHt" : "";
  // The title's painter lays out by proportion, so it draws the lake at the banner's own shape.
  Result<std::unique_ptr<Canvas>> scene = paintEntry(*pictures, "image/title/title_1.png", kWidth, kHeight);
  Result<std::unique_ptr<Canvas>> name = paintEntry(*pictures, "image/title/title_3.png");
  Result<std::unique_ptr<Canvas>> subtitle = paintEntry(*pictures, "image/title/logo" + suffix + ".png");
  for (const Result<std::unique_ptr<Canvas>>* part : {&scene, &name, &subtitle})
    if (!*part) return part->failure();

  Canvas banner(kWidth, kHeight);
  cairo_t* context = banner.context();
  place(context, **scene, kWidth / 2.0, kHeight / 2.0, 1);
  // The name stands off the picture's centre (the screens place the picture right of the middle); centre the name.
  const auto lettering = std::find_if(pictures->begin(), pictures->end(),
                                      [](const Picture& p) { return p.path == "image/title/title_3.png"; });
  const double lettersAt = lettering->params["lettersAt"].number(0.5);
  place(context, **name, kWidth / 2.0 + (0.5 - lettersAt) * (*name)->width() * 1.3, kHeight * 0.17, 1.3);
  place(context, **subtitle, kWidth / 2.0, kHeight * 0.34, 0.9);
  return writeFile(path, banner.png());
}

}  // namespace hm::assets
