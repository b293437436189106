/*
 * Turns a text and its style into a Pango layout in points, and answers size, line count, face and
 * bitmap from that one layout. Each of these calls goes through layoutFor, which looks in a cache
 * of recent layouts and builds a new one only when none is found. Pixel density matters only to
 * rasterize, which scales the cached layout instead of laying the text out again. The language
 * belongs to the shared context and not to the cache key, so changing it has to empty the cache.
 */
#include "platform/text_engine.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <unordered_map>

#include "base/strings.h"
#include "platform/text_faces.h"

namespace hm {
namespace {

// Pango's font maps, contexts and layouts are reference-counted, so the owner gives back its
// reference instead of deleting the object.
struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Keeps the layouts of the texts on screen now and of those shown a moment ago.
constexpr std::size_t kKeptLayouts = 1024;
// A text bigger than this is a mistake, and no texture could hold it.
constexpr double kLargestSide = 8192;

struct Placed {
  Bounds box;  // in points, in the layout's own space
  // What the glyphs themselves cover, in the same space as the box; it can reach outside the box.
  Bounds ink;
};

// Pango counts in 1024ths, so 1536 units are 1.5 points.
double points(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }

Bounds fromRectangle(const PangoRectangle& r) {
  return {points(r.x), points(r.y), points(r.x + r.width), points(r.y + r.height)};
}

}  // namespace

struct TextEngine::State {
  // Owns the key that byKey looks at, so the key must not change while the entry is indexed.
  struct Kept {
    std::string key;
    GObjectPtr<PangoLayout> layout;
    Placed placed;
  };

  GObjectPtr<PangoFontMap> fontMap{pango_cairo_font_map_new()};
  // Made from fontMap, so it has to be declared after it.
  GObjectPtr<PangoContext> context{pango_font_map_create_context(fontMap.get())};
  Language language = Language::ja;
  std::list<Kept> kept;  // most recently used first
  // The keys are views into the entries of kept. List nodes stay where they are when reordered, so
  // views and iterators hold until the entry itself is removed.
  std::unordered_map<std::string_view, std::list<Kept>::iterator> byKey;
  std::size_t made = 0;

  // Runs at construction and on each language change. Layouts already kept were shaped with the
  // former settings, so they are dropped at the end.
  void configure() {
    // Unhinted outlines at unrounded positions: the layout in points then scales to any density unchanged.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), pango_language_from_string(std::string(languageTag(language)).c_str()));
    kept.clear();
    byKey.clear();
  }

