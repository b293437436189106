/*
 * Carries a result report from its first send to acceptance or giving up. send wraps its arguments
 * in a shared Send and go posts it; the reply handler then runs the callbacks, shows a notice
 * whose closing calls go again, or leads to the title. The handlers hold State and Send by shared
 * pointer, so both outlive the ResultReport while a request or notice is open. Failures are
 * counted in State and so add up over the sends of one ResultReport.
 */
#include "battle/exchange/result_report.h"

#include "base/json.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/net/reply_words.h"
#include "core/net/request_layer.h"
#include "core/routes/startup.h"
#include "core/scene_calls.h"
#include "core/ui/message_box.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"
#include "text/ids.h"

namespace hm {

struct ResultReport::Send {
  std::string script;
  std::string payload;
  ReportOptions options;
  std::function<void(const std::string&)> onAccepted;
  std::function<void()> onShown;
};

bool reportTaken(ReportReading reading, std::string_view reply) {
  const bool failureWord = reply == "MISS" || reply == "null" || replySays(reply, "error");
  switch (reading) {
    case ReportReading::victory:
    case ReportReading::defeatRecord: {
      if (reply.empty() || failureWord) return false;
      // JSON that parses but is no object, such as [1], is refused too.
      const Result<Json> parsed = Json::parse(reply);
      return parsed && parsed->isObject();
    }
    case ReportReading::defeat: return !failureWord;
    case ReportReading::lossEvent: return !reply.empty() && !failureWord;
  }
  return false;
}

ResultReport::ResultReport(Game& game, LifetimeId visit)
    : state_(std::make_shared<State>(State{.game = game, .visit = visit})) {}

void ResultReport::send(std::string script, std::string payload, ReportOptions options,
                        std::function<void(const std::string&)> onAccepted, std::function<void()> onShown) {
  state_->game.scenes.loading().playFunc();
  go(state_, std::make_shared<Send>(Send{std::move(script), std::move(payload), std::move(options),
                                         std::move(onAccepted), std::move(onShown)}));
}

// Expects the loading cover to be up already: send and the retry call playFunc first, and go or
// its reply handler stops it again.
void ResultReport::go(const std::shared_ptr<State>& state, const std::shared_ptr<Send>& send) {
  Game& game = state->game;
  if (state->resultFlag) {
    game.scenes.loading().stopFunc();
    return;
  }
  // The game's lifetime: a reply after the visit still grants what it grants.
  game.requests.getDBdata(
      game.requests.scriptUrl(send->script), send->payload,
      [state, send](const ReplyEvent& event) {
        Game& g = state->game;
        g.scenes.loading().stopFunc();
        // Another send may have been accepted while this one was under way; its reply is then
        // dropped, so nothing is granted twice.
        if (state->resultFlag) return;
        const bool visiting = g.platform.lifetimes.alive(state->visit);
        if (event.arrived() && reportTaken(send->options.reading, event.response)) {
          // Set before the callbacks run, so a send made from inside them already counts as a
          // later one.
          state->resultFlag = true;
          if (send->onAccepted) send->onAccepted(event.response);
          if (visiting && send->onShown) send->onShown();
          return;
        }
        // Nothing was granted on the device; a player who has left hears nothing of it.
        if (!visiting) return;
        Node layer = g.scenes.layers().front_message;
        if (send->options.giveUpNotice) {
          makeMessage(g.kit, layer, {{.text = g.text(*send->options.giveUpNotice)}},
                      {.onClose = send->options.onGivenUp, .lifetime = state->visit});
          return;
        }
        state->resultCount += 1;
        // Failures 1 to 4 offer a resend; at the fifth, 5 < 5 is false and the title notice
        // follows.
        if (state->resultCount < resultCountMax) {
          makeMessage(g.kit, layer, {{.text = g.text(text::networkError)}},
                      {.onClose =
                           [state, send] {
                             state->game.scenes.loading().playFunc();
                             go(state, send);
                           },
                       .lifetime = state->visit});
          return;
        }
        makeMessage(g.kit, layer, {{.text = g.text(text::networkError) + "\n" + g.text(text::backToTitle)}},
                    {.onClose =
                         [state] {
                           state->game.scenes.loading().playFunc();
                           state->game.scenes.setViewWhenFree(routes::mode_title);
                         },
                     .lifetime = state->visit});
      },
      kGameLifetime);
}

}  // namespace hm
