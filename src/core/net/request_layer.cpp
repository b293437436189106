/*
 * Sends the game's requests and hands their replies back as events. A game request goes through
 * sendGame, which picks the host, builds the body from the session's device id and, when the
 * network fails, sends itself again up to a fixed total; maintenance and ban replies end there and
 * do not reach the handler. Statement requests take the shorter sendStatement path, with no host
 * rewriting and no look at the reply's words. On both paths a reply whose lifetime has ended is
 * dropped before anything else happens.
 */
#include "core/net/request_layer.h"

#include <fmt/core.h>

#include "base/random.h"
#include "base/strings.h"
#include "core/net/net_settings.h"
#include "core/net/reply_words.h"
#include "core/net/wire_form.h"
#include "core/session.h"
#include "core/store/text_table.h"
#include "text/ids.h"

namespace hm {
namespace {

// Only a network failure sets isError. A status of 500 leaves it false, so such a reply is not
// sent again, and it is arrived() that turns it down.
ReplyEvent eventOf(const HttpReply& reply) {
  return {.isError = reply.networkFailure, .status = reply.status, .response = reply.body};
}

// The host list travels as JSON inside a text field; it may also come already decoded.
std::vector<std::string> hostList(const Session& session) {
  std::vector<std::string> hosts;
  if (!session.appMasters) return hosts;
  const Json list = (*session.appMasters)["loadserver"].decoded();
  for (const Json& host : list.items())
    if (std::optional<std::string> name = host.text(); name && !name->empty()) hosts.push_back(std::move(*name));
  return hosts;
}

}  // namespace

HttpRequest RequestLayer::post(std::string url, std::string body) const {
  HttpRequest request{.method = HttpMethod::post, .url = std::move(url)};
  // The length is taken here because the body is moved away below.
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                     {"Accept-Language", "en-US"},
                     {"Content-Length", std::to_string(body.size())}};
  request.body = std::move(body);
  return request;
}

// Works in two steps: the default host gives way to the chosen server, then that name gives way to
// one drawn from the host list. With default "a", chosen "b" and drawn "c", a URL on "a" goes to
// "b" and then to "c". An empty list ends it after the first step.
std::string RequestLayer::rewriteHost(std::string url) {
  const std::string& chosen = parts_.session.serverMainName;
  const std::string& defaultHost = parts_.settings.url_main_name;
  if (!chosen.empty() && !defaultHost.empty()) url = replaceAll(url, defaultHost, chosen);

  const std::vector<std::string> hosts = hostList(parts_.session);
  if (hosts.empty()) return url;
  const std::string& replaced = chosen.empty() ? defaultHost : chosen;
  // The draw counts from 1 and the list from 0: with three hosts, a draw of 3 takes index 2.
  const std::string& drawn =
      hosts[static_cast<std::size_t>(parts_.random.between(1, static_cast<int>(hosts.size())) - 1)];
  if (replaced.empty()) return url;
  return replaceAll(url, replaced, drawn);
}

// The name is appended directly, so url_php has to end with a slash.
std::string RequestLayer::scriptUrl(std::string_view script) const {
  return parts_.settings.url_php + std::string(script);
}

void RequestLayer::getDBdata(std::string url, std::string payload, ReplyHandler onReply, LifetimeId lifetime) {
  sendGame(0, std::move(url), std::move(payload), std::move(onReply), lifetime);
}

void RequestLayer::sendGame(int sent, std::string url, std::string payload, ReplyHandler onReply, LifetimeId lifetime) {
  std::string rewritten = rewriteHost(std::move(url));
  // Built afresh at every send: the device id may have been read meanwhile.
  HttpRequest request = post(rewritten, gameBody(payload, parts_.session.udid));
  parts_.http.send(std::move(request),
                   [this, sent, rewritten, payload, onReply = std::move(onReply), lifetime](HttpReply reply) mutable {
                     // Checked before resending too, so a request stops with its owner and neither
                     // the handler nor an alert runs for it.
                     if (!parts_.lifetimes.alive(lifetime)) return;
                     // `sent` starts at 0 and kGameSends counts all sends, the first included: a
                     // total of 3 would allow two resends.
                     if (reply.networkFailure && sent + 1 < kGameSends) {
                       sendGame(sent + 1, std::move(rewritten), std::move(payload), std::move(onReply), lifetime);
                       return;
                     }
                     const ReplyEvent event = eventOf(reply);
                     // Error statuses pass through this test as well, so a maintenance page sent
                     // with status 503 is still recognised.
                     if (!event.isError && replySays(event.response, "maintenanceMode")) {
                       // The request is never answered, so what waits on it would wait for ever: the alert's
                       // button leads back to the title, which asks the server again.
                       showOnce(text::maintenanceTitle, "", text::maintenanceMessage, [this](int) {
                         if (backToTitle_) backToTitle_();
                       });
                       return;
                     }
                     if (!event.isError && replySays(event.response, "BAN")) {
                       // The title id is left empty because the literal title is used instead. No
                       // answer handler is given, so this alert does not lead to the title.
                       showOnce({}, "ERROR", text::bannedMessage);
                       return;
                     }
                     if (onReply) onReply(event);
                   });
}

