// What the arena and the cave draw alike: the backdrop and title, left-set texts, a captioned button, a team's
// thumbnails, and the battle log's popup with its replay buttons.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/text_style.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "scenes/events/event_rules.h"

namespace hm {

struct Toolkit;

struct Game;

// The backdrop filling the canvas and the title bar at the top, into `root`.
void drawEventFrame(Toolkit& kit, Node root, std::string_view backdrop, std::string_view title);

// A text whose left edge stands at x.
Node textFromLeft(Toolkit& kit, Node parent, std::string_view text, double x, double y,
                  const TextOptions& options = {});

// A button face `width` x `height` points with its caption; `onPress` runs with the click sound.
Node captionButton(Toolkit& kit, Node parent, std::string_view caption, Point at, Size size,
                   std::function<void()> onPress, LifetimeId lifetime,
                   std::string_view face = "image/ui/general/button_120x40.png");

class TableCalls;

// The player's own heroes of a saved party, as his `heroes` table holds them; a hero it lacks shows bare.
std::vector<HeroSummary> ownTeam(const TableCalls& db, const std::vector<int>& numbers);

// Thumbnails of a team `spacing` points apart from x, at `scale`; an empty team draws nothing.
void drawTeam(Toolkit& kit, Node parent, const std::vector<HeroSummary>& team, double x, double y, double spacing,
              double scale);

// The log in a popup on `layer`, a group of the screen's own: one row per fight, newest first, each with its replay
// button, which calls `replay` with the record's id.
void openBattleLog(Game& game, Node layer, const std::vector<LogEntry>& log, std::function<void(std::int64_t)> replay,
                   LifetimeId lifetime);

}  // namespace hm
