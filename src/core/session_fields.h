// The two things of the server session that most screens read: its clock and its settings row. A screen that checks
// the time or picks its music includes this and not the session itself, so a change to the session rebuilds only
// the files that choose a server, fill the session or send requests.
#pragma once

#include <cstdint>
#include <optional>

namespace hm {

class Json;
struct Game;

// The server's clock in Unix seconds, 0 before server choice: the live value, which a countdown may hold on to.
const std::int64_t& sessionTimeMaster(const Game& game);
// Row 1 of the server's settings table, as it came; none until the title loads it.
const std::optional<Json>& sessionAppMasters(const Game& game);

}  // namespace hm
