// The status tab of the hero window: the hero's two profile texts, its three growths and sixteen combat numbers with
// the part that equipment adds, asked from the server each time the tab opens, so that they are the numbers a battle
// uses; and a button that plays a random line of the hero's voice.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/heroes/hero_context.h"

namespace hm {

// The stats the tab lists, in order.
inline constexpr std::array<std::string_view, 16> kAbilityStats{
    "STR", "AGI",           "INT",       "maxhp",         "atk",          "matk",    "def",     "mr",
    "eva", "atkCritical", "magicCritical", "hpRecover", "energyRecover", "hpAbsorption", "passAtk", "passMatk"};

// A stat's line as the tab writes it: the total with its fraction dropped, and "+" and the added part when there is
// one above 0.
struct AbilityLine {
  std::string key;
  std::string value;
  std::optional<std::string> added;
};
std::vector<AbilityLine> abilityLines(const HeroNumbers& numbers);

// The voice kinds the sound button draws from, each with the same chance.
inline constexpr std::array<std::string_view, 6> kVoiceKinds{"decide", "a.skill", "skill2", "skill3", "die", "attack"};

class AbilityView {
 public:
  explicit AbilityView(HeroContext& context);

  void open(int index);

 private:
  void show(const HeroRecord& hero, const HeroNumbers& numbers);
  void playVoice(int voice);

  HeroContext& c_;
  std::optional<int> voiceChannel_;
};

}  // namespace hm
