// The guild front: a window with three tabs (the guilds to join, founding, search), the join list with each guild's
// row, the join request and the popup with a listed guild's master. A member may open it from the home to browse;
// then nothing can be joined or founded, and its close button leads back home.
#pragma once

#include "core/ui/announcement.h"
#include "scenes/guild/guild_context.h"

namespace hm {

class GuildFounding;

// A general button whose group stands at (x, y), so that it grows about its centre when pressed.
GeneralButton guildButton(Toolkit& kit, Node parent, std::string_view image, double x, double y,
                          const std::string& caption, double size = 11, double scale = 0.5);

// Scales a guild's logo evenly to `size` points wide, whatever the picture's size.
void fitLogo(Node picture, double size = 50);
// A guild's logo `size` points square centred at (x, y), set in a thin brass rim so that it reads as an emblem
// standing on its card and not as a square pasted over it.
Node placeGuildLogo(Toolkit& kit, Node parent, const std::string& logo, double x, double y, double size);

// A guild's row as the list and the search draw it, with its join button; `top` is the row's upper edge.
struct GuildRowOptions {
  double top = 0;
  std::size_t nameBytes = 40;
  bool opensMaster = true;
};
void drawGuildRow(GuildContext& context, Node parent, const GuildListing& card, const GuildRowOptions& options);

class GuildFront {
 public:
  GuildFront(GuildContext& context, GuildFounding& founding) : context_(context), founding_(founding) {}

  void setFrontView();
  void setJoinListView();

 private:
  void pickTab(FrontTab tab);
  void tintTabs();

  GuildContext& context_;
  GuildFounding& founding_;
  GeneralButton tabs_[3];
};

}  // namespace hm
