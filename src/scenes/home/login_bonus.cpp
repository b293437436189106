/*
 * Runs the login bonus as a loop between server and screen: ask for the month's state, draw the
 * calendar, and on a tap either claim or show a cell's detail. A claim's reply is credited locally
 * before its reward window opens, and closing that window asks again, so the calendar is redrawn
 * from fresh state and not patched in place. The calendar fills one group and the smaller windows
 * another above it. Request callbacks and picture handlers share ownership of the object, which
 * therefore has to be held by a shared pointer before the first ask.
 */
#include "scenes/home/login_bonus.h"

#include <memory>

#include "core/game.h"
#include "core/home_status.h"
#include "core/menu_calls.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/store/table_rebuild.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/reward_row.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "rules/credit_rewards.h"
#include "rules/rule_help.h"
#include "scenes/home/hero_grants.h"
#include "scenes/home/mission_requests.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kOk = "sound/ok.wav";
constexpr AskOptions kRetried{.retries = 5};
constexpr Color kPale{250, 238, 210, 255};
constexpr double kCellWidth = 57;

// One opening of the calendar, kept alive by the handlers on its pictures; closing it lets it go.
class LoginBonus : public std::enable_shared_from_this<LoginBonus> {
 public:
  // `help_` is built from `game_`, so `game_` must stay declared before it; members are
  // initialised in the order of declaration, not of this list.
  LoginBonus(Scene& home, LoginBonusOptions options)
      : home_(home),
        game_(home.game()),
        options_(std::move(options)),
        help_(game_.kit, game_.asker, game_.scenes.layers().front_message, home.visit()) {}

  // Serves both the first opening and the refresh after a reward window. It cannot be called from
  // the constructor, because `shared_from_this` needs an owning shared pointer to exist already.
  void ask() {
    game_.asker.ask(
        BonusCheck{.aid = playerAid(game_)}, home_.visit(),
        [self = shared_from_this()](LoginBonusState state) { self->signInView(state); }, {}, kRetried);
  }

 private:
  void signInView(const LoginBonusState& state);
  void drawCell(Node content, const LoginBonusState& state, int index);
  void claim();
  void rewardView(const LoginBonusClaim& claim);
  void infoView(const LoginBonusDay& cell);
  Node rewardPicture(Node parent, const RewardEntry& reward, double scale);
  void close();

  Scene& home_;
  Game& game_;
  LoginBonusOptions options_;
  RuleHelp help_;
  // The reward window or a cell's detail, kept while shown.
  Popup popup_;
  // One calendar can claim twice, the day's gift and then a VIP double; the badge and the cached
  // status need changing only for the first.
  bool claimedOnce_ = false;
};

