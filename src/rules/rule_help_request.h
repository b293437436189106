// The rule help as the game server sends it, and the request that asks for a topic's: apart from the popup, so that
// the screens that show a help button do not rebuild when the request changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "core/net/request.h"

namespace hm {

struct HelpRecord {
  std::string title;
  std::vector<std::string> paragraphs;
};

// An object with a text `title`, and `text` as one text or a list of them; anything else is no help.
std::optional<HelpRecord> readRuleHelp(std::string_view reply);
struct RuleHelpRequest : Request<"rulehelp.php", readRuleHelp> {
  std::string topic;  // may come from the server, so it travels escaped
  int aid = 0;
  // Japanese goes unnamed: a server that knows only the player's country answers in the language it gives.
  Language language = Language::ja;

  std::string payload() const;
};

}  // namespace hm
