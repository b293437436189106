/*
 * Draws a text centred on a point: makeLayout shapes it with Pango, and lettering turns the glyphs
 * into a cairo path that it paints as shadow, outline and gradient fill. The path is copied once
 * and appended again for each pass, and later passes cover earlier ones, so their order sets the
 * look.
 */
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

#include "assets/paint/kit.h"

namespace hm::assets {
namespace {

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

Layout makeLayout(cairo_t* context, const std::string& text, const std::string& font, double size,
                  double letterSpacing) {
  Layout layout(pango_cairo_create_layout(context));
  // Hinting would tie the outlines to the pixel grid of whatever machine ran this; none keeps them the same.
  cairo_font_options_t* fontOptions = cairo_font_options_create();
  cairo_font_options_set_hint_style(fontOptions, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fontOptions, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(fontOptions, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), fontOptions);
  cairo_font_options_destroy(fontOptions);
  // The layout must be told that its context changed, or it could keep measurements made with the
  // old font options.
  pango_layout_context_changed(layout.get());

  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  // An absolute size is in pixels times PANGO_SCALE (1024), so 32 becomes 32768; it replaces a
  // size given in the font string.
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), description);
  pango_font_description_free(description);
  if (letterSpacing != 0) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(static_cast<int>(letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
  }
  pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  return layout;
}

}  // namespace

void lettering(Canvas& canvas, const std::string& text, double cx, double cy, const LetteringOptions& options) {
  cairo_t* context = canvas.context();
  const Layout layout = makeLayout(context, text, options.font, options.size, options.letterSpacing);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
  // Only the width shrinks: ink 400 wide with a maxWidth of 300 gives 0.75. A maxWidth of 0 sets
  // no limit, and an empty text has no ink width, so it doesn't reach the division.
  const double squeeze = options.maxWidth > 0 && ink.width > options.maxWidth ? options.maxWidth / ink.width : 1.0;

  cairo_save(context);
  cairo_translate(context, cx, cy);
  cairo_scale(context, squeeze, 1);
  // Centre on the ink, not the line box, so capitals and kana sit alike.
  cairo_translate(context, -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0));
  pango_cairo_layout_path(context, layout.get());
  // Each stroke or fill uses up the current path, hence the copy. It holds user-space coordinates,
  // so appending it after the shadow's translate moves the shadow down.
  cairo_path_t* path = cairo_copy_path(context);
  cairo_new_path(context);

  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  if (options.shadow) {
    cairo_save(context);
    cairo_translate(context, 0, options.size * 0.06 + 1);
    cairo_append_path(context, path);
    cairo_set_source_rgba(context, 0, 0, 0, 0.45);
    cairo_set_line_width(context, options.outlineWidth * 2 + 2);
    cairo_stroke(context);
    cairo_restore(context);
  }
  if (options.outlineWidth > 0) {
    cairo_append_path(context, path);
    cairo_set_source_rgba(context, options.outline.r, options.outline.g, options.outline.b, options.outline.a);
    // A stroke straddles its path, so doubling the width leaves outlineWidth outside the glyph;
    // the fill painted next covers the inner half.
    cairo_set_line_width(context, options.outlineWidth * 2);
    cairo_stroke(context);
  }
  cairo_append_path(context, path);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, ink.y, 0, ink.y + ink.height);
  cairo_pattern_add_color_stop_rgba(fill, 0, options.top.r, options.top.g, options.top.b, options.top.a);
  cairo_pattern_add_color_stop_rgba(fill, 1, options.bottom.r, options.bottom.g, options.bottom.b, options.bottom.a);
  cairo_set_source(context, fill);
  cairo_fill(context);
  cairo_pattern_destroy(fill);
  cairo_path_destroy(path);
  cairo_restore(context);
}

}  // namespace hm::assets
