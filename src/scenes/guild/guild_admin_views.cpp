#include "scenes/guild/guild_admin_views.h"

#include "core/ui/text.h"

namespace hm {

Popup openAdminWindow(GuildContext& context, const AdminWindowOptions& options) {
  Node layer = context.layers.admin;
  layer.removeChildren();
  const double top = 232 - options.size.height / 2;
  const double right = 160 + options.size.width / 2;
  return openPopup(context.game.kit, layer,
                   {.centre = {160, 232},
                    .size = options.size,
                    .picture = options.picture,
                    .dimArea = DimArea::band,
                    .closeOnDim = options.closeOnDim,
                    .closeButton = options.closeButton ? std::optional<Point>(Point{right - 14, top + 14}) : std::nullopt,
                    .onClosed = options.holdsTextField ? std::function<void()>([&context] { context.dropKeyboard(); })
                                                       : std::function<void()>(),
                    .lifetime = context.visit()});
}

Node adminTitle(GuildContext& context, Node window, const std::string& words, double y, Color color) {
  return drawText(context.game.kit, window, words, {.size = 14, .color = color, .outline = Outline::shadow}).at(160, y);
}

std::string doneNotice(const std::string& action) { return action + "しました"; }

}  // namespace hm
