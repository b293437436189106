// Each screen's music, by its key in the settings' table of scene music. Most screens need only this of the music
// player, so it stands apart from it.
#pragma once

#include <optional>
#include <string_view>

#include "base/json.h"

namespace hm {

class BgmPlayer;

inline constexpr int kSceneMusicFadeFrames = 100;

// The scene's music by its key ("home", "map" ...). Nothing when the table or the key's entry is missing, so the
// music playing goes on; nothing either when that track is the one last asked for.
void checkBGM(BgmPlayer& bgm, const std::optional<Json>& appMasters, std::string_view key,
              int frames = kSceneMusicFadeFrames);

}  // namespace hm
