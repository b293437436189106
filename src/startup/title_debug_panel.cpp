// The developer's panel over the title in the simulator: straight to home, a battle or the test scenes, and a run
// through every campaign stage's battle backdrops that stops at the first one missing.
#include <fmt/format.h>

#include "base/strings.h"
#include "core/game.h"
#include "core/net/table_service.h"
#include "core/routes/battle.h"
#include "core/routes/developer.h"
#include "core/scene_calls.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"
#include "startup/title_scene.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr Color kSquare{200, 200, 200, 255};
constexpr Color kLabel{255, 0, 0, 255};
constexpr double kBackdropMs = 100;
// Four units under the 50-unit side of a square. A label measured at 92 would get an xScale of 46
// / 92 = 0.5.
constexpr double kLabelWidest = 46;

// A square with a route changes the scene. One whose route is empty starts the backdrop run
// instead, so a new square must leave it empty only for that purpose.
struct DebugSquare {
  std::string_view label;
  Point corner;
  std::optional<Route> route;
};

// Corners step by 60 across, which leaves 10 between squares 50 wide.
constexpr DebugSquare kSquares[] = {
    {"home", {10, 10}, routes::mode_home},       {"battle", {70, 10}, routes::mode_battle},
    {"post", {10, 130}, routes::mode_post_test}, {"test", {70, 130}, routes::mode_test},
    {"opening", {130, 130}, std::nullopt},
};

void stopCheck(Game& game, std::string title, std::string message) {
  game.platform.alerts.show({.title = std::move(title), .message = std::move(message), .buttons = {"OK..."}});
}

}  // namespace

// Runs inside init(), long before the panel may be used: the squares go into debug_, which init()
// has set to alpha 0 and onward() raises to 1.
void TitleScene::buildDebugPanel() {
  Game& g = game();
  if (!g.platform.device.isSimulator()) return;
  for (const DebugSquare& square : kSquares) {
    Node box = g.kit.display.rect(square.corner.x, square.corner.y, 50, 50);
    debug_.insert(box);
    box.color(kSquare);
    Node label = drawText(g.kit, debug_, square.label, {.size = 15, .color = kLabel, .outline = Outline::none});
    label.at(square.corner.x + 25, square.corner.y + 25);
    // A label wider than its square ("opening") is narrowed to stay inside it.
    if (label.width() > kLabelWidest) label.xScale(kLabelWidest / label.width());
    box.onTap([this, route = square.route](const TapEvent&) {
      // While the panel is invisible its squares are already on the scene, so a tap is answered
      // with false and starts nothing.
      if (debug_.alpha() < 1) return false;
      if (route) {
        game().scenes.setView(*route);
      } else {
        checkBackdrops(1);
      }
      return true;
    });
  }
}

// Loads one stage's row and hands its picture names to showBackdrop(), which calls back here with
// id + 1 after the last one. The first id without a row counts as the end: with rows 1 to 3,
// asking for 4 shows the closing message.
void TitleScene::checkBackdrops(int id) {
  game().tables.loadRow(
      "campaignMasters", Json::object({{"id", id}}),
      [this, id](TableService::RowReply reply) {
        if (reply.failed) return;
        if (!reply.row)
          return stopCheck(game(), game().text(text::devBackdropsDone), game().text(text::devBackdropsDoneBody));
        std::vector<std::string> names = split((*reply.row)["battleImg"].text(""), ",");
        // "a,,b@" leaves "a" and "b@". A row with no name at all stops the run.
        std::erase(names, "");
        if (names.empty())
          return stopCheck(game(), game().text(text::devBackdropsStop), game().text(text::devBackdropsEmpty));
        showBackdrop(id, std::move(names), 0);
      },
      visit());
}

// A name with "@" stands for its picture mirrored.
void TitleScene::showBackdrop(int id, std::vector<std::string> names, std::size_t at) {
  // The index has passed the last name, so this stage is done.
  if (at == names.size()) return checkBackdrops(id + 1);
  Game& g = game();
  const std::string path = "image/document/battle_bg/" + replaceAll(names[at], "@", "") + ".png";
  if (!g.platform.files.doesFileExist(Folder::documents, path))
    return stopCheck(g, g.text(text::devBackdropsStop), g.text(text::devBackdropMissing));
  Node picture = g.kit.display.image({Folder::documents, path}, 320, 480);
  root_.insert(picture);
  picture.at(160, 240).xScale(contains(names[at], "@") ? -1 : 1);
  // The path and the mirroring are worked out above because names is moved into the callback here.
  // The callback is mutable so that it can move the list on to the next step, after taking the old
  // picture away.
  g.kit.tweens.after(
      kBackdropMs,
      [this, id, names = std::move(names), at, picture]() mutable {
        picture.remove();
        showBackdrop(id, std::move(names), at + 1);
      },
      visit());
}

}  // namespace hm
