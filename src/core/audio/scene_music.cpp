/*
 * Looks up a scene's track in the settings and asks the player for it only on a change.
 */
#include "core/audio/scene_music.h"

#include <string>

#include "core/audio/bgm_player.h"

namespace hm {

void checkBGM(BgmPlayer& bgm, const std::optional<Json>& appMasters, std::string_view key, int frames) {
  if (!appMasters || key.empty()) return;
  const Json table = (*appMasters)["bgm"].decoded();
  if (!table.isObject()) return;
  const auto stem = table[key].text();
  if (!stem || stem->empty()) return;
  // An entry "M1" becomes "bgm/M1.wav", the form compared below.
  const std::string track = "bgm/" + *stem + ".wav";
  if (track != bgm.filename()) bgm.loadPlay(track, frames);
}

}  // namespace hm
