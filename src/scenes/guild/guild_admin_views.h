// What the management's windows share: a window in the admin layer over a dim between the top bar and the footer,
// its title, and the notices that follow a change.
#pragma once

#include <string>

#include "core/ui/popup.h"
#include "core/ui/text_style.h"
#include "platform/display.h"
#include "scenes/guild/guild_admin_requests.h"
#include "scenes/guild/guild_context.h"

namespace hm {

inline constexpr Color kAdminInk{48, 30, 16, 255};
// The warnings' red, light enough to read on the management's dark windows.
inline constexpr Color kAdminRed{255, 112, 100, 255};

struct AdminWindowOptions {
  Size size{305, 360};
  bool closeOnDim = true;
  bool closeButton = false;
  std::string picture;  // a frame picture in place of the panel
  // An editor's window takes its text field and the keyboard with it when it closes.
  bool holdsTextField = false;
};
// Empties the admin layer and opens the window there.
Popup openAdminWindow(GuildContext& context, const AdminWindowOptions& options);

// A title in yellow with a shadow, or in the colour given.
Node adminTitle(GuildContext& context, Node window, const std::string& words, double y, Color color = color::yellow);

// A member's row of the management lists centred at `y`: his name, icon, class and the mark of a week away. The card
// ends at `kMemberCardRight`, leaving the row's buttons the room to its right.
inline constexpr double kMemberCardRight = 230;
void drawMemberCard(GuildContext& context, Node parent, const ListedMember& row, double y);

}  // namespace hm
