// `harrowmere-assets --sheet ID OUT.png`: a contact sheet of one character's motions, for the eye. Each motion is a
// row of frames posed by the game's own rig, motion host and effect player at the battle's scale, and drawn by the
// real renderer offscreen over the ground and the unit's shadow; the frames where judge values fire are marked.
#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "base/result.h"
#include "motion/model/chara_tables.h"

namespace hm::assets {

// The frames a motion's row shows: frame 1, then every `every` frames, each frame that holds judge values, and the
// last key, ascending and each once.
std::vector<int> sheetFrames(const Motion& motion, int every);
// The spacing a row uses: about ten frames a row, never every single one.
int sheetSpacing(const Motion& motion);

struct SheetOptions {
  std::string dataFolder;   // holds chara/
  std::string shareFolder;  // the build's share/: game/ ships the shadow, server/ offers the character's pictures
  double pixelsPerPoint = 2;
  int columns = 12;  // frames on one line; a longer row goes on below
};

struct SheetReport {
  int frames = 0;
  std::vector<std::string> missing;  // pictures the tables ask for that the downloads lack
};

Result<SheetReport> drawContactSheet(HeroId id, const std::string& output, const SheetOptions& options);

}  // namespace hm::assets
