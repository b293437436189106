/*
 * Plays the victory screen as a chain of timed stages. The constructor draws the header and stars
 * and, after a wait, counts starts two independent rows: the heroes, whose gauges fill one after
 * another, and the won items, which pop up one by one. Each row reports to rowDone when it is
 * through or has nothing to show, and the second report brings the buttons, so a row that did not
 * report would leave the player without a way out. Timers and tweens carry the scene visit as
 * their lifetime, since their callbacks use this screen.
 */
#include "battle/view/victory_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "battle/exchange/battle_payloads.h"
#include "battle/exchange/clear_rewards.h"
#include "battle/prepare/raid_rewards.h"
#include "battle/view/battle_statistics.h"
#include "battle/view/result_widgets.h"
#include "core/audio/bgm_player.h"
#include "core/game.h"
#include "core/navigation_marks.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/gauges.h"
#include "core/ui/pictures.h"
#include "core/ui/reward_row.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit.h"
#include "core/ui/windows.h"
#include "panels/level_up_view.h"
#include "text/ids.h"

namespace hm {
namespace {

// The third star appears at 100 + 3 * 400 = 1300 ms, so the counts begin just as the last star
// lands.
constexpr double kCountsAtMs = 1300;
constexpr double kItemsAfterMs = 300;
constexpr double kHeroRowY = 262;
constexpr double kItemRowY = 372;
// Icons stand 55 apart, so four fit (220) and a fifth (275) makes the row slide.
constexpr double kItemRowWidth = 250;
constexpr double kLineUpApart = 56;
constexpr Color kGaugeRail{30, 20, 20, 255};
constexpr Color kGaugeFill{120, 220, 255, 255};
// The centre of a hero's experience gauge, under the middle of the thumbnail.
constexpr Point kHeroGaugeAt{0, 32};

// Without a kind the rewards are shown. The modes are compared as whole names, and a match also
// makes counts draw the two line-ups instead.
bool showsRewards(const BattleKind* kind) {
  if (!kind) return true;
  for (std::string_view plain : {"arena", "arena_replay", "mock", "cave"})
    if (kind->mode == plain) return false;
  return true;
}

}  // namespace

VictoryScreen::VictoryScreen(BattleContext& c, const ClearResult& result, bool reported,
                             std::function<void(LeaveReason)> onLeave)
    : c_(c), result_(result), reported_(reported), onLeave_(std::move(onLeave)) {
  Game& game = c_.game;
  game.bgm.loadPlayABLoop({"sound/SE1_intro.wav"}, {"sound/SE1_Main.wav"});
  resultFunc(c_);
  root_ = game.kit.display.group();
  c_.layers.resultGroup.insert(root_);
  // The dark sheet reaches 50 beyond a 320 by 480 area on every side. It goes into the root first,
  // so what follows lies over it.
  blocker(game.kit, root_, -50, -50, 420, 580, {0, 0, 0, 150});
  header();
  game.kit.tweens.after(
      kCountsAtMs, [this] { counts(); }, c_.scene.visit());
}

void VictoryScreen::header() {
  Toolkit& kit = c_.game.kit;
  Node head = kit.display.group();
  root_.insert(head);
  head.alpha(0);
  placeImage(kit, head, "image/ui/general/base_1.png", 160, 100).scale(0.6, 0.9);
  placeImage(kit, head, "image/ui/result/ornament.png", 160, 58);
  placeImage(kit, head, "image/ui/result/frame.png", 70, 100);
  // The negative x scale mirrors the frame, so the two form a pair around the middle.
  placeImage(kit, head, "image/ui/result/frame.png", 250, 100).xScale(-0.5);
  kit.tweens.to(head, {.alpha = 1}, {.time = 300, .lifetime = c_.scene.visit()});
  // The stars and the victory picture go into the root and not into head, so they do not take part
  // in its fade.
  if (!c_.settings.starsShown) {
    glint(kit, placeImage(kit, root_, "image/ui/result/Victory.png", 160, 100, 0.5, Localised::game()),
          c_.scene.visit());
    return;
  }
  stars();
}

void VictoryScreen::stars() {
  Toolkit& kit = c_.game.kit;
  const LifetimeId visit = c_.scene.visit();
  // A reported clear counts at least one star; a replay or a mock fight shows the fight as it went.
  const int shown = starsFilled(c_.battle ? c_.battle->starCount : 3, reported_);
  // The empty frames stand at x 102, 160 and 218, and the filled stars land on the same points.
  for (int i = 1; i <= 3; ++i) placeImage(kit, root_, "image/ui/result/star_b.png", 160 + (i - 2) * 58, 100);
  // Star i flashes at 50 + 400 * i ms and appears 50 ms later: 500, 900 and 1300 ms for three
  // stars.
  for (int i = 1; i <= shown; ++i) {
    const double x = 160 + (i - 2) * 58;
    kit.tweens.after(
        50 + 400.0 * i,
        [this, x, visit] {
          Toolkit& k = c_.game.kit;
          Node flash = placeImage(k, root_, "image/battle/eff_1_2.png", x, 100, 0.3);
          k.tweens.to(flash, {.xScale = 1.2, .yScale = 1.2, .alpha = 0},
                      {.time = 150, .lifetime = visit, .onComplete = [flash]() mutable { flash.remove(); }});
        },
        visit);
    kit.tweens.after(
        100 + 400.0 * i,
        [this, x, visit] {
          // k refers to the game's toolkit and not to a local object, so the nested callbacks may
          // hold it by reference after this one has returned.
          Toolkit& k = c_.game.kit;
          Node star = placeImage(k, root_, "image/ui/result/star.png", x, 100, 0.1);
          k.play("sound/star.wav");
          // The star springs from 0.1 through 0.6, 0.5 and 0.55 to 0.5 at 50 ms a leg, and glints
          // once it has settled after 200 ms.
          k.tweens.to(star, {.xScale = 0.6, .yScale = 0.6},
                      {.time = 50, .lifetime = visit, .onComplete = [&k, star, visit] {
                         k.tweens.to(star, {.xScale = 0.5, .yScale = 0.5},
                                     {.time = 50, .lifetime = visit, .onComplete = [&k, star, visit] {
                                        k.tweens.to(
                                            star, {.xScale = 0.55, .yScale = 0.55},
                                            {.time = 50, .lifetime = visit, .onComplete = [&k, star, visit] {
                                               k.tweens.to(
                                                   star, {.xScale = 0.5, .yScale = 0.5},
                                                   {.time = 50, .lifetime = visit, .onComplete = [&k, star, visit] {
                                                      glint(k, star, visit);
                                                    }});
                                             }});
                                      }});
                       }});
        },
        visit);
  }
}

// The holder must contain nothing but this number, because every redraw empties it.
void VictoryScreen::countTo(Node holder, double target, const std::string& prefix) {
  Toolkit& kit = c_.game.kit;
  drawText(kit, holder, prefix + "0", {.size = 14});
  // The counters are on the heap because the ticks run long after this method has returned.
  auto value = std::make_shared<double>(0);
  auto steps = std::make_shared<int>(0);
  // 1000 ms of a straight rise, redrawn every 10 ms; the last redraw shows the target.
  kit.tweens.every(
      10,
      [&kit, holder, target, prefix, value, steps]() mutable {
        *value = std::min(target, target * (++*steps) / 100.0);
        holder.allDelete();
        drawText(kit, holder, prefix + fmt::format("{}", static_cast<long long>(*value)), {.size = 14});
      },
      100, c_.scene.visit());
}

void VictoryScreen::counts() {
  Game& game = c_.game;
  Toolkit& kit = game.kit;
  if (showsRewards(c_.kind)) {
    if (result_.lv) drawText(kit, root_, fmt::format("LV:{}", *result_.lv), {.size = 14}).at(60, 160);
    // Stamina or money alone also brings up the experience count, which then reads +0.
    if (result_.stamina || result_.money || result_.campexp > 0) {
      placeImage(kit, root_, "image/ui/result/icon_exp.png", 115, 160, 0.4);
      Node clearExp = kit.display.group();
      root_.insert(clearExp);
      clearExp.at(160, 160);
      countTo(clearExp, result_.campexp, "+");
    }
    // Gold is shown for every kind with rewards, even when it is 0, and is read from the battle
    // and not from the reply.
    placeImage(kit, root_, "image/ui/general/icon_gold.png", 210, 160, 0.4);
    Node clearGold = kit.display.group();
    root_.insert(clearGold);
    clearGold.at(255, 160);
    countTo(clearGold, c_.battle ? c_.battle->goldWon : 0, "+");
    if (result_.levelup) makeLevelUpView(game, *result_.levelup, {.keepTopBar = true, .lifetime = c_.scene.visit()});
  }
  if (!showsRewards(c_.kind)) lineUps();
  // The shop does not depend on the battle's kind. The mark is written and the home screen marked
  // stale before the view opens over this one.
  if (result_.rareShop) {
    addTutorialMark(game.db, kRareShopMark);
    markHomeStale(game.navigation);
    makeRareShopView(kit, game.scenes.layers().front_message, "rareshop", {}, c_.scene.visit());
  }
  // The two rows run side by side from here. The hero row may report at once, but the buttons
  // still wait for the item row, which starts 300 ms later.
  heroRow();
  kit.tweens.after(
      kItemsAfterMs, [this] { itemRow(); }, c_.scene.visit());
}

// A fight against another side earns no experience or gold here, so the field shows who fought whom and what each
// dealt: the own side above on its lake-blue ring, the other side below on its ember one, as they stood in the fight.
void VictoryScreen::lineUps() {
  // The line-ups are not one of the two rows, so leaving here must not call rowDone.
  if (!c_.battle) return;
  Toolkit& kit = c_.game.kit;
  const DamageTable table = damageTable(*c_.battle);
  Node panel = kit.display.group();
  root_.insert(panel);
  panel.alpha(0);
  placeImage(kit, panel, "image/ui/general/base_4.png", 160, 285).scale(0.5, 0.56);
  const auto side = [&](const std::vector<DamageRow>& rows, double y, std::string_view ring) {
    // Five heroes spread from x 48 to 272, and a smaller team is centred on the same middle.
    const std::vector<double> xs = rowCentres(static_cast<int>(rows.size()), 160, kLineUpApart);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const DamageRow& row = rows[i];
      // The ring is placed before the thumbnail so that it lies beneath it.
      placeImage(kit, panel, ring, xs[i], y + 22, 0.5).alpha(0.9);
      std::optional<HeroThumbValues> values;
      if (row.lv) values = HeroThumbValues{.lv = row.lv, .rank = row.rank, .color = row.color};
      makeHeroThum(kit, panel, row.no, values).group.at(xs[i], y);
      // The first test keeps a fight without damage from marking everyone as best. Heroes who tie
      // at the top are all yellow.
      const bool best = table.scale > 0 && row.damage >= table.scale;
      drawText(kit, panel, fmt::format("{}", static_cast<long long>(row.damage)),
               {.size = 10, .color = best ? color::yellow : Color{255, 255, 255, 255}, .outline = Outline::full})
          .at(xs[i], y + 38);
    }
  };
  side(table.own, 232, "image/battle/side_player.png");
  side(table.enemy, 322, "image/battle/side_foe.png");
  kit.tweens.to(panel, {.alpha = 1}, {.time = 300, .lifetime = c_.scene.visit()});
}

