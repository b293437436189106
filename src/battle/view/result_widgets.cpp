/*
 * Puts fades, looping motions and tappable buttons on a finished battle's screen. The fades and
 * the buttons tie their tweens to the scene's current visit, while the two loops take a lifetime
 * from the caller. State that must outlast a call, such as a loop's next leg, a button's readiness
 * or whether the replay was shared, lives in shared pointers held by the callbacks. Those
 * callbacks also keep references to the battle context or the toolkit, which must therefore
 * outlive them.
 */
#include "battle/view/result_widgets.h"

#include <memory>

#include "battle/exchange/battle_payloads.h"
#include "battle/view/battle_statistics.h"
#include "core/app_events.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/net/reply_words.h"
#include "core/net/request_layer.h"
#include "core/player_fields.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/ui/message_box.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kSideButton = "image/ui/hero/list/button_sort.png";

// Builds a labelled button in the result group and fades it in. The tap handler sits on the face
// and works from the start, without waiting for the fade as resultButton can.
Node sideButton(BattleContext& c, double y, TextId label, std::function<void()> onTap) {
  Toolkit& kit = c.game.kit;
  Node group = kit.display.group();
  c.layers.resultGroup.insert(group);
  group.at(42, y).alpha(0);
  Node face = setImage(kit, kSideButton);
  group.insert(face);
  face.scale(0.5);
  drawText(kit, group, c.game.text(label), {.size = 11});
  kit.tweens.to(group, {.alpha = 1}, {.time = 500, .lifetime = c.scene.visit()});
  face.onTap([&kit, onTap = std::move(onTap)](const TapEvent&) {
    kit.play(kClickSound);
    onTap();
    return true;
  });
  return group;
}

// The share question, the request, and what the server said; once shared, only the notice.
void share(BattleContext& c, std::shared_ptr<bool> notShared) {
  // `notShared` is one flag held jointly by the button, the question and the reply, so a success
  // in the reply changes what the next tap does.
  Game& g = c.game;
  Node layer = g.scenes.layers().front_message;
  auto notice = [&g, layer](TextId text) { makeMessage(g.kit, layer, {{.text = g.text(text)}}); };
  if (!*notShared) return notice(text::shared);
  // Japanese uses the untagged yes and no pictures; every other language takes the "tw" ones.
  const std::optional<std::string> tag =
      g.language.LangMaster == Language::ja ? std::nullopt : std::optional<std::string>("tw");
  auto yes = [&c, notShared, notice] {
    Game& game = c.game;
    game.scenes.loading().playFunc();
    game.requests.getDBdata(
        game.requests.scriptUrl(c.kind->phpFile_replay), sharePayload(playerAid(game), c.settings.arenaReplayID),
        [&game, notShared, notice](const ReplyEvent& event) {
          // The indicator is stopped before the reply is looked at, so that none of the outcomes
          // below can leave it running.
          game.scenes.loading().stopFunc();
          // This refusal is a bare word and not JSON, so it has to be caught before parsing or it
          // would be reported as a network error.
          if (event.arrived() && event.response == "error3") return notice(text::shareRefused);
          // A reply that never arrived is turned into a failed parse, so it ends in the same
          // notice as unreadable or unexpected JSON.
          const Result<Json> parsed = event.arrived() ? Json::parse(event.response) : Result<Json>(Failure{""});
          if (parsed && parsed->isObject() && (*parsed)["result"].text("") == "ok") {
            *notShared = false;
            // Only a confirmed success clears the flag; after a refusal or an error the next tap
            // asks again.
            return notice(text::shared);
          }
          notice(text::networkError);
        },
        c.scene.visit());
  };
  makeMessage(
      g.kit, layer,
      {{.text = g.text(text::shareQuestion),
        .souceImage =
            {{.image = "image/ui/button_yes.png", .localised = tag, .x = 90, .y = 50, .tapFunc = std::move(yes)},
             {.image = "image/ui/button_no.png", .localised = tag, .x = 230, .y = 50, .tapFunc = [] {}}}}},
      {.lifetime = c.scene.visit()});
}

}  // namespace

