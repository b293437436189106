// The status tab of the hero window: the hero's two profile texts, its three growths and sixteen combat numbers with
// the part that equipment adds, asked from the server each time the tab opens, so that they are the numbers a battle
// uses; and a button that plays a random line of the hero's voice.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panels/hero_numbers.h"
#include "scenes/heroes/hero_context.h"

namespace hm {

class AbilityView {
 public:
  explicit AbilityView(HeroContext& context);

  void open(int index);

 private:
  void show(const HeroRecord& hero, const HeroParams& numbers);
  void playVoice(int voice);

  HeroContext& c_;
  std::optional<int> voiceChannel_;
};

}  // namespace hm
