// The master's four leadership actions and the officers' one: handing the mastership to an officer (two warnings,
// the choice and its confirmation), renaming the guild, switching its own entry into each war, and disbanding it.
// Each ends in one request, and only a change the server takes reloads the scene.
#pragma once

#include <string>

#include "scenes/guild/guild_admin_requests.h"
#include "scenes/guild/guild_context.h"

namespace hm {

// The answers of a question. What cannot be undone (a disband, the hand-over of the guild) wears the warning red
// itself and its way back the plain button, so the safe green never marks a choice that loses something.
enum class Answer { goAhead, irreversible };

class GuildLeadership {
 public:
  explicit GuildLeadership(GuildContext& context) : context_(context) {}

  void setMasterChangeView();
  void setMasterChangeViewAgain();
  void setMasterSelectView();
  void setNameChangeView(const std::string& name);
  void setAutoONOFFView(int gvgAuto);
  void setDisbandView();

 private:
  // A warning or question with its action on the left and cancel on the right, in the admin layer.
  void question(const std::string& title, const std::string& words, Color wordsColor, const std::string& action,
                std::function<void()> onAction, Answer answer = Answer::goAhead);
  void loadFunc(Node window);
  void confirmMaster(const ListedMember& officer);

  GuildContext& context_;
  GuildTextBox name_;
};

}  // namespace hm
