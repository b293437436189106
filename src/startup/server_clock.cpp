#include "startup/server_clock.h"

#include "core/session.h"
#include "platform/tween.h"

namespace hm {

void stopServerClock(Session& session, Tweens& tweens) {
  if (session.clockTimer) tweens.cancel(session.clockTimer);
  session.clockTimer = {};
}

void startServerClock(Session& session, Tweens& tweens, std::int64_t serverSeconds) {
  stopServerClock(session, tweens);
  session.timeMaster = serverSeconds;
  // The game owns the clock, so it belongs to no screen's visit.
  session.clockTimer = tweens.every(
      1000, [&session] { ++session.timeMaster; }, 0, kGameLifetime);
}

}  // namespace hm
