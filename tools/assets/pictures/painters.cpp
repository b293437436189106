/*
 * Resolves the names and texts of the picture table into what drawing needs: a paint function
 * found by searching the families' tables, and the shade, wording and font face that painters ask
 * for while they draw.
 */
#include "assets/pictures/painters.h"

namespace hm::assets {

Painter findPainter(std::string_view name) {
  // Families are searched in this order and the first match wins, so a name repeated in a later
  // family would never be reached.
  for (const auto family : {framePainters(), buttonPainters(), emblemPainters(), titlePainters(), digitPainters(),
                            thumbnailPainters(), presentationPainters(), announcementPainters(), stageInfoPainters(),
                            battlePainters(), battleFieldPainters(), soulSlotPainters(), resultPainters(),
                            homeSceneryPainters(), homeBuildingPainters(), mapPainters(), crusadePainters()}) {
    for (const PainterEntry& entry : family)
      if (entry.name == name) return entry.paint;
  }
  return nullptr;
}

Shade shadeNamed(const std::string& name) {
  if (name == "plum") return shade::plum();
  if (name == "berry") return shade::berry();
  if (name == "leaf") return shade::leaf();
  if (name == "gold") return shade::gold();
  if (name == "brass") return shade::brass();
  if (name == "wood") return shade::wood();
  if (name == "parchment") return shade::parchment();
  // The name "teal" has no test of its own: it lands here together with any unknown or misspelt
  // name.
  return shade::teal();
}

std::string labelOf(const Picture& picture) {
  const Json& label = picture.params["label"];
  // A label given as plain text serves every language; otherwise an empty text for the picture's
  // language gives way to the "ja" one.
  if (label.isText()) return label.text("");
  const std::string text = label[picture.language].text("");
  return text.empty() ? label["ja"].text("") : text;
}

std::string fontFor(const Picture& picture, bool bold) {
  if (picture.language == "zHs") return bold ? "Noto Sans CJK SC Black" : "Noto Sans CJK SC Bold";
  if (picture.language == "zHt") return bold ? "Noto Sans CJK TC Black" : "Noto Sans CJK TC Bold";
  // Every language but the two Chinese ones ends here, and with bold false the face is still a
  // Bold, one weight lighter.
  return bold ? "M PLUS 2 ExtraBold" : "M PLUS 2 Bold";
}

}  // namespace hm::assets
