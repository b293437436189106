// The pictures the skill scripts name: shots, bursts, walls, rocks and the rest, drawn by their shape in the
// caster's element colour, each frame of a flip-book a step of its motion.
#pragma once

#include "assets/paint/canvas.h"
#include "assets/paint/kit.h"
#include "skills/script_art.h"

namespace hm::assets {

void paintScriptPicture(Canvas& canvas, skills::Shape shape, Colour colour, int frame, int frames);

}  // namespace hm::assets
