// The asker behind `AskCalls`: it holds the cover, sends through the request layer, resends after a refusal as asked
// and tells the player of the troubles a screen leaves to it. Only the game that builds it and the tests that stand
// one up include this; screens ask through core/net/ask_calls.h.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/net/ask_calls.h"

namespace hm {

class LoadingCover;
class RequestLayer;

// What the player is told of a trouble when the screen does not handle it: the network alert, which leads back to
// the title, or a notice.
struct TroubleNotices {
  std::function<void(const std::string& text)> notice;
};

class Asker final : public AskCalls {
 public:
  Asker(RequestLayer& requests, LoadingCover& cover, TroubleNotices notices)
      : requests_(requests), cover_(cover), notices_(std::move(notices)) {}

  void tell(Trouble trouble, const AskOptions& options = {}) override;

  RequestLayer& requests() { return requests_; }

 private:
  void retryGetDBdata(std::string script, std::string payload, LifetimeId lifetime, Parser parse,
                      std::function<void(Trouble)> onTrouble, AskOptions options, int tried = 0) override;
  void startCover(Cover cover);
  void stopCover(Cover cover);

  RequestLayer& requests_;
  LoadingCover& cover_;
  TroubleNotices notices_;
};

}  // namespace hm
