/*
 * Reads a list row into a card and builds the icon as one group: frame, picture, then badge and
 * level number. The card decides only the frame and the badge; the picture's number is passed on
 * its own, so a caller with a card must hand over its avatar as well.
 */
#include "rules/avatar.h"

#include <fmt/core.h>

#include "base/json.h"
#include "core/player_data.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"

namespace hm {
namespace {

// Scales a picture evenly so it is `width` points wide.
void fitWidth(Node picture, double width, bool mirrored = false) {
  // A picture without a width keeps its own size instead of dividing by zero.
  const double scale = picture.width() > 0 ? width / picture.width() : 1;
  picture.scale(mirrored ? -scale : scale, scale);
}

}  // namespace

PlayerCard playerCardFrom(const Json& row) {
  // A row that has `mid` never falls back to `id`, even when `mid` cannot be read.
  PlayerCard card{.mid = row.has("mid") ? row["mid"].integer(0) : row["id"].integer(0),
                  .name = row["name"].text(""),
                  .avatar = row["avatar"].integer(0),
                  .lv = row["lv"].integer(),
                  .vip = row["vip"].integer(0) == 1};
  return card;
}

Node makeAvatar(Toolkit& kit, Node parent, int avatar, double size, const AvatarOptions& options) {
  const bool vip = options.card && options.card->vip;
  Node group = kit.display.group();
  parent.insert(group);

  Node frame = setImage(kit, vip ? "image/ui/mystatus/icon_vip.png" : "image/ui/mystatus/icon.png");
  fitWidth(frame, size);
  group.insert(frame.at(0, 0));

  Node picture =
      setImage(kit, fmt::format("image/document/avatar/avatar_{}.png", avatar == 0 ? kDefaultAvatar : avatar));
  fitWidth(picture, size, options.mirrored);
  group.insert(picture.at(0, 0));

  // The test is for a level being present, so level 0 still gets a badge.
  if (options.card && options.card->lv) {
    Node badge = setImage(kit, vip ? "image/ui/general/lv_frame_vip.png" : "image/ui/general/lv_frame.png");
    const double width = 0.4 * size;
    fitWidth(badge, width);
    const double height = badge.height() * badge.yScale();
    // Its top-left corner on the frame's.
    const double frameTop = -frame.height() * frame.yScale() / 2;
    // With size 100 the badge is 40 wide and its centre lies at x = -50 + 20 = -30; the number is
    // put on the same centre.
    const Point centre{-size / 2 + width / 2, frameTop + height / 2};
    group.insert(badge.at(centre.x, centre.y));
    Node level = drawText(kit, group, static_cast<double>(*options.card->lv),
                          {.size = 0.65 * height, .color = color::white, .outline = Outline::full});
    level.at(centre.x, centre.y);
  }
  return group;
}

}  // namespace hm
