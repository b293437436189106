/*
 * Builds the picture paths that a character's tables call for. charaPictures walks the layers with
 * their variants first and then the sprites of the effect timelines, naming each path through the
 * same helpers that other callers use, and keeps one entry for each distinct path.
 */
#include "motion/model/chara_pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace hm {

std::string layerPicturePath(const LayerTable& rig, PartIndex part, int variant) {
  return fmt::format("image/document/{}/{}{}.png", rig.CharaFolder, rig.layer(part).name,
                     variant == 0 ? std::string() : std::to_string(variant));
}

// A layer that no key gives an image still has 0 here, its plain picture.
std::vector<int> highestVariants(const CharaTables& tables) {
  std::vector<int> highest(tables.LoadData.layers.size() + 1, 0);
  for (const Motion& motion : tables.MotionData) {
    for (const Key& key : motion.keys) {
      for (const ImageKey& image : key.images) {
        const auto part = static_cast<std::size_t>(image.part);
        // A part beyond the rig is passed over; a negative one turns into a huge unsigned number
        // and is caught here too.
        if (part >= highest.size()) continue;
        highest[part] = std::max({highest[part], image.min.value_or(0), image.max.value_or(0)});
      }
    }
  }
  return highest;
}

std::string effectDownloadFolder(const EffectSet& set) {
  std::string folder = set.folder;
  // 6 is the length of "image/". A folder that already has "document/" is left alone, so a second
  // pass changes nothing.
  if (folder.starts_with("image/") && !folder.starts_with("image/document/")) folder.insert(6, "document/");
  return folder;
}

std::string effectPicturePath(std::string_view folder, std::string_view stem, int number) {
  std::string base(folder);
  std::string_view rest = stem;
  // Each "../" climbs out of the set's folder into a neighbour's, as the stems that borrow pictures write it.
  while (rest.starts_with("../")) {
    rest.remove_prefix(3);
    if (base.ends_with('/')) base.pop_back();
    // Keeps the text up to the slash before the last folder: from "image/document/A/", the stem
    // "../B/hit" with number 3 gives "image/document/B/hit3.png".
    base = base.substr(0, base.rfind('/') + 1);
  }
  return fmt::format("{}{}{}.png", base, rest, number == 0 ? std::string() : std::to_string(number));
}

std::vector<CharaPicture> charaPictures(const CharaTables& tables) {
  std::vector<CharaPicture> all;
  std::set<std::string> named;
  auto add = [&](std::string path, std::string wanted) {
    // The set takes a copy, so the path can still be moved afterwards. When two places ask for one
    // path, the first one's `wanted` stays.
    if (named.insert(path).second) all.push_back({std::move(path), std::move(wanted)});
  };
  const std::vector<int> highest = highestVariants(tables);
  for (PartIndex part = 1; part <= static_cast<PartIndex>(tables.LoadData.layers.size()); ++part) {
    const std::string& name = tables.LoadData.layer(part).name;
    for (int n = 0; n <= highest[static_cast<std::size_t>(part)]; ++n) {
      add(layerPicturePath(tables.LoadData, part, n),
          n == 0 ? "layer " + name : fmt::format("variant {} of {}", n, name));
    }
  }
  for (const auto& [setName, set] : tables.effectSets) {
    const std::string folder = effectDownloadFolder(set);
    for (const auto& [motion, timeline] : set.timelines) {
      for (const EffectFrame& frame : timeline.frames) {
        for (const EffectSprite& sprite : frame.keyObj) {
          if (!sprite.image) continue;
          const EffectImage& image = *sprite.image;
          // The limits may come in either order: AnimMin 3 and AnimMax 1 still name pictures 1, 2
          // and 3.
          for (int n = std::min(image.AnimMin, image.AnimMax); n <= std::max(image.AnimMin, image.AnimMax); ++n) {
            add(effectPicturePath(folder, image.baseImg, n), fmt::format("effect {} of set {}", motion, setName));
          }
        }
      }
    }
  }
  return all;
}

}  // namespace hm
