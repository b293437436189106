/*
 * Draws the hero window's skills tab and keeps it in step with the server's answers.
 * `makeSkillView` lays the frame, builds one `Row` per skill from the master row and the owned
 * hero, then draws the point line. A tap on a row's button runs through `tapLevelUp`; its reply
 * updates the wallet and the heroes table, and `raised` then patches that row in place and calls
 * `check`. The answer to `check` replaces `state_`, restarts the countdown and redraws the line,
 * and `tick` calls `check` again when the countdown runs out. Requests that spend run on
 * `kGameLifetime`, so their replies test the visit before they touch the view.
 */
#include "scenes/heroes/skill_view.h"

#include <ctime>

#include "base/json.h"
#include "core/hooks.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/scene_calls.h"
#include "core/store/table_calls.h"
#include "core/top_bar.h"
#include "core/ui/announcement.h"
#include "core/ui/countdown.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/windows.h"
#include "core/wallet.h"
#include "panels/skill_balloon.h"
#include "panels/vip_sales.h"
#include "scenes/heroes/develop_rules.h"
#include "scenes/heroes/develop_store.h"
#include "scenes/heroes/hero_draw.h"

namespace hm {
namespace {

// The centre of the list: with a height of 140 it covers y 266 to 406, and the row centres fall at
// 306, 368.5 and 431.
constexpr Point kList{160, 336};
// The first row sits low enough that the third, waiting below, stays wholly under the list's lower edge.
constexpr double kListWidth = 300, kListHeight = 140, kRowStep = 62.5, kFirstRow = 40;
// Shared by the help button, the strip and the skill-point line, which move together.
constexpr double kLineY = 252;
constexpr Color kPointsColour{51, 0, 102, 255};
constexpr double kRiseMs = 600;

using MasterRow = std::map<std::string, std::string, std::less<>>;

// Turns the hero's master row into plain text by column name. Null columns are left out and values
// that are not text are dumped, so a number 3 becomes "3". Without a usable result the map is
// empty, and `field` then gives empty strings.
MasterRow skillMasterRow(const TableCalls& db, int heroNo) {
  MasterRow row;
  const auto found = db.selectOne({.table = "skillMasters", .where = {{"id = ?", {heroNo}}}});
  if (!found || !*found) return row;
  for (const Json::Member& member : (*found)->members()) {
    if (!member.value.isNull()) row[member.key] = member.value.isText() ? member.value.text("") : member.value.dump();
  }
  return row;
}

// Column names are put together from the skill's number, counted from 1: skill 2 with "name" reads
// "skill2name". An absent column gives an empty string.
std::string field(const MasterRow& row, int skill, std::string_view name) {
  const auto found = row.find("skill" + std::to_string(skill) + std::string(name));
  return found == row.end() ? std::string() : found->second;
}

}  // namespace

SkillView::SkillView(HeroContext& context, std::function<std::int64_t()> deviceSeconds)
    : c_(context), deviceSeconds_(std::move(deviceSeconds)) {
  if (!deviceSeconds_) deviceSeconds_ = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
  // The hook holds a bare `this`, so it may be called only while this view lives.
  c_.makeSkillView = [this](int index) { makeSkillView(index); };
}

SkillView::~SkillView() = default;

// The one way the points and the countdown are refreshed. A failure shows a notice and leaves
// `state_` and the drawn line as they were.
void SkillView::check() {
  Game& g = c_.game;
  g.asker.ask(
      SkillPointCheckAsk{.aid = playerAid(g)}, c_.visit(), [this](SkillPointState state) { skillpointListener(state); },
      [this](Trouble) { c_.notice(text::requestFailed); }, {.cover = Cover::invisible});
}

// Rebuilds the whole tab for the hero at `index`, and does nothing when no owned hero stands
// there. It is also run again after points are bought.
void SkillView::makeSkillView(int index) {
  const HeroRecord* found = c_.owned(index);
  if (!found) return;
  // A copy, so that nothing below depends on the list's record staying in place while the window
  // is redrawn.
  const HeroRecord hero = *found;
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  skillViewIndex_ = index;
  heroNo_ = hero.master.no;
  c_.viewType = ViewType::skill;
  c_.makeWindow(index);
  Node tab = c_.layers.topMenuGroup;
  tab.allDelete();
  // The set holds row positions, which stand for other skills once another hero is drawn.
  underWay_.clear();
  drawPanel();

  Node help = setImage(kit, "image/ui/general/button_47x47.png");
  tab.insert(help);
  help.at(292, kLineY).scale(0.45);
  drawText(kit, tab, "?", {.size = 13, .outline = Outline::full}).at(292, kLineY);
  // Made on the first build and reused by later ones.
  if (!help_) help_ = std::make_unique<RuleHelp>(kit, g.asker, g.scenes.layers().front_message, c_.visit());
  push(kit, help, [this] { help_->makeHelpView("skill", playerAid(c_.game)); }, {.lifetime = c_.visit()});

  c_.drawWindowClose();

  costs_ = csv_to_keyedArray(g.keys, LevelTable::skillCosts).value_or(KeyedRows{});
  const MasterRow master = skillMasterRow(g.db, hero.master.no);
  const int count = skillCount(master);
  // Sized once, before the rows are drawn. The next build replaces the vector, so the tap
  // callbacks keep a row's position and check it against the size instead of holding a reference.
  rows_.assign(static_cast<std::size_t>(count), Row{});
  Node area = kit.display.group();
  tab.insert(area);
  list_ = makeScrollList(kit, area,
                         {.centreX = kList.x,
                          .centreY = kList.y,
                          .width = kListWidth,
                          .height = kListHeight,
                          .scrollHeight = listReach(rows_.size(), 2, kRowStep, 10)});
  const double top = kList.y - kListHeight / 2;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    Row& row = rows_[k];
    row.skill = static_cast<int>(k) + 1;
    // Row 0 is skill 1. A hero whose record holds fewer levels than the master has skills gets
    // level 0 for the rest, which `drawRow` shows as not learnt.
    row.level = k < hero.owned->skills.size() ? hero.owned->skills[k] : 0;
    const double y = top + kFirstRow + kRowStep * static_cast<double>(k);
    Node cell = kit.display.group();
    list_.content.insert(cell);
    cell.at(kList.x, y);
    drawRow(cell, hero, row, master, y);
  }
  drawPointLine();
}

