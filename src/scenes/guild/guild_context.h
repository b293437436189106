// What every screen of the guild scene shares: the game, the visit, the layers in their order, the post, the
// front's tab, the player's class from the last status, the record the home was drawn with, and the scene's
// operations that the screens call on each other. The guild's later screens (mercenaries, chat, management, the
// war) hang on the same context and fill its `views`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/posts.h"
#include "platform/platform.h"
#include "scenes/guild/guild_requests.h"
#include "scenes/guild/guild_text_box.h"

namespace hm {

class RuleHelp;
class Scene;

// Bottom to top, all inside `gameGroup`.
struct GuildLayers {
  Node gameGroup;
  Node bgGroup;         // the backdrop
  Node contactGroup;    // the front window with its tabs
  Node listGroup;       // the front tab's content: the join list, the founding form or the search
  Node homeGroup;       // the guild home
  Node mercenaryGroup;  // the mercenary screen
  Node mstatusGroup;    // a lent hero's status; a reload leaves it
  Node adminGroup;      // the management editors and lists
  Node chatGroup;       // the chat
  Node popupGroup;      // the small popups of every screen
};

enum class FrontTab { join, estab, search };

// The screens of the guild that the home opens; each is given by the screen that builds it.
struct GuildViews {
  std::function<void()> mercenaries;
  std::function<void()> chat;
  // The management menu: the join type, manifest, announcement, auto-entry state (-1 when the status has none) and
  // the guild's name.
  std::function<void(int viewflag, const std::string& manifest, const std::string& announce, int gvgAuto,
                     const std::string& name)>
      management;
};

struct GuildContext {
  Game& game;
  Scene& scene;
  GuildLayers layers;
  GuildPost post;
  FrontTab frontTab = FrontTab::join;
  int myClass = 0;
  // While a lent hero's preview moves.
  bool charaMoveFlag = false;
  GuildViews views;
  // The text boxes of the form on screen; a tab change, a reload and the end of the visit close their fields.
  std::vector<GuildTextBox> boxes;
  std::shared_ptr<RuleHelp> help;
  // The chat button's unread mark, which the chat takes away.
  Node redsign;
  // Clears the guild's screens and asks for the status again.
  std::function<void()> reloadGuild;
  // Asks for the status and draws the front or the home, leaving the other layers as they are.
  std::function<void()> loadGuildStatus;
  // The front window and its join list.
  std::function<void()> showFront;

  LifetimeId visit() const;
  bool visiting() const { return game.platform.lifetimes.alive(visit()); }
  void notice(TextId text, double width = 220, double height = 40, const std::vector<std::string>& values = {}) const;
  void noticeText(const std::string& text, double width = 220, double height = 40) const;
  // The guild's rule help.
  void openHelp();
  // Takes the keyboard away and closes any open text field.
  void dropKeyboard();
};

}  // namespace hm
