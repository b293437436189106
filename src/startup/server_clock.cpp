#include "startup/server_clock.h"

#include "core/session.h"
#include "platform/tween.h"

namespace hm {
namespace {

// The clock's one-second step.
void timeMasterFnc(Session& session) { ++session.timeMaster; }

}  // namespace

void stopServerClock(Session& session, Tweens& tweens) {
  if (session.tmObj) tweens.cancel(session.tmObj);
  session.tmObj = {};
}

void startServerClock(Session& session, Tweens& tweens, std::int64_t serverSeconds) {
  stopServerClock(session, tweens);
  session.timeMaster = serverSeconds;
  // The game owns the clock, so it belongs to no screen's visit.
  session.tmObj = tweens.every(
      1000, [&session] { timeMasterFnc(session); }, 0, kGameLifetime);
}

}  // namespace hm
