// Everything the hero screen offers for developing a hero beyond equipping: crafting and drop sources, skills and
// skill points, the quality popups, and soul-stone summoning and sources. Made with the scene; each piece fills its
// hooks of the context, so the list and the window reach them without knowing them.
#pragma once

#include "scenes/heroes/quality_views.h"
#include "scenes/heroes/recipe_panels.h"
#include "scenes/heroes/skill_view.h"
#include "scenes/heroes/soul_stone_views.h"

namespace hm {

struct HeroDevelopment {
  explicit HeroDevelopment(HeroContext& context)
      : recipes(context), skills(context), quality(context), stones(context) {}

  // At the scene's start: the skill-point stock, whose answer lifts the cover.
  void start() { skills.check(); }

  RecipePanels recipes;
  SkillView skills;
  QualityViews quality;
  SoulStoneViews stones;
};

}  // namespace hm
