// The painters the picture table names, by name. Each draws one picture of the table onto a canvas of its size.
#pragma once

#include <span>
#include <string_view>

#include "assets/paint/canvas.h"
#include "assets/paint/kit.h"
#include "assets/picture_table.h"

namespace hm::assets {

using Painter = void (*)(Canvas& canvas, const Picture& picture);

struct PainterEntry {
  std::string_view name;
  Painter paint;
};

// Null when no painter has the name.
Painter findPainter(std::string_view name);

// The painters of each family, gathered by findPainter.
std::span<const PainterEntry> framePainters();
std::span<const PainterEntry> buttonPainters();
std::span<const PainterEntry> emblemPainters();
std::span<const PainterEntry> titlePainters();
std::span<const PainterEntry> digitPainters();
std::span<const PainterEntry> thumbnailPainters();
std::span<const PainterEntry> presentationPainters();
std::span<const PainterEntry> announcementPainters();
std::span<const PainterEntry> stageInfoPainters();
std::span<const PainterEntry> battlePainters();
std::span<const PainterEntry> battleFieldPainters();
std::span<const PainterEntry> soulSlotPainters();
std::span<const PainterEntry> resultPainters();
std::span<const PainterEntry> homeSceneryPainters();
std::span<const PainterEntry> homeBuildingPainters();
std::span<const PainterEntry> mapPainters();
std::span<const PainterEntry> crusadePainters();

// The lake at dusk as the table's "scenery" pictures draw it, and the game's paper lantern, for the pictures that
// stand other things before them.
void paintLakePicture(Canvas& canvas, const Picture& picture);
void lanternMark(Canvas& canvas, double cx, double cy, double size);

// The label a picture carries in its language: params.label is {"ja": ..., "zHs": ..., "zHt": ...}.
std::string labelOf(const Picture& picture);
// A shade of the family by its name in the table: teal, plum, berry, leaf, gold, brass, wood or parchment.
Shade shadeNamed(const std::string& name);
// The face that letters the picture's language: M PLUS lacks many Chinese characters.
std::string fontFor(const Picture& picture, bool bold = true);

}  // namespace hm::assets
