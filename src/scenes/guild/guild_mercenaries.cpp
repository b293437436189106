/*
 * Shows the mercenary window with two tabs: the player's own lending slots and the heroes the
 * guild has lent. Both tabs draw into one shared group, content_, which is emptied before each
 * drawing, and both draw only when the server's answer arrives. An empty slot opens a picker that
 * lends a hero, and a filled one can be recalled for its earnings. A successful lend or recall
 * rebuilds the whole window through setMercenaryView, which returns to the own tab. A card on the
 * guild tab asks for that hero's record and passes it to the status view.
 */
#include "scenes/guild/guild_mercenaries.h"

#include "core/menu_calls.h"
#include "core/player_fields.h"
#include "core/top_bar.h"
#include "core/ui/announcement.h"
#include "core/ui/countdown.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit_base.h"
#include "core/wallet.h"
#include "scenes/guild/guild_front.h"
#include "scenes/guild/guild_troubles.h"
#include "scenes/guild/member_rules.h"
#include "text/ids.h"

namespace hm {
namespace {

// Shared centre of the main window, the hero picker and the recall result, whose contents are
// placed by offsets from it.
constexpr Point kWindow{160, 236};
// Both tabs use the same list area, from 142 to 392.
constexpr double kListTop = 142;
constexpr double kListHeight = 250;
// A dark grey: the empty slot's hint stands on the cream bar.
constexpr Color kHint{78, 72, 66, 255};

// The x given is the left edge and the y the middle of the line, so words and figures of different
// lengths begin at the same place.
Node leftLine(Toolkit& kit, Node parent, const std::string& words, double x, double y, double size = 10) {
  return drawText(kit, parent, words, {.size = size, .outline = Outline::full}).anchor(0, 0.5).at(x, y);
}

// Returns the thumbnail so that a caller can attach a press to its group, as the picker does.
Thumbnail heroFace(Toolkit& kit, Node parent, const MercenaryFace& hero, double x, double y) {
  Thumbnail thumb =
      makeHeroThum(kit, parent, hero.no, HeroThumbValues{.lv = hero.lv, .rank = hero.rank, .color = hero.color});
  thumb.group.at(x, y);
  return thumb;
}

}  // namespace

void GuildMercenaries::setMercenaryView() {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.mercenaryGroup;
  if (!layer.live()) return;
  // Emptying the layer makes this usable as a refresh: the old window goes, and a picker still
  // open in the same layer goes with it.
  layer.allDelete();
  window_ = openPopup(kit, layer,
                      {.centre = kWindow,
                       .size = {305, 360},
                       .dimArea = DimArea::band,
                       .closeOnDim = false,
                       .closeButton = Point{300, 66},
                       .ms = 0,
                       .lifetime = context_.visit()});
  Node w = window_.window();
  placeImage(kit, w, "image/ui/guild/title.png", 160, 76);
  drawText(kit, w, g.text(text::mercenaryTitle), {.size = 14, .outline = Outline::full}).at(160, 76);
  ownTab_ = guildButton(kit, w, "image/ui/general/button_102x60.png", 110, 106, g.text(text::mercenaryOwnTab), 11, 0.5);
  guildTab_ = guildButton(kit, w, "image/ui/general/button_102x60.png", 210, 106, g.text(text::soulFilterAll), 11, 0.5);
  push(kit, ownTab_.group, [this] { showTab(Tab::own); }, {.lifetime = context_.visit()});
  push(kit, guildTab_.group, [this] { showTab(Tab::guild); }, {.lifetime = context_.visit()});
  // The title and tabs belong to the window, the changing part to this group. It must exist before
  // showTab, whose loaders draw into it.
  content_ = kit.display.group();
  w.insert(content_);
  showTab(Tab::own);
}

// Marks the tab at once and then asks the server. The old contents stay visible until the answer
// is drawn.
void GuildMercenaries::showTab(Tab tab) {
  (tab == Tab::own ? ownTab_ : guildTab_).changeEffect();
  (tab == Tab::own ? guildTab_ : ownTab_).cancelEffect();
  if (tab == Tab::own)
    loadOwnMercenaries();
  else
    loadOtherMercenaries();
}

// Empties the group but keeps it, so it can be filled again. It may return a node that is no
// longer live, which is why both callers test it before drawing.
Node GuildMercenaries::freshContent() {
  if (content_.live()) content_.allDelete();
  return content_;
}

void GuildMercenaries::loadOwnMercenaries() {
  Game& g = context_.game;
  g.asker.ask(
      MercenarySlotsAsk{.aid = playerAid(g)}, context_.visit(), [this](MercenarySlots slots) { drawOwn(slots); },
      failedNotice(g.asker));
}

void GuildMercenaries::drawOwn(const MercenarySlots& slots) {
  Node content = freshContent();
  if (!content.live()) return;
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  drawText(kit, content, g.text(text::mercenarySlotCount) + "  " + slots.merNow + "/" + std::to_string(slots.merMax),
           {.size = 11, .outline = Outline::full})
      .at(160, 130);
  ScrollList list = makeScrollList(kit, content,
                                   {.centreX = 160,
                                    .centreY = kListTop + kListHeight / 2,
                                    .width = 250,
                                    .height = kListHeight,
                                    .scrollHeight = slotScroll(slots.merMax)});
  // One row for each slot the player has, not for each hero lent. The centres start at 142 + 34 =
  // 176.
  for (int i = 0; i < slots.merMax; ++i) {
    const double y = kListTop + 34 + kSlotRowGap * i;
    Node bar = placeImage(kit, list.content, "image/ui/general/base_6.png", 160, y, 0.62);
    placeImage(kit, list.content, "image/ui/set_party/100.png", 68, y, 0.5);
    // Lent heroes fill the rows from the top. With 3 slots and 1 hero lent, row 0 shows the hero
    // and rows 1 and 2 are empty.
    if (static_cast<std::size_t>(i) >= slots.list.size()) {
      // Large enough to read as the slot's invitation, not as a speck in an empty frame.
      placeImage(kit, list.content, "image/ui/hero/equip/plus_green.png", 68, y, 0.8);
      // Small enough that the longest wording ends before the bar's ornament.
      drawText(kit, list.content, g.text(text::mercenaryEmptySlot),
               {.size = 8, .color = kHint, .outline = Outline::none, .boxWidth = 165})
          .anchor(0, 0.5)
          .at(97, y);
      // The whole bar takes the press, not only the plus sign. The continue keeps an empty row
      // from reading past the end of the list.
      push(kit, bar, [this] { openLendPicker(); }, {.pressEffect = false, .lifetime = context_.visit()});
      continue;
    }
    const LentSlot& slot = slots.list[static_cast<std::size_t>(i)];
    heroFace(kit, list.content, slot.hero, 68, y);
    // A 50 by 50 square centred on the face at x 68. It goes in after the face and before the camp
    // mark, so it darkens the face and leaves the mark bright.
    Node shade = kit.display.rect(43, y - 25, 50, 50);
    shade.color({0, 0, 0, 90});
    list.content.insert(shade);
    Node camp = setImage(kit, "image/ui/guild/camp.png", Localised::game());
    list.content.insert(camp);
    camp.at(68, y + 14).scale(0.5);
    leftLine(kit, list.content, g.text(text::mercenaryEarned), 100, y - 11);
    placeImage(kit, list.content, "image/ui/general/icon_gold.png", 138, y - 11, 0.3);
    leftLine(kit, list.content, std::to_string(slot.money), 148, y - 11);
    leftLine(kit, list.content,
             g.text(text::hoursSuffix) + " " + makeCountDownB(kit, static_cast<double>(slot.pasttime)), 100, y + 11);
    GeneralButton back = guildButton(kit, list.content, "image/ui/general/button_102x60.png", 242, y,
                                     g.text(text::mercenaryRecall), 10, 0.45);
    // Copies the slot, since recall needs its hero's id and its earnings after this answer is
    // gone.
    push(kit, back.group, [this, slot] { recall(slot); }, {.lifetime = context_.visit()});
  }
}

// Asks for the candidates first and opens the picker only once they arrive. The layer is not
// emptied here, so the slot window stays beneath the picker.
void GuildMercenaries::openLendPicker() {
  Game& g = context_.game;
  g.asker.ask(
      LendCandidatesAsk{.aid = playerAid(g)}, context_.visit(),
      [this](std::vector<LendCandidate> heroes) {
        Node layer = context_.layers.mercenaryGroup;
        if (!layer.live()) return;
        Toolkit& kit = context_.game.kit;
        Popup picker = openPopup(
            kit, layer,
            {.centre = kWindow, .size = {290, 340}, .dimArea = DimArea::band, .ms = 0, .lifetime = context_.visit()});
        ScrollList grid = makeScrollList(kit, picker.window(),
                                         {.centreX = 160,
                                          .centreY = kWindow.y,
                                          .width = 290,
                                          .height = 325,
                                          .scrollHeight = pickerScroll(heroes.size()),
                                          .bar = ScrollBarStyle{}});
        for (std::size_t i = 0; i < heroes.size(); ++i) {
          // Column 2 stands on the centre line at 160, and column 0 two cells to its left. The
          // first row is at 236 - 162.5 + 30 = 103.5, which is 30 below the picker list's top
          // edge.
          const double x = 160 + (static_cast<double>(i % kPickerColumns) - 2) * kPickerCell;
          const double y = kWindow.y - 325.0 / 2 + 30 + static_cast<double>(i / kPickerColumns) * kPickerCell;
          Thumbnail thumb = heroFace(kit, grid.content, heroes[i], x, y);
          // The handler holds its own handle to the picker and a copy of the hero's id. It is
          // mutable because removing the picker acts on that captured handle. The picker goes
          // before the request is sent, so one picker yields one lend.
          push(kit, thumb.group,
               [this, picker, id = heroes[i].id]() mutable {
                 picker.remove();
                 lend(id);
               },
               {.lifetime = context_.visit()});
        }
      },
      failedNotice(g.asker));
}

void GuildMercenaries::lend(const std::string& id) {
  Game& g = context_.game;
  g.asker.ask(
      LendAsk{.aid = playerAid(g), .id = id}, context_.visit(),
      [this](LendAnswer answer) {
        // Full slots get their own notice. Any other answer short of a lend ends silently with the
        // window unchanged; only a lend rebuilds it and says so.
        if (answer == LendAnswer::full) return context_.notice(text::mercenarySlotsFull);
        if (answer != LendAnswer::lent) return;
        setMercenaryView();
        context_.notice(text::mercenaryLent);
      },
      failedNotice(g.asker));
}

void GuildMercenaries::recall(const LentSlot& slot) {
  Game& g = context_.game;
  g.asker.ask(
      RecallAsk{.aid = playerAid(g), .id = slot.hero.id}, context_.visit(),
      [this, slot](RecallResult answer) {
        Game& g = context_.game;
        Toolkit& kit = g.kit;
        // A wait in the answer means the hero cannot come back yet. The player sees the time
        // remaining, and neither the money nor the window changes.
        if (answer.waitSeconds) {
          return context_.notice(text::mercenaryRecallWait, 280, 60,
                                 {makeCountDownB(kit, static_cast<double>(*answer.waitSeconds))});
        }
        // The answer carries the new total, so it replaces the wallet's money and is not added to
        // it. The top bar is redrawn from the wallet and must come after this.
        playerWallet(g).money = answer.money;
        drawTopValue(g.menu, playerWallet(g).money, playerWallet(g).gem, playerWallet(g).stamina,
                     playerWallet(g).staminaMax, {TopValue::money});
        // The rebuild empties only the mercenary layer. The result goes in the popup layer, so it
        // stands over the refreshed slots.
        setMercenaryView();
        Node popup = context_.layers.popupGroup;
        // Without a popup layer only the result window is skipped; the wallet and the slots are
        // already up to date.
        if (!popup.live()) return;
        popup.allDelete();
        Popup result =
            openPopup(kit, popup,
                      {.centre = kWindow, .size = {240, 140}, .dimArea = DimArea::band, .lifetime = context_.visit()});
        Node w = result.window();
        drawText(kit, w, g.text(text::mercenaryBack), {.size = 13, .outline = Outline::full}).at(160, kWindow.y - 46);
        leftLine(kit, w, g.text(text::mercenaryLentFor) + makeCountDownB(kit, static_cast<double>(answer.pasttime)), 70,
                 kWindow.y - 18, 11);
        leftLine(kit, w, g.text(text::mercenaryEarnings), 70, kWindow.y + 6, 11);
        placeImage(kit, w, "image/ui/general/icon_gold.png", 204, kWindow.y + 6, 0.3);
        // The earnings come from the slot as it was listed before the recall, while the time lent,
        // above, comes from the answer.
        leftLine(kit, w, std::to_string(slot.money), 216, kWindow.y + 6, 11);
        GeneralButton close = guildButton(kit, w, "image/ui/general/button_102x60.png", 160, kWindow.y + 42,
                                          g.text(text::close), 11, 0.5);
        // Captures the popup by value, as the local variable is gone when the button is pressed.
        push(kit, close.group, [result]() mutable { result.close(); }, {.lifetime = context_.visit()});
      },
      failedNotice(g.asker));
}

// Unlike the player's own slots, this answer is a plain list of heroes with no slot count, so
// drawGuild makes only as many cards as there are heroes.
void GuildMercenaries::loadOtherMercenaries() {
  Game& g = context_.game;
  g.asker.ask(
      GuildMercenariesAsk{.aid = playerAid(g)}, context_.visit(),
      [this](std::vector<GuildMercenary> heroes) { drawGuild(heroes); }, failedNotice(g.asker));
}

void GuildMercenaries::drawGuild(const std::vector<GuildMercenary>& heroes) {
  Node content = freshContent();
  if (!content.live()) return;
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  drawText(kit, content, g.text(text::mercenaryGuildList), {.size = 11, .outline = Outline::full}).at(160, 130);
  // The heading is already drawn, so an empty list shows the heading alone, without a scroll area.
  if (heroes.empty()) return;
  ScrollList list = makeScrollList(kit, content,
                                   {.centreX = 160,
                                    .centreY = kListTop + kListHeight / 2,
                                    .width = 250,
                                    .height = kListHeight,
                                    .scrollHeight = cardScroll(heroes.size())});
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const GuildMercenary& hero = heroes[i];
    // Cards fill a row from left to right and then start the next. The first is centred at 100,
    // 194, with its name at y 160 and the face at y 202.
    const double x = 100 + kCardAcross * static_cast<double>(i % kCardColumns);
    const double y = kListTop + 52 + kCardDown * static_cast<double>(i / kCardColumns);
    Node card = placeImage(kit, list.content, "image/ui/guild/card_base.png", x, y, 0.5);
    placeImage(kit, list.content, "image/ui/guild/member_bar.png", x, y - 34, 0.45);
    flexibleLengthText(kit, list.content, hero.name, 30, {.size = 9, .outline = Outline::full}).at(x, y - 34);
    heroFace(kit, list.content, hero.hero, x, y + 8);
    // The card keeps a copy of the hero, as the list ends with the answer. The owner's press asks
    // for the record by the hero's id, and the name travels along in the callback for the status
    // view.
    push(kit, card,
         [this, hero] {
           Game& g = context_.game;
           g.asker.ask(
               MercenaryViewAsk{.aid = playerAid(g), .id = hero.hero.id}, context_.visit(),
               [this, name = hero.name](MercenaryRecord record) { status_.setMercenaryStatusView(record, name); },
               failedNotice(g.asker));
         },
         {.pressEffect = false, .lifetime = context_.visit()});
  }
}

}  // namespace hm
