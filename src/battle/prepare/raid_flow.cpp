/*
 * Draws the raid panel of a stage, lets the player pick a number of runs and sends that number to
 * the server. A tap goes through tapRaid, which tests stamina and tickets again and then either
 * opens the counter or calls raidFunc; the counter's confirm button ends in raidFunc too. The
 * reply first credits the player's tables, then, if the visit still lasts, refreshes the screen
 * and opens the results. context_.raidBusy joins these steps: raidFunc sets it, and it stays set
 * until the request fails or the results window is closed, so one raid runs at a time.
 */
#include "battle/prepare/raid_flow.h"

#include "battle/prepare/raid_rewards.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/scene_calls.h"
#include "core/store/key_files.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/wallet.h"
#include "rules/credit_rewards.h"

namespace hm {
namespace {

constexpr Point kCounterCentre{160, 230};
constexpr double kPopupMs = 250;
constexpr Color kTotalRed{230, 40, 40, 255};

// The announcements one after another, each when the one before is closed.
void announceInTurn(Game& game, std::shared_ptr<std::vector<std::string>> keys, std::size_t index, LifetimeId visit) {
  // An index past the last key ends the chain, so an empty list shows nothing. The keys are shared
  // because each closing callback runs after the call that made it has returned.
  if (index >= keys->size()) return;
  makeRareShopView(
      game.kit, game.scenes.layers().front_message, (*keys)[index],
      [&game, keys, index, visit] { announceInTurn(game, keys, index + 1, visit); }, visit);
}

}  // namespace

void RaidFlow::drawPanel(const StageInfo& stage) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node info = context_.layers.infoGroup;
  info.insert(setImage(kit, "image/ui/stage_info/qe_raid.png").at(112, 385).scale(0.5));
  info.insert(setImage(kit, "image/ui/general/icon_raid.png").at(24, 366).scale(0.4));
  Node title =
      drawText(kit, info, g.text(text::raidTitle), {.size = 13, .color = color::yellow, .outline = Outline::full});
  // Half the measured width is added so that the words begin at x 40 whatever their length: a
  // title 60 wide is centred at 70. The ticket count ends at 205 by the same means.
  title.at(40 + title.contentBounds().width() / 2, 366);
  Node tickets = drawText(kit, info, g.text(text::raidTicketsHeld, {std::to_string(context_.raidTickets)}),
                          {.size = 11, .color = color::white, .outline = Outline::full});
  tickets.at(205 - tickets.contentBounds().width() / 2, 366);

  // Kept in a variable of its own, since each Place below holds a reference into it while the loop
  // runs.
  const RaidButtons buttons = raidButtons(stage, context_.raidTickets, playerVipLv(g));
  struct Place {
    const RaidButton& state;
    RaidChoice choice;
    std::string_view image;
    Point at;
    std::string caption;
  };
  const Place places[] = {
      {buttons.once, RaidChoice::once, "image/ui/general/button_104x61.png", {42, 397}, g.text(text::raidTimes, {"1"})},
      {buttons.ten, RaidChoice::ten, "image/ui/general/button_104x61.png", {100, 397}, g.text(text::raidTimes, {"10"})},
      {buttons.chooser,
       RaidChoice::chooser,
       "image/ui/general/button_123x55_b.png",
       {168, 397},
       g.text(text::raidChoose)},
  };
  for (const Place& place : places) {
    GeneralButton button =
        makeGeneralButton(kit, info, place.image, place.at, place.caption, {.size = 12, .xScale = 0.5, .yScale = 0.5});
    if (place.state.live) {
      // The chooser's count of 1 is not used, because tapRaid opens the counter for it before
      // reaching raidFunc.
      push(kit, button.group, [this, choice = place.choice] { tapRaid(choice, choice == RaidChoice::ten ? 10 : 1); },
           {.lifetime = context_.visit()});
      continue;
    }
    button.changeEffect();
    // A grey button without an offer gets no tap handler here. With one, the offer is copied,
    // since the tap comes long after `buttons` has gone out of scope.
    if (!place.state.vip) continue;
    const VipOffer offer = *place.state.vip;
    button.group.onTap([this, offer](const TapEvent&) {
      Game& g = context_.game;
      g.kit.play(kClickSound);
      context_.offerVip(offer.serverText.value_or(g.text(offer.fallback, {std::to_string(offer.level)})), offer.level);
      return true;
    });
  }
}

