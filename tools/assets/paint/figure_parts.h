// What the figure's painters share: the measures of one drawing and the shading they all use. The face and the
// headgear are painted in files of their own.
#pragma once

#include "assets/paint/figure.h"

struct _cairo;

namespace hm::assets::figure_parts {

// The measures of one drawing, all from the box: the head a circle of radius headR about (cx, headY).
struct Measures {
  double cx, headY, headR, line, bottom;
};

Shade shadeOf(Colour colour, double outlineWidth, double highlight = 0.3);
void ellipse(_cairo* context, double cx, double cy, double rx, double ry);

void paintFace(Canvas& canvas, const Measures& f, const Figure& figure);
// Ears that stand out behind the face, before it is painted.
void paintEars(Canvas& canvas, const Measures& f, const Figure& figure);
void paintHeadgear(Canvas& canvas, const Measures& f, const Figure& figure);

}  // namespace hm::assets::figure_parts
