/*
 * Draws a VIP notice with the caller's text and one or two buttons. Whether `onMerits` was given
 * decides both the second button and where the first one stands. The popup is also returned, so
 * the caller can close it too.
 */
#include "panels/vip_sales.h"

#include "core/ui/announcement.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "text/ids.h"

namespace hm {

Popup makeVipSales(Toolkit& kit, Node layer, std::string_view text, int vipLevel, VipSalesOptions options) {
  constexpr Point kCentre{160, 230};
  Popup popup =
      openPopup(kit, layer, {.centre = kCentre, .size = {270, 170}, .closeOnDim = false, .lifetime = options.lifetime});
  Node window = popup.window();
  drawText(kit, window, "VIP", {.size = 18, .color = color::yellow, .outline = Outline::full}).at(kCentre.x, 170);
  drawText(kit, window, text,
           {.size = 13, .color = color::white, .outline = Outline::none, .boxWidth = 230, .align = TextAlign::center})
      .at(kCentre.x, 218);

  auto close = [popup]() mutable { popup.close(); };
  // Taken before `onMerits` is moved into the second button's callback; after that the option can
  // no longer be relied on to tell.
  const bool merits = static_cast<bool>(options.onMerits);
  // Both buttons wide enough for the merits' longer caption, so it is not squeezed beside the close button's.
  constexpr GeneralButtonOptions kWide{.size = 12, .xScale = 0.85};
  // Alone, the close button stands in the middle at 160; with the merits button the two stand at
  // 100 and 220, 60 to either side.
  GeneralButton shut = makeGeneralButton(kit, window, "image/ui/general/button_120x40.png",
                                         {merits ? 100.0 : kCentre.x, 280}, kit.lookup(text::close), kWide);
  push(kit, shut.group, close, {.lifetime = options.lifetime});
  if (merits) {
    GeneralButton pages = makeGeneralButton(kit, window, "image/ui/general/button_120x40.png", {220, 280},
                                            kit.lookup(text::vipMeritPages, {std::to_string(vipLevel)}), kWide);
    push(kit, pages.group,
         [close, onMerits = std::move(options.onMerits)]() mutable {
           // This window closes first, so that whatever `onMerits` opens does not share the screen
           // with it.
           close();
           onMerits();
         },
         {.lifetime = options.lifetime});
  }
  return popup;
}

}  // namespace hm
