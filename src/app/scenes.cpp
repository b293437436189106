/*
 * Ties each route to a function that builds its screen. registerScenes hands the game's scene
 * registry one such function per route, and each takes a Game and returns a newly made scene that
 * the caller owns. Screens that need only the Game go through the add template, while the others
 * have a lambda of their own that passes the extra arguments. storyHooks and prepareHooks bundle
 * functions for the start-up and stage screens, which so reach the story player and the level-up
 * panel through what their constructors are given.
 */
#include "app/app.h"
#include "battle/prepare/prepare_scene.h"
#include "battle/view/battle_scene.h"
#include "core/loading_indicator.h"
#include "core/routes.h"
#include "core/scene_registry.h"
#include "core/ui/scroll_test_page.h"
#include "panels/level_up_view.h"
#include "scenes/campaign/map_scene.h"
#include "scenes/events/arena_scene.h"
#include "scenes/events/cave_scene.h"
#include "scenes/events/challenge_scene.h"
#include "scenes/events/crusade_scene.h"
#include "scenes/events/gate_scene.h"
#include "scenes/events/grand_arena_scene.h"
#include "scenes/guild/guild_scene.h"
#include "scenes/guild/war_scene.h"
#include "scenes/heroes/compound_scene.h"
#include "scenes/heroes/hero_scene.h"
#include "scenes/heroes/improve_scene.h"
#include "scenes/heroes/inventory_scene.h"
#include "scenes/heroes/soul_list_scene.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/mailbox_scene.h"
#include "scenes/home/mission_scene.h"
#include "scenes/home/ranking_scene.h"
#include "scenes/party/grand_party_scene.h"
#include "scenes/party/party_scene.h"
#include "scenes/shop/shop_scene.h"
#include "scenes/shop/summon_scene.h"
#include "startup/developer_scenes.h"
#include "startup/logo_scene.h"
#include "startup/naming_scene.h"
#include "startup/server_choice_scene.h"
#include "startup/title_scene.h"
#include "story/play_story.h"
#include "story/story_test_scene.h"

namespace hm {
namespace {

// Fits only a Screen that can be constructed from a Game& alone. One that needs a board, a set of
// gates or hooks must be registered with its own lambda.
template <class Screen>
void add(Game& game, Route route) {
  // The lambda captures nothing and builds from the Game it is called with, so it holds no
  // reference to the `game` of this call.
  game.registry.add(route, [](Game& g) { return std::make_unique<Screen>(g); });
}

// The start-up screens play their stories through the story player.
StoryHooks storyHooks() {
  // Only whether checkExistADV found something counts here; the value it found is dropped. Both
  // hooks turn the number into a trigger in the same way, so the check and the playing always mean
  // the same story.
  return {.unread = [](Scene& scene, int no) { return checkExistADV(scene, StoryTrigger::story(no)).has_value(); },
          .play = [](Scene& scene, int no,
                     const std::function<void()>& done) { playStory(scene, StoryTrigger::story(no), done); }};
}

// The stage screen opens the level-up panel after a raid that raised the player's level.
PrepareHooks prepareHooks() {
  return {.levelUp = [](Scene& scene, const LevelUp& up, std::function<void()> closed) {
    // The panel gets the scene's current visit as its lifetime, and `closed` moves on into it as
    // the close callback. Dropping that callback would leave the stage screen without word that
    // the panel has closed.
    makeLevelUpView(scene.game(), up, {.lifetime = scene.visit(), .onClose = std::move(closed)});
  }};
}

}  // namespace

// No scene is made while this runs, because every make_unique stands inside a lambda.
void registerScenes(Game& game) {
  add<LogoScene>(game, routes::mode_logo);
  add<HomeScene>(game, routes::mode_home);
  add<RankingScene>(game, routes::mode_ranking);
  add<GrandArenaScene>(game, routes::mode_grandArena);
  add<BattleScene>(game, routes::mode_battle);
  add<MapScene>(game, routes::mode_map);
  // Two routes share MissionScene, and the Board value alone tells the two apart.
  game.registry.add(routes::mode_daily, [](Game& g) { return std::make_unique<MissionScene>(g, Board::daily); });
  game.registry.add(routes::mode_quest, [](Game& g) { return std::make_unique<MissionScene>(g, Board::quest); });
  add<MailboxScene>(game, routes::mode_mailbox);
  game.registry.add(routes::mode_battle_prepare,
                    [](Game& g) { return std::make_unique<PrepareScene>(g, prepareHooks()); });
  add<PartyScene>(game, routes::mode_set_party);
  add<GrandPartyScene>(game, routes::mode_set_grandparty);
  // GateScene serves this route and mode_exgate below. The list of gates is made inside the
  // lambda, so each build of the scene calls trialGates afresh.
  game.registry.add(routes::mode_trial, [](Game& g) { return std::make_unique<GateScene>(g, trialGates()); });
  add<CrusadeScene>(game, routes::mode_crusade);
  game.registry.add(routes::mode_exgate, [](Game& g) { return std::make_unique<GateScene>(g, riftGates()); });
  add<ArenaScene>(game, routes::mode_arena);
  add<CaveScene>(game, routes::mode_cave);
  add<ChallengeScene>(game, routes::mode_challenge);
  add<ShopScene>(game, routes::mode_shop);
  add<GuildScene>(game, routes::mode_guild);
  add<GvgScene>(game, routes::mode_gvg);
  for (Route hall : {routes::mode_gacha, routes::mode_exgacha}) {
    // `hall` is captured by value, since the loop variable is gone once the loop ends. The scene
    // gets the route itself and can tell from it which of the two halls it was opened as.
    game.registry.add(hall, [hall](Game& g) { return std::make_unique<SummonScene>(g, hall); });
  }
  add<HeroScene>(game, routes::mode_hero);
  add<InventoryScene>(game, routes::mode_inventory);
  add<SoulListScene>(game, routes::mode_dragonsoul);
  add<CompoundScene>(game, routes::mode_dscomp);
  add<ImproveScene>(game, routes::mode_eqimp);
  add<NoticeScene>(game, routes::mode_title_message);
  add<ServerChoiceScene>(game, routes::mode_title_server);
  game.registry.add(routes::mode_title, [](Game& g) { return std::make_unique<TitleScene>(g, storyHooks()); });
  game.registry.add(routes::mode_title_name, [](Game& g) { return std::make_unique<NamingScene>(g, storyHooks()); });
  add<RequestTestScene>(game, routes::mode_post_test);
  add<TestBedScene>(game, routes::mode_test);
  add<BattleTestScene>(game, routes::mode_testop);
  // The developer's page for the drag window.
  game.registry.add(routes::mode_advtest, [](Game& g) {
    // The kit, the camera and the loading cover are read from `g` when the page is built, not when
    // it is registered.
    return std::make_unique<ScrollTestScene>(g, g.kit, g.scenes.layers().camera, g.scenes.loading().asCover());
  });
  game.registry.add(routes::mode_story_test, [](Game& g) { return std::make_unique<StoryTestScene>(g); });
}

}  // namespace hm
