#include "startup/server_choice_scene.h"

#include <string>

#include "core/game.h"
#include "core/game_settings.h"
#include "core/loading_indicator.h"
#include "core/menu.h"
#include "core/net/payload.h"
#include "core/net/request_layer.h"
#include "core/net/table_service.h"
#include "core/routes/startup.h"
#include "core/scene_calls.h"
#include "core/session.h"
#include "core/store/key_files.h"
#include "core/top_bar.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "platform/platform.h"
#include "startup/server_clock.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kServerButton = "image/ui/general/base_1.png";
constexpr std::string_view kHeadingLine = "image/ui/guild/line1.png";
constexpr Color kButtonInk{80, 0, 0, 255};

}  // namespace

void ServerChoiceScene::init(const Post&) {
  Game& g = game();
  makeMenu(g.menu, *this, MenuMode::del);
  setupBackKey(g.menu, *this, BackButtonMode::del);
  // The title loads the chosen server's settings row again; until then every table goes to the main address.
  g.session.appMasters.reset();
  stopServerClock(g.session, g.platform.tweens);
  g.menu.topBar().cancelTimer();

  Toolkit& kit = g.kit;
  root_ = kit.display.group();
  g.scenes.layers().camera.insert(root_);
  kit.display.addGroups(root_, {&backdrop_, &popup_, &buttons_});
  for (std::string_view layer :
       {"image/ui/home/homebg0b.png", "image/ui/home/homebg2b.png", "image/ui/home/home_back_2.png"}) {
    backdrop_.insert(
        setImage(kit, layer).at(160, 240).scale(0.5).effect({.kind = Effect::brightness, .params = {0.1}}));
  }
  serverLoadFunc();
}

void ServerChoiceScene::final() { root_.remove(); }

void ServerChoiceScene::serverLoadFunc() {
  Game& g = game();
  g.scenes.loading().playFunc();
  const std::string load = g.settings.serverLoad;
  const std::string appType = g.settings.values["appType"].text("");
  g.requests.getDBdata(
      g.settings.urlLogin + "login.php", payload({{"type", load}, {"app", appType}}),
      [this](const ReplyEvent& reply) { onServers(reply); }, visit());
}

void ServerChoiceScene::onServers(const ReplyEvent& reply) {
  game().scenes.loading().stopFunc();
  std::optional<ServerList> servers = reply.arrived() ? parseServerList(reply.response) : std::nullopt;
  if (!servers) return listFailed();
  // A list with nothing to log in to: nothing to show either, so the alert asks again.
  if (servers->empty()) return askAgain();
  serverList = std::move(*servers);
  if (countedServers(serverList) > 1) return signInView();
  login(*directServer(serverList));
  drawText(game().kit, popup_, game().text(text::loggingIn), {.size = 12, .outline = Outline::full}).at(160, 340);
}

// With a server chosen earlier in this run the alert leads to the title, which goes on with it. Before any, the
// title could not open a single table, so the alert asks for the list again here.
void ServerChoiceScene::listFailed() {
  if (game().session.serverNo) return game().requests.NetworkErrorMessage();
  askAgain();
}

void ServerChoiceScene::askAgain() {
  Game& g = game();
  g.platform.alerts.show({.title = g.text(text::networkErrorTitle),
                          .message = g.text(text::networkError),
                          .buttons = {g.text(text::ok)},
                          .onAnswer = [this, alive = visit(), &lifetimes = g.platform.lifetimes](int) {
                            if (lifetimes.alive(alive)) serverLoadFunc();
                          }});
}

void ServerChoiceScene::signInView() {
  Toolkit& kit = game().kit;
  popup_.allDelete();
  Node base = kit.display.group();
  popup_.insert(base);
  blocker(kit, base, 0, 0, kCanvasWidth, kCanvasHeight, {10, 10, 10, 200});
  makeGeneralWindow(kit, base, 160, 220, 270, 380, {.color = {0, 0, 0, 255}, .style = "1"});

  const std::vector<int> order = pickerRows(serverList);
  ScrollList list = makeScrollList(kit, popup_,
                                   {.centreX = 160,
                                    .centreY = 270,
                                    .width = 320,
                                    .height = 260,
                                    .scrollHeight = pickerScrollHeight(static_cast<int>(order.size())),
                                    .bar = ScrollBarStyle{.dx = 11, .dy = 0, .color = {85, 85, 85, 255}, .width = 3}});
  list_ = list.view;
  for (std::size_t k = 0; k < order.size(); ++k)
    serverButton(list.content, order[k], 180 + static_cast<double>(k) * kServerRowStep);

  // The headings lie over the list, so a row scrolled up slides under the second one.
  Node headings = kit.display.group();
  popup_.insert(headings);
  for (auto [y, heading] : {std::pair{50.0, text::lastServerHeading}, std::pair{130.0, text::chooseServer}}) {
    Node line = setImage(kit, kHeadingLine).at(160, y).scale(0.5);
    headings.insert(line);
    drawText(kit, headings, game().text(heading), {.size = 12, .outline = Outline::none}).at(160, y);
  }

  const std::optional<std::string> stored = game().keys.dataLoadSys(kLoginServerKey);
  if (!stored) (void)game().keys.dataSaveSys(kLoginServerKey, "");
  if (const std::optional<int> last = lastServer(serverList, stored)) serverButton(base, *last, 85);
}

Node ServerChoiceScene::serverButton(Node parent, int no, double y) {
  Toolkit& kit = game().kit;
  Node button = kit.display.group();
  parent.insert(button);
  button.at(160, y);
  Node face = setImage(kit, kServerButton).scale(0.5);
  button.insert(face);
  drawText(kit, button, serverList.at(no).viewname, {.size = 12, .color = kButtonInk, .outline = Outline::none});
  face.onTap([this, no](const TapEvent&) {
    login(no);
    return true;
  });
  return button;
}

void ServerChoiceScene::login(int no) {
  Game& g = game();
  // The cover takes every touch until the scene changes, so no second choice can start.
  g.scenes.loading().playFunc();
  const ServerEntry& server = serverList.at(no);
  g.session.serverMainName = server.ip;
  g.session.serverSqlName = server.sqlip;
  g.session.serverNo = no;
  (void)g.keys.dataSaveSys(kLoginServerKey, std::to_string(no));
  // A clock that does not come leaves the cover turning until its time-out offers the way back here.
  g.tables.getDBtime(
      [this](const ReplyEvent& reply) {
        const std::optional<std::int64_t> seconds = clockSeconds(reply);
        if (!seconds) return;
        Game& g = game();
        startServerClock(g.session, g.platform.tweens, *seconds);
        g.platform.tweens.after(
            1000, [this] { game().scenes.setView(routes::mode_title); }, visit());
      },
      visit());
}

}  // namespace hm
