/*
 * Shows one slot's item in a popup over the hero window and carries an equip request through to
 * the redraw. The constructor hooks open into the shared HeroContext, so the popup is reached
 * through c_.itemPopup. open rebuilds the window from the masters and the local tables; its Equip
 * button starts equip, whose reply goes into the tables first and then, if the visit still lives,
 * to equipped for the sound, the gains and the redraw. Tap handlers and the cheer delay are bound
 * to c_.visit(), while the request is bound to the game.
 */
#include "scenes/heroes/item_popup.h"

#include "base/numbers.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/store/local_tables.h"
#include "core/ui/announcement.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "rules/descriptions.h"
#include "rules/holdings.h"
#include "rules/item_master.h"
#include "scenes/heroes/hero_draw.h"
#include "scenes/heroes/hero_store.h"

namespace hm {
namespace {

constexpr Point kCentre{160, 235};
constexpr double kNameBytes = 30;
constexpr double kCheerDelayMs = 80;
constexpr Color kDim{10, 10, 10, 200};
constexpr Color kInk{60, 30, 10, 255};

}  // namespace

// The level test is inclusive: an item of level 20 goes on a hero of level 20 but not on one of
// level 19.
bool canEquip(std::int64_t held, bool slotFilled, int equipLevel, int heroLevel) {
  return held > 0 && !slotFilled && equipLevel <= heroLevel;
}

ItemPopup::ItemPopup(HeroContext& context) : c_(context) {
  // The hook keeps a bare this, so the popup has to live as long as anything may call
  // c_.itemPopup.
  c_.itemPopup = [this](ItemId item, int slot, const HeroRecord& hero) { open(item, slot, hero); };
}

// Each open starts with this too, so it also runs on a popup that was never opened. Clearing both
// layers drops a recipe view left from the previous item.
void ItemPopup::close() {
  popup_.remove();
  c_.layers.generalGroup.allDelete();
  c_.layers.recipeGroup.allDelete();
  if (c_.windowClose.live()) c_.windowClose.visible(true);
}

void ItemPopup::open(ItemId item, int slot, const HeroRecord& hero) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  close();
  c_.popupItemInfo = PopupItemInfo{.item = item, .slot = slot, .heroNo = hero.master.no};
  popup_ = openPopup(kit, c_.layers.generalGroup,
                     {.centre = kCentre,
                      .size = {300, 270},
                      .window = {.color = {245, 232, 205, 250}, .style = "2"},
                      .dim = kDim,
                      .dimArea = DimArea::band,
                      .closeOnDim = false,
                      .closeButton = Point{kCentre.x + 142, kCentre.y - 128},
                      .onClosed =
                          [this, recipe = c_.layers.recipeGroup]() mutable {
                            // Mirrors close() for a window shut by its own button: otherwise the
                            // recipe layer would stay and the hero window would be left without
                            // its close button.
                            recipe.allDelete();
                            if (c_.windowClose.live()) c_.windowClose.visible(true);
                          },
                      .lifetime = c_.visit()});
  // One close button at a time: the hero window's own would stand just above this one's.
  if (c_.windowClose.live()) c_.windowClose.visible(false);
  const ItemCatalog catalog(g.masters);
  const ItemMaster* master = catalog.find(item);
  // An item unknown to the catalogue leaves the bare window with its close button, since that is
  // already open.
  if (!master) return;
  Node content = popup_.window();
  const auto at = [](double x, double y) { return Point{kCentre.x + x, kCentre.y + y}; };
  Thumbnail thumb = makeItemThum(kit, content, item.value);
  thumb.group.at(at(-110, -90).x, at(-110, -90).y);
  flexibleLengthText(kit, content, master->name, kNameBytes, {.size = 13, .color = kInk, .outline = Outline::none})
      .at(at(-20, -105).x, at(-20, -105).y);
  const Result<std::map<int, std::int64_t>> held = readItemCounts(g.db);
  // A failed read counts as none held, which also greys the Equip button below.
  const std::int64_t owned = held && held->contains(item.value) ? held->at(item.value) : 0;
  const TextOptions line{.size = 11, .color = kInk, .outline = Outline::none};
  leftText(kit, content, g.text(text::itemPriceLabel) + "  " + numberText(master->price), at(-75, 0).x, at(0, -82).y,
           line);
  leftText(kit, content, g.text(text::itemHeldLabel) + ":" + std::to_string(owned), at(-75, 0).x, at(0, -64).y, line);

