/*
 * Plays a random "decide" voice and remembers its channel under the hero's number, so that his
 * next call can stop it. A hero without tables or voices stays silent.
 */
#include "scenes/party/decide_voice.h"

#include "base/random.h"
#include "base/result.h"
#include "core/audio/se_player.h"
#include "motion/model/chara_library.h"

namespace hm {

void playDecideVoice(Game& game, const Candidate& hero, std::map<int, int>& channels) {
  const Result<const CharaTables*> tables = game.charas.load(HeroId{hero.voice});
  if (!tables) return;
  const std::vector<std::string>& stems = (*tables)->voices.stems("decide");
  if (stems.empty()) return;
  if (const auto last = channels.find(hero.no); last != channels.end() && game.sound_sensor.isPlay(last->second))
    game.sound.stop(last->second);
  // Both bounds can be drawn, hence the minus one; stems is known not to be empty here.
  const std::string& stem = stems[static_cast<std::size_t>(game.random.between(0, static_cast<int>(stems.size()) - 1))];
  if (const std::optional<int> channel = game.sound.play("sound/" + std::to_string(hero.voice) + "/" + stem + ".wav"))
    channels[hero.no] = *channel;
}

}  // namespace hm
