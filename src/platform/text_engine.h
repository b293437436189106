// The text engine: lays out, measures and draws UTF-8 text with the installed faces, sharp at any pixel density.
//
// Layout happens once, in points, with hinting off, so the same text has the same line breaks and size whatever the
// window's scale; drawing then scales the finished layout. Layouts are kept for texts asked for again.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/language.h"
#include "platform/text_rasterizer.h"

namespace hm {

class TextEngine final : public TextRasterizer {
 public:
  explicit TextEngine(Language language = Language::ja);
  ~TextEngine() override;
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // The language picks the faces (see text_faces.h). Changing it forgets every layout kept.
  void setLanguage(Language language);
  Language language() const;

  Size measure(std::string_view text, const TextStyle& style) override;
  GlyphBitmap rasterize(std::string_view text, const TextStyle& style, double pixelsPerPoint) override;

  // How many lines the text takes in its box.
  int lineCount(std::string_view text, const TextStyle& style);
  // The family of the face that draws the text's first character, for checks and reports.
  std::string faceOf(std::string_view text, const TextStyle& style);

  // How many layouts were made rather than found kept, since the engine was made.
  std::size_t layoutsMade() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hm
