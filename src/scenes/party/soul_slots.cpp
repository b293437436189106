/*
 * Shows the team's souls in a slot row and lets the player change them in a picker drawn over it.
 * `setUp` has to run first, as it reads the souls and fixes the slot count that the drawing and
 * the choosing use. The team's soul list is the one record of the choice; the picker's pictures
 * and rings are kept in maps by soul number and follow each change, so a tap animates single nodes
 * instead of redrawing. Closing the picker redraws the party screen's row from the list.
 */
#include "scenes/party/soul_slots.h"

#include <algorithm>
#include <string>

#include "base/json.h"
#include "core/store/key_files.h"
#include "core/store/table_calls.h"
#include "core/ui/gauges.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/spotlight.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "panels/soul_detail.h"
#include "rules/costs.h"

namespace hm {
namespace {

constexpr std::string_view kSlotsKey = "dragonSoulNum";
// The `no` looked up in `tutoChecks`; a row with it means the soul tutorial is done.
constexpr int kTutorialMark = 1200;
constexpr double kSoulRowY = 385;
constexpr double kSlotStep = 68;
constexpr double kMoveMs = 200;
constexpr double kStep = 57;
constexpr double kGridTop = 78;
constexpr double kGridHeight = 280;
constexpr double kGridWidth = 245;
constexpr std::string_view kHighlight = "image/ui/party/highlight.png";
// The index is the filter value passed to `listOwnedSouls`, with 0 for no filter, so the order
// here must follow the master rows' `usetype`.
constexpr TextId kFilterLabels[] = {text::soulFilterAll,  text::soulFilterFire,  text::soulFilterWater,
                                    text::soulFilterWind, text::soulFilterEarth, text::soulFilterLight,
                                    text::soulFilterDark};

// Centres the row on x 160: one slot stands at 160, two at 126 and 194.
double soulSlotX(int index, int count) { return 160 + (index - (count - 1) / 2.0) * kSlotStep; }

std::vector<OwnedSoul> readOwned(const TableCalls& db) {
  std::vector<OwnedSoul> owned;
  const Result<std::vector<Json>> rows =
      db.getDBdataSQLite({.table = "dragonSouls", .columns = {"no", "lv", "qty"}, .limit = 9999});
  // A failed read looks like owning no souls, which makes `soulSlotCount` answer 0 and hides the
  // whole feature.
  if (!rows) return owned;
  for (const Json& row : *rows)
    owned.push_back({.no = row["no"].integer(0), .lv = row["lv"].integer(0), .qty = row["qty"].integer(0)});
  return owned;
}

std::vector<SoulMasterRow> readMasters(const TableCalls& db) {
  std::vector<SoulMasterRow> masters;
  const Result<std::vector<Json>> rows =
      db.getDBdataSQLite({.table = "dragonSoulMasters", .columns = {"no", "lv", "usetype", "name"}, .limit = 999999});
  // Without masters the slots still show, but the picker lists nothing, since each listed soul
  // needs a master row.
  if (!rows) return masters;
  for (const Json& row : *rows) {
    masters.push_back({.no = row["no"].integer(0),
                       .lv = row["lv"].integer(0),
                       .usetype = row["usetype"].integer(0),
                       .name = row["name"].text("")});
  }
  return masters;
}

}  // namespace

void SoulSlots::setUp(bool otherPromptShown) {
  Game& g = c_.game;
  owned_ = readOwned(g.db);
  // A context with `twoSoulSlots` set gets the full count whatever the key store holds. It is
  // passed as text so that both cases go through `soulSlotCount`, which still gives 0 when no soul
  // is usable.
  const std::optional<std::string> unlocked = c_.twoSoulSlots
                                                  ? std::optional<std::string>(std::to_string(kMaxSoulSlots))
                                                  : g.keys.dataLoadSys(kSlotsKey, KeyScope::perServer);
  c_.soulSlots = soulSlotCount(unlocked, owned_);
  if (c_.soulSlots == 0) return;
  masters_ = readMasters(g.db);
  // The tutorial waits 100 ms before it shows, so the slots drawn on the next line are already
  // there for it to point at.
  if (!otherPromptShown) soulTutorial();
  drawSoulSlots();
}

void SoulSlots::drawSoulSlots() {
  c_.layers.souls.allDelete();
  drawSlotRow(c_.layers.souls, false);
}

void SoulSlots::drawSlotRow(Node parent, bool inPicker) {
  Toolkit& kit = c_.game.kit;
  // The map serves the picker only. It is emptied on each draw because its nodes belong to the row
  // drawn before, and the loop below fills it again when the row is the picker's.
  slotPictures_.clear();
  for (int i = 0; i < c_.soulSlots; ++i) {
    Node slot = kit.display.group();
    parent.insert(slot);
    slot.at(soulSlotX(i, c_.soulSlots), kSoulRowY);
    slot.insert(setImage(kit, "image/ui/frame/soul/back.png").scale(0.42));
    slot.insert(setImage(kit, "image/ui/frame/soul/frame.png").scale(0.42));
    if (!inPicker) {
      slot.onTap([this](const TapEvent&) {
        c_.click();
        if (spot_.shown()) spot_.remove(0);
        soulPickerView();
        return true;
      });
    }
  }
  const std::vector<int>& souls = c_.team.nowDragonSoul;
  // The team may hold more souls than there are slots; those past the last slot stay in the list
  // but are not drawn.
  for (std::size_t i = 0; i < souls.size() && static_cast<int>(i) < std::max(c_.soulSlots, 0); ++i) {
    const int no = souls[i];
    Node picture = kit.display.group();
    parent.insert(picture);
    picture.at(soulSlotX(static_cast<int>(i), c_.soulSlots), kSoulRowY);
    makeItemThum(kit, picture, no);
    if (!inPicker) continue;
    slotPictures_[no] = picture;
    picture.onTap([this, no](const TapEvent&) {
      c_.click();
      takeOut(no);
      return true;
    });
  }
}

void SoulSlots::soulPickerView() {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  // Also clears the picker that a filter button is redrawing, including thumbnails that flew into
  // its slots, as these sit directly on this layer.
  c_.layers.popup.allDelete();
  // It stands at once and goes with its back button, so a filter redraws it in place. The window ends above the
  // slot row and the back button, which stay where the party screen has them.
  picker_ = openPopup(kit, c_.layers.popup,
                      {.centre = {160, 199},
                       .size = {300, 318},
                       .window = {.color = {24, 30, 44, 250}},
                       .dim = {0, 0, 0, 170},
                       .closeOnDim = false,
                       .ms = 0,
                       .lifetime = c_.visit()});
  Node popup = picker_.window();
  // Seven buttons 41 apart, centred on 160: filter 0 stands at x 37 and filter 6 at 283.
  for (int f = 0; f <= 6; ++f) {
    const double x = 160 + (f - 3) * 41.0;
    Node button = setImage(kit, "image/ui/general/button_120x40.png").at(x, 58).scale(0.33, 0.6);
    popup.insert(button);
    drawText(kit, popup, g.text(kFilterLabels[f]), {.size = 9, .outline = Outline::full}).at(x, 58);
    // The filter in force is greyed and gets no handler. It is a member, so it is kept when the
    // picker is closed and opened again.
    if (f == soulFilter_) {
      button.effect({.kind = Effect::grayscale});
      continue;
    }
    push(kit, button,
         [this, f] {
           soulFilter_ = f;
           soulPickerView();
         },
         {.lifetime = c_.visit()});
  }
  drawListing(popup);
  drawSlotRow(popup, true);
  Node back = setImage(kit, "image/ui/party/back.png", Localised::game()).at(52, kSoulRowY).scale(0.5);
  popup.insert(back);
  push(kit, back,
       [this] {
         c_.layers.popup.allDelete();
         // The picker changed only the team's list, so the row underneath is still the old one
         // until this draws it anew.
         drawSoulSlots();
       },
       {.lifetime = c_.visit()});
}

void SoulSlots::drawListing(Node parent) {
  Toolkit& kit = c_.game.kit;
  const std::vector<SoulListing> listing = listOwnedSouls(owned_, masters_, soulFilter_);
  const int rows = static_cast<int>((listing.size() + 3) / 4);
  // Four rows fit without scrolling. Beyond that each row adds its 57 less a fixed 30: five rows
  // scroll by 27, six by 84.
  const double excess = rows > 4 ? std::max(0.0, (rows - 4) * kStep - 30) : 0;
  Node content = makeScrollList(kit, parent,
                                {.centreX = 160,
                                 .centreY = kGridTop + kGridHeight / 2,
                                 .width = kGridWidth,
                                 .height = kGridHeight,
                                 .scrollHeight = excess,
                                 .bar = ScrollBarStyle{.dx = kGridWidth - 4}})
                     .content;
  // Only souls under the current filter get a ring, so code that looks one up must allow for its
  // absence.
  rings_.clear();
  for (std::size_t k = 0; k < listing.size(); ++k) {
    const SoulListing& entry = listing[k];
    Node holder = kit.display.group();
    content.insert(holder);
    // Four columns around x 160, from 74.5 to 245.5; the fifth soul (k = 4) starts the second row,
    // 57 lower.
    holder.at(160 + (static_cast<double>(k % 4) - 1.5) * kStep, kGridTop + 30 + kStep * static_cast<double>(k / 4));
    Thumbnail picture = makeItemThum(kit, holder, entry.owned.no);
    picture.group.scale(52.0 / 50);
    // Souls of one attribute look alike; the level on each tells them apart without opening its details.
    // It sits on a small dark tag inside the ring, where the rim cannot cross it.
    Node tag = kit.display.roundedRect(-15, 8, 30, 12, 5);
    tag.color({16, 20, 34, 255}).alpha(0.75);
    holder.insert(tag);
    drawText(kit, holder, "Lv：" + std::to_string(entry.owned.lv), {.size = 9, .outline = Outline::full}).at(0, 14);
    Node ring = setImage(kit, kHighlight).scale(0.26).color({255, 215, 90, 255});
    holder.insert(ring);
    const auto& souls = c_.team.nowDragonSoul;
    // Each entry has its ring from the start, shown or hidden, so choosing a soul only flips its
    // visibility.
    ring.visible(std::find(souls.begin(), souls.end(), entry.owned.no) != souls.end());
    rings_[entry.owned.no] = ring;
    const auto& elsewhere = c_.soulsElsewhere;
    // A soul in use by another team is darkened but keeps its handler, so a tap can explain itself
    // with a notice in `toggleSoul`.
    if (std::find(elsewhere.begin(), elsewhere.end(), entry.owned.no) != elsewhere.end()) {
      Node shade = kit.display.rect(-26, -26, 52, 52);
      shade.color({0, 0, 0, 255}).alpha(0.6);
      holder.insert(shade);
    }
    // The entry is captured by value because `listing` ends with this function while the handler
    // lives on.
    picture.group.onTap([this, entry, holder](const TapEvent&) {
      c_.click();
      toggleSoul(entry, holder);
      return true;
    });
    Node help = setImage(kit, "image/ui/party/help.png").at(20, -20).scale(0.3);
    holder.insert(help);
    push(kit, help, [this, entry] { soulDetailView(entry); }, {.lifetime = c_.visit()});
  }
}

void SoulSlots::toggleSoul(const SoulListing& entry, Node picture) {
  const int no = entry.owned.no;
  const auto& elsewhere = c_.soulsElsewhere;
  if (std::find(elsewhere.begin(), elsewhere.end(), no) != elsewhere.end()) return c_.notice(text::grandSoulElsewhere);
  // Works on a copy because `pickSoul` already erases a chosen soul. `takeOut` has to find it
  // still in the team's list, or it would return without moving any picture.
  std::vector<int> souls = c_.team.nowDragonSoul;
  switch (pickSoul(souls, no, c_.soulSlots)) {
    case SoulPick::full: return;
    case SoulPick::removed: return takeOut(no);
    case SoulPick::added: break;
  }
  c_.team.nowDragonSoul = souls;
  Toolkit& kit = c_.game.kit;
  // A new soul is appended, so its slot is the last index: the first chosen flies to slot 0, the
  // second to slot 1.
  const int index = static_cast<int>(souls.size()) - 1;
  Node flying = kit.display.group();
  c_.layers.popup.insert(flying);
  const Point from = picture.toCanvas({0, 0});
  flying.at(from.x, from.y);
  makeItemThum(kit, flying, no);
  kit.tweens.to(flying, {.x = soulSlotX(index, c_.soulSlots), .y = kSoulRowY},
                {.time = kMoveMs, .easing = Easing::outQuart, .lifetime = c_.visit()});
  // The flown thumbnail stays as the slot's picture, so it needs the same map entry and tap
  // handler that `drawSlotRow` gives the ones it draws.
  slotPictures_[no] = flying;
  flying.onTap([this, no](const TapEvent&) {
    c_.click();
    takeOut(no);
    return true;
  });
  if (const auto ring = rings_.find(no); ring != rings_.end()) ring->second.visible(true);
}

void SoulSlots::takeOut(int no) {
  std::vector<int>& souls = c_.team.nowDragonSoul;
  const auto at = std::find(souls.begin(), souls.end(), no);
  if (at == souls.end()) return;
  Toolkit& kit = c_.game.kit;
  const TweenOptions move{.time = kMoveMs, .easing = Easing::outQuart, .lifetime = c_.visit()};
  // Must come before the soul is erased, while `at` and `souls[1]` still mean the old order. With
  // at most two slots only the second picture can need to move, from 194 to 126.
  if (souls.size() >= 2 && at == souls.begin()) {
    if (const auto second = slotPictures_.find(souls[1]); second != slotPictures_.end())
      kit.tweens.to(second->second, {.x = soulSlotX(0, c_.soulSlots)}, move);
  }
  unpickSoul(souls, no);
  if (const auto picture = slotPictures_.find(no); picture != slotPictures_.end()) {
    Node gone = picture->second;
    // Forgotten before it fades, so choosing the soul again within those 200 ms registers a new
    // picture that the fading one cannot disturb.
    slotPictures_.erase(picture);
    TweenOptions away = move;
    away.easing = Easing::linear;
    away.onComplete = [gone]() mutable { gone.remove(); };
    kit.tweens.to(gone, {.y = gone.y() - 50, .alpha = 0}, away);
  }
  if (const auto ring = rings_.find(no); ring != rings_.end()) ring->second.visible(false);
}

void SoulSlots::soulDetailView(const SoulListing& entry) {
  // Opens on its own layer, so the picker beneath stays as it is.
  detail_ =
      openSoulDetail(c_.game, c_.layers.detail,
                     {.no = entry.owned.no, .lv = entry.owned.lv, .qty = entry.owned.qty, .name = entry.master.name},
                     {.closeOnWindow = true, .lifetime = c_.visit()});
}

void SoulSlots::soulTutorial() {
  Game& g = c_.game;
  const Result<std::optional<Json>> mark =
      g.db.selectOne({.table = "tutoChecks", .columns = {"id"}, .where = {{"no = ?", {Json(kTutorialMark)}}}});
  // A failed query counts as already seen; only a successful one that finds no row lets the
  // tutorial show.
  if (!mark || *mark) return;
  g.kit.tweens.after(
      100,
      [this] {
        // Checked again because another prompt may have taken the shared spot during the delay.
        if (spot_.shown()) return;
        const Point at{soulSlotX(0, c_.soulSlots), kSoulRowY};
        spot_.set(
            at, {0.56, 0.56},
            [this, at](Node group) {
              drawSpotMessage(c_.game.kit, group, c_.game.text(text::soulTutorial), {160, at.y - 75});
            },
            [this] {
              (void)c_.game.db.execute("tutoChecks", "INSERT INTO tutoChecks (no, flag) VALUES (?, ?)",
                                       {Json(kTutorialMark), Json(1)});
            });
      },
      c_.visit());
}

}  // namespace hm
