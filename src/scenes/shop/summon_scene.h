// `mode_gacha` and `mode_exgacha`: a summon hall. Its panels summon one hero or ten for gold or gems, a single summon
// free once its hours have passed (a badge says so, a countdown tells when). A summon's heroes are presented one page
// each, then shown together and every one announced; the special hall silences its music meanwhile.
#pragma once

#include <optional>
#include <vector>

#include "core/scene.h"
#include "core/ui/popup.h"
#include "panels/hero_presentation.h"
#include "scenes/shop/summon_rules.h"

namespace hm {

class SummonScene : public Scene {
 public:
  SummonScene(Game& game, Route route);

  void init(const Post& post) override;
  void final() override;

  // For tests and the driver.
  const std::optional<SummonHalls>& halls() const { return halls_; }

 private:
  void askHalls();
  void showHalls(SummonHalls halls);
  void drawPanel(const SummonPanel& panel, double y);
  void drawSummonButton(Node card, const SummonPanel& panel, int count, double x, double y);
  void tickCountdowns();
  void pressSummon(const SummonPanel& panel, int count);
  void summon(int panel, int count);
  void presentSummon(const SummonResult& result);
  void showResult(const SummonResult& result);
  void afterResult(const std::vector<HeroGrant>& heroes);
  void announce(std::vector<std::string> keys, std::size_t at);

  const SummonHall& hall_;
  std::optional<SummonHalls> halls_;
  Node root_;
  Node panels_;
  // The free summons' countdowns: the text's node, its panel and the server time at which it ends.
  struct Countdown {
    Node text;
    std::int64_t at = 0;
  };
  std::vector<Countdown> countdowns_;
  HeroPresentation presentation_;
};

}  // namespace hm
