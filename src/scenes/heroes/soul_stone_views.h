// Soul stones on the hero screen: a hero not owned summoned from its gathered stones, with its unlock story and its
// presentation; and the popup that tells where a hero's stones come from, with the campaign stages that lead to the
// map.
#pragma once

#include <memory>

#include "core/ui/popup.h"
#include "panels/hero_presentation.h"
#include "scenes/heroes/develop_requests.h"
#include "scenes/heroes/hero_context.h"

namespace hm {

class SoulStoneViews {
 public:
  explicit SoulStoneViews(HeroContext& context);
  ~SoulStoneViews();

  void summon(int heroNo);
  void soulSourceView(int heroNo);

 private:
  void summoned(const Summoned& reply);
  void showSources(int heroNo, const std::vector<StageRef>& campaign);

  HeroContext& c_;
  std::unique_ptr<HeroPresentation> presentation_;
  Popup sources_;
};

}  // namespace hm
