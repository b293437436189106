// Where each object of the display tree lies: its box in its own space and the transforms from there to its group and
// to the canvas. The tree, its hit test and the renderer all place objects through these, so they always agree.
//
// An object's own space is the one its box is given in: a shape, picture or text is centred on its origin; a polygon's
// vertices and a line's points are given in it as they were made; a group's children lie in it.
#pragma once

#include <cstdint>

#include "platform/display_model.h"
#include "platform/geometry.h"

namespace hm {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This after `first`: (this * first)(p) = this(first(p)).
  Affine operator*(const Affine& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b,        a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
  }
  double determinant() const { return a * d - b * c; }
  // A transform that squashes everything onto a line (a scale of 0) has no inverse; that gives the identity.
  Affine inverse() const;
  // The box that `box` covers once transformed.
  Bounds apply(const Bounds& box) const;
};

// The object's own box, before any transform; empty for a group, whose children make its extent.
Bounds ownBox(const NodeData& node);

// From the object's own space to its group's.
Affine localTransform(const DisplayModel& model, std::uint32_t slot);
// From the object's own space to the canvas.
Affine canvasTransform(const DisplayModel& model, std::uint32_t slot);

// What the object and everything in it covers, with `ownToTarget` taking its own space to the space wanted.
Bounds subtreeBounds(const DisplayModel& model, std::uint32_t slot, const Affine& ownToTarget);

}  // namespace hm
