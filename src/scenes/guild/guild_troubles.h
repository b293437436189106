// How the guild's screens tell a request's trouble: the network alert as every screen does, and a refusal as the
// notice that the request failed. A reply that does not decode is told as a refusal too, where the Asker alone would
// call it a server error; the requests that change nothing on such a reply leave it untold.
#pragma once

#include <functional>

#include "core/net/ask_calls.h"

namespace hm {

inline std::function<void(Trouble)> failedNotice(AskCalls& asker) {
  return [&asker](Trouble trouble) { asker.tell(trouble == Trouble::network ? trouble : Trouble::refused); };
}

inline std::function<void(Trouble)> quietUnlessRefused(AskCalls& asker) {
  return [&asker](Trouble trouble) {
    if (trouble == Trouble::network || trouble == Trouble::refused) asker.tell(trouble);
  };
}

}  // namespace hm
