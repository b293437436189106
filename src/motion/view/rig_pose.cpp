// How a rig takes the frames its motion clock plays: the blend into a motion, key frames, the frames between keys,
// picture variants and the part flip-books.
#include <algorithm>
#include <array>
#include <cmath>

#include "motion/view/chara_rig.h"

namespace hm {
namespace {

constexpr std::array kFields{Field::x, Field::y, Field::rotation, Field::xScale, Field::yScale, Field::alpha};

}  // namespace

void CharaRig::setField(PartIndex part, Field field, double value) {
  Node node = this->part(part);
  switch (field) {
    case Field::x: node.x(value); break;
    case Field::y: node.y(value); break;
    case Field::rotation: node.rotation(value); break;
    case Field::xScale: node.xScale(value); break;
    case Field::yScale: node.yScale(value); break;
    case Field::alpha: node.alpha(value); break;
  }
}

double CharaRig::field(PartIndex part, Field field) const {
  const Node node = this->part(part);
  switch (field) {
    case Field::x: return node.x();
    case Field::y: return node.y();
    case Field::rotation: return node.rotation();
    case Field::xScale: return node.xScale();
    case Field::yScale: return node.yScale();
    case Field::alpha: return node.alpha();
  }
  return 0;
}

void CharaRig::setValues(const PartKey& key, bool withRotation) {
  for (Field f : kFields) {
    if (key.values.has(f) && (withRotation || f != Field::rotation)) setField(key.part, f, key.values.get(f));
  }
}

void CharaRig::pose(const Motion& motion, const PlayedFrame& what) {
  switch (what.kind) {
    case PlayedFrame::Kind::blendBegin: {
      // Every part without a flip-book starts the new motion on its first picture.
      for (std::size_t i = 1; i < parts_.size(); ++i) {
        if (!parts_[i].flip.running) choose(static_cast<PartIndex>(i), 0);
      }
      const Key* first = motion.keyAt(1);
      if (!first) return;
      applyImages(*first, false);
      // Positions, scales and alpha jump to key 1; rotations turn towards it over the blend.
      blend_.clear();
      for (const PartKey& key : first->parts) {
        setValues(key, false);
        if (key.values.has(Field::rotation)) {
          blend_.push_back({key.part, field(key.part, Field::rotation), key.values.get(Field::rotation)});
        }
      }
      return;
    }
    case PlayedFrame::Kind::blendAdvance:
      for (const BlendTurn& turn : blend_)
        setField(turn.part, Field::rotation, turn.from + (turn.to - turn.from) * what.blend);
      return;
    case PlayedFrame::Kind::frame: break;
  }
  blend_.clear();
  if (const Key* key = motion.keyAt(what.frame)) {
    for (const PartKey& values : key->parts) setValues(values);
    applyImages(*key, true);
  } else {
    const auto [previous, next] = motion.around(what.frame);
    if (previous->partsGiven) {
      if (next == previous || !next->partsGiven) {
        for (const PartKey& values : previous->parts) setValues(values);
      } else {
        interpolate(*previous, *next, what.frame);
      }
      // Between keys the previous key's choices stay; no flip-book starts or stops here.
      for (const ImageKey& image : previous->images) {
        if (image.min && !parts_[static_cast<std::size_t>(image.part)].flip.running) choose(image.part, *image.min);
      }
    }
  }
  moveShadow();
}

void CharaRig::interpolate(const Key& previous, const Key& next, int frame) {
  const double span = next.frame - previous.frame;
  const double t = (frame - previous.frame) / span;
  const LayerTable& table = tables_->LoadData;
  // A value the next key lacks glides towards rest; an empty map on either side means all of them do.
  for (const PartKey& from : previous.parts) {
    const PartKey* to = next.find(from.part);
    for (Field f : kFields) {
      if (!from.values.has(f)) continue;
      const double v = from.values.get(f);
      const double w = to && to->values.has(f) ? to->values.get(f) : restValue(table, from.part, f);
      setField(from.part, f, v + (w - v) * t);
    }
  }
  // A value only the next key gives rises from rest, whatever the part held before.
  for (const PartKey& to : next.parts) {
    const PartKey* from = previous.find(to.part);
    for (Field f : kFields) {
      if (!to.values.has(f) || (from && from->values.has(f))) continue;
      const double r = restValue(table, to.part, f);
      setField(to.part, f, r + (to.values.get(f) - r) * t);
    }
  }
}

void CharaRig::applyImages(const Key& key, bool startFlipBooks) {
  for (const ImageKey& image : key.images) {
    const auto index = static_cast<std::size_t>(image.part);
    if (index >= parts_.size()) continue;
    Part& part = parts_[index];
    if (!image.spd || *image.spd == 0) partsAnimCancel(image.part);
    if (image.min && !part.flip.running) choose(image.part, *image.min);
    if (image.spd) part.keySpd = *image.spd;
    if (image.max) part.keyMax = *image.max;
    if (startFlipBooks && image.min && image.max && image.spd) partsAnim(image.part);
  }
}

void CharaRig::choose(PartIndex part, int number) {
  Part& p = parts_[static_cast<std::size_t>(part)];
  variant(part, p.m_index).alpha(0);
  // The first picture may have been hidden by a flip-book's stop; a choice always leaves exactly one showing.
  for (Node image : p.variants) image.alpha(0);
  variant(part, number).alpha(1);
  p.m_index = number;
}

void CharaRig::partsAnim(PartIndex part) {
  Part& p = parts_[static_cast<std::size_t>(part)];
  if (!p.keyMax || !p.keySpd || *p.keySpd == 0 || p.m_index == *p.keyMax || p.flip.running) return;
  p.flip = {.running = true,
            .tranMin = p.m_index,
            .tranMax = *p.keyMax,
            .tranNow = p.m_index,
            .tranSpd = *p.keySpd,
            .elapsed = 0};
  for (Node image : p.variants) image.alpha(0);
  variant(part, p.flip.tranNow).alpha(1);
}

void CharaRig::partsAnimCancel(PartIndex part) {
  Part& p = parts_[static_cast<std::size_t>(part)];
  if (!p.flip.running) return;
  variant(part, p.flip.tranNow).alpha(0);
  p.flip.running = false;
}

void CharaRig::playPartsAnim(PartIndex part) {
  Part& p = parts_[static_cast<std::size_t>(part)];
  FlipBook& flip = p.flip;
  variant(part, flip.tranNow).alpha(0);
  if (flip.tranMin > flip.tranMax) {
    if (--flip.tranNow < flip.tranMax) flip.tranNow = flip.tranMin;
  } else if (++flip.tranNow > flip.tranMax) {
    flip.tranNow = flip.tranMin;
  }
  // A number beyond the loaded variants shows nothing, and the book goes on.
  variant(part, flip.tranNow).alpha(1);
}

void CharaRig::advanceFlipBooks(double ms, double speed) {
  for (std::size_t i = 1; i < parts_.size(); ++i) {
    FlipBook& flip = parts_[i].flip;
    if (!flip.running || flip.held) continue;
    const double each = speed > 0 ? std::ceil(flip.tranSpd / speed) : flip.tranSpd;
    flip.elapsed += ms;
    // Due ticks are measured from the book's start, so that a slow frame never loses one.
    while (flip.running && each > 0 && flip.elapsed >= each) {
      flip.elapsed -= each;
      playPartsAnim(static_cast<PartIndex>(i));
    }
  }
}

void CharaRig::holdFlipBooks() {
  for (Part& part : parts_) {
    if (part.flip.running) part.flip.held = true;
  }
}

void CharaRig::releaseFlipBooks() {
  for (Part& part : parts_) part.flip.held = false;
}

}  // namespace hm
