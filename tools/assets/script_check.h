// The skill scripts' share of `harrowmere-assets --check`: every step a script lists for a kind is a judge value of
// the motion that runs that kind, in the character's own motion data, so no step of a script waits for a frame that
// never comes.
#pragma once

#include <string>
#include <vector>

#include "skills/script_art.h"

namespace hm::assets {

// `dataFolder` holds chara/. Each problem names the character, the kind and the step, or a character whose motions
// do not load.
std::vector<std::string> scriptStepProblems(const std::string& dataFolder,
                                            const std::vector<skills::CharaScripts>& rows);

}  // namespace hm::assets