// Tests what the player holds at the tap, whatever the panel was drawn with. The chooser depends
// on this: it can be drawn live with no tickets at all and is refused here.
void RaidFlow::tapRaid(RaidChoice choice, int count) {
  if (!context_.stage) return;
  Game& g = context_.game;
  const StageInfo& stage = *context_.stage;
  switch (raidRefusal(choice, stage, context_.raidTickets, playerWallet(g).stamina)) {
    case RaidRefusal::stamina: return context_.offerStamina();
    case RaidRefusal::tickets: return context_.notice(g.text(text::raidTicketsShort));
    case RaidRefusal::none: break;
  }
  if (choice == RaidChoice::chooser) return showRaidCounter(stage, context_.raidTickets);
  raidFunc(count);
}

// Opens the count chooser. Coming from tapRaid, stamina and tickets are known to cover at least
// one run.
void RaidFlow::showRaidCounter(const StageInfo& stage, int tickets) {
  Node layer = context_.layers.countGroup;
  if (!layer.live()) return;
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  // What an earlier counter left in the layer goes before the new window is built.
  layer.allDelete();
  const double cx = kCounterCentre.x;
  const double cy = kCounterCentre.y;
  counter_ = openPopup(kit, layer,
                       {.centre = kCounterCentre,
                        .size = {215, 220},
                        .closeButton = Point{cx + 100, cy - 103},
                        .closeScale = 0.45,
                        .ms = kPopupMs,
                        .lifetime = context_.visit()});
  Node window = counter_.window();
  const TextOptions label{.size = 12, .color = color::white, .outline = Outline::none};
  // x is the left edge here and the right edge in rightText, so labels and figures line up
  // whatever their width.
  const auto leftText = [&](const std::string& words, double x, double y, const TextOptions& options) {
    Node text = drawText(kit, window, words, options);
    text.at(x + text.contentBounds().width() / 2, y);
    return text;
  };
  const auto rightText = [&](const std::string& words, double x, double y, const TextOptions& options) {
    Node text = drawText(kit, window, words, options);
    text.at(x - text.contentBounds().width() / 2, y);
    return text;
  };
  leftText(g.text(text::raidTicketLabel), cx - 90, cy - 85, label);
  window.insert(setImage(kit, "image/ui/general/icon_raid.png").at(cx + 40, cy - 85).scale(0.3));
  rightText(std::to_string(tickets), cx + 90, cy - 85, label);
  leftText(g.text(text::raidStaminaLabel), cx - 90, cy - 60, label);
  window.insert(setImage(kit, "image/ui/general/icon_stamina.png").at(cx + 40, cy - 60).scale(0.3));
  rightText(std::to_string(stage.stamina), cx + 90, cy - 60, label);
  Node rule = kit.display.rect(cx - 95, cy - 44, 190, 1);
  rule.color({200, 170, 100, 255});
  window.insert(rule);
  drawText(kit, window, g.text(text::raidCountLabel), label).at(cx, cy - 28);

  // With 47 stamina, a cost of 6 and 12 tickets the maximum is 7 on a stage that is not elite; a
  // saved count of 3 then opens at 3, a saved 9 at 7.
  const int maximum = raidMaximum(playerWallet(g).stamina, stage.stamina, tickets, stage.elite(), stage.chance);
  // Shared, because the step buttons change this number and the confirm button reads it after this
  // method has returned.
  auto count = std::make_shared<int>(raidStartCount(maximum, g.keys.dataLoadSys(kLastRaidKey, KeyScope::perServer)));
  window.insert(setImage(kit, "image/ui/general/base_1.png").at(cx, cy + 36).scale(0.4, 0.3));
  // The count and the stamina it costs, drawn again after each change.
  struct Shown {
    Node count, total;
  };
  // Shared as well: redraw is copied into each step button, and every copy has to remove the text
  // that another one drew.
  auto shown = std::make_shared<Shown>();
  const auto redraw = [&kit, window, shown, count, maximum, cost = stage.stamina, cx, cy,
                       totalLabel = g.text(text::raidStaminaTotal)] {
    for (Node* old : {&shown->count, &shown->total}) {
      // On the first call neither text has been drawn yet, so there is nothing to remove.
      if (old->live()) old->remove();
    }
    // A count of 3 with a maximum of 7 and a cost of 6 reads "3 / 7", with 18 as the total below.
    shown->count = drawText(kit, window, std::to_string(*count) + " / " + std::to_string(maximum),
                            {.size = 16, .outline = Outline::full});
    shown->count.at(cx - 9, cy);
    shown->total = drawText(kit, window, totalLabel + "  " + std::to_string(cost * *count),
                            {.size = 12, .color = kTotalRed, .outline = Outline::none});
    shown->total.at(cx, cy + 36);
  };
  redraw();
  const auto stepButton = [&](std::string_view caption, double x, std::function<int(int)> change) {
    const bool wide = caption == "MAX";
    GeneralButton button = makeGeneralButton(
        kit, window, wide ? "image/ui/general/button_104x61.png" : "image/ui/general/button_47x47.png", {x, cy},
        caption, {.size = wide ? 10.0 : 13.0, .xScale = wide ? 0.36 : 0.5, .yScale = wide ? 0.4 : 0.5});
    push(kit, button.group,
         [count, change = std::move(change), redraw] {
           *count = change(*count);
           redraw();
         },
         {.lifetime = context_.visit()});
  };
  // The steps keep the count between 1 and the maximum; at either end a press leaves it as it is.
  stepButton("－", cx - 70, [](int n) { return std::max(1, n - 1); });
  stepButton("＋", cx + 52, [maximum](int n) { return std::min(maximum, n + 1); });
  stepButton("MAX", cx + 85, [maximum](int) { return maximum; });

  GeneralButton confirm = makeGeneralButton(kit, window, "image/ui/general/button_120x40.png", {cx, cy + 78},
                                            g.text(text::raidConfirm), {.size = 13});
  push(kit, confirm.group,
       [this, count] {
         // The count is saved on confirming, whatever the request comes to, and raidStartCount
         // takes it up when the counter next opens.
         closeCounter();
         raidFunc(*count);
         (void)context_.game.keys.dataSaveSys(kLastRaidKey, std::to_string(*count), KeyScope::perServer);
       },
       {.lifetime = context_.visit()});
}