  // The description scrolls when it is taller than its area.
  const Point area = at(0, 10);
  Node words = kit.display.group();
  Node description = drawText(kit, words, makeDescription(*master, g.texts),
                              {.size = 11, .color = kInk, .outline = Outline::none, .boxWidth = 280});
  // The tallest piece stands for the height of the text. The area is 97.5 high, so its top lies
  // 48.75 above the centre, and the text starts 4 below that. With a height of 120 the list
  // scrolls by 120 + 8 - 97.5 = 30.5; with 80 it does not scroll.
  double tall = 0;
  for (const Node& piece : description.children()) tall = std::max(tall, piece.height());
  description.at(area.x, area.y - 48.75 + tall / 2 + 4);
  c_.popupDescription = makeScrollList(kit, content,
                                       {.content = words,
                                        .centreX = area.x,
                                        .centreY = area.y,
                                        .width = 290,
                                        .height = 97.5,
                                        .scrollHeight = std::max(0.0, tall + 8 - 97.5)})
                            .clip;

  // The hero must be an owned one, as owned is dereferenced unchecked. Slots count from 1 while
  // the array counts from 0, and item number 0 marks an empty slot.
  const OwnedHeroInfo& own = *hero.owned;
  const bool filled = own.slots[static_cast<std::size_t>(slot - 1)].no.value != 0;
  GeneralButton equipButton = makeGeneralButton(kit, content, "image/ui/general/button_120x40.png", at(-65, 95),
                                                g.text(text::heroTabEquip), {.size = 12, .xScale = 0.8, .yScale = 0.8});
  if (canEquip(owned, filled, master->equipLevel, own.lv)) {
    // The number and colour are copied because the tap comes after open has returned, when the
    // hero reference may no longer hold.
    push(kit, equipButton.picture, [this, slot, no = hero.master.no, color = own.color] { equip(slot, no, color); },
         {.lifetime = c_.visit()});
  } else {
    equipButton.changeEffect();
  }
  const bool craftable = !master->recipe.empty();
  GeneralButton second = makeGeneralButton(kit, content, "image/ui/general/button_120x40.png", at(65, 95),
                                           g.text(craftable ? text::itemCraft : text::itemWhereFound),
                                           {.size = 12, .xScale = 0.8, .yScale = 0.8});
  push(kit, second.picture,
       [this, item, craftable] {
         if (craftable && c_.recipeView) c_.recipeView(item);
         if (!craftable && c_.infoView) c_.infoView(item);
       },
       {.lifetime = c_.visit()});
}

// The reply changes the tables even when the player has left the screen; only the redraw needs the visit.
void ItemPopup::equip(int slot, int heroNo, int color) {
  Game& g = c_.game;
  // The item is looked up again from hero, colour and slot, and this same value is later written
  // into the slot and taken from the holdings. Without one, nothing is asked.
  const std::optional<ItemId> worn = slotItemOf(g.db, heroNo, color, slot);
  if (!worn) return;
  g.asker.ask(
      EquipAsk{.aid = playerAid(g), .hero = heroNo, .color = color, .slot = slot}, kGameLifetime,
      [this, &g, slot, heroNo, item = *worn, visit = c_.visit()](Equipped reply) {
        // A refusal for the hero's level leaves the tables untouched.
        if (reply.levelShort) {
          if (g.platform.lifetimes.alive(visit)) c_.notice(text::heroLevelShort);
          return;
        }
        (void)writeEquipped(g.db, heroNo, slot, item, reply.power);
        (void)controllLocalItems(g.db, playerAid(g), item.value, -1);
        if (g.platform.lifetimes.alive(visit)) equipped(reply, heroNo);
      },
      [&g, visit = c_.visit()](Trouble) {
        if (g.platform.lifetimes.alive(visit)) makeNoticeWindow(g.kit, g.text(text::requestFailed));
      });
}

void ItemPopup::equipped(const Equipped& reply, int heroNo) {
  Game& g = c_.game;
  c_.layers.statusGroup.allDelete();
  g.kit.play("sound/common/enmax.wav");
  if (!reply.status.empty()) floatGains(c_, reply.status);
  close();
  // close() has already run, so the redraw starts without the popup. A result of 0 or less means
  // there is no hero to show the equip view for.
  const int now = c_.redrawAfterChange(heroNo);
  if (now > 0) c_.makeEquipView(now);
  g.kit.tweens.after(
      kCheerDelayMs,
      [this] {
        if (c_.cheerPreview) c_.cheerPreview();
      },
      c_.visit());
}

}  // namespace hm
