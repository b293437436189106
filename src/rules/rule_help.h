// The rule help of a screen: a popup with the title and paragraphs that the game server sends for a topic ("gacha",
// "arena", a summon frame's own ...), scrolling when they are longer than its window.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui/popup.h"
#include "core/ui/scroll_view.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

class AskCalls;

struct HelpRecord;

// The window's size and where its content lies, for the screens and tests that read them.
inline constexpr double kHelpVisibleHeight = 280;

class RuleHelp {
 public:
  // `layer` is the scene's message layer; the help's replies and buttons end with `visit`.
  RuleHelp(Toolkit& kit, AskCalls& asker, Node layer, LifetimeId visit);
  // A help still shown goes with it.
  ~RuleHelp();
  RuleHelp(const RuleHelp&) = delete;
  RuleHelp& operator=(const RuleHelp&) = delete;

  // Asks for the topic's help and shows it; a help shown or on its way is replaced. A refusal or a reply that is no
  // help shows nothing; a network failure gets the network alert.
  void makeHelpView(std::string_view topic, int aid);
  // Pops the help out and removes it.
  void close();

  // From the reply until it has shrunk away.
  bool shown() const { return popup_.window().live(); }
  // The popup's window with all it holds, and its list, while shown.
  Node group() const { return popup_.window(); }
  const std::optional<ScrollView>& scroll() const { return scroll_; }
  // How far the help's content reaches below the top of its window.
  double contentHeight() const { return contentHeight_; }

 private:
  void show(const HelpRecord& help);
  void clear();

  Toolkit& kit_;
  AskCalls& asker_;
  Node layer_;
  LifetimeId visit_;
  // Counts the opens, so that the reply to one that was replaced shows nothing.
  int opened_ = 0;
  Popup popup_;
  std::optional<ScrollView> scroll_;
  double contentHeight_ = 0;
  // The replies' lifetime: as long as this object.
  Lifetime asking_;
  // The shown help's tweens and buttons.
  std::unique_ptr<Lifetime> shownFor_;
};

}  // namespace hm
