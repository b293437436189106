/*
 * Asks the server for the player's VIP status and, when the answer comes, draws it in a popup with
 * a close button. The request, the popup and the button are all tied to the scene's visit. The
 * level asked for only picks which merits text is shown; the standing line tells the player's own
 * level.
 */
#include "panels/vip_merits.h"

#include <algorithm>

#include "core/app_events.h"
#include "core/game.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "panels/charge_requests.h"
#include "text/ids.h"

namespace hm {
namespace {

void drawMerits(Scene& scene, const VipStatus& status, int vipLevel) {
  Game& g = scene.game();
  Toolkit& kit = g.kit;
  Node layer = g.scenes.layers().front_message;
  constexpr Point kCentre{160, 235};
  constexpr double kWidth = 270;
  constexpr double kHeight = 250;
  Popup popup = openPopup(kit, layer, {.centre = kCentre, .size = {kWidth, kHeight}, .lifetime = scene.visit()});
  Node window = popup.window();
  const double top = kCentre.y - kHeight / 2;
  drawText(kit, window, g.text(text::vipMeritsTitle), {.size = 16, .color = color::yellow, .outline = Outline::full})
      .at(kCentre.x, top + 20);
  // A negative nextExp marks the top level, which has nothing left to earn. Otherwise the line
  // gives what is still missing: 500 needed and 320 held shows 180, and it never goes below 0.
  const std::string standing =
      status.nextExp < 0
          ? g.text(text::vipStatusTop, {std::to_string(status.vipLevel)})
          : g.text(text::vipStatusNext, {std::to_string(status.vipLevel),
                                         std::to_string(std::max<std::int64_t>(0, status.nextExp - status.vipExp))});
  drawText(kit, window, standing, {.size = 12, .color = color::white, .outline = Outline::none})
      .at(kCentre.x, top + 46);
  // Merits are indexed by level from 0, so with 16 texts a level of 20 shows 15. The size becomes
  // an int before 1 is taken off, since an unsigned 0 - 1 would wrap, and the inner max keeps the
  // upper bound from falling below the lower one, which std::clamp requires.
  const int shown = std::clamp(vipLevel, 0, std::max(0, static_cast<int>(status.merits.size()) - 1));
  drawText(kit, window, g.text(text::vipLevelName, {std::to_string(shown)}),
           {.size = 14, .color = color::yellow, .outline = Outline::full})
      .at(kCentre.x, top + 76);
  // False only for an empty list, where even index 0 does not exist.
  if (static_cast<std::size_t>(shown) < status.merits.size()) {
    // Anchored by its top edge, so a longer text grows downwards and not up into the level's name.
    drawText(kit, window, status.merits[static_cast<std::size_t>(shown)],
             {.size = 12, .color = color::white, .outline = Outline::none, .boxWidth = 230, .align = TextAlign::center})
        .anchor(0.5, 0)
        .at(kCentre.x, top + 92);
  }
  GeneralButton shut = makeGeneralButton(kit, window, "image/ui/general/button_120x40.png",
                                         {kCentre.x, top + kHeight - 26}, g.text(text::close), {.size = 13});
  push(kit, shut.group, [popup]() mutable { popup.close(); }, {.lifetime = scene.visit()});
}

}  // namespace

void makeVipMeritsView(Scene& scene, int vipLevel) {
  Game& g = scene.game();
  // The callback holds a reference to the scene, so the request must not outlive the visit.
  g.asker.ask(VipMeritsAsk{.aid = playerAid(g), .language = std::string(languageCode(g.language.LangMaster))},
              scene.visit(), [&scene, vipLevel](VipStatus status) { drawMerits(scene, status, vipLevel); });
}

}  // namespace hm
