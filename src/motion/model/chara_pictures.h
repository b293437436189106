// The pictures a character's tables ask for, as paths below the downloads: each layer's picture and the variants its
// keys choose, and every image its effect timelines show. The rig, the effect player, the generator and the asset
// check name them through here, so that they cannot drift apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "motion/model/chara_tables.h"

namespace hm {

// "image/document/<folder>/<name>.png" for variant 0, "<name><n>.png" for the others.
std::string layerPicturePath(const LayerTable& rig, PartIndex part, int variant);

// The highest variant number any key of the motions chooses or flips through, by part (the base at 0). A layer has
// exactly the pictures 0 to this number: the rig loads them, the generator draws them, the check looks for them.
std::vector<int> highestVariants(const CharaTables& tables);

// An effect set's folder below the downloads: its "image/<Folder>/" as "image/document/<Folder>/".
std::string effectDownloadFolder(const EffectSet& set);
// Resolves "../<folder>/<stem>" against an effect folder "image/document/<Folder>/"; number 0 is the bare stem.
std::string effectPicturePath(std::string_view folder, std::string_view stem, int number);

struct CharaPicture {
  std::string path;    // below the downloads
  std::string wanted;  // what asks for it: "layer 03_torso", "variant 2 of 12_weapon", "effect attack"
};
// Every picture once, in the order the tables first name it.
std::vector<CharaPicture> charaPictures(const CharaTables& tables);

}  // namespace hm