// A row takes one of three forms: not learnt, all grey and without a button; learnt and numbered 1
// to 3, with cap, cost and button; or learnt with a higher number, showing the level alone. The
// parts are placed relative to `cell`; `y` serves only to place the balloon.
void SkillView::drawRow(Node cell, const HeroRecord& hero, Row& row, const MasterRow& master, double y) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Node bar = setImage(kit, "image/ui/hero/skill/skill_bar_dark.png");
  cell.insert(bar);
  bar.scale(0.5);
  row.picture = setImage(kit, "image/document/skill_thum/" + std::to_string(hero.master.no) + "_skill" +
                                  std::to_string(row.skill) + ".png");
  cell.insert(row.picture);
  // Brings the picture to 45 units wide whatever its own size: a width of 90 gives a scale of 0.5.
  // The lower bound of 1 keeps a width of zero from dividing.
  row.picture.at(-118, 0).scale(45 / std::max(1.0, row.picture.width()));
  flexibleLengthText(kit, cell, field(master, row.skill, "name"), 30, {.size = 12, .outline = Outline::full})
      .at(-40, -14);
  const std::size_t at = static_cast<std::size_t>(row.skill - 1);
  if (row.level <= 0) {
    bar.effect({.kind = Effect::grayscale});
    row.picture.effect({.kind = Effect::grayscale});
    leftText(kit, cell, g.text(text::skillNotLearnt), -88, 10, {.size = 11, .outline = Outline::full});
  } else {
    row.levelText =
        leftText(kit, cell, "Lv:" + std::to_string(row.level), -88, 10, {.size = 11, .outline = Outline::full});
    if (row.skill <= 3) {
      leftText(kit, cell,
               "(" + g.text(text::skillCapLabel) + ":" + std::to_string(shownCap(row.skill, hero.owned->lv)) + ")", -50,
               10, {.size = 10, .outline = Outline::full});
      Node gold = setImage(kit, "image/ui/general/icon_gold.png");
      cell.insert(gold);
      gold.at(28, 10).scale(0.25);
      row.costText = leftText(kit, cell, std::to_string(skillCost(costs_, row.skill, row.level).value_or(0)), 38, 10,
                              {.size = 11, .outline = Outline::full});
      GeneralButton button = makeGeneralButton(kit, cell, "image/ui/general/button_120x40.png", {112, 0}, "LvUP",
                                               {.size = 12, .xScale = 0.5, .yScale = 0.6});
      row.button = button.picture;
      // Grey is only a look. The tap is wired either way, so that `tapLevelUp` can tell the player
      // why the skill cannot be raised.
      if (skillUpGrey(facts(hero, row))) button.changeEffect();
      // The hero's number is captured, not the list index, because a hero's place in the list can
      // change; `tapLevelUp` searches for it again.
      push(kit, button.picture, [this, no = hero.master.no, at] { tapLevelUp(no, at); }, {.lifetime = c_.visit()});
    }
  }
  // The balloon stands in the tab's panel, above the list, and keeps the row from opening another meanwhile.
  bar.onTap([this, at, y, master, level = row.level, color = hero.owned->color](const TapEvent&) {
    // The size is checked because the rows may have been rebuilt since. An open balloon swallows
    // further taps on its row until the closing callback clears the flag.
    if (at >= rows_.size() || rows_[at].balloonShown) return true;
    rows_[at].balloonShown = true;
    const int skill = static_cast<int>(at) + 1;
    Node panel = c_.layers.topMenuGroup;
    // `y` is the row's place in the unscrolled list, so the scroll offset at the moment of the tap
    // goes along with it.
    const double scrolled = list_.view.getYpos();
    showSkillBalloon(c_.game.kit, {.panel = panel, .rowX = kList.x, .rowY = y - 25, .scrolled = scrolled},
                     {.dis = field(master, skill, "dis"),
                      .res = field(master, skill, "res"),
                      .def = field(master, skill, "def"),
                      .growth = field(master, skill, "growth"),
                      .level = level,
                      .effectiveLevel = effectiveLevel(skill, level),
                      .color = color},
                     c_.visit(), [this, at] {
                       if (at < rows_.size()) rows_[at].balloonShown = false;
                     });
    return true;
  });
}

