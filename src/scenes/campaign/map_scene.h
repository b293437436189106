// `mode_map`: one chapter of the campaign as a strip of map pictures to drag sideways, with its nodes open, played,
// grey or closed, the player's marker, arrows to the next nodes, badges of unplayed stages and the rewards under each
// node. A node opens its stage list, a mini node the stage screen; the server's events play on the map; the chapter
// list and the spin-off stories open from the buttons at the top right. A title card shows each chapter once and a
// tutorial points at the map once.
#pragma once

#include <memory>

#include "core/scene.h"
#include "scenes/campaign/chapter_lists.h"
#include "scenes/campaign/map_context.h"
#include "scenes/campaign/map_production.h"
#include "scenes/campaign/stage_list.h"

namespace hm {

class MapScene : public Scene {
 public:
  explicit MapScene(Game& game);
  ~MapScene() override;

  void init(const Post& post) override;
  void play() override;
  void final() override;

  // For tests and the driver.
  const MapContext& context() const { return context_; }
  void buildChapterMap(const ChapterMap& map);

 private:
  void askMap(std::optional<int> chapter);
  // The chapter's title card, once a chapter, then `done`; `covered` once the card's white stands whole.
  void chapterTitleView(int chapter, std::function<void()> done, std::function<void()> covered = {});
  // The chapter's pictures, placed where they are made ready but not seen; the group that holds them.
  Node readyChapterPictures(const ChapterMap& map);
  void drawNode(const MapNode& node, const ChapterMap& map);
  void tapNode(int node);
  void drawButtons(const ChapterMap& map);
  void installDrag();
  bool dragTouch(const TouchEvent& event);
  void mapTutorial();
  void stack();

  MapContext context_;
  StageList stageList_;
  MapProductions productions_;
  ChapterLists lists_;
};

}  // namespace hm
