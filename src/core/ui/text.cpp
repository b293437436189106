/*
 * Draws a text as a group of text objects: tinted, shifted copies first for the outline or shadow,
 * then the text itself. Line breaks are normalised before the layout is chosen, and that one
 * layout serves every object in the group, so the copies line up with the text. The number and
 * limited-length forms both go through the same drawing.
 */
#include "core/ui/text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "base/strings.h"
#include "core/ui/toolkit_base.h"

namespace hm {
namespace {

// Eight directions around the text, in units of size / k: at size 30 with k 15 a unit is 2, so the
// topmost copy stands 3 above.
constexpr std::array<Point, 8> kOutlineSteps{
    {{0, -1.5}, {1, -1}, {1.5, 0}, {1, 1}, {0, 1.5}, {-1, 1}, {-1.5, 0}, {-1, -1}}};
// The zero alpha of both copy colours is a placeholder that drawText replaces with the result of
// outlineAlpha.
constexpr Color kDarkCopy{20, 10, 0, 0};
constexpr Color kWhiteCopy{255, 255, 255, 0};
constexpr int kMaxOutlineAlpha = 220;

struct Layout {
  double k = 20;        // copies stand size / k apart
  double lower = 0;     // every object is lowered by this much
  double boxWidth = 0;  // the box everything is laid out in, 0 for none
  double boxHeight = 0;
};

// Measured by making the text and removing it at once: the tree measures every text it is given.
Size measure(Toolkit& kit, const std::string& text, const TextStyle& style) {
  Node probe = kit.display.text(text, style);
  const Size size{probe.width(), probe.height()};
  probe.remove();
  return size;
}

// Android keeps the caller's box with no lowering. Elsewhere size 8 is lowered by 1 and sizes from
// 10 up by 0.5, and only a text with line breaks and no box of its own is measured.
Layout layoutFor(Toolkit& kit, const std::string& text, const TextOptions& options) {
  Layout layout{.k = 20, .lower = 0, .boxWidth = options.boxWidth, .boxHeight = options.boxHeight};
  if (kit.layout == TextLayout::android) return layout;
  layout.lower = options.size < 10 ? (10 - options.size) * 0.5 : 0.5;
  const bool boxed = options.boxWidth != 0 || options.boxHeight != 0;
  const bool multiLine = contains(text, "\n");
  layout.k = boxed || !multiLine ? 15 : 20;
  if (boxed || !multiLine) return layout;

  // Lines measured one by one, then the whole text in a box of their size, so that every copy wraps the same way.
  TextStyle style{.size = options.size};
  double lineWidth = 0;
  double lineHeight = 0;
  std::size_t lines = 0;
  for (const std::string& piece : split(text, "\n")) {
    const Size measured = measure(kit, piece, style);
    lineWidth = std::max(lineWidth, measured.width);
    // The last line's height stands for every line, as they share one size.
    lineHeight = measured.height;
    ++lines;
  }
  const double linesHeight = lineHeight * static_cast<double>(lines);
  style.boxWidth = lineWidth;
  style.boxHeight = linesHeight;
  // Whatever the whole text needs beyond the summed lines is added back, so the box is as tall as
  // the text measured in it.
  const double extra = measure(kit, text, style).height - linesHeight;
  layout.boxWidth = lineWidth;
  layout.boxHeight = extra + linesHeight;
  return layout;
}

Node textObject(Toolkit& kit, Node group, const std::string& text, const TextOptions& options, bool boxed,
                const Layout& layout, Point offset, Color color) {
  TextStyle style{.size = options.size, .align = options.align};
  if (boxed) {
    style.boxWidth = layout.boxWidth;
    style.boxHeight = layout.boxHeight;
  }
  Node object = kit.display.text(text, style);
  object.color(color).at(offset.x, offset.y + layout.lower);
  group.insert(object);
  return object;
}

}  // namespace

// Opaque black text gets no dark outline or shadow, and black at alpha 100 gets one at 100. Other
// colours, and any text outlined in fullWhite, start from 255 and are capped at 220.
int outlineAlpha(Color text, Outline outline) {
  int alpha = 255;
  const bool black = text.r == 0 && text.g == 0 && text.b == 0;
  if ((outline == Outline::full || outline == Outline::shadow) && black) alpha = text.a < 255 ? text.a : 0;
  if (outline == Outline::none) alpha = 0;
  return std::min(alpha, kMaxOutlineAlpha);
}

// Turns a written backslash and n into a real line break. Going through the full-width pair means
// a text that already holds that pair breaks there too.
std::string withLineBreaks(std::string_view text) {
  const std::string fullWidth = replaceAll(text, "\\n", "\xEF\xBF\xA5\xEF\xBD\x8E");  // U+FFE5 U+FF4E
  return replaceAll(fullWidth, "\xEF\xBF\xA5\xEF\xBD\x8E", "\n");
}

Node drawText(Toolkit& kit, Node parent, std::string_view raw, const TextOptions& options) {
  const std::string text = withLineBreaks(raw);
  const Layout layout = layoutFor(kit, text, options);
  Node group = kit.display.group();
  parent.insert(group);

  // The copies are laid out in the same box as the text, so that they wrap where it wraps.
  const bool boxed = layout.boxWidth != 0 || layout.boxHeight != 0;
  const int alpha = outlineAlpha(options.color, options.outline);
  if (alpha > 0 && options.outline != Outline::none) {
    const double unit = options.size / layout.k;
    Color copy = options.outline == Outline::fullWhite ? kWhiteCopy : kDarkCopy;
    copy.a = static_cast<std::uint8_t>(alpha);
    if (options.outline == Outline::shadow) {
      textObject(kit, group, text, options, boxed, layout, {unit, unit}, copy);
    } else {
      for (Point step : kOutlineSteps) {
        textObject(kit, group, text, options, boxed, layout, {step.x * unit, step.y * unit}, copy);
      }
    }
  }
  // Inserted last, after its copies, and with no offset but the layout's lowering.
  textObject(kit, group, text, options, boxed, layout, {0, 0}, options.color);
  return group;
}

Node drawText(Toolkit& kit, Node parent, double number, const TextOptions& options) {
  return drawText(kit, parent, numberText(number), options);
}

// The limit counts the bytes of the text as passed in, so a character of three UTF-8 bytes counts
// three times. At most 12 bytes with a text of 16 squeezes the width to 0.75; the height is
// unchanged.
Node flexibleLengthText(Toolkit& kit, Node parent, std::string_view text, std::size_t maxBytes,
                        const TextOptions& options) {
  Node group = drawText(kit, parent, text, options);
  if (text.size() > maxBytes) group.xScale(static_cast<double>(maxBytes) / static_cast<double>(text.size()));
  return group;
}

}  // namespace hm
