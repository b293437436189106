// The guild home: the guild's card, its announcement and its members (a practice battle against any other member
// starts from a row), the management and leave buttons, and the side buttons to the mercenaries, the war, the
// chat, the guild shop and the guild list.
#pragma once

#include "scenes/guild/guild_context.h"

namespace hm {

class GuildHome {
 public:
  explicit GuildHome(GuildContext& context) : context_(context) {}

  void setGuildHomeView(const GuildStatus& status);

 private:
  void drawCard(const GuildStatus& status);
  void drawMembers(const GuildStatus& status);
  void drawSideButtons(const GuildStatus& status);
  void askToLeave(const std::string& name);

  GuildContext& context_;
};

}  // namespace hm