// The tab's panel lies with the window's frame, under the skill-point line that stands in its top strip; the frame's
// redraw takes it, so it is laid again with it.
void SkillView::drawPanel() {
  Toolkit& kit = c_.game.kit;
  Node panel = makeGeneralWindow(kit, c_.layers.charaGroup, 160, 323, 300, 165, {.color = {20, 24, 40, 220}});
  // The skill-point line is written in dark plum, so its strip is parchment.
  Node strip = kit.display.roundedRect(0, 0, 280, 19, 6);
  strip.color({238, 226, 198, 235}).at(160, kLineY + 1);
  panel.insert(strip);
}

// Gathers what the level-up rules judge by, for both the button's grey and the tap. The points and
// the opening level come from the server's last answer, or from the defaults of `state_` before
// the first one. A cost that cannot be found counts as 0.
SkillUpFacts SkillView::facts(const HeroRecord& hero, const Row& row) const {
  const Game& g = c_.game;
  return {.color = hero.owned->color,
          .skill = row.skill,
          .level = row.level,
          .heroLevel = hero.owned->lv,
          .money = playerWallet(g).money,
          .cost = skillCost(costs_, row.skill, row.level).value_or(0),
          .points = state_.skillPoint,
          .playerLevel = playerLevel(g),
          .openLevel = state_.skillOpen};
}

