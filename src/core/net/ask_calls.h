// A typed request names its script and payload and how its reply becomes a struct (most derive all but the payload
// from `Request`, in core/net/request.h); `ask` shows the cover, sends, tells failure from success and parses, so a
// screen sees either its reply struct or one failure value.
//
//   struct HeroList : Request<"heropage.php", readHeroRecords> {
//     int aid = 0;
//     std::string payload() const { return hm::payload({{"proc", "allhero"}, {"mid", aid}}); }
//   };
//   asker.ask(HeroList{.aid = aid}, visit(), [this](HeroList::Reply heroes) { show(heroes); });
//
// Every screen that asks the server includes this and not the asker itself (ask.h), so the asker's covers, notices
// and resends can change without rebuilding the screens.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/lifetime.h"

namespace hm {

// Why a request brought nothing to use.
enum class Trouble {
  network,      // no reply after the resends, an error status or a cut transfer
  refused,      // the server answered "error"
  empty,        // nothing came where a record is read
  undecodable,  // the reply is not what the request reads
};

// A request names its script as the constant `script`, or, where one struct serves several scripts (the shop's
// counters), through `scriptName()`.
template <class Request>
concept NamesScript = requires(const Request& request) {
  { Request::script } -> std::convertible_to<std::string_view>;
}
|| requires(const Request& request) {
  { request.scriptName() } -> std::convertible_to<std::string_view>;
};

template <class Request>
std::string scriptOf(const Request& request) {
  if constexpr (requires { request.scriptName(); })
    return std::string(request.scriptName());
  else
    return std::string(Request::script);
}

template <class Request>
concept Askable = NamesScript<Request> && requires(const Request& request, std::string_view reply) {
  typename Request::Reply;
  { request.payload() } -> std::convertible_to<std::string>;
  { Request::parse(reply) } -> std::same_as<std::optional<typename Request::Reply>>;
};

enum class Cover {
  spinner,    // the loading cover, swallowing touches
  invisible,  // counts towards the time-out, draws nothing
  none,
};

struct AskOptions {
  Cover cover = Cover::spinner;
  // Requests sent again after an "error" reply before the player is told (5 makes six requests in all).
  int retries = 0;
  // The reply struct reads the server's refusals itself: an "error" reply goes to parse like any other.
  bool readsRefusals = false;
};

class AskCalls {
 public:
  AskCalls() = default;
  AskCalls(const AskCalls&) = delete;
  AskCalls& operator=(const AskCalls&) = delete;

  // The reply goes to `onReply` when it parses, else `onTrouble`, or the player is told when there is none. Both end
  // with `lifetime`; the cover stops before either runs, except after a success, where it stops after `onReply`
  // returns, so a screen that asks again at once keeps one cover.
  template <Askable Request>
  void ask(const Request& request, LifetimeId lifetime, std::function<void(typename Request::Reply)> onReply,
           std::function<void(Trouble)> onTrouble = {}, AskOptions options = {}) {
    using Reply = typename Request::Reply;
    retryGetDBdata(
        scriptOf(request), request.payload(), lifetime,
        [onReply = std::move(onReply)](const std::string& text) -> std::optional<Trouble> {
          std::optional<Reply> parsed = Request::parse(text);
          if (!parsed) return text.empty() ? Trouble::empty : Trouble::undecodable;
          if (onReply) onReply(std::move(*parsed));
          return std::nullopt;
        },
        std::move(onTrouble), options);
  }

  // Tells the player of a trouble as a screen without its own handling would be told.
  virtual void tell(Trouble trouble, const AskOptions& options = {}) = 0;

 protected:
  ~AskCalls() = default;

  // Gives the reply text to the parser, which calls the screen and answers nothing, or names the trouble.
  using Parser = std::function<std::optional<Trouble>(const std::string& text)>;

  virtual void retryGetDBdata(std::string script, std::string payload, LifetimeId lifetime, Parser parse,
                              std::function<void(Trouble)> onTrouble, AskOptions options, int tried = 0) = 0;
};

}  // namespace hm