// Runs again after each reward window, so it first empties the popup group; otherwise a second
// calendar would be drawn over the old one.
void LoginBonus::signInView(const LoginBonusState& state) {
  Toolkit& kit = game_.kit;
  setupBackKey(game_.menu, home_, BackButtonMode::set, routes::mode_home);
  Node popup = options_.popup;
  popup.allDelete();
  blocker(kit, popup, -50, -50, 420, 580, {0, 0, 0, 160});
  // The window ends above the footer, which would cover its foot.
  makeGeneralWindow(kit, popup, 160, 235, 310, 370, {.color = {24, 30, 44, 255}});
  Node bar = setImage(kit, "image/ui/general/title_bar.png");
  popup.insert(bar);
  bar.at(160, 70).scale(0.5);
  drawText(kit, popup, game_.text(text::bonusTitle, {std::to_string(state.month)}),
           {.size = 14, .color = kPale, .outline = Outline::full})
      .at(160, 70);
  Node closeButton = setImage(kit, "image/ui/general/close_button.png");
  popup.insert(closeButton);
  closeButton.at(298, 62).scale(0.5);
  push(kit, closeButton, [self = shared_from_this()] { self->close(); }, {.lifetime = home_.visit()});
  Node helpButton = setImage(kit, "image/ui/general/help_button.png");
  popup.insert(helpButton);
  helpButton.at(24, 62).scale(0.5);
  push(kit, helpButton, [self = shared_from_this()] { self->help_.makeHelpView("login", playerAid(self->game_)); },
       {.lifetime = home_.visit()});
  Node days = setImage(kit, "image/ui/signin/bar.png");
  popup.insert(days);
  days.at(160, 100).scale(0.5);
  // `day` is the next cell to claim, so the days already claimed are one fewer: day 5 shows 4.
  drawText(kit, popup, game_.text(text::bonusDaysClaimed, {std::to_string(state.day - 1)}),
           {.size = 12, .color = kPale, .outline = Outline::full})
      .at(160, 100);

  Node content = kit.display.group();
  // The list is 285 high around y 255, so its top edge is 112.5. The cell positions repeat these
  // numbers, and the two must change together.
  makeScrollList(kit, popup,
                 {.content = content,
                  .centreX = 160,
                  .centreY = 255,
                  .width = 320,
                  .height = 285,
                  .scrollHeight = calendarScrollExtent(state.list.size())});
  for (int i = 1; i <= static_cast<int>(state.list.size()); ++i) drawCell(content, state, i);
}

void LoginBonus::drawCell(Node content, const LoginBonusState& state, int index) {
  Toolkit& kit = game_.kit;
  // `index` counts from 1 and the list from 0. The caller's loop keeps it within the list; there
  // is no check here.
  const LoginBonusDay& cell = state.list[static_cast<std::size_t>(index - 1)];
  const CellLook look = cellLook(state, index);
  Node group = kit.display.group();
  content.insert(group);
  const int column = (index - 1) % kCellsPerRow;
  const int row = (index - 1) / kCellsPerRow;
  // Column 2 is the middle one, at x 160, and the first row lies 30 below the list's top edge.
  // Cell 7 has column 1 and row 1, so it lands at x 103, y 200.
  group.at(160 + (column - 2) * kCellWidth, 255 - 285 / 2.0 + 30 + row * kCellRowHeight).scale(0.88);
  Node base = setImage(kit, "image/ui/signin/item_base.png");
  group.insert(base);
  base.scale(0.5);
  // Only the base turns grey; the reward's picture is added afterwards and keeps its colours.
  if (look.shaded) base.effect({.kind = Effect::grayscale});
  rewardPicture(group, cell.asReward(), 0.75);
  if (cell.vipdouble > 0) {
    // The level picks the picture, so a `vipdouble` of 3 needs a file named vip3.png.
    Node vip = setImage(kit, "image/ui/signin/vip" + std::to_string(cell.vipdouble) + ".png");
    group.insert(vip);
    vip.at(-16, -18).scale(0.5);
  }
  if (look.ticked) {
    Node dark = kit.display.rect(-27, -27, 54, 54);
    group.insert(dark);
    dark.color({0, 0, 0, 140});
    Node check = setImage(kit, "image/ui/signin/check.png");
    group.insert(check);
    check.scale(0.5);
  }
  if (look.claimable) {
    Node sign = setImage(kit, "image/ui/general/notice.png");
    group.insert(sign);
    sign.at(20, -20).scale(0.5);
  }
  auto self = shared_from_this();
  // The handler keeps its own copies of the look and the cell, because `state` is only borrowed
  // for the drawing. Its `self` is what keeps the calendar alive between requests.
  push(kit, base,
       [self, look, cell] {
         if (look.claimable) return self->claim();
         self->infoView(cell);
       },
       {.pressEffect = false, .lifetime = home_.visit()});
}