void SkillView::tapLevelUp(int heroNo, std::size_t at) {
  const HeroRecord* hero = c_.owned(searchIndex(c_.lists.listData, heroNo));
  if (!hero || at >= rows_.size()) return;
  const Row& row = rows_[at];
  if (const std::optional<SkillRefusal> refusal = skillUpRefusal(facts(*hero, row))) {
    switch (*refusal) {
      case SkillRefusal::quality: return c_.notice(text::skillNeedsQuality, {}, 280);
      case SkillRefusal::gold: return c_.notice(text::goldShort);
      case SkillRefusal::points:
        // Both halves of the offer must be known, since `showVipOffer` reads them without a check.
        if (state_.skillVipLv && state_.skillVipTxt) return showVipOffer();
        return c_.notice(text::skillPointsShort);
      case SkillRefusal::cap: return c_.notice(text::skillAtCap);
    }
  }
  // One request per row at a time, so a quick second tap does not send another. The mark is lifted
  // by the reply or by the failure.
  if (underWay_.contains(at)) return;
  underWay_.insert(at);
  Game& g = c_.game;
  // The level-up spends, so its reply reaches the wallet and the heroes table even once the player has left.
  g.asker.ask(
      SkillUpAsk{.aid = playerAid(g), .hero = heroNo, .skill = row.skill}, kGameLifetime,
      [this, &g, heroNo, at, skill = row.skill, visit = c_.visit()](SkillRaised reply) {
        // The reply can come after the visit has ended. Until this is known to be true only `g`
        // and the captured values may be used; `this` must not be touched.
        const bool here = g.platform.lifetimes.alive(visit);
        // A refusal by the server returns before the wallet and the table are written.
        if (reply.playerLevelShort) {
          if (here) {
            underWay_.erase(at);
            c_.notice(text::facilityNeedsLevel, {"7"});
          }
          return;
        }
        // The server's figure replaces the balance; nothing is subtracted here.
        playerWallet(g).money = reply.money;
        // The table keeps the level the server gave, so that a resent request cannot leave it one behind.
        (void)writeSkillLevel(g.db, heroNo, skill, reply.level, reply.power);
        if (here) raised(heroNo, at, reply);
      },
      [this, &g, at, visit = c_.visit()](Trouble) {
        if (!g.platform.lifetimes.alive(visit)) return;
        underWay_.erase(at);
        c_.notice(text::requestFailed);
      },
      {.cover = Cover::invisible});
}

// Shows a finished level-up by changing the nodes of the one row, so the list is not rebuilt and
// keeps its scroll position.
void SkillView::raised(int heroNo, std::size_t at, const SkillRaised& lvup_data) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  // Lifted before the size check, so that an early return cannot leave the row blocked.
  underWay_.erase(at);
  if (at >= rows_.size()) return;
  Row& row = rows_[at];
  g.kit.play("sound/common/enmax.wav");
  const Wallet& wallet = playerWallet(g);
  drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax, {TopValue::money});
  // Gives the hero's index after the redraw, which may differ from the one before. The stored
  // index must follow it, as `buy` rebuilds the tab from it. Without a positive index the window's
  // frame is left as it is.
  const int now = c_.redrawAfterChange(heroNo);
  if (now > 0) {
    skillViewIndex_ = now;
    c_.makeWindow(now);
    drawPanel();
  }
  const HeroRecord* hero = c_.owned(now);
  row.level = lvup_data.level;
  if (row.levelText.live()) {
    // The outline is drawn by copies of the text; each takes the new level.
    for (Node copy : row.levelText.children()) copy.text("Lv:" + std::to_string(lvup_data.level));
  }
  const std::int64_t cost = skillCost(costs_, row.skill, lvup_data.level).value_or(0);
  if (row.costText.live()) {
    for (Node copy : row.costText.children()) copy.text(std::to_string(cost));
  }
  if (hero && row.button.live()) {
    // The cap is judged by the new level, so the level-up that reaches it greys the button at
    // once.
    const bool capped = atCap(row.skill, lvup_data.level, hero->owned->lv);
    // The points are still the count before this level-up.
    if (capped || state_.skillPoint <= 1) {
      // With 1 point held before, this level-up took the last one and the button goes grey; with
      // 2, one is left and the colour stays.
      row.button.effect({.kind = Effect::grayscale});
    } else {
      row.button.clearEffect();
    }
  }
  if (row.picture.live()) {
    Node mark = setImage(kit, "image/ui/general/unit_lvup.png");
    // Put into the row's cell, so the mark scrolls with the row while it rises, and removed when
    // the tween completes.
    row.picture.parent().insert(mark);
    // About as wide as the skill's picture: at a third of that its letters could not be read as it rose.
    mark.at(row.picture.x(), row.picture.y()).scale(0.7).alpha(0);
    kit.tweens.to(mark, {.y = row.picture.y() - 40, .alpha = 1},
                  {.time = kRiseMs, .lifetime = c_.visit(), .onComplete = [mark]() mutable { mark.remove(); }});
  }
  // The spent point is not taken off here; the server's answer brings the new count and redraws
  // the line.
  check();
}

