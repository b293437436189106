// A request layer on a scripted network, with alerts on a test display, a few texts and a cover that counts.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/strings.h"

#include "base/random.h"
#include "core/net/ask.h"
#include "core/net/loading_cover.h"
#include "core/net/net_settings.h"
#include "core/net/request_layer.h"
#include "core/net/scripted_http.h"
#include "core/session.h"
#include "core/store/text_table.h"
#include "platform/alert.h"
#include "platform/native_ui_fixture.h"
#include "text/ids.h"

namespace hm::test {

// Counts the calls and draws nothing. Visible and invisible starts are counted apart, so a test
// can tell which one was asked for.
struct CountingCover : LoadingCover {
  int shown = 0;
  int invisible = 0;
  int stopped = 0;
  void playFunc() override { ++shown; }
  void noimgPlayFunc() override { ++invisible; }
  void stopFunc() override { ++stopped; }
};

// Each wording goes into the first of an entry's three texts and the other two stay empty, so the
// table is read in the first language. The tests compare alerts and notices with these exact
// words.
inline TextTable netTexts() {
  std::map<int, TextWording> entries;
  for (const auto& [id, wording] : std::map<TextId, std::string>{{text::ok, "OK"},
                                                                 {text::requestFailed, "failed"},
                                                                 {text::networkError, "no network"},
                                                                 {text::networkErrorTitle, "network"},
                                                                 {text::serverError, "server error"},
                                                                 {text::maintenanceTitle, "maintenance"},
                                                                 {text::maintenanceMessage, "come back later"},
                                                                 {text::retryGaveUp, "gave up"},
                                                                 {text::bannedMessage, "banned"}})
    entries[id.value] = {wording, "", ""};
  return TextTable(Language::ja, std::move(entries));
}

// "%41+b" is "A b"; what a server does with a body.
inline std::string percentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '+') {
      out += ' ';
    } else if (text[at] == '%' && at + 2 < text.size()) {
      // The two characters after the sign are read as hexadecimal: "41" is 65, the letter A. A
      // sign with fewer than two characters after it is copied as it stands, while two that are
      // not hexadecimal make stoi throw.
      out += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
      // Skips the two digits; the loop's own step passes the sign.
      at += 2;
    } else {
      out += text[at];
    }
  }
  return out;
}

// The order of the members matters: each is built from those above it and destroyed before them.
// The request layer needs everything from the lifetimes to the texts, and the asker needs the
// request layer and the cover.
struct NetFixture : NativeUiFixture {
  Lifetimes lifetimes;
  ScriptedHttp http{lifetimes};
  Session session;
  NetSettings settings = NetSettings::forHost("game.example");
  // A fixed start value, so that picks among hosts repeat from run to run.
  Random random{7};
  Alerts alerts{display, layer};
  TextTable texts = netTexts();
  RequestLayer requests{{http, lifetimes, session, settings, random, alerts, texts}};
  CountingCover cover;
  std::vector<std::string> notices;
  Asker asker{requests, cover, {.notice = [this](const std::string& text) { notices.push_back(text); }}};

  // The value of one pair of the payload that a game body carries.
  static std::string pairOf(const HttpRequest& request, std::string_view key) {
    // The payload ends at the first equals sign; a body without one is taken whole.
    std::string body = request.body.substr(0, request.body.find('='));
    // Decoding happens twice because values are escaped inside an escaped payload. After the first
    // pass an ampersand within a value is still %26, so the split cannot cut "a&b@c" apart; the
    // second pass restores it.
    for (const std::string& pair : split(percentDecoded(body), "&"))
      if (pair.starts_with(std::string(key) + "@")) return percentDecoded(pair.substr(key.size() + 1));
    // Differs from the empty text, so a missing pair is not mistaken for one sent with no value.
    return "(absent)";
  }
};

}  // namespace hm::test
