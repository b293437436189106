/*
 * Turns a screen's name given as text into the Route that carries it, by scanning one fixed list;
 * a route constant that is declared but not listed here cannot be reached by name.
 */
#include "core/routes.h"

#include <array>

namespace hm {
namespace {

// Every route with a name the driver and the server's links may give; a new screen's route is added here too.
constexpr std::array kRoutes{
    routes::mode_logo,       routes::mode_title_message,  routes::mode_title_server, routes::mode_title,
    routes::mode_title_name, routes::mode_home,           routes::mode_map,          routes::mode_battle_prepare,
    routes::mode_set_party,  routes::mode_set_grandparty, routes::mode_battle,       routes::mode_hero,
    routes::mode_inventory,  routes::mode_eqimp,          routes::mode_dragonsoul,   routes::mode_dscomp,
    routes::mode_quest,      routes::mode_daily,          routes::mode_mailbox,      routes::mode_ranking,
    routes::mode_shop,       routes::mode_gacha,          routes::mode_exgacha,      routes::mode_arena,
    routes::mode_grandArena, routes::mode_cave,           routes::mode_challenge,    routes::mode_crusade,
    routes::mode_trial,      routes::mode_exgate,         routes::mode_guild,        routes::mode_gvg,
    routes::mode_friend,     routes::mode_test,           routes::mode_testop,       routes::mode_advtest,
    routes::mode_post_test,  routes::mode_story_test,
};

}  // namespace

std::optional<Route> routeNamed(std::string_view name) {
  for (Route route : kRoutes) {
    // The match is exact, case included: "mode_grandArena" is found, "mode_grandarena" is not. The
    // route returned is the listed constant, whose view points at a string literal, so it stays
    // valid after the caller's `name` is gone.
    if (route.name() == name) return route;
  }
  return std::nullopt;
}

}  // namespace hm
