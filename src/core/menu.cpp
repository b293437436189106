/*
 * Builds the top bar and the footer on the front_ui layer, the back button beside them, and
 * connects their presses to scene changes and to the charge hooks. makeMenu clears the old
 * furniture and builds it anew, then asks for badges and sets the tutorial mark. Replies, delays
 * and animations are tied to built_, the lifetime of the current build, so it has to exist before
 * any of them starts. The tab in use and the way back are kept in the shared Navigation, which
 * therefore outlasts each rebuild.
 */
#include "core/menu.h"

#include "base/json.h"
#include "core/back_stack.h"
#include "core/navigation.h"
#include "core/net/ask.h"
#include "core/net/payload.h"
#include "core/net/request_layer.h"
#include "core/net/table_service.h"
#include "core/player.h"
#include "core/routes/startup.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/store/table_calls.h"
#include "core/top_bar.h"
#include "core/ui/frame_animation.h"
#include "core/ui/message_box.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/spotlight.h"
#include "core/ui/text.h"
#include "core/ui/ticked_flip_book.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"

namespace hm {
namespace {

constexpr double kBarY = 17.5;
constexpr double kFooterY = kCanvasHeight - 27.5;
constexpr std::string_view kPlus = "image/ui/top_menu/button_plus.png";

bool swallow(const TouchEvent&) { return true; }
bool swallowTap(const TapEvent&) { return true; }

// The middle of a footer tab on the canvas: index 0 gives 38, index 1 gives 99, index 2 gives 160.
double tabX(std::size_t index) { return 38 + 61 * static_cast<double>(index); }

}  // namespace

// The empty effect for a tab that is not current matters as much as the tint: tintTabs sets it to
// take an earlier tint off again.
FillEffect tabTint(bool current) {
  if (!current) return {};
  // The picture in shades of orange, so it still reads.
  FillEffect tint{.kind = Effect::monotone};
  tint.params = {1, 0.7, 0, 1};
  return tint;
}

// True as soon as one entry has flag 1: both [{"flag":0},{"flag":1}] and {"3":{"flag":1}} give
// true. A reply that does not parse counts as no reward, so a broken answer shows no badge.
bool rewardWaiting(std::string_view reply) {
  const Result<Json> json = Json::parse(reply);
  if (!json) return false;
  // The quests come as a list and the daily missions keyed by mission; either is read.
  for (const Json& entry : json->items()) {
    if (entry["flag"].integer() == 1) return true;
  }
  for (const Json::Member& entry : json->members()) {
    if (entry.value["flag"].integer() == 1) return true;
  }
  return false;
}

Menu::Menu(Parts parts)
    : parts_(parts),
      topBar_(std::make_unique<TopBar>(TopBar::Parts{.kit = parts.kit,
                                                     .layer = parts.scenes.layers().front_ui,
                                                     .player = parts.player,
                                                     .session = parts.session,
                                                     .asker = parts.asker,
                                                     .tables = parts.tables})) {}

Menu::~Menu() = default;

void Menu::drawTopValue(std::int64_t money, std::int64_t gem, int stamina, int staminaMax,
                        const std::vector<TopValue>& changed) {
  topBar_->drawValues(money, gem, stamina, staminaMax, changed);
}

void Menu::setTopValue(bool redraw, bool quiet) { topBar_->setTopValue(redraw, quiet); }

void makeMenu(Menu& menu, Scene& scene, MenuMode mode, const std::vector<Badge>& badges) {
  menu.makeMenu(scene, mode, badges);
}

void setupBackKey(Menu& menu, Scene& scene, BackButtonMode mode, Route fallback, Post fallbackPost) {
  menu.setupBackKey(scene, mode, fallback, std::move(fallbackPost));
}

void drawTopValue(Menu& menu, std::int64_t money, std::int64_t gem, int stamina, int staminaMax,
                  const std::vector<TopValue>& changed) {
  menu.drawTopValue(money, gem, stamina, staminaMax, changed);
}

void setTopValue(Menu& menu, bool redraw, bool quiet) { menu.setTopValue(redraw, quiet); }

// An empty Node when the badge has not been placed, which is also the case until the server's
// reply to askBadge has come.
Node Menu::badge(Badge badge) const {
  const auto found = badges_.find(badge);
  return found == badges_.end() ? Node{} : found->second;
}

// Empties the three interface layers and then drops what pointed into them: the tab and badge
// handles, the top bar's built mark and the tutorial spot. top_back is left as it is, a handle to
// a removed node, and setupBackKey relies on that to tell whether its button went with the layer.
void Menu::clearLayers() {
  const Layers& layers = parts_.scenes.layers();
  resetView({layers.front_ui, layers.button_ui, layers.back_ui});
  bottomButton.clear();
  badges_.clear();
  topBar_->setBuilt(false);
  tutorial_.reset();
}

// With "del" the furniture is taken down, or during a scene change just marked as unwanted. Any
// other mode rebuilds everything from nothing, so calling it twice does not leave two bars.
void Menu::makeMenu(Scene& scene, MenuMode mode, const std::vector<Badge>& badges) {
  (void)scene;
  if (mode == MenuMode::del) {
    makeMenuCase = mode;
    topBar_->menuSet = false;
    // A slide's middle still counts as a change, and the furniture stays until it is over.
    if (parts_.scenes.changing()) return;
    clearLayers();
    topBar_->cancelTimer();
    // Ends the lifetime that the build's requests, delayed calls and animation were started under.
    built_.reset();
    return;
  }
  makeMenuCase = mode;
  topBar_->menuSet = true;
  clearLayers();
  // Made before the bars, since buildTopBar, askBadge and tutorialMark all pass its id on.
  // Assigning it also ends the previous build's lifetime.
  built_ = std::make_unique<Lifetime>(parts_.kit.lifetimes);
  Node front = parts_.scenes.layers().front_ui;
  tutoGroup_ = parts_.kit.display.group();
  front.insert(tutoGroup_);
  tutorial_ = std::make_unique<TutorialSpot>(parts_.kit, tutoGroup_);
  buildTopBar();
  buildFooter();
  // No touch on the bars reaches the screen beneath.
  front.onTouch(swallow).onTap(swallowTap);
  // Comes after buildFooter, because the hero hook is handed its tab from bottomButton.
  for (Badge badge : badges) {
    switch (badge) {
      case Badge::daily: askBadge(badge, "dailyevent.php"); break;
      case Badge::quest: askBadge(badge, "quest.php"); break;
      case Badge::hero:
        if (parts_.hooks.heroBadge) parts_.hooks.heroBadge(scene, bottomButton["hero"]);
        break;
    }
  }
  topBar_->setTopValue(true, true);
  tutorialMark();
}

// Runs a charge hook with the scene that is current at the press, not the one the bar was built
// for. An unfilled hook, an open message or no current scene makes the press do nothing.
void Menu::charge(const std::function<void(Scene&)>& hook) {
  // The top bar stands above a screen's own message boxes; an offer opened under one would stack over its question.
  if (!hook || parts_.kit.messageOpen()) return;
  if (Scene* scene = parts_.scenes.current()) hook(*scene);
}

void Menu::buildTopBar() {
  Toolkit& kit = parts_.kit;
  Node front = parts_.scenes.layers().front_ui;
  const auto picture = [&](std::string_view path, double x, double xScale, double yScale) {
    Node image = setImage(kit, path);
    front.insert(image);
    image.at(x, kBarY).scale(xScale, yScale);
    return image;
  };
  // Takes the hook by pointer and reads it at the press, so a hook filled after the bar was built
  // still works. Both the frame and its "+" lead to the same hook.
  const auto plus = [&](double x, std::function<void(Scene&)>* hook) {
    Node button = picture(kPlus, x, 0.45, 0.45);
    push(kit, button, [this, hook] { charge(*hook); });
    return button;
  };
  Hooks& hooks = parts_.hooks;
  picture("image/ui/top_menu/header.png", 160, 0.5, 0.5).onTap(swallowTap);
  picture("image/ui/top_menu/frame_gold.png", 90, 0.5, 0.5).onTap([this, &kit, &hooks](const TapEvent&) {
    kit.play(kClickSound);
    charge(hooks.goldCharge);
    return true;
  });
  plus(53, &hooks.goldCharge);
  picture("image/ui/general/icon_gold.png", 127.5, 0.3125, 0.3125);
  picture("image/ui/top_menu/frame_gem.png", 185, 0.5, 0.5).onTap([this, &kit, &hooks](const TapEvent&) {
    kit.play(kClickSound);
    charge(hooks.gemCharge);
    return true;
  });
  plus(150, &hooks.gemCharge);
  std::vector<std::string> frames;
  for (int n = 1; n <= 10; ++n) frames.push_back("image/ui/general/anim/diamond_" + std::to_string(n) + ".png");
  FrameAnimation diamond = newAnim(kit, frames);
  front.insert(diamond.node());
  diamond.node().at(218, kBarY).scale(0.3125);
  // Ten frames at 4 a second make one round of 2.5 seconds.
  auto book = std::make_shared<FlipBook>(FlipBook{.anim = diamond, .fps = 4, .maxFrame = 10, .loop = 0});
  transSimpleAnimationFunc(kit, book, {}, built_->id());
  picture("image/ui/top_menu/frame_stamina.png", 273.5, 0.54, 0.5);
  Node staminaPlus = plus(242, &hooks.staminaCharge);
  // The "+" is small for a finger; a wider invisible area around it opens the same window.
  Node area = kit.display.rect(staminaPlus.x() - 12, kBarY - 12, 32, 28);
  front.insert(area);
  area.color({10, 10, 10, 1});
  push(kit, area, [this, &hooks] { charge(hooks.staminaCharge); });
  picture("image/ui/general/icon_stamina.png", 306, 0.3125, 0.3125);
  topBar_->setBuilt(true);
  // The first numbers are those the wallet already holds; makeMenu calls setTopValue once the
  // whole menu stands.
  const Wallet& wallet = parts_.player.wallet;
  topBar_->drawValues(wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax);
}

void Menu::buildFooter() {
  Toolkit& kit = parts_.kit;
  Node front = parts_.scenes.layers().front_ui;
  Node footer = setImage(kit, "image/ui/bottom_menu/footer.png");
  front.insert(footer);
  footer.at(160, kFooterY).scale(0.5).onTap(swallowTap);
  Navigation& navigation = parts_.navigation;
  // Only an unset value becomes "home". The empty string that the return to the title leaves
  // behind counts as set and stays.
  if (!navigation.buttonCase) navigation.buttonCase = "home";
  for (std::size_t i = 0; i < kFooterTabs.size(); ++i) {
    // A reference to the element in kFooterTabs itself. Both handlers below keep it after the
    // loop, so a local copy here would leave them with a dangling reference.
    const FooterTab& tab = kFooterTabs[i];
    Node image = setImage(kit, "image/ui/bottom_menu/" + std::string(tab.key) + ".png");
    front.insert(image);
    image.at(tabX(i), kFooterY).scale(0.390625);
    bottomButton[std::string(tab.key)] = image;
    push(kit, image, [this, &tab] { pressTab(tab); });
    Node label = flexibleLengthText(kit, front, kit.lookup(tab.label), 13,
                                    {.size = 12, .color = {255, 220, 20, 255}, .outline = Outline::full});
    // Three points above the word's own place under its button, so that the word's foot clears the screen's edge.
    label.at(tabX(i), kFooterY + 17);
    // The word lies over the foot of its button; a tap on it is the button's, not the bar's.
    label.onTap([this, &tab](const TapEvent&) {
      pressTab(tab);
      return true;
    });
  }
}

// Switches to another tab's screen. The tutorial mark goes at any press, even one that changes
// nothing. buttonCase is written after the check for a running change, so it does not move to a
// tab whose press was ignored; a press on the tab already in use ends before setView.
void Menu::pressTab(const FooterTab& tab) {
  if (tutorial_) tutorial_->remove();
  if (parts_.scenes.changing()) return;
  Navigation& navigation = parts_.navigation;
  if (navigation.buttonCase == tab.key) return;
  navigation.buttonCase = std::string(tab.key);
  parts_.scenes.setView(tab.route);
}

void Menu::tintTabs() {
  // Goes over all tabs, not just the new one, so that the tab left behind loses its tint.
  for (auto& [key, tab] : bottomButton) tab.effect(tabTint(key == parts_.navigation.buttonCase));
}

// Asks a script whether a reward is waiting and, if so, pins the notice sign to the tab. The sign
// appears when the reply comes, well after makeMenu has returned; a reply that did not arrive
// leaves the tab without one. Every badge other than daily is taken as the quest tab, so a new
// kind needs its own key here.
void Menu::askBadge(Badge badge, std::string_view script) {
  RequestLayer& requests = parts_.asker.requests();
  const std::string payload = hm::payload({{"t", "check"}, {"mid", std::to_string(parts_.player.aid)}});
  const std::string key = badge == Badge::daily ? "daily" : "quest";
  requests.getDBdata(
      requests.scriptUrl(script), payload,
      [this, badge, key](const ReplyEvent& event) {
        if (!event.arrived() || !rewardWaiting(event.response)) return;
        const auto tab = bottomButton.find(key);
        // The tab is looked up again at the reply, since the footer may have been cleared since
        // the request.
        if (tab == bottomButton.end() || !tab->second.live()) return;
        Node sign = setImage(parts_.kit, "image/ui/general/notice.png");
        parts_.scenes.layers().front_ui.insert(sign);
        // Up and to the right of the tab's middle: for the first tab, at x 38, the sign sits at x
        // 56.
        sign.at(tab->second.x() + 18, tab->second.y() - 18).scale(0.5);
        badges_[badge] = sign;
      },
      built_->id());
}

// Points at the hero tab when row 1 of tutoChecks has flag 0. A failed query, a missing row or
// another flag shows nothing.
void Menu::tutorialMark() {
  const Result<std::optional<Json>> row =
      parts_.db.selectOne({.table = "tutoChecks", .where = {{"no = ?", {Json(1)}}}});
  if (!row || !*row || (**row)["flag"].integer() != 0) return;
  // The group was inserted before the bars, so without this the mark would lie beneath them.
  tutoGroup_.toFront();
  Toolkit& kit = parts_.kit;
  kit.tweens.after(
      1000,
      [this, &kit] {
        const Node hero = bottomButton["hero"];
        // A second has passed, in which clearLayers may have dropped the spot and the tab.
        if (!tutorial_ || !hero.live()) return;
        tutorial_->set({hero.x(), hero.y()}, {1.2, 1.2}, [&kit](Node group) {
          const std::string hint = kit.lookup(text::footerHint);
          Node words = drawText(kit, group, hint, {.size = 14, .color = color::white, .outline = Outline::full});
          const Bounds size = words.contentBounds();
          // The window is sized from the words, so they have to be drawn first and the window sent
          // behind them. The 40 extra leave 20 on each side: words 200 by 30 get a window of 240
          // by 70.
          Node window = makeGeneralWindow(kit, group, 160, 340, size.width() + 40, size.height() + 40,
                                          {.color = {0, 0, 0, 200}, .style = "1"});
          window.toBack();
          words.at(160, 340).toFront();
        });
      },
      built_->id());
}

// Makes or removes the back button. "set" returns to the previous visit, and any mode besides
// "set" and "del" asks whether to go back to the title.
void Menu::setupBackKey(Scene& scene, BackButtonMode mode, Route fallback, Post fallbackPost) {
  (void)scene;
  Navigation& navigation = parts_.navigation;
  if (mode == BackButtonMode::del) {
    // Without a button made earlier, "del" leaves the back stack untouched.
    if (!backButtonMade_) return;
    // A button already gone with its layer still counts, so a "del" after the menu's own "del" clears the stack.
    if (top_back.live()) backButtonMade_ = false;
    top_back.remove();
    navigation.backStack.reset();
    return;
  }
  top_back.remove();
  if (mode == BackButtonMode::set) {
    // Records where the player came from, so that the button has a visit to return to; with no
    // last visit known, an empty one is pushed.
    pushVisit(navigation.backStack, navigation.lastVisit.value_or(Visit{}));
  }
  Toolkit& kit = parts_.kit;
  top_back = setImage(kit, "image/ui/top_menu/return.png");
  parts_.scenes.layers().front_ui.insert(top_back);
  top_back.at(22.5, 17.75).scale(0.5);
  backButtonMade_ = true;
  if (mode == BackButtonMode::set) {
    push(kit, top_back, [this, fallback, fallbackPost = std::move(fallbackPost)] {
      // The stack changes only together with a change that is accepted.
      if (parts_.scenes.changing()) return;
      if (std::optional<Visit> previous = popBack(parts_.navigation.backStack)) {
        parts_.scenes.setView(previous->route, previous->post);
      } else {
        // Reached when the stack has no visit left to give: the caller's own route and post are
        // used instead.
        parts_.scenes.setView(fallback, fallbackPost);
      }
    });
    return;
  }
  push(kit, top_back, [this, &kit] {
    std::vector<MessagePage> pages{
        {.text = kit.lookup(text::askReturnToTitle),
         .souceImage = {{.image = "image/ui/button_yes.png",
                         .localised = "tw",
                         .x = 100,
                         .y = 320,
                         .tapFunc =
                             [this] {
                               // Tab and stack are cleared before the title is asked for, so the
                               // next run through the game does not go back into screens of this
                               // one.
                               parts_.navigation.buttonCase = std::string();
                               parts_.navigation.backStack.reset();
                               parts_.scenes.setViewWhenFree(routes::mode_title);
                             }},
                        {.image = "image/ui/button_no.png", .localised = "tw", .x = 220, .y = 320, .tapFunc = [] {}}}}};
    makeMessage(kit, parts_.scenes.layers().front_message, std::move(pages));
  });
}

}  // namespace hm
