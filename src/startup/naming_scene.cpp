#include "startup/naming_scene.h"

#include "base/random.h"
#include "core/audio/bgm_player.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/menu_calls.h"
#include "core/net/request_layer.h"
#include "core/player.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/campaign.h"
#include "core/scene_calls.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "platform/platform.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr Color kNameInk{80, 0, 0, 255};
// Notices of the form stand below the OK button (y 232-268), which they would hide at the canvas centre.
constexpr ToastOptions kBelowOk{.y = 305};

}  // namespace

std::optional<TextId> nameNotice(NameAnswer answer) {
  switch (answer) {
    case NameAnswer::accepted: return std::nullopt;
    case NameAnswer::failed: return text::nameFailed;
    case NameAnswer::empty: return text::nameEmpty;
    case NameAnswer::refused: return text::nameTaken;
    case NameAnswer::tooLong: return text::nameTooLong;
  }
  return text::nameFailed;
}

void NamingScene::init(const Post&) {
  Game& g = game();
  makeMenu(g.menu, *this, MenuMode::del);
  setupBackKey(g.menu, *this, BackButtonMode::del);
  Toolkit& kit = g.kit;
  root_ = kit.display.group();
  g.scenes.layers().camera.insert(root_);
  kit.display.addGroups(root_, {&backdrop_, &buttons_, &front_});
  backdrop_.insert(setImage(kit, "image/title/title_1.png").at(160, 240).scale(0.5));
  mode_ = 0;
}

void NamingScene::play() {
  if (mode_ != 0) return;
  mode_ = 1;
  game().platform.tweens.after(
      500, [this] { begin(); }, visit());
}

void NamingScene::final() {
  closeKeyboard();
  root_.remove();
}

void NamingScene::begin() {
  Game& g = game();
  g.scenes.loading().stopFunc();
  // The naming runs in silence; the story player may start the map's music when its story ends.
  auto afterStory = [this] {
    game().bgm.free();
    if (game().platform.device.isSimulator()) {
      sendName("simTest" + std::to_string(game().random.between(0, 10'000'000)));
    } else {
      showForm();
    }
  };
  if (!stories_.unread || !stories_.play || !stories_.unread(*this, kNamingStory)) return afterStory();
  g.bgm.free();
  g.platform.tweens.to(backdrop_, {.alpha = 0}, {.time = 3000, .lifetime = visit()});
  stories_.play(*this, kNamingStory, [afterStory, alive = visit(), &lifetimes = g.platform.lifetimes] {
    if (lifetimes.alive(alive)) afterStory();
  });
}

void NamingScene::showForm() {
  Game& g = game();
  Toolkit& kit = g.kit;
  front_.allDelete();
  // The story dimmed the lake away; it comes back behind the form's veil, so the name is asked at the water's edge
  // and not on a black page.
  if (backdrop_.alpha() < 1) g.platform.tweens.to(backdrop_, {.alpha = 1}, {.time = 800, .lifetime = visit()});
  blocker(kit, front_, 0, 0, kCanvasWidth, kCanvasHeight, {10, 10, 10, 200});
  drawText(kit, front_, g.text(text::nameHeading), {.size = 16, .outline = Outline::none}).at(160, 130);
  field_ = g.platform.textFields.add({.x = 50 + 110,
                                      .y = 160 + 16,
                                      .width = 220,
                                      .height = 32,
                                      .fontSize = 16,
                                      .text = name_,
                                      .textColor = kNameInk,
                                      .onEvent = [this](TextFieldPhase phase, const std::string& text) {
                                        name_ = text;
                                        if (phase == TextFieldPhase::submitted) game().platform.textFields.blur();
                                        // Else the field only looks deaf to what was typed; below OK, as
                                        // the server's refusals, so the button stays in sight.
                                        if (phase == TextFieldPhase::refused)
                                          makeNoticeWindow(game().kit, game().text(text::lettersRefused), kBelowOk);
                                      }});
  Node ok = kit.display.group();
  front_.insert(ok);
  ok.at(160, 250);
  Node face = setImage(kit, kOkButton).scale(0.45);
  ok.insert(face);
  drawText(kit, ok, "OK", {.size = 15, .outline = Outline::none});
  face.onTap([this](const TapEvent&) {
    sendName(name_);
    return true;
  });
}

void NamingScene::sendName(const std::string& name) {
  Game& g = game();
  // The cover takes every touch until the answer; the device leaves every rule on names to the server.
  g.scenes.loading().playFunc();
  g.requests.getDBdata(
      g.requests.scriptUrl("init.php"), changeNamePayload(playerAid(g), name),
      [this](const ReplyEvent& reply) { onName(reply); }, visit());
}

void NamingScene::onName(const ReplyEvent& reply) {
  Game& g = game();
  g.scenes.loading().stopFunc();
  g.platform.textFields.blur();
  if (!reply.arrived()) {
    // Nothing was stored as far as the device knows; the form stays for another try.
    g.platform.alerts.show({.title = g.text(text::networkErrorTitle),
                            .message = g.text(text::networkError),
                            .buttons = {g.text(text::ok)}});
    return;
  }
  const NameVerdict verdict = judgeName(reply.response);
  if (const std::optional<TextId> notice = nameNotice(verdict.answer)) {
    // Below the OK button rather than on the screen's centre, where it would hide the button for another try.
    makeNoticeWindow(g.kit, g.text(*notice), kBelowOk);
    // The simulator has no form to try again in.
    if (g.platform.device.isSimulator() && !field_) showForm();
    return;
  }
  g.player.name = verdict.stored;
  recordFirstSteps();
}

void NamingScene::recordFirstSteps() {
  Game& g = game();
  // The cover stays until the battle takes over.
  g.scenes.loading().playFunc();
  closeKeyboard();
  (void)storeFirstParty(g.db);
  const int aid = playerAid(g);
  // Neither answer is read: the road goes on whatever the server says.
  g.requests.getDBdata(
      g.requests.scriptUrl("party.php"), saveCampaignPartyPayload(aid),
      [this, aid](const ReplyEvent&) {
        Game& g = game();
        g.requests.getDBdata(
            g.requests.scriptUrl("new_campaign.php"), firstEventSeenPayload(aid),
            [this](const ReplyEvent&) {
              game().platform.tweens.after(
                  500,
                  [this] {
                    game().scenes.setView(
                        routes::mode_battle,
                        BattleRequest{.mode = "campaign", .cid = "1", .endScene = routes::mode_map, .opening = true});
                  },
                  visit());
            },
            visit());
      },
      visit());
}

void NamingScene::closeKeyboard() {
  if (field_) game().platform.textFields.remove(field_);
  field_ = {};
}

}  // namespace hm
