/*
 * Stands between the game and an inner HTTP client. Each send passes start, which may record it,
 * asks `meddle`, then looks for a scripted failure, then for a scripted reply, and otherwise
 * forwards it. Replies made here wait in due_ until poll, and held ones wait in held_ until
 * release moves them to due_. The reply callback is wrapped on the way, so that the record is
 * filled in just before the game gets its reply.
 */
#include "app/watched_http.h"

#include <algorithm>
#include <cctype>

namespace hm {
namespace {

bool matches(std::string_view rule, std::string_view script) { return rule == "*" || rule == script; }

std::string percentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto hex = [&](std::size_t i) { return std::isxdigit(static_cast<unsigned char>(text[i])) != 0; };
    // Both digits must lie inside the text, so "%41" becomes "A" while a trailing "%4" stays as it
    // is.
    if (text[at] == '%' && at + 2 < text.size() && hex(at + 1) && hex(at + 2)) {
      out += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
      at += 2;
    } else {
      out += text[at] == '+' ? ' ' : text[at];
    }
  }
  return out;
}

}  // namespace

std::string scriptOfUrl(std::string_view url) {
  // The query goes first, so that a slash inside it is not taken for the last one of the path.
  url = url.substr(0, url.find('?'));
  const std::size_t slash = url.rfind('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::string payloadOfBody(std::string_view body) {
  // A game body is one field: the escaped payload as its name, the device id as its value; the device id is not
  // shown, since it is the account.
  const std::size_t equals = body.find('=');
  // With no '&' at all, find gives npos, which is larger than any index, so the body passes as a
  // single field.
  if (equals == std::string_view::npos || body.find('&') < equals) return std::string(body);
  const std::string name = percentDecoded(body.substr(0, equals));
  // An '@' after the first decoding leads to a second one; without it the raw body is returned,
  // not the decoded name.
  return name.find('@') != std::string::npos ? percentDecoded(name) : std::string(body);
}

void WatchedHttp::start(RequestId id, HttpRequest request, ReplyCallback deliver) {
  const std::string script = scriptOfUrl(request.url);
  // The entry is a running number, not an index, because takeRecord may empty record_ before the
  // reply comes. The largest value marks a send that is not recorded.
  const std::uint64_t entry = recording ? recorded_++ : std::uint64_t(-1);
  if (recording) record_.push_back({.script = script, .payload = payloadOfBody(request.body), .reply = std::nullopt});
  // The record keeps the reply as it came, whoever answered.
  ReplyCallback noted = [this, entry, deliver = std::move(deliver)](HttpReply reply) {
    // With 5 recorded and 3 taken, entry 4 lies at index 1. A reply to entry 2 has no place left
    // and only goes to the game.
    if (entry != std::uint64_t(-1) && entry >= taken_ && entry - taken_ < record_.size())
      record_[entry - taken_].reply = reply.body;
    deliver(std::move(reply));
  };
  const Meddling meddling = meddle ? meddle(script) : Meddling{};
  // `fail` and `answer` end here. The other kinds go on to the scripted rules, so an altered or
  // held reply may also be a scripted one.
  switch (meddling.kind) {
    case Meddling::Kind::none: break;
    case Meddling::Kind::fail:
      due_.push_back({id, {.error = "a failure the fault driver asked for", .networkFailure = true}, std::move(noted)});
      return;
    case Meddling::Kind::answer: due_.push_back({id, {.status = 200, .body = meddling.text}, std::move(noted)}); return;
    case Meddling::Kind::alter:
      // The alteration runs before the inner callback, so the record shows the altered body too.
      noted = [alter = meddling.alter, noted = std::move(noted)](HttpReply reply) {
        if (!reply.networkFailure) reply.body = alter(reply.body);
        noted(std::move(reply));
      };
      break;
    case Meddling::Kind::hold:
      // Mutable, since the stored callback is moved out into held_.
      noted = [this, id, noted = std::move(noted)](HttpReply reply) mutable {
        held_.push_back({id, std::move(reply), std::move(noted)});
      };
      break;
  }
  if (auto failure = std::find_if(failures_.begin(), failures_.end(),
                                  [&](const Failure& rule) { return matches(rule.script, script); });
      failure != failures_.end()) {
    // With `sends` at 2, the first match leaves 1 and the second leaves 0, which drops the rule.
    if (--failure->sends <= 0) failures_.erase(failure);
    due_.push_back({id, {.error = "a failure the script asked for", .networkFailure = true}, std::move(noted)});
    return;
  }
  if (auto rule = std::find_if(replies_.begin(), replies_.end(),
                               [&](const Rule& candidate) { return matches(candidate.script, script); });
      rule != replies_.end()) {
    due_.push_back({id, {.status = 200, .body = rule->text}, std::move(noted)});
    // A reply rule serves one send. Its text must be copied into due_ before this erases it.
    replies_.erase(rule);
    return;
  }
  // The inner client numbers its requests itself; forwarded_ keeps both ids so that cancel can
  // translate.
  const RequestId innerId = inner_->send(std::move(request), [this, id, noted = std::move(noted)](HttpReply reply) {
    std::erase_if(forwarded_, [id](const Forwarded& out) { return out.id == id; });
    noted(std::move(reply));
  });
  forwarded_.push_back({id, innerId});
}

void WatchedHttp::poll() {
  // The list is taken out first because a callback may send again and so add to due_ during the
  // loop. Such a reply waits for the next poll.
  std::vector<Due> due = std::exchange(due_, {});
  for (Due& reply : due) reply.deliver(std::move(reply.reply));
  inner_->poll();
}

void WatchedHttp::release() {
  for (Due& reply : held_) due_.push_back(std::move(reply));
  held_.clear();
}

// A request may be waiting in any of the three lists, so all are searched.
void WatchedHttp::cancel(RequestId id) {
  std::erase_if(due_, [id](const Due& reply) { return reply.id == id; });
  std::erase_if(held_, [id](const Due& reply) { return reply.id == id; });
  for (const Forwarded& out : forwarded_) {
    if (out.id == id) inner_->cancel(out.innerId);
  }
  std::erase_if(forwarded_, [id](const Forwarded& out) { return out.id == id; });
}

}  // namespace hm