// Takes in each answer to `check`. It is dropped when the line's layer is gone, as there would be
// nothing to draw on.
void SkillView::skillpointListener(const SkillPointState& state) {
  if (!c_.layers.skillptGroup.live()) return;
  const std::optional<int> vip = state_.skillVipLv;
  const std::optional<std::string> vipText = state_.skillVipTxt;
  state_ = state;
  // An answer without an offer keeps the one known before.
  if (!state.skillVipLv) {
    state_.skillVipLv = vip;
    state_.skillVipTxt = vipText;
  }
  // The countdown first, so that the line is drawn with the reply's time and not the one before it.
  startCountdown();
  drawPointLine();
  // An answer can arrive while the window shows another view; the line is then drawn but kept
  // hidden.
  c_.layers.skillptGroup.visible(c_.viewType == ViewType::skill);
}

// Draws the line afresh from `state_`. The time is added only while a timer runs, so `timer_` must
// be set or cleared before this is called.
void SkillView::drawPointLine() {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Node layer = c_.layers.skillptGroup;
  layer.allDelete();
  std::string words = g.text(text::skillPointsLabel) + ":" + std::to_string(state_.skillPoint);
  if (timer_ && secondsLeft_ > 0) words += "(" + makeCountDown(kit, secondsLeft_) + ")";
  sp_txt_ =
      leftText(kit, layer, words, 24, kLineY, {.size = 13, .color = kPointsColour, .outline = Outline::fullWhite});
  sp_btn_ = setImage(kit, "image/ui/hero/skill/plus_button.png");
  layer.insert(sp_btn_);
  // Placed from the width of the words, which changes with the count and the time.
  sp_btn_.at(40 + sp_txt_.contentBounds().width(), kLineY).scale(0.4);
  sp_btn_.visible(false);
  // The plus button shows only when no points are left. Where buying is allowed it opens the
  // purchase; otherwise it is grey, and a tap brings the VIP offer if one is known.
  if (state_.skillBuy) {
    sp_btn_.visible(state_.skillPoint <= 0);
    push(kit, sp_btn_, [this] { buy(); }, {.lifetime = c_.visit()});
  } else {
    sp_btn_.effect({.kind = Effect::grayscale});
    sp_btn_.visible(state_.skillPoint <= 0);
    sp_btn_.onTap([this](const TapEvent&) {
      if (state_.skillVipLv && state_.skillVipTxt) {
        c_.click();
        showVipOffer();
      }
      return true;
    });
  }
}

void SkillView::startCountdown() {
  Toolkit& kit = c_.game.kit;
  // The old timer goes first, or two would count the same seconds down twice as fast. Clearing
  // `timer_` also tells `drawPointLine` that no time is to be shown.
  if (timer_) kit.tweens.cancel(std::exchange(timer_, TweenId{}));
  // A time of -1 means nothing to count down to, and no timer is started.
  if (state_.skillTime == -1) return;
  secondsLeft_ = skillCountdownSeconds(state_.skillTime, deviceSeconds_());
  timer_ = kit.tweens.every(
      1000, [this] { tick(); }, 0, c_.visit());
}

