// Tiles screenshots into one contact sheet: a title across the top, then the shots in rows, each scaled down under its
// own caption, so a whole family of screens can be looked over at once and a shot found again by its name.
//
//   harrowmere-sheets OUT.png TITLE SHOT.png...
//
// A caption is the shot's file name without its folder and extension. A shot that cannot be read is drawn as a red
// panel with its name, so a missing screen shows on the sheet instead of vanishing from it.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 6;
constexpr double kScale = 0.5;  // the driver shoots 640 x 960; half that still shows a cut letter
constexpr int kShotWidth = 320;
constexpr int kShotHeight = 480;
constexpr int kGap = 16;
constexpr int kCaption = 28;
constexpr int kTitle = 56;

void writeText(cairo_t* cr, const std::string& text, double x, double y, int width, const char* font) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* desc = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout, desc);
  pango_layout_set_width(layout, width * PANGO_SCALE);
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_MIDDLE);
  pango_layout_set_text(layout, text.c_str(), -1);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(desc);
  g_object_unref(layout);
}

std::string captionOf(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

void drawShot(cairo_t* cr, const std::string& path, double x, double y) {
  cairo_surface_t* shot = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(shot) == CAIRO_STATUS_SUCCESS) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, kShotWidth, kShotHeight);
    cairo_clip(cr);
    cairo_scale(cr, kScale, kScale);
    cairo_set_source_surface(cr, shot, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  } else {
    cairo_set_source_rgb(cr, 0.55, 0.1, 0.1);
    cairo_rectangle(cr, x, y, kShotWidth, kShotHeight);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    writeText(cr, "unreadable", x + 8, y + kShotHeight / 2.0, kShotWidth - 16, "Sans Bold 14");
  }
  cairo_surface_destroy(shot);
  cairo_set_source_rgb(cr, 0.9, 0.86, 0.76);
  writeText(cr, captionOf(path), x, y + kShotHeight + 4, kShotWidth, "M PLUS 1p, Noto Sans CJK JP 13");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: harrowmere-sheets OUT.png TITLE SHOT.png...\n");
    return 2;
  }
  const std::string out = argv[1];
  const std::string title = argv[2];
  const std::vector<std::string> shots(argv + 3, argv + argc);

  const int count = static_cast<int>(shots.size());
  const int columns = count < kColumns ? count : kColumns;
  const int rows = (count + kColumns - 1) / kColumns;
  const int width = kGap + columns * (kShotWidth + kGap);
  const int height = kTitle + rows * (kShotHeight + kCaption + kGap) + kGap;

  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.12, 0.11, 0.14);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 1, 0.92, 0.7);
  writeText(cr, title, kGap, 12, width - 2 * kGap, "Sans Bold 22");

  for (int i = 0; i < count; ++i) {
    const double x = kGap + (i % kColumns) * (kShotWidth + kGap);
    const double y = kTitle + (i / kColumns) * (kShotHeight + kCaption + kGap);
    drawShot(cr, shots[static_cast<size_t>(i)], x, y);
  }

  cairo_destroy(cr);
  const cairo_status_t written = cairo_surface_write_to_png(sheet, out.c_str());
  cairo_surface_destroy(sheet);
  if (written != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "harrowmere-sheets: cannot write %s: %s\n", out.c_str(), cairo_status_to_string(written));
    return 1;
  }
  return 0;
}