// `scale` is relative, and its meaning differs by branch: a kind shown by its word takes 0.75 as
// the normal half size, so 1.1 gives about 0.73, while other icons multiply the scale they came
// with. The result can be empty, so callers test it before placing it.
Node LoginBonus::rewardPicture(Node parent, const RewardEntry& reward, double scale) {
  Toolkit& kit = game_.kit;
  if (reward.kind == RewardKind::other) {
    Node icon = setImage(kit, "image/ui/general/icon_" + reward.word + ".png");
    parent.insert(icon);
    icon.scale(0.5 * scale / 0.75);
    return icon;
  }
  Node icon = makeRewardIcon(kit, parent, reward);
  if (icon) icon.scale(icon.xScale() * scale, icon.yScale() * scale);
  return icon;
}

// The request names no cell; the server decides what was claimed, and crediting and display both
// go by its reply, not by the cell that was tapped.
void LoginBonus::claim() {
  game_.asker.ask(
      BonusClaim{.aid = playerAid(game_)}, home_.visit(),
      [self = shared_from_this()](LoginBonusClaim got) {
        Game& g = self->game_;
        g.kit.play(kOk);
        if (!self->claimedOnce_) {
          self->claimedOnce_ = true;
          // The cached status may be drawn again within its minute and would still announce the
          // bonus, so it is corrected too. There may be no cache at all.
          if (g.navigation.homeCache) g.navigation.homeCache->status.login = false;
          if (self->options_.onClaimed) self->options_.onClaimed();
        }
        const RewardEntry reward = got.asReward();
        // Three paths by kind: heroes are credited from the reply's grant records, gold and gems
        // only have the menu's top values set, and the rest goes through the general crediting as
        // a list of one.
        if (reward.kind == RewardKind::hero) {
          const GiftHeroes heroes = creditGiftHeroes(g.db, playerAid(g), got.heroes);
          for (const std::string& key : heroes.announcements)
            makeRareShopView(g.kit, g.scenes.layers().front_message, key, {}, self->home_.visit());
          // A new hero is owned from now on, not only after the next title.
          if (heroes.newHero) g.rebuilds.localDBreload(OwnedTable::heroes, playerAid(g));
        } else if (reward.kind == RewardKind::gold || reward.kind == RewardKind::gems) {
          setTopValue(g.menu, true, false);
        } else {
          creditRewards(g.db, playerAid(g), {reward});
        }
        self->rewardView(got);
      },
      {}, kRetried);
}

// The VIP lines make the window taller, so the layout hangs from `top`. With them it spans y 130
// to 310 and starts at 160; without them it spans 155 to 285 and starts at 185.
void LoginBonus::rewardView(const LoginBonusClaim& claim) {
  Toolkit& kit = game_.kit;
  // A cell's detail or an earlier reward may still be in this group.
  options_.window.allDelete();
  const bool vip = claim.vipLines();
  auto self = shared_from_this();
  // Closing it asks for the calendar again, which redraws it from the server's state. The popup holds the
  // calendar only weakly, so that a closed calendar goes with its pictures.
  popup_ = openPopup(kit, options_.window,
                     {.centre = {160, 220},
                      .size = {240, vip ? 180.0 : 130.0},
                      .onClosed =
                          [weak = std::weak_ptr<LoginBonus>(self)] {
                            if (const auto bonus = weak.lock()) bonus->ask();
                          },
                      .lifetime = home_.visit()});
  Node window = popup_.window();
  const double top = vip ? 160 : 185;
  drawText(kit, window, game_.text(text::bonusReceived), {.size = 14, .color = color::yellow, .outline = Outline::full})
      .at(160, top);
  RewardEntry shown = claim.asReward();
  // A hero that came again shows as the soul stones it became; the last grant stays.
  for (const HeroGrant& grant : claim.heroes) {
    shown = grant.isNew ? RewardEntry{.kind = RewardKind::hero, .id = grant.no, .quantity = 1}
                        : itemReward(grant.sno, grant.qty);
  }
  Node picture =
      rewardPicture(window, shown, shown.kind == RewardKind::gold || shown.kind == RewardKind::gems ? 0.65 : 1.1);
  if (picture) picture.at(100, top + 42);
  std::string line;
  // Gold and gems read as a name and an amount, such as "500" after the name; other rewards read
  // as a count, such as "x 3".
  if (shown.kind == RewardKind::gold || shown.kind == RewardKind::gems) {
    line = rewardName(kit, shown) + " " + std::to_string(shown.quantity);
  } else {
    line = rewardName(kit, shown) + " x " + std::to_string(shown.quantity);
  }
  Node said = drawText(kit, window, line, {.size = 12, .color = kPale, .outline = Outline::full});
  said.anchor(0, 0.5).at(128, top + 42);
  if (vip) {
    drawText(kit, window, game_.text(text::bonusVipDay), {.size = 11, .color = kPale}).at(160, top + 80);
    drawText(kit, window, game_.text(claim.doubleTaken() ? text::bonusVipTaken : text::bonusVipWaiting),
             {.size = 11, .color = color::yellow})
        .at(160, top + 100);
  }
}