void RequestLayer::getDBdataSQL(std::string url, std::vector<std::pair<std::string, std::string>> fields,
                                ReplyHandler onReply, LifetimeId lifetime) {
  // The body is encoded once, device id last, and resends repeat it unchanged, whereas sendGame
  // builds its body anew.
  fields.emplace_back("val", parts_.session.udid);
  sendStatement(0, std::move(url), formBody(fields), std::move(onReply), lifetime);
}

void RequestLayer::sendStatement(int sent, std::string url, std::string body, ReplyHandler onReply,
                                 LifetimeId lifetime) {
  HttpRequest request = post(url, body);
  parts_.http.send(std::move(request),
                   [this, sent, url, body, onReply = std::move(onReply), lifetime](HttpReply reply) mutable {
                     if (!parts_.lifetimes.alive(lifetime)) return;
                     if (reply.networkFailure && sent + 1 < kStatementSends) {
                       sendStatement(sent + 1, std::move(url), std::move(body), std::move(onReply), lifetime);
                       return;
                     }
                     if (onReply) onReply(eventOf(reply));
                   });
}

// A burst of maintenance replies from requests sent side by side makes one alert: none opens over another.
void RequestLayer::showOnce(TextId title, std::string titleText, TextId message, std::function<void(int)> onAnswer) {
  // Any open alert counts, not just one from here, and the new one is dropped rather than queued.
  if (parts_.alerts.openCount() > 0) return;
  const TextTable& texts = parts_.texts;
  parts_.alerts.show({.title = titleText.empty() ? texts.getTextData(title) : std::move(titleText),
                      .message = texts.getTextData(message),
                      .buttons = {texts.getTextData(text::ok)},
                      .onAnswer = std::move(onAnswer)});
}

void RequestLayer::NetworkErrorMessage() {
  const TextTable& texts = parts_.texts;
  parts_.alerts.show({.title = texts.getTextData(text::networkErrorTitle),
                      .message = texts.getTextData(text::networkError),
                      .buttons = {texts.getTextData(text::ok)},
                      .onAnswer = [this](int) {
                        // The callback is looked up when the button is pressed, so one set after
                        // the alert opened still counts. The layer must outlive the alert, which
                        // holds its pointer.
                        if (backToTitle_) backToTitle_();
                      }});
}

std::string RequestLayer::getServerErrorMessage() const { return parts_.texts.getTextData(text::serverError); }

// Finds a table's server kind in the session's master data, then the address filed under kind plus
// suffix. A table named "war" there with suffix "_b" looks up "war_b". An unnamed table, or no
// master data, counts as "main"; an unknown key gives an empty string, which callers have to
// expect.
std::string RequestLayer::getServerURL(std::string_view table, std::string_view suffix) const {
  std::string kind = "main";
  if (parts_.session.appMasters) {
    const Json servers = (*parts_.session.appMasters)["server"].decoded();
    if (std::optional<std::string> named = servers[table].text(); named && !named->empty()) kind = *named;
  }
  const auto found = parts_.settings.kinds.find(kind + std::string(suffix));
  return found == parts_.settings.kinds.end() ? std::string() : found->second;
}

std::string RequestLayer::statementUrl() const {
  const std::string& host = parts_.session.serverSqlName;
  // An empty name means no statement host is set, so the configured endpoint serves.
  if (host.empty()) return parts_.settings.url_main_sql;
  return fmt::format("{}://{}/hmrphp/dbiosql.php", parts_.settings.scheme(), host);
}

}  // namespace hm
