// The item popup of the hero window: one slot's item with its picture, name, price, the count held and its
// description; it equips the item into the empty slot, or leads to crafting or to where the item drops. Equipping is
// the server's to decide; its reply is written into the tables, the gains float up and the list and window redraw.
#pragma once

#include "core/ui/popup.h"
#include "scenes/heroes/hero_context.h"

namespace hm {

// Why the Equip button is grey: nothing held, the slot already filled, or the hero below the item's level.
bool canEquip(std::int64_t held, bool slotFilled, int equipLevel, int heroLevel);

class ItemPopup {
 public:
  explicit ItemPopup(HeroContext& context);

  void open(ItemId item, int slot, const HeroRecord& hero);
  void close();

 private:
  void equip(int slot, int heroNo, int color);
  void equipped(const Equipped& reply, int heroNo);

  HeroContext& c_;
  Popup popup_;
};

}  // namespace hm
