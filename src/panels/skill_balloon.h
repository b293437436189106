// The skill balloon: a skill's description over its row, and, once the skill is learnt and the hero past the first
// quality, what it does at its level. The hero screen's skills tab and the guild's view of another player's hero
// show the same balloon.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

// The effect template with its numbers: each "(j)" becomes (E - 1) x the j-th growth, for j up to the number of
// `def` values (which are otherwise unused), written in their shortest form; then "(Lv)" becomes E.
std::string skillEffectText(std::string_view res, std::string_view def, std::string_view growth, int effectiveLevel);

struct SkillBalloonFacts {
  std::string dis;  // the description
  std::string res, def, growth;
  int level = 0;           // the skill's own level; 0: not learnt
  int effectiveLevel = 0;  // the level the template counts with
  int color = 1;           // the hero's quality
};

struct SkillBalloonPlace {
  Node panel;           // drawn into, outside any scrolling list
  double rowX = 0;      // the row's centre in the panel
  double rowY = 0;      // the row's top in the list's content
  double scrolled = 0;  // how far the list is scrolled now
};

// Shows the balloon for 1800 ms and fades it in 200 ms; `gone` runs once it is deleted. Nothing runs after
// `lifetime` ends.
void showSkillBalloon(Toolkit& kit, const SkillBalloonPlace& place, const SkillBalloonFacts& facts, LifetimeId lifetime,
                      std::function<void()> gone);

}  // namespace hm
