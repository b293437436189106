#include "scenes/heroes/item_popup.h"

#include "base/numbers.h"
#include "core/store/local_tables.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/windows.h"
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

bool canEquip(std::int64_t held, bool slotFilled, int equipLevel, int heroLevel) {
  return held > 0 && !slotFilled && equipLevel <= heroLevel;
}

ItemPopup::ItemPopup(HeroContext& context) : c_(context) {
  c_.itemPopup = [this](ItemId item, int slot, const HeroRecord& hero) { open(item, slot, hero); };
}

void ItemPopup::close() {
  c_.layers.general.removeChildren();
  c_.layers.recipe.removeChildren();
}

void ItemPopup::open(ItemId item, int slot, const HeroRecord& hero) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Node layer = c_.layers.general;
  layer.removeChildren();
  c_.popupItemInfo = PopupItemInfo{.item = item, .slot = slot, .heroNo = hero.master.no};
  blocker(kit, layer, 0, 35, 320, 480 - 35 - 55, kDim);
  Node content = kit.display.group();
  layer.insert(content);
  content.at(kCentre.x, kCentre.y);

  const ItemCatalog catalog(g.masters);
  const ItemMaster* master = catalog.find(item);
  if (master) {
    makeGeneralWindow(kit, content, 0, 0, 300, 270, {.color = {245, 232, 205, 250}, .style = "2"});
    Thumbnail thumb = makeItemThum(kit, content, item.value);
    thumb.group.at(-110, -90);
    flexibleLengthText(kit, content, master->name, static_cast<std::size_t>(kNameBytes),
                       {.size = 13, .color = kInk, .outline = Outline::none})
        .at(-20, -105);
    const Result<std::map<int, std::int64_t>> held = readItemCounts(g.db);
    const std::int64_t owned = held && held->contains(item.value) ? held->at(item.value) : 0;
    const TextOptions line{.size = 11, .color = kInk, .outline = Outline::none};
    leftText(kit, content, g.text(text::itemPriceLabel) + "  " + numberText(master->price), -75, -82, line);
    leftText(kit, content, g.text(text::itemHeldLabel) + ":" + std::to_string(owned), -75, -64, line);

    Node area = kit.display.group();
    content.insert(area);
    Node words = kit.display.group();
    area.insert(words);
    Node description = drawText(kit, words, itemDescription(*master, g.texts),
                                 {.size = 11, .color = kInk, .outline = Outline::none, .boxWidth = 280});
    const double tall = description.contentBounds().height();
    description.at(0, tall / 2);
    // The area is given in the screen's space, where the popup's centre stands.
    ScrollView scroll = makeScrollView(kit, {.content = words,
                                             .centreX = kCentre.x,
                                             .centreY = kCentre.y + 10,
                                             .width = 290,
                                             .height = 97.5,
                                             .scrollHeight = std::max(0.0, tall - 97.5)});
    area.insert(scroll.node());
    words.y(-38);
    maskToArea(area, 0, 10, 290, 97.5);

    const OwnedHeroInfo& own = *hero.owned;
    const bool filled = own.slots[static_cast<std::size_t>(slot - 1)].no.value != 0;
    GeneralButton equipButton = makeGeneralButton(kit, content, "image/ui/general/button_120x40.png", {-65, 95},
                                                  g.text(text::heroTabEquip), {.size = 12, .xScale = 0.8, .yScale = 0.8});
    if (canEquip(owned, filled, master->equipLevel, own.lv)) {
      push(kit, equipButton.picture,
           [this, item, slot, no = hero.master.no, color = own.color] { equip(item, slot, no, color); },
           {.lifetime = c_.visit()});
    } else {
      equipButton.changeEffect();
    }
    const bool craftable = !master->recipe.empty();
    GeneralButton second = makeGeneralButton(kit, content, "image/ui/general/button_120x40.png", {65, 95},
                                             g.text(craftable ? text::itemCraft : text::itemWhereFound),
                                             {.size = 12, .xScale = 0.8, .yScale = 0.8});
    push(kit, second.picture,
         [this, item, craftable] {
           if (craftable && c_.recipeView) c_.recipeView(item);
           if (!craftable && c_.infoView) c_.infoView(item);
         },
         {.lifetime = c_.visit()});
  }
  content.scale(0.1);
  kit.tweens.to(content, {.xScale = 1, .yScale = 1},
                {.time = 300, .easing = Easing::outCirc, .lifetime = c_.visit(), .onComplete = [this, layer]() mutable {
                   Node closeButton = setImage(c_.game.kit, "image/ui/general/close_button.png");
                   layer.insert(closeButton);
                   closeButton.at(kCentre.x + 142, kCentre.y - 128).scale(0.5);
                   push(c_.game.kit, closeButton, [this] { close(); }, {.lifetime = c_.visit()});
                 }});
}

void ItemPopup::equip(ItemId, int slot, int heroNo, int color) {
  Game& g = c_.game;
  g.asker.ask(
      EquipAsk{.aid = g.player.aid, .hero = heroNo, .color = color, .slot = slot}, c_.visit(),
      [this, slot, heroNo](Equipped reply) {
        if (reply.levelShort) {
          c_.notice(text::heroLevelShort);
          return;
        }
        equipped(reply, slot, heroNo);
      },
      [this](Trouble) { c_.notice(text::requestFailed); });
}

void ItemPopup::equipped(const Equipped& reply, int slot, int heroNo) {
  Game& g = c_.game;
  c_.layers.status.removeChildren();
  g.kit.play("sound/common/enmax.wav");
  const int at = searchIndex(c_.lists.owned, heroNo);
  const HeroRecord* hero = c_.owned(at);
  if (!hero) return;
  // The slot takes the item its grade asks for now, whatever the popup showed.
  const ItemId worn = hero->slotItems[static_cast<std::size_t>(slot - 1)];
  (void)writeEquipped(g.db, heroNo, slot, worn, reply.power);
  (void)controlLocalItems(g.db, g.player.aid, worn.value, -1);
  if (!reply.status.empty()) floatGains(c_, reply.status);
  close();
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
