// Server choice: asks the login server for the game servers, lets the player pick one when there are several (the one
// played last offered on top), records the choice, reads that server's clock and enters the title a second later.
// Every entry starts afresh and stops the clock and the stamina timer of the server played before.
#pragma once

#include <optional>

#include "core/net/reply_event.h"
#include "core/scene.h"
#include "core/ui/scroll_view.h"
#include "platform/display.h"
#include "startup/server_list.h"

namespace hm {

inline constexpr std::string_view kLoginServerKey = "loginServer";

class ServerChoiceScene : public Scene {
 public:
  using Scene::Scene;
  void init(const Post& post) override;
  void final() override;

 private:
  void serverLoadFunc();
  void onServers(const ReplyEvent& reply);
  void listFailed();
  void askAgain();
  void signInView();
  Node serverButton(Node parent, int no, double y);
  void login(int no);

  Node root_;
  Node backdrop_;
  Node popup_;
  Node buttons_;
  ServerList serverList;
  ScrollView list_;
};

}  // namespace hm
