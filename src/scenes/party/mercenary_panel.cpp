/*
 * Fetches the guild's offers, lets the player pick one and asks the server for the hire before the
 * battle starts. The offers join the shared hero table as mercenary-line candidates, and the grid
 * draws them from there. A tap in the grid comes back as a toggle, which keeps the choice in the
 * shared context and its thumbnail here. The hire window reads that choice and runs the caller's
 * start only after the server has answered yes. Requests and tweens carry the visit's lifetime.
 */
#include "scenes/party/mercenary_panel.h"

#include "base/json.h"
#include "core/hooks.h"
#include "core/loading_indicator.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/store/masters.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/windows.h"
#include "core/wallet.h"
#include "scenes/party/mercenary_requests.h"

namespace hm {
namespace {

constexpr double kFlyMs = 200;

}  // namespace

// Appends to the table without clearing it, so a second call in the same visit would list each
// offer again. Nothing is redrawn here.
void MercenaryPanel::ask(bool womenOnly) {
  Game& g = c_.game;
  g.asker.ask(
      MercenaryListAsk{.aid = playerAid(g), .kind = std::string(c_.kind().name)}, c_.visit(),
      [this, womenOnly](std::vector<MercenaryOffer> offers) {
        for (MercenaryOffer& offer : offers) {
          // Line, range and voice don't travel with the offer, so an offer whose hero has no
          // master entry is skipped. With womenOnly the male heroes are skipped too.
          const Json& master = c_.game.masters.getHEROMASTER(HeroId{offer.no});
          if (master.isNull() || (womenOnly && maleHero(master["gender"].text(""), master["gender"].integer(0))))
            continue;
          c_.heroTable.push_back({.no = offer.no,
                                  .power = offer.power,
                                  .line = PartyLine::mercenary,
                                  .range = master["defRange"].integer(0),
                                  .voice = master["voice"].integer(offer.no)});
          // Moved only after the fields above were read from it. The filled offer is also what
          // marks a candidate as hireable: the grid tests it to choose the drawing and to route
          // the tap.
          c_.heroTable.back().offer = std::move(offer);
        }
      },
      [this](Trouble trouble) {
        if (trouble == Trouble::network) return c_.game.asker.tell(trouble);
        c_.notice(text::requestFailed);
      },
      {.cover = Cover::none});
}

// The lender and the hero together identify an offer, since two guild members may lend the same
// hero.
bool MercenaryPanel::chosen(const MercenaryOffer& offer) const {
  return c_.mercenary && c_.mercenary->mid == offer.mid && c_.mercenary->no == offer.no;
}

// While one is chosen, a call drops it whatever offer is passed, so changing to another takes two
// calls: one to drop, one to choose.
void MercenaryPanel::toggleMercenary(const MercenaryOffer& offer, Point from) {
  Toolkit& kit = c_.game.kit;
  c_.click();
  const TweenOptions fly{.time = kFlyMs, .easing = Easing::outQuart, .lifetime = c_.visit()};
  if (c_.mercenary) {
    c_.mercenary.reset();
    // The node leaves flown_ before its flight begins. A new choice made within those 200 ms then
    // gets its own node, and the completion removes only the old one.
    Node gone = flown_;
    flown_ = {};
    TweenOptions away = fly;
    away.onComplete = [gone]() mutable { gone.remove(); };
    kit.tweens.to(gone, {.x = from.x, .y = from.y, .alpha = 0}, away);
    if (c_.redrawGrid) c_.redrawGrid();
    return;
  }
  c_.mercenary = offer;
  flown_ = kit.display.group();
  c_.layers.slots.insert(flown_);
  Thumbnail thumb =
      makeHeroThum(kit, flown_, offer.no,
                   HeroThumbValues{.lv = offer.lv,
                                   .rank = offer.rank,
                                   .color = offer.color,
                                   .type = c_.game.masters.getHEROMASTER(HeroId{offer.no})["atb"].integer()});
  thumb.group.scale(0.9);
  flown_.at(from.x, from.y);
  kit.tweens.to(flown_, {.x = kGuestX, .y = kSlotY}, fly);
  // Tapping the guest beside the slots drops it too. It then flies to a fixed point, because the
  // offer's place in the grid may have changed with the filter or the scrolling.
  flown_.onTap([this, offer](const TapEvent&) {
    toggleMercenary(offer, {160, 130});
    return true;
  });
  // Comes last: the grid asks chosen() for the highlight, so the choice must already be stored,
  // and the redraw replaces the grid nodes, including the one whose tap may have led here.
  if (c_.redrawGrid) c_.redrawGrid();
}

void MercenaryPanel::openHire(std::function<void()> start) {
  if (!c_.mercenary) return;
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  // A copy, so the window and its callbacks keep to the offer shown even if the choice in the
  // context changes meanwhile.
  const MercenaryOffer offer = *c_.mercenary;
  // A second call replaces the window instead of stacking another on it.
  c_.layers.popup.allDelete();
  // Any tap beside its buttons closes it.
  Node popup = openPopup(kit, c_.layers.popup,
                         {.centre = {160, 230},
                          .size = {270, 290},
                          .window = {},
                          .dim = {0, 0, 0, 150},
                          .dimArea = DimArea::band,
                          .closeOnWindow = true,
                          .closeButton = Point{285, 95},
                          .ms = 0,
                          .lifetime = c_.visit()})
                   .window();
  makeTitleWindow(kit, popup, 160, 100, 240);
  drawText(kit, popup, g.text(text::hireTitle), {.size = 13, .outline = Outline::full}).at(160, 100);
  const std::string heroName = g.masters.getHEROMASTER(HeroId{offer.no})["name"].text("");
  drawText(kit, popup, g.text(text::hireWhom, {offer.name, heroName}), {.size = 12, .align = TextAlign::center})
      .at(160, 135);
  Thumbnail thumb =
      makeHeroThum(kit, popup, offer.no, HeroThumbValues{.lv = offer.lv, .rank = offer.rank, .color = offer.color});
  thumb.group.at(160, 185);
  drawText(kit, popup, g.text(text::hirePrice), {.size = 12}).at(130, 230);
  popup.insert(setImage(kit, "image/ui/general/icon_gold.png").at(168, 230).scale(0.3));
  drawText(kit, popup, std::to_string(offer.cost), {.size = 12, .color = color::yellow}).at(200, 230);
  drawText(kit, popup, g.text(text::hireOnce), {.size = 10, .align = TextAlign::center}).at(160, 262);
  bool hireable = true;
  // Only the crusade limits the hires here. With merMax 3 and merCnt 1 the window shows 2 left;
  // with merCnt 3 it shows them spent and the hire is blocked.
  if (c_.kind().kind == PartyKind::crusade) {
    if (offer.merMax > offer.merCnt) {
      drawText(kit, popup, g.text(text::hiresLeft, {std::to_string(offer.merMax - offer.merCnt)}), {.size = 10})
          .at(160, 290);
    } else {
      drawText(kit, popup, g.text(text::hiresSpent), {.size = 10, .color = {240, 90, 70, 255}}).at(160, 290);
      hireable = false;
    }
  }
  // Yes and no wear the colours they wear in every other question.
  Node ok = setImage(kit, "image/ui/general/button_ok_120x40.png").at(105, 335).scale(0.8);
  popup.insert(ok);
  drawText(kit, popup, g.text(text::ok), {.size = 12, .outline = Outline::full}).at(105, 335);
  Node cancel = setImage(kit, "image/ui/general/button_cancel_120x40.png").at(215, 335).scale(0.8);
  popup.insert(cancel);
  drawText(kit, popup, g.text(text::cancel), {.size = 12, .outline = Outline::full}).at(215, 335);
  // Wired before the check below, so the window can still be cancelled when no hire is left.
  push(kit, cancel, [this] { closeHire(); }, {.lifetime = c_.visit()});
  // The grey button gets no press handler, so start can't be reached from this window.
  if (!hireable) {
    ok.effect({.kind = Effect::grayscale});
    return;
  }
  // The handler owns start and hands a copy to the reply, because the button may be pressed again
  // after a refused or failed hire.
  push(kit, ok,
       [this, offer, start = std::move(start)] {
         Game& g = c_.game;
         // The price is the server's to judge; this only spares a request that would be refused.
         if (playerWallet(g).money < offer.cost) {
           c_.notice(text::goldShort);
           if (g.hooks.goldCharge) g.hooks.goldCharge(c_.scene);
           return;
         }
         // The ask brings no cover of its own, so the indicator is run by hand. Both the refusal
         // and the trouble path must stop it; after a successful hire it keeps running into start.
         g.scenes.loading().playFunc();
         g.asker.ask(
             MercenaryHireAsk{
                 .aid = playerAid(g), .lender = offer.mid, .no = offer.no, .kind = std::string(c_.kind().name)},
             c_.visit(),
             [this, start](bool hired) {
               if (!hired) {
                 c_.game.scenes.loading().stopFunc();
                 return;
               }
               start();
             },
             [this](Trouble trouble) {
               c_.game.scenes.loading().stopFunc();
               if (trouble == Trouble::network) return c_.game.asker.tell(trouble);
               c_.notice(text::requestFailed);
             },
             {.cover = Cover::none});
       },
       {.lifetime = c_.visit()});
}

// Empties the whole popup layer, which the soul picker shares, not the hire window alone.
void MercenaryPanel::closeHire() { c_.layers.popup.allDelete(); }

}  // namespace hm
