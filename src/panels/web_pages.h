// The in-game web pages: any page by its address, the support page and the mini survey. A page may lead to a
// command address instead of a page: "game:close" closes it, "game:home" closes it and goes to the home screen.
// The survey's address holds the device id, which is the account's only credential: it is sent to the page and
// never written anywhere or shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hm {

class Scene;

enum class PageCommand { none, close, home };
PageCommand pageCommand(std::string_view url);

// The support page: the settings' address, "?" and the server time, so that no stale copy is shown.
std::string supportAddress(std::string_view base, std::int64_t time);
// The survey: the settings' address with the account and the device added as query fields.
std::string surveyAddress(std::string_view base, int aid, std::string_view udid);

// Nothing opens for an empty address.
void webViewFunc(Scene& scene, const std::string& url, const std::string& title = {});
void supportFunc(Scene& scene);
void minienqueteFunc(Scene& scene);

}  // namespace hm