// Shows a cell that cannot be claimed now. Nothing changes on the server, so unlike the reward
// window it has no closing handler and asks for nothing.
void LoginBonus::infoView(const LoginBonusDay& cell) {
  Toolkit& kit = game_.kit;
  options_.window.allDelete();
  const bool vip = cell.vipdouble > 0;
  popup_ = openPopup(kit, options_.window,
                     {.centre = {160, 220}, .size = {190, vip ? 175.0 : 130.0}, .lifetime = home_.visit()});
  Node window = popup_.window();
  const double top = vip ? 165 : 190;
  const RewardEntry reward = cell.asReward();
  const bool wallet = reward.kind == RewardKind::gold || reward.kind == RewardKind::gems;
  Node picture = rewardPicture(window, reward, wallet ? 0.625 : 0.85);
  if (picture) picture.at(108, top);
  Node name = flexibleLengthText(kit, window, rewardName(kit, reward) + " x" + std::to_string(cell.qty), 47,
                                 {.size = 11, .color = kPale});
  // A long name is squeezed in width only, to fit 120: one 150 wide gets 0.8. The width is
  // measured before the scale is applied.
  if (name.contentBounds().width() > 120) name.scale(120 / name.contentBounds().width(), 1);
  name.anchor(0, 0.5).at(132, top);
  drawText(kit, window, game_.text(text::bonusCellDay, {std::to_string(cell.day)}), {.size = 11, .color = kPale})
      .at(160, top + 40);
  if (vip) {
    std::string amount = std::to_string(vipAmount(cell));
    // The unit follows the kind: a counting word for items, soul stones and gems, the gold text
    // for gold, and the bare number for anything else.
    if (reward.kind == RewardKind::item || reward.kind == RewardKind::soulStones || reward.kind == RewardKind::gems)
      amount += game_.text(text::countWord);
    if (reward.kind == RewardKind::gold) amount += game_.text(text::rewardGold);
    drawText(kit, window, game_.text(text::bonusCellVip, {std::to_string(cell.vipdouble), amount}),
             {.size = 11, .color = color::yellow})
        .at(160, top + 64);
  }
}

// `done` comes last, after the back key is handed back and both groups are empty, so that whatever
// it opens in them is not wiped.
void LoginBonus::close() {
  setupBackKey(game_.menu, home_, BackButtonMode::del);
  setupBackKey(game_.menu, home_, BackButtonMode::title);
  options_.window.allDelete();
  options_.popup.allDelete();
  if (options_.done) options_.done();
}

}  // namespace

// No pointer is kept here: once this returns, the pending request's callback holds the calendar,
// and later its pictures do.
void showLoginBonus(Scene& home, LoginBonusOptions options) {
  // The button that opens it has played its click already; opening by itself at home plays none.
  std::make_shared<LoginBonus>(home, std::move(options))->ask();
}

}  // namespace hm
