#include "story/story_test_scene.h"

#include <fmt/core.h>

#include "core/game.h"
#include "core/player.h"
#include "core/scene_calls.h"
#include "core/session.h"
#include "core/store/asset_download.h"
#include "core/store/table_calls.h"
#include "core/ui/push.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"
#include "story/play_story.h"

namespace hm {
namespace {

constexpr std::string_view kButton = "image/ui/general/button_120x40.png";
// The masters and the pictures; the music comes with the sound files, which ask the player first.
const std::vector<int> kStoryFiles{1, 5};

struct Listed {
  StoryTrigger trigger;
  std::string caption;
};

std::vector<Listed> listedStories() {
  std::vector<Listed> listed;
  for (int no : {kOpeningStory, kNamingStory, 1003, kFirstMapStory, 1041, 1073}) {
    listed.push_back({StoryTrigger::story(no), std::to_string(no)});
  }
  listed.push_back({StoryTrigger::stage(1, "campStart"), "1 campStart"});
  listed.push_back({StoryTrigger::stage(3, "wave1Begin"), "3 wave1Begin"});
  listed.push_back({StoryTrigger::stage(7, "battleEnd"), "7 battleEnd"});
  return listed;
}

}  // namespace

void StoryTestScene::init(const Post&) {
  Game& g = game();
  root_ = g.kit.display.group();
  g.scenes.layers().camera.insert(root_);
  Node back = g.kit.display.rect(0, 0, kCanvasWidth, kCanvasHeight);
  back.color({34, 40, 70, 255});
  root_.insert(back);
  // The read marks live with a server's tables; this page keeps them with the first server's when none is chosen.
  if (!g.session.serverNo) g.session.serverNo = 1;
  // Lines that name the player need a name; one with signs in it shows that they are put in as typed.
  if (g.player.name.empty()) g.player.name = "A&B@c";
  // The title reads the settings row that names the masters' language copies; without it, this page names the
  // stories' own.
  if (!g.session.appMasters) {
    g.session.appMasters = Json::object({{"langLDB", R"(["advTextMasters"])"}, {"langLDBname", "_"}});
  }
  if (g.db.isOpen("advTextMasters")) return showButtons();
  g.download.networkFileDL({.types = kStoryFiles, .done = [this, visit = visit(), &g] {
                              if (g.platform.lifetimes.alive(visit)) showButtons();
                            }});
}

void StoryTestScene::final() { root_.remove(); }

void StoryTestScene::showButtons() {
  Game& g = game();
  int row = 0;
  for (const Listed& listed : listedStories()) {
    const Point at{row % 2 == 0 ? 85.0 : 235.0, 60.0 + 45.0 * (row / 2)};
    GeneralButton button = makeGeneralButton(g.kit, root_, kButton, at, listed.caption, {.xScale = 1, .yScale = 1});
    push(g.kit, button.group, [this, trigger = listed.trigger] { playStory(trigger); }, {.lifetime = visit()});
    entries_.push_back({listed.trigger, button});
    ++row;
  }
  markButtons();
}

void StoryTestScene::playStory(const StoryTrigger& trigger) {
  if (std::optional<StoryRow> row = checkExistADV(*this, trigger)) {
    readCheckADV(*this, std::move(row), [this] { markButtons(); });
  } else {
    // Read already: shown again as the map's replay shows it, with no mark and no change of music.
    readCheckADV(*this, storyFor(game().db, trigger), {}, {.replay = true});
  }
}

void StoryTestScene::markButtons() {
  Game& g = game();
  const bool marks = static_cast<bool>(openStoryMarks(g.dbFiles));
  for (Entry& entry : entries_) {
    const std::optional<StoryRow> row = storyFor(g.db, entry.trigger);
    if (row && marks && storyMark(g.db, row->no)) {
      entry.button.changeEffect();
    } else {
      entry.button.cancelEffect();
    }
  }
}

}  // namespace hm
