// Items drawn at their grade: the same sword is wood, iron, silver or lake-light steel, so two grades of one kind
// differ at a glance in a bag of thumbnails.
#pragma once

#include "assets/paint/marks.h"

namespace hm::assets {

// `tier` is the item's grade, 1 to 4; 0 draws the plain iron look a sign has with no grade.
void drawItemMark(Canvas& canvas, Mark mark, double cx, double cy, double size, int tier);

}  // namespace hm::assets