void resultFunc(BattleContext& c, LayerFade options) {
  BattleLayers& l = c.layers;
  for (Node layer : {l.mainGroup, l.gaugeGroup, l.frontEffectGroup, l.faceGroup, l.soulGroup, l.uiGroup, l.pauseGroup,
                     l.pauseButtonGroup}) {
    // Skips the field alone; the other layers fade in either case.
    if (options.keepField && layer == l.mainGroup) continue;
    c.game.kit.tweens.to(layer, {.alpha = 0}, {.time = 200, .lifetime = c.scene.visit()});
  }
}

void glint(Toolkit& kit, Node picture, LifetimeId lifetime) {
  picture.effect({.kind = Effect::exposure});
  // The leg refers to itself only weakly, since a strong reference would form a cycle and never be
  // freed. While it runs it takes a strong one and hands it to the tween's completion, which keeps
  // the loop alive after glint returns. When a leg stops without starting a tween, the last
  // reference goes.
  auto leg = std::make_shared<std::function<void()>>();
  *leg = [&kit, picture, lifetime, weak = std::weak_ptr(leg)] {
    auto self = weak.lock();
    if (!self || !picture.live()) return;
    kit.tweens.to(picture, {.effectParams = {{0, 0.6}}},
                  {.time = 300, .delay = 500, .lifetime = lifetime, .onComplete = [&kit, picture, lifetime, self] {
                     kit.tweens.to(picture, {.effectParams = {{0, 0}}},
                                   {.time = 300, .lifetime = lifetime, .onComplete = [picture, self] {
                                      if (picture.live()) (*self)();
                                    }});
                   }});
  };
  // Each leg's tween holds the loop, so it lasts while the picture does.
  (*leg)();
}

void bob(Toolkit& kit, Node picture, LifetimeId lifetime) {
  // The resting height is read once, so the picture must be in place before the call. Both ends of
  // the motion are measured from it and cannot drift: a picture at 100 goes to 105, then back to
  // 100.
  const double restY = picture.y();
  auto leg = std::make_shared<std::function<void(bool)>>();
  *leg = [&kit, picture, lifetime, restY, weak = std::weak_ptr(leg)](bool down) {
    auto self = weak.lock();
    if (!self || !picture.live()) return;
    // Each finished leg starts the opposite one, and the loop is kept alive by this completion in
    // the same way as in glint.
    kit.tweens.to(picture, {.y = down ? restY + 5 : restY, .alpha = down ? 0.75 : 1.0},
                  {.time = 1000, .lifetime = lifetime, .onComplete = [self, down] { (*self)(!down); }});
  };
  (*leg)(true);
}

Node resultButton(BattleContext& c, Node layer, const ResultButton& button) {
  Toolkit& kit = c.game.kit;
  Node picture = setImage(kit, button.picture, Localised::game());
  layer.insert(picture);
  picture.at(button.x, button.y).scale(0.5).alpha(0);
  // The fade's completion and the tap handler share this flag. It starts true when the button need
  // not wait, so taps then count at once.
  auto shown = std::make_shared<bool>(!button.waitForFade);
  kit.tweens.to(picture, {.alpha = 1},
                {.time = button.fadeMs, .lifetime = c.scene.visit(), .onComplete = [shown] { *shown = true; }});
  picture.onTap([&kit, shown, onTap = button.onTap](const TapEvent&) {
    // An early tap is still reported as handled, but makes no sound and runs nothing.
    if (!*shown) return true;
    kit.play(kClickSound);
    if (onTap) onTap();
    return true;
  });
  return picture;
}

void replayShareButton(BattleContext& c) {
  // The context may carry no kind at all, so that is checked before its share setting is read.
  if (!c.kind || !c.kind->shareButton) return;
  // The flag is made anew with each button, so a share is remembered only for as long as this
  // button's callbacks live.
  auto notShared = std::make_shared<bool>(true);
  sideButton(c, 410, text::shareButton, [&c, notShared] { share(c, notShared); });
}

void statisticsButton(BattleContext& c) {
  sideButton(c, 448, text::statisticsButton, [&c] { openStatistics(c); });
}

}  // namespace hm
