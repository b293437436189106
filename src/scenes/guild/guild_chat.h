// The guild chat: the guild's lines with their authors and times, a line typed and sent, one's own line deleted
// after a question, and a line that links a battle replay opening it. Each load records the newest line seen in the
// key file the unread marks read, and takes the home's mark away.
#pragma once

#include "core/ui/popup.h"
#include "scenes/guild/chat_requests.h"
#include "scenes/guild/guild_context.h"

namespace hm {

class GuildChat {
 public:
  explicit GuildChat(GuildContext& context) : context_(context) {}

  void setChatView();

 private:
  void loadChat();
  void drawLines(const ChatPage& page);
  void post();
  void askToDelete(const std::string& id);
  void openReplay(const ChatLine& line);
  // A new, empty box for what the player types.
  void freshTextBox();

  GuildContext& context_;
  Popup window_;
  Node lines_;
  Node boxHolder_;
  GuildTextBox box_;
};

}  // namespace hm