// Runs once a second. From 3 seconds the line shows 2, then 1, and the third tick ends the
// countdown.
void SkillView::tick() {
  Game& g = c_.game;
  if (state_.skillBuy && sp_btn_.live()) sp_btn_.visible(state_.skillPoint <= 0);
  secondsLeft_ -= 1;
  if (secondsLeft_ <= 0) {
    // Stopped before the server is asked, so that no more ticks, and no more requests, come while
    // the answer is on its way.
    if (timer_) g.kit.tweens.cancel(std::exchange(timer_, TweenId{}));
    if (sp_txt_.live()) {
      for (Node copy : sp_txt_.children())
        copy.text(g.text(text::skillPointsLabel) + ":" + std::to_string(state_.skillPoint));
    }
    // The points are not raised here; the count changes only with the server's answer.
    check();
    return;
  }
  if (sp_txt_.live()) {
    const std::string words = g.text(text::skillPointsLabel) + ":" + std::to_string(state_.skillPoint) + "(" +
                              makeCountDown(g.kit, secondsLeft_) + ")";
    for (Node copy : sp_txt_.children()) copy.text(words);
  }
}

// Works in two steps: the server first names the price and the points, and only OK in the
// confirmation sends the purchase. The offer belongs to the visit, while the purchase outlives it,
// so that the new gem balance reaches the wallet even after the player has left.
void SkillView::buy() {
  Game& g = c_.game;
  g.asker.ask(
      SkillPointOfferAsk{.aid = playerAid(g)}, c_.visit(),
      [this](SkillPointOffer offer) {
        Game& game = c_.game;
        offer_ = openConfirm(
            game.kit, c_.layers.popupGroup,
            {.popup = {.size = {250, 150}, .lifetime = c_.visit()},
             .question = game.text(text::skillPointsBuyAsk,
                                   {std::to_string(offer.gems), std::to_string(offer.points), offer.skillReset}),
             .okText = game.text(text::ok),
             .cancelText = game.text(text::cancel),
             .onOk = [this](Popup&) {
               Game& ga = c_.game;
               ga.asker.ask(
                   SkillPointBuyAsk{.aid = playerAid(ga)}, kGameLifetime,
                   [this, &ga, visit = c_.visit()](SkillPointsBought bought) {
                     const bool here = ga.platform.lifetimes.alive(visit);
                     // With too few gems the wallet stays untouched, and the player is led on to
                     // the gem purchase if that hook is set.
                     if (bought.gemsShort) {
                       if (!here) return;
                       c_.notice(text::gemShort);
                       if (ga.hooks.gemCharge) ga.hooks.gemCharge(c_.scene);
                       return;
                     }
                     playerWallet(ga).gem = bought.gem;
                     if (!here) return;
                     // The old countdown no longer fits the new stock. The line stays without a
                     // time until the answer to `check` starts another.
                     if (timer_) ga.kit.tweens.cancel(std::exchange(timer_, TweenId{}));
                     const Wallet& w = playerWallet(ga);
                     drawTopValue(ga.menu, w.money, w.gem, w.stamina, w.staminaMax, {TopValue::gem});
                     state_.skillPoint = bought.points;
                     check();
                     // The rebuild lets each button take its colour from the new points. It is
                     // skipped when another view is up or no skills tab has been built yet.
                     if (c_.viewType == ViewType::skill && skillViewIndex_ > 0) makeSkillView(skillViewIndex_);
                     offer_.close();
                   },
                   [this, &ga, visit = c_.visit()](Trouble) {
                     if (ga.platform.lifetimes.alive(visit)) c_.notice(text::requestFailed);
                   });
             }});
      },
      [this](Trouble) { c_.notice(text::requestFailed); });
}

// Callers must have checked that both the level and the text of the offer are there. Later answers
// cannot take them away, because `skillpointListener` keeps the known offer when a new one is
// absent.
void SkillView::showVipOffer() {
  Game& g = c_.game;
  vipOffer_ = makeVipSales(g.kit, g.scenes.layers().front_message, *state_.skillVipTxt, *state_.skillVipLv,
                           {.onMerits =
                                [this] {
                                  if (c_.game.hooks.vipMerits) c_.game.hooks.vipMerits(c_.scene, *state_.skillVipLv);
                                },
                            .lifetime = c_.visit()});
}

}  // namespace hm
