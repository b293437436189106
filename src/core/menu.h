// The furniture of the main screens, kept in the shared front layer across scene changes: the top bar with its "+"
// buttons, the footer with the five main-screen tabs and their badges, and the return button over the back stack.
// A screen that wants it calls makeMenu(set) and then setupBackKey(set) in its init; a bare screen calls
// makeMenu(del).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hooks.h"
#include "core/menu_calls.h"
#include "core/posts.h"
#include "core/routes/heroes.h"
#include "core/routes/home.h"
#include "core/top_value.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "text/ids.h"

namespace hm {

class Asker;
class TopBar;
class TutorialSpot;
struct Navigation;
struct Player;
struct Session;
struct Toolkit;

class TableCalls;
class RequestLayer;
class Scene;
class SceneCalls;
class TableService;

struct FooterTab {
  std::string_view key;
  TextId label;
  Route route;
};
inline constexpr std::array kFooterTabs{
    FooterTab{"home", text::tabHome, routes::mode_home},
    FooterTab{"hero", text::tabHero, routes::mode_hero},
    FooterTab{"inventory", text::tabInventory, routes::mode_inventory},
    FooterTab{"quest", text::tabQuest, routes::mode_quest},
    FooterTab{"daily", text::tabDaily, routes::mode_daily},
};

// The tab's tint: the current screen's tab glows orange; the others have none.
FillEffect tabTint(bool current);

// Whether a badge reply lists a finished entry whose reward waits (an entry with `flag` 1), as a list or keyed.
bool rewardWaiting(std::string_view reply);

class Menu {
 public:
  struct Parts {
    Toolkit& kit;
    SceneCalls& scenes;
    Navigation& navigation;
    Player& player;
    Session& session;
    Asker& asker;
    TableService& tables;
    const TableCalls& db;
    Hooks& hooks;
  };

  explicit Menu(Parts parts);
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  void makeMenu(Scene& scene, MenuMode mode, const std::vector<Badge>& badges = {});
  void drawTopValue(std::int64_t money, std::int64_t gem, int stamina, int staminaMax,
                    const std::vector<TopValue>& changed = {});
  void setTopValue(bool redraw, bool quiet);
  // The return button: "set" pushes the current screen and leads back along the stack, else to the fallback;
  // "title" asks whether to go back to the title; "del" removes it and the stack.
  void setupBackKey(Scene& scene, BackButtonMode mode, Route fallback = routes::mode_home,
                    Post fallbackPost = NoPost{});

  // After a faded scene change.
  void tintTabs();

  std::optional<MenuMode> mode() const { return makeMenuCase; }
  const std::map<std::string, Node, std::less<>>& tabs() const { return bottomButton; }
  Node badge(Badge badge) const;
  Node backButton() const { return top_back; }
  TopBar& topBar() { return *topBar_; }
  TutorialSpot* tutorial() { return tutorial_.get(); }

 private:
  void buildTopBar();
  void buildFooter();
  void askBadge(Badge badge, std::string_view script);
  void tutorialMark();
  void pressTab(const FooterTab& tab);
  void charge(const std::function<void(Scene&)>& hook);
  void clearLayers();

  Parts parts_;
  std::unique_ptr<TopBar> topBar_;
  std::optional<MenuMode> makeMenuCase;
  std::map<std::string, Node, std::less<>> bottomButton;
  std::map<Badge, Node> badges_;
  Node tutoGroup_;
  std::unique_ptr<TutorialSpot> tutorial_;
  Node top_back;
  bool backButtonMade_ = false;
  // Ends the bar's requests and timers with the bar: each rebuild starts a new one.
  std::unique_ptr<Lifetime> built_;
};

}  // namespace hm
