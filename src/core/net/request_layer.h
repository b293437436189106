// Every exchange with a game server, the login server or the table service: a payload becomes a POST to the chosen
// server or one of its load-balancing hosts; a network failure is sent again at once; maintenance and ban replies are
// answered here with an alert and go no further (after maintenance, the alert's button leads back to the title).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ids.h"
#include "core/net/reply_event.h"
#include "platform/alert.h"
#include "platform/http.h"

namespace hm {

struct NetSettings;
struct Session;

class Random;
class TextTable;

// Sends per call before the callback hears of a network failure.
inline constexpr int kGameSends = 10;
inline constexpr int kStatementSends = 5;

class RequestLayer {
 public:
  struct Parts {
    HttpClient& http;
    const Lifetimes& lifetimes;
    const Session& session;
    const NetSettings& settings;
    // The game's one seeded source: host choice draws from it as the fight does.
    Random& random;
    Alerts& alerts;
    const TextTable& texts;
  };

  explicit RequestLayer(Parts parts) : parts_(parts) {}

  // Posts the payload as a game request. The callback runs once with the reply, or with the failed event after
  // kGameSends network failures, and never for a maintenance or ban reply. It ends with `lifetime`; the resends
  // do not.
  void getDBdata(std::string url, std::string payload, ReplyHandler onReply, LifetimeId lifetime = kGameLifetime);
  // The statement endpoint's transport: an ordinary form with the device id added as `val`, sent to the address as
  // given, kStatementSends times at most. Maintenance and ban words reach the callback as plain text.
  void getDBdataSQL(std::string url, std::vector<std::pair<std::string, std::string>> fields, ReplyHandler onReply,
                    LifetimeId lifetime = kGameLifetime);

  // The address after host rewriting: the chosen server's host in place of the default one, then a host drawn from
  // the settings row's list in place of that.
  std::string rewriteHost(std::string url);

  // The alert after which the game goes back to the title, through the hook.
  void NetworkErrorMessage();
  void setBackToTitle(std::function<void()> backToTitle) { backToTitle_ = std::move(backToTitle); }
  std::string getServerErrorMessage() const;

  // url_<kind><suffix>, the kind being the settings row's `server` entry for the table, "main" by default.
  std::string getServerURL(std::string_view table, std::string_view suffix = "") const;
  // A game script in the scripts' folder of the chosen server.
  std::string scriptUrl(std::string_view script) const;
  // The statement endpoint: on the chosen server's statement host once there is one.
  std::string statementUrl() const;

  const Session& session() const { return parts_.session; }
  const NetSettings& settings() const { return parts_.settings; }
  const TextTable& texts() const { return parts_.texts; }
  const Lifetimes& lifetimes() const { return parts_.lifetimes; }

 private:
  void sendGame(int sent, std::string url, std::string payload, ReplyHandler onReply, LifetimeId lifetime);
  void sendStatement(int sent, std::string url, std::string body, ReplyHandler onReply, LifetimeId lifetime);
  void showOnce(TextId title, std::string titleText, TextId message, std::function<void(int)> onAnswer = {});
  HttpRequest post(std::string url, std::string body) const;

  Parts parts_;
  std::function<void()> backToTitle_;
};

}  // namespace hm
