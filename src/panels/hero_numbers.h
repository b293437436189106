// A hero's combat numbers as a battle uses them, asked of the account that owns the hero, and the column that shows
// them with the hero's two profile texts and its growths; and a random line of the hero's voice. The hero window's
// status tab shows the player's own heroes so, and the guild's view of a lent hero its owner's.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"
#include "platform/display.h"

namespace hm {

struct Toolkit;

struct Game;

// The total of each stat, the part equipment and the like add, and the growths as the server writes them.
struct HeroParams {
  std::map<std::string, double, std::less<>> sum, add;
  std::string strGrowth, intGrowth, agiGrowth;
};

std::optional<HeroParams> readHeroParams(std::string_view reply);
struct HeroParamsAsk : Request<"heropage.php", readHeroParams> {
  int aid = 0;  // the hero's owner
  int hero = 0;
  std::string payload() const { return hm::payload({{"proc", "param"}, {"mid", aid}, {"cno", hero}}); }
};

// The stats the column lists, in order.
inline constexpr std::array<std::string_view, 16> kAbilityStats{
    "STR", "AGI",         "INT",           "maxhp",     "atk",           "matk",         "def",     "mr",
    "eva", "atkCritical", "magicCritical", "hpRecover", "energyRecover", "hpAbsorption", "passAtk", "passMatk"};

// A stat's line as the column writes it: the total with its fraction dropped, and "+" and the added part when there
// is one above 0.
struct AbilityLine {
  std::string key;
  std::string value;
  std::optional<std::string> added;
};
std::vector<AbilityLine> abilityLines(const HeroParams& numbers);

struct AbilityColumnPlace {
  double top = 0;    // the first heading's centre
  double left = 40;  // the lines' left edge; the paragraphs are 240 wide beside it
};
// The column, drawn into a new group; `end` is where it ends.
struct AbilityColumn {
  Node content;
  double end = 0;
};
AbilityColumn drawAbilityColumn(Game& game, const std::string& talent, const std::string& intro,
                                const HeroParams& numbers, AbilityColumnPlace place);

// The voice kinds the sound button draws from, each with the same chance.
inline constexpr std::array<std::string_view, 6> kVoiceKinds{"decide", "a.skill", "skill2", "skill3", "die", "attack"};
// Plays a random line of the voice set, stopping the line on `channel` first; the channel now playing, if any.
std::optional<int> playHeroVoice(Game& game, int voice, std::optional<int> channel);

}  // namespace hm
