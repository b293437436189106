/*
 * Builds the window that the management screens open and the member card that their lists repeat.
 * The window belongs to the admin layer, which holds one at a time, and its closing handler runs
 * in the visit's lifetime. Positions are fixed screen points around a centre line at x 160, so
 * callers place their own buttons by the same numbers.
 */
#include "scenes/guild/guild_admin_views.h"

#include "core/session_fields.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "rules/avatar.h"
#include "scenes/guild/guild_admin_rules.h"

namespace hm {

Popup openAdminWindow(GuildContext& context, const AdminWindowOptions& options) {
  Node layer = context.layers.adminGroup;
  // Emptied first, so opening a window replaces the one before it instead of stacking on it.
  layer.allDelete();
  // The window's top and right edges, needed only for the close button. The default 305 x 360
  // gives top 52 and right 312.5, which puts the button at (298.5, 66).
  const double top = 232 - options.size.height / 2;
  const double right = 160 + options.size.width / 2;
  return openPopup(
      context.game.kit, layer,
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

void drawMemberCard(GuildContext& context, Node parent, const ListedMember& row, double y) {
  Game& g = context.game;
  Toolkit& kit = g.kit;
  const GuildMember& m = row.member;
  // The plate (190 x 50 at half size) drawn a little smaller, from the icon's edge to the card's right end.
  constexpr double plateScale = 0.42, plateWidth = 380 * plateScale, plateX = kMemberCardRight - plateWidth / 2;
  // The plate is 380 * 0.42 = 159.6 wide, so its centre falls at 150.2 and its right end stays on
  // `kMemberCardRight` if the scale changes.
  placeImage(kit, parent, "image/ui/general/base_6.png", plateX, y, plateScale);
  placeImage(kit, parent, "image/ui/guild/name_bar.png", plateX, y - 20);
  flexibleLengthText(kit, parent, m.name, 25, {.size = 11, .outline = Outline::full}).at(plateX, y - 20);
  makeAvatar(kit, parent, m.avatar, 50,
             {.card = PlayerCard{.mid = m.mid, .name = m.name, .avatar = m.avatar, .lv = m.lv, .vip = m.vip}})
      .at(45, y);
  drawText(kit, parent, g.text(classLabel(m.guildclass)),
           {.size = 10, .color = m.guildclass > 0 ? Color{140, 20, 20, 255} : kAdminInk, .outline = Outline::none})
      .anchor(0, 0.5)
      .at(100, y + 2);
  // The login time belongs to the listed row and not to the `GuildMember` inside it, so the card
  // needs the whole `ListedMember`.
  if (inactive(sessionTimeMaster(g), row.login)) {
    drawText(kit, parent, g.text(text::adminInactive),
             {.size = 9, .color = Color{110, 110, 110, 255}, .outline = Outline::none})
        .anchor(0, 0.5)
        .at(100, y + 16);
  }
}

}  // namespace hm
