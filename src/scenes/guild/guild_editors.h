// How a guild's leaders change what it shows of itself: the manifest (the master's), the announcement (any
// officer's) and the settings (logo, join type and the level asked, the master's). Each change is one request;
// once the server takes it the whole scene reloads.
#pragma once

#include <string>

#include "scenes/guild/guild_admin_requests.h"
#include "scenes/guild/guild_context.h"

namespace hm {

class GuildFounding;

class GuildEditors {
 public:
  GuildEditors(GuildContext& context, GuildFounding& founding) : context_(context), founding_(founding) {}

  void setManifestView(const std::string& manifest);
  void setAnnounceView(const std::string& announce);
  void setSettingView(int viewflag);

 private:
  void openEditor(GuildText which, const std::string& text);
  void drawSettings(const GuildSettings& settings, int viewflag);
  void placeLogo(const std::string& stem);
  void redrawJoinType();
  void redrawLevel();

  GuildContext& context_;
  GuildFounding& founding_;
  GuildTextBox box_;
  // The settings being chosen.
  Node settings_;
  Node est_icon_, joinType_, levelLabel_;
  std::string logo_;  // as a request carries it
  int joinIndex_ = 0;
  int requestlv_ = 1;
};

}  // namespace hm