void RaidFlow::closeCounter() { counter_.close(); }

// Sets raidBusy before the request goes out, so that a second tap cannot send another. A success
// leaves it set, because the results are still to be shown; closeResults clears it.
void RaidFlow::raidFunc(int count) {
  if (context_.raidBusy) return;
  context_.raidBusy = true;
  Game& g = context_.game;
  // Taken now, since the reply may come after the visit has ended, when context_ can no longer be
  // asked.
  const LifetimeId visit = context_.visit();
  // What a raid spends and grants reaches the wallet and the tables even when the player has left meanwhile.
  g.asker.ask(
      CampaignRaidAsk{.aid = playerAid(g), .stage = context_.stage_no, .count = count}, kGameLifetime,
      [this, &g, count, visit](RaidResult result) {
        setTopValue(g.menu, true, false);
        const int aid = playerAid(g);
        // Credits drops and tickets only. The souls need the call after it, which also returns the
        // keys to announce.
        creditRaid(g.db, aid, result, count);
        std::vector<std::string> souls = applySoulChanges(g.db, aid, result.DSoul);
        // Up to here the callback uses only the game and the values it holds. What follows needs
        // `this` and the screen's nodes, which belong to the visit.
        if (!g.platform.lifetimes.alive(visit)) return;
        if (!souls.empty()) announceInTurn(g, std::make_shared<std::vector<std::string>>(std::move(souls)), 0, visit);
        context_.refresh();
        if (context_.layers.raidGroup.live()) showResults(result);
      },
      [this, &g, visit](Trouble trouble) {
        if (!g.platform.lifetimes.alive(visit)) return;
        // Nothing was raided: the buttons stay live for another try.
        context_.raidBusy = false;
        g.asker.tell(trouble, {.retries = 5});
      },
      {.retries = 5});
}

void RaidFlow::end() {
  // The cover lies in the front_ui layer, outside raidGroup, so clearing that group would leave it
  // in place. The test allows a call when there is no cover, as showResults makes before the first
  // one.
  if (frontCover_.live()) frontCover_.remove();
}

}  // namespace hm
