// The mercenary window: the player's lending slots (lend a hero into an empty one, follow what a lent hero earns,
// recall it and be paid) and the heroes the whole guild lends, each of which opens its status.
#pragma once

#include "core/ui/popup.h"
#include "scenes/guild/guild_context.h"
#include "scenes/guild/mercenary_requests.h"
#include "scenes/guild/mercenary_status.h"

namespace hm {

class GuildMercenaries {
 public:
  explicit GuildMercenaries(GuildContext& context) : context_(context), status_(context) {}

  void setMercenaryView();
  // One frame of a lent hero's preview.
  void step() { status_.step(); }

 private:
  enum class Tab { own, guild };
  void showTab(Tab tab);
  void loadOwnMercenaries();
  void drawOwn(const MercenarySlots& slots);
  void openLendPicker();
  void lend(const std::string& id);
  void recall(const LentSlot& slot);
  void loadOtherMercenaries();
  void drawGuild(const std::vector<GuildMercenary>& heroes);
  // The tab's content, drawn afresh.
  Node freshContent();

  GuildContext& context_;
  MercenaryStatus status_;
  Popup window_;
  Node content_;
  GeneralButton ownTab_, guildTab_;
};

}  // namespace hm
