// What the pieces of one visit to the hero screen share: the game and the visit, the display groups in their stacking
// order, every hero's record and the two lists, what shows now (the list or a tab of the hero window), the list's
// scroll offset, and the ways the pieces reach each other.
//
// Each piece (the list, the window and its tabs, the popups) is a member of the scene; what one piece offers the
// others it sets here when the scene is made, so that a piece needs only this context.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/store/level_tables.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"
#include "scenes/heroes/hero_records.h"
#include "scenes/heroes/hero_requests.h"

namespace hm {

class Scene;
class TutorialSpot;

// What the screen shows: the list alone, or the hero window over it on one of its three tabs.
enum class ViewType { list, equip, skill, ability };

// Made in this order inside `gameGroup`, so that each lies above the ones before.
struct HeroLayers {
  Node gameGroup;
  Node bgGroup;       // the backdrop
  Node sortGroup;     // the sort tabs and the dragon-soul button
  Node listGroup;     // the hero list
  Node charaGroup;    // the hero window
  Node skillptGroup;  // the skill points, shown on the skills tab only
  Node topMenuGroup;  // the open tab of the hero window
  Node statusGroup;   // floating stat gains
  Node generalGroup;  // the item popup
  Node recipeGroup;   // the crafting and drop-source panels
  Node rankupGroup;   // the quality-up result
  Node popupGroup;    // small confirmation popups
  Node tutoGroup;     // the tutorial spot
};

// The latest opening of the item popup, so that crafting can open it again where it was.
struct PopupItemInfo {
  ItemId item;
  int slot = 1;
  int heroNo = 0;
};

struct HeroContext {
  Game& game;
  Scene& scene;
  HeroLayers layers;
  TutorialSpot* tuto = nullptr;

  std::vector<HeroRecord> heroData;  // every hero, in number order
  HeroLists lists;                   // owned (`listData`) and not owned (`noHeroData`), in list order
  SortTab nowSortType = SortTab::all;
  ViewType viewType = ViewType::list;
  double listScrollY = 0;
  bool soulButtonShown = false;
  KeyedRows heroExpTable;  // row L: the experience level L needs
  std::optional<PopupItemInfo> popupItemInfo;
  // The item popup's description; a crafting or where-to-get panel hides it, since its path row stands there.
  Node popupDescription;
  // The window's close button; a window opened over the hero window hides it while it stands, having its own.
  Node windowClose;

  // The list and the window, from the scene.
  std::function<void()> updateCharaData;  // the records afresh, and the hero tab's badge
  std::function<void(SortTab)> sortList;
  std::function<void(double scrollY)> makeHeroList;
  std::function<void(int index)> makeWindow;  // the window's frame for the owned hero at `index`
  std::function<void(ViewType, int index)> setTopView;
  std::function<void(int index)> makeEquipView;
  std::function<void(ItemId item, int slot, const HeroRecord& hero)> itemPopup;
  // The tabs and panels the window opens; a piece that is not part of the screen leaves its hook empty.
  std::function<void(int index)> makeSkillView;
  std::function<void(int index)> makeAbilityView;
  std::function<void(int heroNo)> soulSourceView;
  std::function<void(int heroNo)> summon;
  std::function<void(ItemId item)> recipeView;
  std::function<void(ItemId item)> infoView;
  std::function<void(const HeroRecord& hero)> slotOutlookView;
  // The result of a quality up; `closed` redraws the list and the window.
  std::function<void(const HeroRecord& hero, std::int64_t powerBefore, std::int64_t powerAfter,
                     const std::string& gainKind, const QualityUp& reply, std::function<void()> closed)>
      qualityUpResultView;
  // The preview hero plays its victory after an item is equipped.
  std::function<void()> cheerPreview;
  // Closes the hero window back to the list, whichever tab is open.
  std::function<void()> closeWindow;

  LifetimeId visit() const;
  bool visiting() const { return game.platform.lifetimes.alive(visit()); }
  // The owned hero at a place of the list, or null.
  const HeroRecord* owned(int index) const;
  // The hero's records rebuilt and the list redrawn where it was scrolled; the hero's new place in the list.
  int redrawAfterChange(int heroNo);
  void notice(TextId text, const std::vector<std::string>& arguments = {}, double width = 220,
              double height = 40) const;
  void click() const { game.kit.play(kClickSound); }
  // The spot ends its hint when it is taken away.
  void removeSpot() const;
  // The window's close button, which every tab draws at its corner.
  void drawWindowClose();
};

}  // namespace hm
