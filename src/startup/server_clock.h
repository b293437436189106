// The game's clock: the chosen server's time in Unix seconds, one more every second. It keeps running across every
// screen, and only server choice stops it, before it reads a new server's time.
#pragma once

#include <cstdint>

namespace hm {

struct Session;
class Tweens;

// Cancels the running clock; the time it reached stays until the next server's time is read.
void stopServerClock(Session& session, Tweens& tweens);
// Sets the clock to the server's time and starts the one-second step, replacing a clock that runs.
void startServerClock(Session& session, Tweens& tweens, std::int64_t serverSeconds);

}  // namespace hm
