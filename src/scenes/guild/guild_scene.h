// `mode_guild`: every guild screen in one scene. Entering it asks for the player's guild and shows the guild front
// (the list of guilds, founding, search) to a player without one, or the guild home to a member; every change the
// server accepts ends with a reload of that status. The post {def = "chat"} opens the chat after each reload.
#pragma once

#include "core/scene.h"
#include "scenes/guild/guild_admin.h"
#include "scenes/guild/guild_chat.h"
#include "scenes/guild/guild_context.h"
#include "scenes/guild/guild_founding.h"
#include "scenes/guild/guild_front.h"
#include "scenes/guild/guild_home.h"
#include "scenes/guild/guild_mercenaries.h"

namespace hm {

class GuildScene : public Scene {
 public:
  GuildScene(Game& game, GuildViews views = {});

  void init(const Post& post) override;
  void play() override;
  void final() override;

  const GuildContext& context() const { return context_; }

 private:
  void reloadGuild();
  void loadGuildStatus();

  GuildContext context_;
  GuildFounding founding_;
  GuildFront front_;
  GuildHome home_;
  GuildAdmin admin_;
  GuildMercenaries mercenaries_;
  GuildChat chat_;
};

}  // namespace hm
