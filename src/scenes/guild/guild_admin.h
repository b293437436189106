// The guild's management: the menu the home's management button opens, with an entry for each operation greyed
// for those the game does not offer it to, and the review of the requests to join. The member list, the editors
// and the leadership views are its parts; the server decides whether each change is allowed.
#pragma once

#include <string>

#include "scenes/guild/guild_context.h"
#include "scenes/guild/guild_editors.h"
#include "scenes/guild/guild_leadership.h"
#include "scenes/guild/guild_member_list.h"

namespace hm {

class GuildFounding;

class GuildAdmin {
 public:
  GuildAdmin(GuildContext& context, GuildFounding& founding)
      : context_(context), members_(context), editors_(context, founding), leadership_(context) {}

  void setAdminMenuView(int viewflag, const std::string& manifest, const std::string& announce, int gvgAuto,
                        const std::string& name);
  void setRequestListView();

 private:
  void drawRequests(const JoinRequestList& requests);
  void answer(int id, bool accept);

  GuildContext& context_;
  GuildMemberList members_;
  GuildEditors editors_;
  GuildLeadership leadership_;
};

}  // namespace hm
