#include "motion/view/chara_rig.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ui/pictures.h"
#include "core/ui/toolkit_base.h"
#include "motion/model/chara_pictures.h"

namespace hm {
namespace {

// No layer has anywhere near this many variants; a sheet that asks for more is cut here rather than load thousands.
constexpr int kMostVariants = 64;

}  // namespace

CharaRig::CharaRig(Toolkit& kit, const CharaTables& tables, RigScale scale) : tables_(&tables) { setChara(kit, scale); }

CharaRig::~CharaRig() {
  root_.remove();
  bottomShadow.remove();
}

void CharaRig::setChara(Toolkit& kit, RigScale scale) {
  const LayerTable& table = tables_->LoadData;
  root_ = kit.display.group();
  root_.scale(0.5 * scale.motionSizeMaster);
  parts_.resize(table.layers.size() + 1);
  parts_[0].group = kit.display.group();
  const std::vector<int> highest = highestVariants(*tables_);
  for (std::size_t i = 0; i < table.layers.size(); ++i) {
    const Layer& layer = table.layers[i];
    Part& part = parts_[i + 1];
    part.group = kit.display.group();
    part.group.at(layer.restX, layer.restY);
    // Variants run from the unnumbered file to the highest number a key asks for, and no further: looking past it
    // would only find files that do not exist. One that is missing keeps its number as an empty handle, so the
    // others still answer to theirs.
    const int count = std::min(highest[i + 1] + 1, kMostVariants);
    for (int n = 0; n < count; ++n) {
      const std::optional<PicturePath> picture = picturePath(layerPicturePath(table, static_cast<PartIndex>(i + 1), n));
      Node image = picture ? kit.display.image(*picture) : Node();
      if (image) {
        image.at(layer.imageX, layer.imageY)
            .rotation(layer.imageRotation)
            .scale(layer.imageScale / scale.motionSizeImgMaster)
            .alpha(n == 0 ? 1 : 0);
      }
      part.variants.push_back(image);
    }
  }
  // Nesting and stacking follow the table's drawing order, in which kBase stands for the parent's own pictures.
  for (PartIndex parent = 0; parent <= static_cast<PartIndex>(table.layers.size()); ++parent) {
    Part& holder = parts_[static_cast<std::size_t>(parent)];
    for (PartIndex child : table.drawingOrder(parent)) {
      if (child == kBase) {
        for (Node image : holder.variants) holder.group.insert(image);
      } else {
        holder.group.insert(parts_[static_cast<std::size_t>(child)].group);
      }
    }
  }
  root_.insert(parts_[0].group);
}

int CharaRig::variantCount(PartIndex part) const {
  return static_cast<int>(parts_[static_cast<std::size_t>(part)].variants.size());
}

Node CharaRig::variant(PartIndex part, int number) const {
  const std::vector<Node>& variants = parts_[static_cast<std::size_t>(part)].variants;
  return number >= 0 && number < static_cast<int>(variants.size()) ? variants[static_cast<std::size_t>(number)]
                                                                   : Node();
}

std::vector<int> CharaRig::shownVariants(PartIndex part) const {
  std::vector<int> shown;
  const std::vector<Node>& variants = parts_[static_cast<std::size_t>(part)].variants;
  for (std::size_t n = 0; n < variants.size(); ++n) {
    if (variants[n].alpha() > 0) shown.push_back(static_cast<int>(n));
  }
  return shown;
}

std::vector<Node> CharaRig::imgList() const {
  std::vector<Node> all;
  for (const Part& part : parts_) {
    for (Node image : part.variants) {
      if (image) all.push_back(image);
    }
  }
  return all;
}

void CharaRig::setShadow(Node shadow, ShadowRest rest) {
  bottomShadow = shadow;
  shadowRest_ = rest;
  bottomShadow.alpha(rest.alpha).scale(rest.xScale, rest.yScale);
}

Node CharaRig::releaseShadow() { return std::exchange(bottomShadow, Node()); }

void CharaRig::moveShadow() {
  if (!bottomShadow) return;
  const Node base = part(kBase);
  bottomShadow.x(base.x() * root_.xScale() * facing_);
  const double height = base.y();
  double k = 1;
  if (!alive_) {
    bottomShadow.scale(shadowRest_.xScale, shadowRest_.yScale);
    return;
  }
  // Whole up to 10 units off the ground, then shrinking in a straight line to a hundredth from 70 units up.
  if (height < 0) k = std::clamp(1 - (height + 10) / -60, 0.01, 1.0);
  bottomShadow.alpha(shadowRest_.alpha * k).scale(shadowRest_.xScale * k, shadowRest_.yScale * k);
}

Result<std::unique_ptr<CharaRig>> loadCharaRig(Toolkit& kit, CharaLibrary& library, HeroId id, RigScale scale) {
  const Result<const CharaTables*> tables = library.load(id);
  if (!tables) return tables.failure();
  return std::make_unique<CharaRig>(kit, **tables, scale);
}

}  // namespace hm