void VictoryScreen::heroRow() {
  // With nothing to show, the row reports at once so that the buttons still come.
  if (result_.herolv.empty() || !c_.battle) return rowDone();
  // This is a copy, so dropping the last entry leaves the battle's own list alone. The drop relies
  // on the guest standing last.
  heroes_ = c_.battle->setup.playerList;
  // A guest or a hired hero earns nothing here.
  if (c_.settings.guestNo != 0 && !heroes_.empty()) heroes_.pop_back();
  // Worked out after the guest is gone, so the remaining heroes are centred. If nobody remains,
  // hero(0) reports the row as done.
  heroX_ = rowCentres(static_cast<int>(heroes_.size()));
  hero(0);
}

// Shows one hero and hands on to the next by a timer once the gauge has stopped, so the heroes
// appear in turn and the call past the end closes the row.
void VictoryScreen::hero(std::size_t at) {
  if (at >= heroes_.size()) return rowDone();
  Game& game = c_.game;
  Toolkit& kit = game.kit;
  const LifetimeId visit = c_.scene.visit();
  const UnitEntry& entry = heroes_[at];
  const auto found = result_.herolv.find(entry.dataIndex);
  // A hero the reply left out shows its thumbnail and no gauge.
  const HeroExperience exp =
      found != result_.herolv.end() ? found->second : HeroExperience{.bLv = entry.lv.value_or(1)};
  Node group = kit.display.group();
  root_.insert(group);
  group.at(heroX_[at], kHeroRowY);
  // Rank and colour come from the player's own table where it has the hero, otherwise from the
  // battle entry.
  const std::optional<OwnedHero> owned = kit.lookups->ownedHero ? kit.lookups->ownedHero(entry.no.value) : std::nullopt;
  // The thumbnail has a holder of its own so that a level-up can replace it without touching the
  // gauge and texts in the group.
  Node thumbHolder = kit.display.group();
  group.insert(thumbHolder);
  makeHeroThum(kit, thumbHolder, entry.no.value,
               HeroThumbValues{.lv = exp.bLv,
                               .rank = owned ? owned->rank : entry.rank.value_or(0),
                               .color = owned ? owned->color : entry.color.value_or(1)});
  // Shared because the tick callback goes on using the gauge after this method has returned.
  auto gauge = std::make_shared<Gauge>(makeGauge(kit, group, 44, 4, kGaugeRail, kGaugeFill));
  // A hero at the cap may have an end of 0; 1 stands in so that the gauge is not given an empty
  // range.
  updateGauge(*gauge, exp.bexp, exp.bmax > 0 ? exp.bmax : 1, kHeroGaugeAt);
  drawText(kit, group,
           exp.atMax ? game.text(text::levelCapWord) : fmt::format("EXP +{}", static_cast<long long>(exp.getexp)),
           {.size = 9})
      .at(0, 42);
  if (exp.rookie) drawText(kit, group, "ROOKIE!", {.size = 9, .color = color::yellow}).at(0, 54);
  auto ticks =
      std::make_shared<std::vector<ExpTick>>(found != result_.herolv.end() ? expCountUp(exp) : std::vector<ExpTick>{});
  auto index = std::make_shared<std::size_t>(0);
  auto next = [this, at] {
    c_.game.kit.tweens.after(
        100, [this, at] { hero(at + 1); }, c_.scene.visit());
  };
  // Without ticks the repeating timer would have no last tick to move on from, so the next hero is
  // called directly.
  if (ticks->empty()) return next();
  const int rank = owned ? owned->rank : entry.rank.value_or(0);
  const int colour = owned ? owned->color : entry.color.value_or(1);
  kit.tweens.every(
      10,
      [&kit, ticks, index, gauge, group, thumbHolder, no = entry.no.value, next, visit, rank, colour,
       afterLv = exp.aLv]() mutable {
        // Stops a surplus tick from reading past the list and from calling next again. A second
        // chain of heroes would report the row twice and bring the buttons before the items were
        // through.
        if (*index >= ticks->size()) return;
        const ExpTick tick = (*ticks)[(*index)++];
        updateGauge(*gauge, tick.shown, tick.need > 0 ? tick.need : 1, kHeroGaugeAt);
        if (tick.levelUp) {
          // Looked up again at the moment of the level-up; the rank and colour taken earlier serve
          // only when the table has no row.
          const std::optional<OwnedHero> now = kit.lookups->ownedHero ? kit.lookups->ownedHero(no) : std::nullopt;
          thumbHolder.allDelete();
          // The level the clear wrote into the table, or the reply's own when the table has no row.
          makeHeroThum(
              kit, thumbHolder, no,
              HeroThumbValues{
                  .lv = now ? now->lv : afterLv, .rank = now ? now->rank : rank, .color = now ? now->color : colour});
          // The badge starts tiny at the thumbnail's middle, springs up to 65 above it and glints
          // when it arrives.
          Node badge = placeImage(kit, group, "image/ui/general/unit_lvup.png", 0, 0, 0.1);
          kit.tweens.to(
              badge, {.y = -65, .xScale = 0.5, .yScale = 0.5},
              {.time = 600, .easing = Easing::outElastic, .lifetime = visit, .onComplete = [&kit, badge, visit]() {
                 glint(kit, badge, visit);
               }});
          kit.play("sound/common/enmax.wav");
        }
        // The index was raised above, so this holds on the last tick.
        if (*index >= ticks->size()) next();
      },
      static_cast<int>(ticks->size()), visit);
}

