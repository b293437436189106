// A lent hero's status, read only: the header with its illustration, names, quality and skill icons, and three
// tabs: its equipment with the animated hero (a tap moves it through its motions), its skills with their balloons,
// and its combat numbers as its owner's account gives them, with a button for the hero's voice.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/ui/announcement.h"
#include "panels/hero_numbers.h"
#include "panels/hero_preview.h"
#include "scenes/guild/guild_context.h"
#include "scenes/guild/mercenary_requests.h"

namespace hm {

class MercenaryStatus {
 public:
  explicit MercenaryStatus(GuildContext& context);
  ~MercenaryStatus();

  void setMercenaryStatusView(const MercenaryRecord& record, const std::string& name);
  // One frame of the preview, while the equipment tab shows it.
  void step();

 private:
  enum class Tab { equip, skill, ability };
  void drawHeader();
  void drawTabBar();
  void drawStatusTab();
  void drawEquip();
  void drawSkills();
  void drawAbility();
  void showAbility(const HeroParams& numbers);
  void showIllustration();
  void playVoice();
  void close();

  GuildContext& context_;
  PreviewUnit motionPreview_;
  MercenaryRecord record_;
  std::string name_;
  std::map<std::string, std::string, std::less<>> skillRow_;
  Tab tab_ = Tab::equip;
  // Bottom to top; a skill's balloon stands above the tab bar.
  Node header_, content_, tabBar_, balloons_, illustration_;
  std::array<GeneralButton, 3> tabs_{};
  std::map<int, bool> balloonShown_;
  std::optional<int> voiceChannel_;
};

}  // namespace hm
