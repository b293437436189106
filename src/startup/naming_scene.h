// The new player's naming: the naming story when it is still unread, then the name form, whose name the server
// stores; then the first campaign party and the map's first event are recorded, and the first campaign battle begins.
#pragma once

#include <string>

#include "base/ids.h"
#include "core/net/reply_event.h"
#include "core/scene.h"
#include "platform/display.h"
#include "platform/text_field.h"
#include "startup/first_party.h"
#include "startup/story_hooks.h"

namespace hm {

inline constexpr std::string_view kOkButton = "image/ui/general/button_276x78.png";

// The notice for a name the server did not take; none for one it took.
std::optional<TextId> nameNotice(NameAnswer answer);

class NamingScene : public Scene {
 public:
  NamingScene(Game& game, StoryHooks stories) : Scene(game), stories_(std::move(stories)) {}
  void init(const Post& post) override;
  void play() override;
  void final() override;

 private:
  void begin();
  void showForm();
  void sendName(const std::string& name);
  void onName(const ReplyEvent& reply);
  void recordFirstSteps();
  void closeKeyboard();

  StoryHooks stories_;
  Node root_;
  Node backdrop_;
  Node buttons_;
  Node front_;
  TextFieldId field_;
  std::string name_;
  int mode_ = 0;
};

}  // namespace hm
