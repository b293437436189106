// The member list for officers and the master: every member, strongest class first, with his class and a mark
// when he has been away a week, and on other members' rows the exile and officer buttons the player's class
// allows. Its tabs other than the first are not open yet.
#pragma once

#include "core/ui/announcement.h"
#include "scenes/guild/guild_admin_requests.h"
#include "scenes/guild/guild_context.h"

namespace hm {

enum class MemberTab { login, active, defense };

class GuildMemberList {
 public:
  explicit GuildMemberList(GuildContext& context) : context_(context) {}

  void setMemberListView();
  void loadMemberList();

 private:
  void drawTabs();
  void drawRows(const MemberList& members);
  void confirmExile(const ListedMember& row);
  void confirmOfficerChange(const ListedMember& row, int cadreCnt, int cadreMax);
  // After a change the guild beneath and the list are asked again.
  void afterChange(const std::string& notice);

  GuildContext& context_;
  MemberTab memberTab_ = MemberTab::login;
  Node window_;
  Node rows_;
  GeneralButton tabs_[3];
};

}  // namespace hm
