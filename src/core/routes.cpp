#include "core/routes.h"

#include <array>
#include <utility>

namespace hm {
namespace {

constexpr std::array kNames{
    std::pair{Route::mode_logo, "mode_logo"},
    std::pair{Route::mode_title_message, "mode_title_message"},
    std::pair{Route::mode_title_server, "mode_title_server"},
    std::pair{Route::mode_title, "mode_title"},
    std::pair{Route::mode_title_name, "mode_title_name"},
    std::pair{Route::mode_home, "mode_home"},
    std::pair{Route::mode_map, "mode_map"},
    std::pair{Route::mode_battle_prepare, "mode_battle_prepare"},
    std::pair{Route::mode_set_party, "mode_set_party"},
    std::pair{Route::mode_set_grandparty, "mode_set_grandparty"},
    std::pair{Route::mode_battle, "mode_battle"},
    std::pair{Route::mode_hero, "mode_hero"},
    std::pair{Route::mode_inventory, "mode_inventory"},
    std::pair{Route::mode_eqimp, "mode_eqimp"},
    std::pair{Route::mode_dragonsoul, "mode_dragonsoul"},
    std::pair{Route::mode_dscomp, "mode_dscomp"},
    std::pair{Route::mode_quest, "mode_quest"},
    std::pair{Route::mode_daily, "mode_daily"},
    std::pair{Route::mode_mailbox, "mode_mailbox"},
    std::pair{Route::mode_ranking, "mode_ranking"},
    std::pair{Route::mode_shop, "mode_shop"},
    std::pair{Route::mode_gacha, "mode_gacha"},
    std::pair{Route::mode_exgacha, "mode_exgacha"},
    std::pair{Route::mode_arena, "mode_arena"},
    std::pair{Route::mode_grandArena, "mode_grandArena"},
    std::pair{Route::mode_cave, "mode_cave"},
    std::pair{Route::mode_challenge, "mode_challenge"},
    std::pair{Route::mode_crusade, "mode_crusade"},
    std::pair{Route::mode_trial, "mode_trial"},
    std::pair{Route::mode_exgate, "mode_exgate"},
    std::pair{Route::mode_guild, "mode_guild"},
    std::pair{Route::mode_gvg, "mode_gvg"},
    std::pair{Route::mode_friend, "mode_friend"},
    std::pair{Route::mode_test, "mode_test"},
    std::pair{Route::mode_testop, "mode_testop"},
    std::pair{Route::mode_advtest, "mode_advtest"},
    std::pair{Route::mode_post_test, "mode_post_test"},
    std::pair{Route::mode_story_test, "mode_story_test"},
};

}  // namespace

std::string_view routeName(Route route) {
  for (const auto& [known, name] : kNames) {
    if (known == route) return name;
  }
  return {};
}

std::optional<Route> routeNamed(std::string_view name) {
  for (const auto& [route, known] : kNames) {
    if (known == name) return route;
  }
  return std::nullopt;
}

}  // namespace hm