void VictoryScreen::itemRow() {
  Toolkit& kit = c_.game.kit;
  const LifetimeId visit = c_.scene.visit();
  // The items are taken from the battle itself, so they are shown whether or not the reply lists
  // any.
  const std::vector<std::pair<int, int>> items =
      c_.battle ? reportFacts(*c_.battle, 0).itemDrops : std::vector<std::pair<int, int>>{};
  if (items.empty()) return rowDone();
  Node row = kit.display.group();
  root_.insert(row);
  const double width = 55.0 * static_cast<double>(items.size());
  // The centre of the first icon. Two items give 160 - 55 + 27.5 = 132.5, with the second at
  // 187.5; six are held to the row's width and start at 62.5.
  const double left = 160 - std::min(width, kItemRowWidth) / 2 + 27.5;
  row.at(left, kItemRowY);
  // A row wider than its space is dragged sideways, kept between its two ends.
  if (width > kItemRowWidth) {
    // With six items this is -17.5, which puts the last icon at 257.5, its right edge on the end
    // of the space.
    const double leftmost = 160 + kItemRowWidth / 2 - 27.5 - 55.0 * static_cast<double>(items.size() - 1);
    // Holds the pointer's previous x. It is set on every event, the first touch included, so the
    // first move is measured from where the finger went down.
    auto last = std::make_shared<double>(0);
    row.onTouch([&kit, row, leftmost, left, last](const TouchEvent& event) mutable {
      switch (event.phase) {
        // Focus keeps the drag on the row when the finger leaves it, and any end of the touch
        // gives it back.
        case TouchPhase::began: kit.display.setFocus(row); break;
        case TouchPhase::moved: row.x(std::clamp(row.x() + event.x - *last, leftmost, left)); break;
        default: kit.display.setFocus({}); break;
      }
      *last = event.x;
      return true;
    });
  }
  for (std::size_t k = 0; k < items.size(); ++k) {
    const auto [no, count] = items[k];
    kit.tweens.after(
        100 + 200.0 * static_cast<double>(k),
        [this, row, no = no, count = count, k, last = k + 1 == items.size(), width, left, visit] {
          Toolkit& kt = c_.game.kit;
          Thumbnail thumb{.group = makeRewardIcon(kt, row, itemReward(no, count))};
          thumb.group.at(55.0 * static_cast<double>(k), 0).scale(0.1);
          kt.play("sound/touch.wav");
          kt.tweens.to(thumb.group, {.xScale = 1.1, .yScale = 1.1},
                       {.time = 50, .lifetime = visit, .onComplete = [&kt, g = thumb.group, visit] {
                          kt.tweens.to(g, {.xScale = 1, .yScale = 1}, {.time = 50, .lifetime = visit});
                        }});
          thumb.group.onTap([this, &kt, no, g = thumb.group](const TapEvent&) {
            const std::string name = kt.lookups->itemName ? kt.lookups->itemName(no).value_or("") : "";
            if (name.empty()) return true;
            // The caption goes into another layer, so the point 38 above the icon is converted to
            // the canvas first. It stays where it was opened even if the row is dragged on.
            const Point at = g.toCanvas({0, -38});
            Node caption = kt.display.group();
            c_.layers.hukiGroup.insert(caption);
            caption.at(at.x, at.y);
            Node back = kt.display.roundedRect(-60, -10, 120, 20, 6);
            back.color({110, 20, 20, 230});
            caption.insert(back);
            drawText(kt, caption, name, {.size = 10});
            kt.tweens.to(caption, {.alpha = 0},
                         {.time = 300, .delay = 1000, .lifetime = c_.scene.visit(), .onComplete = [caption]() mutable {
                            caption.remove();
                          }});
            return true;
          });
          // A row wider than its space slides so that its end shows.
          if (width > kItemRowWidth) {
            const double shownEnd = 160 + kItemRowWidth / 2 - 27.5;
            // With six items, icon 3 leaves the row at 62.5, icon 4 moves it to 37.5 and icon 5 to
            // -17.5, the same end the drag allows.
            const double x = std::min(left, shownEnd - 55.0 * static_cast<double>(k));
            kt.tweens.to(row, {.x = x}, {.time = 50, .lifetime = visit});
          }
          // The row reports when the last icon appears and does not wait for its bounce.
          if (last) rowDone();
        },
        visit);
  }
}

// Both rows must report exactly once, on their early exits too. One report too few and the buttons
// never come; one too many and they come early.
void VictoryScreen::rowDone() {
  if (++rowsDone_ == 2) buttons();
}

void VictoryScreen::buttons() {
  auto leave = [this](LeaveReason reason) {
    // Next and repeat share this flag, so a double tap, or a tap on both, leaves the battle only
    // once.
    if (left_) return;
    left_ = true;
    onLeave_(reason);
  };
  resultButton(c_, root_, {.picture = "image/ui/result/next.png", .x = 250, .y = 440, .onTap = [leave] {
                             leave(LeaveReason::end);
                           }});
  if (c_.settings.repeatOffered) {
    resultButton(c_, root_, {.picture = "image/ui/result/repeat.png", .x = 150, .y = 440, .onTap = [leave] {
                               leave(LeaveReason::replay);
                             }});
  }
  replayShareButton(c_);
  statisticsButton(c_);
}

}  // namespace hm
