/*
 * Carries a typed request from cover to answer. Each attempt starts the cover, sends through the
 * request layer and sorts the reply: a failed exchange, a refusal, or text for the parser, which
 * calls the screen itself. Refusals may loop back into a new attempt; other troubles go to the
 * screen's handler or, without one, to tell.
 */
#include "core/net/ask.h"

#include "core/net/loading_cover.h"
#include "core/net/reply_words.h"
#include "core/net/request_layer.h"
#include "core/store/text_table.h"
#include "text/ids.h"

namespace hm {

void Asker::startCover(Cover cover) {
  if (cover == Cover::spinner) cover_.playFunc();
  if (cover == Cover::invisible) cover_.noimgPlayFunc();
}

void Asker::stopCover(Cover cover) {
  if (cover != Cover::none) cover_.stopFunc();
}

void Asker::tell(Trouble trouble, const AskOptions& options) {
  if (trouble == Trouble::network) {
    requests_.NetworkErrorMessage();
    return;
  }
  // Without a notice hook these troubles pass silently; the network alert above does not depend on
  // it.
  if (!notices_.notice) return;
  const TextTable& texts = requests_.texts();
  switch (trouble) {
    case Trouble::refused:
      notices_.notice(texts.getTextData(options.retries > 0 ? text::retryGaveUp : text::requestFailed));
      return;
    case Trouble::empty:
    case Trouble::undecodable: notices_.notice(requests_.getServerErrorMessage()); return;
    case Trouble::network: return;
  }
}

void Asker::retryGetDBdata(std::string script, std::string payload, LifetimeId lifetime, Parser parse,
                           std::function<void(Trouble)> onTrouble, AskOptions options, int tried) {
  // Runs again for a resend with no stop in between, so each attempt adds a tick to the same
  // cover.
  startCover(options.cover);
  const std::string url = requests_.scriptUrl(script);
  // A maintenance or ban reply never comes back here, and the cover is left to its own time-out, which offers the
  // way back to server choice.
  requests_.getDBdata(
      url, payload,
      [this, script = std::move(script), payload, lifetime, parse = std::move(parse), onTrouble = std::move(onTrouble),
       options, tried](const ReplyEvent& event) mutable {
        // The cover stops first, so a handler that asks again does not have its new cover stopped.
        auto fail = [&](Trouble trouble) {
          stopCover(options.cover);
          if (onTrouble) {
            onTrouble(trouble);
          } else {
            tell(trouble, options);
          }
        };
        if (!event.arrived()) return fail(Trouble::network);
        if (!options.readsRefusals && replySays(event.response, "error")) {
          // With retries 5, tried 0 to 4 resend and the sixth refusal is reported.
          if (tried < options.retries) {
            retryGetDBdata(std::move(script), std::move(payload), lifetime, std::move(parse), std::move(onTrouble),
                           options, tried + 1);
            return;
          }
          return fail(Trouble::refused);
        }
        if (const std::optional<Trouble> trouble = parse(event.response)) return fail(*trouble);
        stopCover(options.cover);
      },
      lifetime);
}

}  // namespace hm
