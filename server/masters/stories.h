// Stories as the story player reads them: the world writes each as scenes of spoken lines, and this turns a story
// into its list of steps (pictures shown and moved, tails under the speaker, the line) in one language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace hm::server {

struct World;

// The steps of one entry of stories.json for the master table advTextMasters (or its copy): `text` holds the
// Japanese line and, for the other languages, `text2` the line of that language.
Json storySteps(const World& world, const Json& story, std::string_view language);

}  // namespace hm::server
