/*
 * Hands out references into `game.session`, so they hold only while that Game lives.
 */
#include "core/session_fields.h"

#include "core/game.h"
#include "core/session.h"

namespace hm {

const std::int64_t& sessionTimeMaster(const Game& game) { return game.session.timeMaster; }
const std::optional<Json>& sessionAppMasters(const Game& game) { return game.session.appMasters; }

}  // namespace hm
