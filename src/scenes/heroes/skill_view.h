// The skills tab of the hero window: each skill with its level, its cap and the gold of the next level, the LvUP
// button that spends gold and a skill point, and the balloon that tells what a skill does; and the skill-point line
// above it with its countdown to the next point and the purchase of more.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "core/ui/popup.h"
#include "core/ui/scroll_view.h"
#include "rules/rule_help.h"
#include "scenes/heroes/develop_requests.h"
#include "scenes/heroes/develop_rules.h"
#include "scenes/heroes/hero_context.h"

namespace hm {

class SkillView {
 public:
  // The countdown counts on the device's clock, which `deviceSeconds` reads; the server's next answer decides the
  // points held.
  explicit SkillView(HeroContext& context, std::function<std::int64_t()> deviceSeconds = {});
  ~SkillView();

  // The scene's start: the stock's first answer lifts the cover the scene opened with.
  void check();
  void makeSkillView(int index);

  // For tests and the driver.
  const SkillPointState& points() const { return state_; }
  int countdown() const { return secondsLeft_; }

 private:
  struct Row {
    int skill = 1;
    int level = 0;
    Node levelText, costText, button, picture;
    bool balloonShown = false;
  };
  void drawRow(Node cell, const HeroRecord& hero, Row& row,
               const std::map<std::string, std::string, std::less<>>& master, double y);
  SkillUpFacts facts(const HeroRecord& hero, const Row& row) const;
  void drawPanel();
  void tapLevelUp(int heroNo, std::size_t rowIndex);
  void raised(int heroNo, std::size_t rowIndex, const SkillRaised& lvup_data);
  void skillpointListener(const SkillPointState& state);
  void drawPointLine();
  void startCountdown();
  void tick();
  void buy();
  void showVipOffer();

  HeroContext& c_;
  std::function<std::int64_t()> deviceSeconds_;
  SkillPointState state_{.skillPoint = 0, .skillTime = 0, .skillOpen = 7};
  int skillViewIndex_ = 0;
  int heroNo_ = 0;
  std::vector<Row> rows_;
  ScrollList list_;
  std::set<std::size_t> underWay_;
  KeyedRows costs_;
  Node sp_txt_, sp_btn_;
  TweenId timer_;
  int secondsLeft_ = 0;
  Popup offer_;
  Popup vipOffer_;
  std::unique_ptr<RuleHelp> help_;
};

}  // namespace hm
