// The quality popups of the hero screen: the outlook of the six slot items each grade from the hero's own onwards
// asks for, each opening the item popup; and the result of a quality up, with the hero before and after, the power,
// what the step brought, and the items it gave back.
#pragma once

#include <functional>
#include <string>

#include "core/ui/popup.h"
#include "scenes/heroes/hero_context.h"

namespace hm {

// What the lower window of the result shows, by the gain kind of the quality up.
enum class QualityGain { skillLevelUps, newSkill, stats };
QualityGain qualityGain(const std::string& gainKind);

class QualityViews {
 public:
  explicit QualityViews(HeroContext& context);

  void slotOutlookView(const HeroRecord& hero);
  void qualityUpResultView(const HeroRecord& hero, std::int64_t powerBefore, std::int64_t powerAfter,
                           const std::string& gainKind, const QualityUp& reply, std::function<void()> closed);

 private:
  void gainContent(Node parent, const HeroRecord& hero, const std::string& gainKind, const QualityUp& reply);
  void showDusts(const QualityUp& reply);

  HeroContext& c_;
  Popup dusts_;
};

}  // namespace hm