  // The zero bytes keep neighbouring strings apart: "ab" with font "c" differs from "a" with font
  // "bc". Besides the two strings the key takes 2 separators, 24 bytes of numbers and 1 of
  // alignment, 27 in all, within the 32 reserved.
  static std::string keyOf(std::string_view text, const TextStyle& style) {
    std::string key;
    key.reserve(text.size() + style.font.size() + 32);
    key.append(text).push_back('\0');
    key.append(style.font).push_back('\0');
    for (const double number : {style.size, style.boxWidth, style.boxHeight}) {
      key.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    key.push_back(static_cast<char>(style.align));
    return key;
  }

  // The reference holds until the entry is pushed out by newer ones or the language changes, so
  // callers use it at once and don't store it.
  const Kept& layoutFor(std::string_view text, const TextStyle& style) {
    std::string key = keyOf(text, style);
    if (const auto found = byKey.find(key); found != byKey.end()) {
      // Moves the node to the front without copying it, so its iterator in byKey stays right.
      kept.splice(kept.begin(), kept, found->second);
      return kept.front();
    }
    ++made;
    GObjectPtr<PangoLayout> layout{pango_layout_new(context.get())};
    const std::string valid = validUtf8(text);
    pango_layout_set_text(layout.get(), valid.c_str(), static_cast<int>(valid.size()));

    const FaceChoice face = chooseFace(style.font, language);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, face.families.c_str());
    pango_font_description_set_weight(description, face.bold     ? PANGO_WEIGHT_BOLD
                                                   : face.medium ? PANGO_WEIGHT_MEDIUM
                                                                 : PANGO_WEIGHT_NORMAL);
    // An absolute size is not scaled by the screen's resolution, which keeps the layout in points.
    // A size of 0 or less is raised to 0.5.
    pango_font_description_set_absolute_size(description, std::max(style.size, 0.5) * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);

    if (style.boxWidth > 0) {
      pango_layout_set_width(layout.get(), static_cast<int>(std::lround(style.boxWidth * PANGO_SCALE)));
      // Words stay whole where they can; CJK lines break between any two characters, and a word longer than the box
      // breaks inside rather than overflowing it.
      pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout.get(), style.align == TextAlign::center  ? PANGO_ALIGN_CENTER
                                             : style.align == TextAlign::right ? PANGO_ALIGN_RIGHT
                                                                               : PANGO_ALIGN_LEFT);

    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    Placed placed{.box = fromRectangle(logical), .ink = fromRectangle(ink)};
    // A wrapped text's box is the full width asked for, not just the part its lines fill: a
    // 40-point line centred in 100 has a logical extent of 30 to 70, but its box runs from 0 to
    // 100.
    if (style.boxWidth > 0) {
      placed.box.xMin = 0;
      placed.box.xMax = style.boxWidth;
    }
    // Only the box changes: the text stays at the top, and lines past the height still count as
    // ink.
    if (style.boxHeight > 0) placed.box.yMax = placed.box.yMin + style.boxHeight;
    if (valid.empty()) placed.ink = {};

    // Drops the least recently used entry. Its index entry goes first, because that key is a view
    // into the string about to be destroyed.
    if (kept.size() >= kKeptLayouts) {
      byKey.erase(kept.back().key);
      kept.pop_back();
    }
    kept.push_front({std::move(key), std::move(layout), placed});
    // Indexes the string now stored in the list, since the local key has been moved from.
    byKey.emplace(kept.front().key, kept.begin());
    return kept.front();
  }
};

TextEngine::TextEngine(Language language) : state_(std::make_unique<State>()) {
  state_->language = language;
  state_->configure();
}

TextEngine::~TextEngine() = default;

void TextEngine::setLanguage(Language language) {
  if (language == state_->language) return;
  state_->language = language;
  state_->configure();
}

Language TextEngine::language() const { return state_->language; }

std::size_t TextEngine::layoutsMade() const { return state_->made; }

Size TextEngine::measure(std::string_view text, const TextStyle& style) {
  const Bounds& box = state_->layoutFor(text, style).placed.box;
  return {box.width(), box.height()};
}

int TextEngine::lineCount(std::string_view text, const TextStyle& style) {
  return pango_layout_get_line_count(state_->layoutFor(text, style).layout.get());
}

std::string TextEngine::faceOf(std::string_view text, const TextStyle& style) {
  PangoLayout* layout = state_->layoutFor(text, style).layout.get();
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  // An empty text has a line but no runs, and so no face to name.
  if (line == nullptr || line->runs == nullptr) return {};
  const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
  PangoFontDescription* description = pango_font_describe(run->item->analysis.font);
  // The name belongs to the description, so it is copied before the description is freed.
  std::string family = pango_font_description_get_family(description);
  pango_font_description_free(description);
  return family;
}

GlyphBitmap TextEngine::rasterize(std::string_view text, const TextStyle& style, double pixelsPerPoint) {
  // Written as a negated comparison so that a density that is not a number is turned away too.
  if (text.empty() || !(pixelsPerPoint > 0)) return {};
  const State::Kept& kept = state_->layoutFor(text, style);
  const Placed& placed = kept.placed;
  if (placed.ink.empty()) return {};

  // The bitmap holds the whole box, and any ink that overhangs it, so the renderer can place it by the box.
  const Bounds covered = placed.box.united(placed.ink);
  // Edges round outward to whole pixels so no ink is cut. At density 2, a cover from -0.4 to 10.2
  // points spans -0.8 to 20.4 pixels, giving -1 to 21 and a width of 22.
  const double left = std::floor(covered.xMin * pixelsPerPoint);
  const double top = std::floor(covered.yMin * pixelsPerPoint);
  const double right = std::ceil(covered.xMax * pixelsPerPoint);
  const double bottom = std::ceil(covered.yMax * pixelsPerPoint);
  // Checked while the sides are still doubles, before they are narrowed to int.
  if (right - left > kLargestSide || bottom - top > kLargestSide || right <= left || bottom <= top) return {};

  GlyphBitmap bitmap;
  bitmap.width = static_cast<int>(right - left);
  bitmap.height = static_cast<int>(bottom - top);
  // Where the box starts inside the bitmap: with the box at 0 and left at -1, it starts 1 pixel
  // in.
  bitmap.originX = placed.box.xMin * pixelsPerPoint - left;
  bitmap.originY = placed.box.yMin * pixelsPerPoint - top;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return {};
  }
  cairo_t* cr = cairo_create(surface);
  // The shift is in pixels, so it has to come before the scale; after it, the shift would be
  // multiplied by the density.
  cairo_translate(cr, -left, -top);
  cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
  // The layout stays in points: cairo draws each outline at the scaled size, so glyphs are sharp and where the
  // measurement put them. Colour glyphs arrive as their opacity, which is all an A8 surface keeps.
  pango_cairo_show_layout(cr, kept.layout.get());
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo pads its rows, for instance 22 pixels to 24 bytes, while coverage is packed, so rows are
  // copied one by one.
  const int stride = cairo_image_surface_get_stride(surface);
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int row = 0; row < bitmap.height; ++row) {
    std::memcpy(&bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width],
                data + static_cast<std::ptrdiff_t>(row) * stride, static_cast<std::size_t>(bitmap.width));
  }
  cairo_surface_destroy(surface);
  return bitmap;
}

}  // namespace hm
