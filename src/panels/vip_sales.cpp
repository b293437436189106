#include "panels/vip_sales.h"

#include <memory>

#include "core/ui/announcement.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/windows.h"
#include "text/ids.h"

namespace hm {

Node makeVipSales(Toolkit& kit, Node layer, std::string_view text, int vipLevel, VipSalesOptions options) {
  constexpr Point kCentre{160, 230};
  constexpr double kWidth = 270;
  constexpr double kHeight = 170;
  Node group = kit.display.group();
  layer.insert(group);
  Node dim = blocker(kit, group, 0, 0, kCanvasWidth, kCanvasHeight, {10, 10, 10, 170});
  Node window = makeGeneralWindow(kit, group, kCentre.x, kCentre.y, kWidth, kHeight, {.color = {24, 30, 44, 235}});
  blocker(kit, window, kCentre.x - kWidth / 2, kCentre.y - kHeight / 2, kWidth, kHeight, {0, 0, 0, 1}).toBack();
  drawText(kit, window, "VIP", {.size = 18, .color = color::yellow, .outline = Outline::full}).at(kCentre.x, 170);
  drawText(kit, window, text,
           {.size = 13, .color = color::white, .outline = Outline::none, .boxWidth = 230, .align = TextAlign::center})
      .at(kCentre.x, 218);

  auto closing = std::make_shared<bool>(false);
  auto close = [&kit, group, dim, closing, lifetime = options.lifetime] {
    if (*closing) return;
    *closing = true;
    popupWindow(kit, group, dim, kCentre, 250, PopupMode::close, [group]() mutable { group.remove(); }, lifetime);
  };
  const bool merits = static_cast<bool>(options.onMerits);
  GeneralButton shut = makeGeneralButton(kit, window, "image/ui/general/button_120x40.png",
                                         {merits ? 100.0 : kCentre.x, 280}, kit.lookup(text::close), {.size = 13});
  push(kit, shut.group, close, {.lifetime = options.lifetime});
  if (merits) {
    GeneralButton pages =
        makeGeneralButton(kit, window, "image/ui/general/button_120x40.png", {220, 280},
                          kit.lookup(text::vipMeritPages, {std::to_string(vipLevel)}), {.size = 11});
    push(
        kit, pages.group,
        [close, onMerits = std::move(options.onMerits)] {
          close();
          onMerits();
        },
        {.lifetime = options.lifetime});
  }
  popupWindow(kit, group, dim, kCentre, 250, PopupMode::open, {}, options.lifetime);
  return group;
}

}  // namespace hm
