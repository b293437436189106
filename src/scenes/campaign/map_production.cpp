/*
 * Plays a scripted map event step by step. playMapProduction copies the filed event into run_,
 * reports it and starts step, which goes on to the next index at once, when a walk or story calls
 * back, or not at all when the step leaves the map. The answer to the report arrives on its own
 * path and sets productionSaveState_; whenReported is where both paths meet, and endOnMap and
 * clear do their closing work through it. Callbacks that can outlive the map check the visit's
 * lifetime before they touch this object.
 */
#include "scenes/campaign/map_production.h"

#include <algorithm>

#include "base/json.h"
#include "base/strings.h"
#include "core/menu_calls.h"
#include "core/navigation_marks.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/campaign.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/store/asset_download.h"
#include "core/store/download_screen.h"
#include "core/store/local_tables.h"
#include "core/store/table_calls.h"
#include "core/store/table_rebuild.h"
#include "core/ui/announcement.h"
#include "core/ui/windows.h"
#include "platform/platform.h"
#include "story/play_story.h"

namespace hm {
namespace {

constexpr double kWalkMs = 1000;
constexpr double kRetestMs = 1000;
constexpr std::string_view kGrantedAnnouncement = "compound";
constexpr std::size_t kCampaignPartySize = 5;

// A hero the story brings joins the campaign party while it has room, as the server seats her there too: the stages
// that follow are made for her, and a new player would not know to fetch her from the party screen.
void joinCampaignParty(TableCalls& db, int hero) {
  // The campaign party is the row with id 1, its members' numbers joined by commas in one column.
  const Result<std::optional<Json>> row =
      db.selectOne({.table = "parties", .columns = {"campaign"}, .where = {{"id = ?", {Json(1)}}}});
  if (!row || !*row) return;
  std::vector<std::string> members;
  // Blank pieces are dropped so that they don't count toward the party's size.
  for (const std::string& piece : split((**row)["campaign"].text(""), ","))
    if (!trim(piece).empty()) members.emplace_back(trim(piece));
  const std::string no = std::to_string(hero);
  // An empty party is left empty, and a full one or one that already has her stays as it is. With
  // hero 12, "3,8" becomes "3,8,12".
  if (members.empty() || members.size() >= kCampaignPartySize ||
      std::find(members.begin(), members.end(), no) != members.end())
    return;
  members.push_back(no);
  (void)db.execute("parties", "UPDATE parties SET campaign = ? WHERE id = 1", {Json(join(members, ","))});
}

// Each case in turn, the next once the last is tapped away; the home screen shows the facility's tutorial once it
// finds the mark. The announcements stay across scene changes, and so does this.
void announceCases(Game& game, std::vector<std::string> cases, int mark) {
  if (cases.empty()) return;
  // The name is copied out before the erase, because the rest of the list moves into the callback
  // while this one is shown.
  const std::string first = cases.front();
  cases.erase(cases.begin());
  // The callback holds the game and its own copy of the list, nothing of the map, so it can still
  // run after the map is gone.
  makeRareShopView(game.kit, game.scenes.layers().front_message, first, [&game, cases = std::move(cases), mark] {
    TableCalls& db = game.db;
    const Result<std::optional<Json>> row = db.selectOne({.table = "tutoChecks", .where = {{"no = ?", {Json(mark)}}}});
    // The mark is added only when the read succeeded and found no row. With several cases the
    // later rounds find it and leave its flag alone.
    if (row && !*row)
      (void)db.execute("tutoChecks", "INSERT INTO tutoChecks (no, flag) VALUES (?, ?)", {Json(mark), Json(0)});
    announceCases(game, cases, mark);
  });
}

}  // namespace

// The running event's own copy, so its steps stay valid whatever happens to the filed one. openNo
// gathers the nodes its map steps opened, which endOnMap makes tappable.
struct MapProductions::Run {
  MapProduction production;
  std::function<void()> done;
  std::vector<int> openNo;
};

MapProductions::MapProductions(MapContext& context) : c_(context), presentation_(context.game, context.game.charas) {}

// Defined here because the unique_ptr needs the complete Run to delete it, and the header only
// declares that type.
MapProductions::~MapProductions() = default;

void MapProductions::playMapProduction(std::string_view timing, int node, std::function<void()> done) {
  const MapProduction* production = nullptr;
  if (timing == "mapInit" && c_.mapInit) production = &*c_.mapInit;
  if (timing == "mapSelect") {
    if (const auto filed = c_.mapSelect.find(node); filed != c_.mapSelect.end()) production = &filed->second;
  }
  // A second event asked for while one runs is not queued; its `done` runs at once, as if none
  // were filed.
  if (!production || run_) {
    if (done) done();
    return;
  }
  run_ = std::make_unique<Run>(Run{.production = *production, .done = std::move(done)});
  // Cleared before the report goes out, so an earlier event's answer can't end this one's wait.
  // run_ is already set because report reads the event's number from it.
  productionSaveState_ = false;
  report();
  showTop(false);
  blocker(c_.game.kit, c_.layers.noopGroup, 0, 0, 320, 480, {0, 0, 0, 0});
  step(0);
}

// The answer ends with the visit, but a granted hero reaches the table even after the map was left.
void MapProductions::report() {
  Game& game = c_.game;
  const LifetimeId visit = c_.visit();
  const int aid = playerAid(game);
  const auto answered = [this, &game, visit, aid](std::vector<int> heroes) {
    if (!heroes.empty()) {
      const bool here = game.platform.lifetimes.alive(visit);
      // Set before reported runs below, so the waiting ends are held until the hero table is
      // reloaded.
      if (here) heroesReloading_ = true;
      game.rebuilds.localDBreload(
          OwnedTable::heroes, aid,
          [this](bool) {
            // The outcome of the reload is not looked at: a failed one releases the waiting ends
            // too, or the event would hang.
            heroesReloading_ = false;
            // The list is emptied before its callbacks run, so one that waits again doesn't change
            // the list being walked.
            for (auto& then : std::exchange(waiting_, {})) then();
          },
          visit);
    }
    if (game.platform.lifetimes.alive(visit)) reported(heroes);
  };
  // Asked for the game's lifetime, not the visit's, which is why the handler has to test the visit
  // itself.
  game.asker.ask(EventSeenAsk{.aid = aid, .production = run_ ? run_->production.no : 0}, kGameLifetime, answered,
                 [answered](Trouble trouble) {
                   // A refusal still ends the wait and grants nothing; a lost request is sent again by the waiting end.
                   if (trouble != Trouble::network) answered({});
                 },
                 {.cover = Cover::none});
}

void MapProductions::reported(const std::vector<int>& heroes) {
  Game& game = c_.game;
  markHomeStale(game.navigation);
  c_.rebuildMenu();
  // The new menu stays hidden only while the event still hides it: its last step may already have shown it, and a
  // hero presented meanwhile is drawn there.
  c_.showTopLayer(!topHidden_);
  productionSaveState_ = true;
  // Only the last hero of the answer is kept for the presentation: of 12 and 15, it is 15.
  if (!heroes.empty()) grantedHeroNo_ = heroes.back();
  // While a reload runs, its callback releases the waiting ends instead.
  if (!heroesReloading_)
    for (auto& then : std::exchange(waiting_, {})) then();
}

// Runs `then` at once if the answer is in and no reload runs, and parks it in waiting_ if only the
// reload is missing. Without an answer it sends the report again and looks anew after kRetestMs,
// round after round, with `then` held by the timer.
void MapProductions::whenReported(std::function<void()> then) {
  if (productionSaveState_ && !heroesReloading_) return then();
  if (productionSaveState_) return waiting_.push_back(std::move(then));
  report();
  c_.game.kit.tweens.after(
      kRetestMs, [this, then = std::move(then)]() mutable { whenReported(std::move(then)); }, c_.visit());
}

void MapProductions::step(std::size_t index) {
  if (!run_) return;
  const std::vector<ProductionStep>& steps = run_->production.steps;
  // The end of the list, or an event without steps, closes on the map. Steps of kind start, play
  // and clear don't go on, so whatever follows them is not reached.
  if (index >= steps.size()) return endOnMap();
  const ProductionStep& now = steps[index];
  Game& game = c_.game;
  using Kind = ProductionStep::Kind;
  switch (now.kind) {
    case Kind::map:
      // The opened node may lie right of all earlier ones, so the scroll limit is computed again.
      // A node that isn't drawn is passed over.
      if (const auto drawn = c_.nodes.find(now.value); drawn != c_.nodes.end()) {
        c_.max_open_x = std::max(c_.max_open_x, drawn->second.at.x);
        run_->openNo.push_back(now.value);
        c_.blindMapDisable();
      }
      return goOn(index);
    case Kind::camp:
    case Kind::skip: return goOn(index);
    case Kind::move: return walk(now, index);
    case Kind::adv: return story(now.value, index);
    case Kind::start:
      showTop(true);
      game.scenes.setView(routes::mode_battle_prepare,
                          PrepareRequest{.kind = "campaign", .stage = std::to_string(now.value)}, Slide::up);
      return;
    case Kind::play:
      showTop(true);
      // The stage is copied because `now` refers into run_'s steps, and the timer is bound to the
      // visit.
      game.kit.tweens.after(
          100,
          [this, stage = now.value] {
            Game& game = c_.game;
            makeMenu(game.menu, c_.scene, MenuMode::del);
            game.scenes.setView(
                routes::mode_battle,
                BattleRequest{.mode = "campaign", .cid = std::to_string(stage), .endScene = routes::mode_map});
          },
          c_.visit());
      return;
    case Kind::clear: return clear();
  }
}

void MapProductions::showTop(bool shown) {
  // Remembered so that reported can give a menu rebuilt in the middle of an event the same
  // visibility.
  topHidden_ = !shown;
  c_.showTopLayer(shown);
}

void MapProductions::walk(const ProductionStep& step, std::size_t index) {
  const auto from = c_.nodes.find(step.from), to = c_.nodes.find(step.to);
  // Without both places there is no way to walk; the event goes on.
  if (from == c_.nodes.end() || to == c_.nodes.end()) return goOn(index);
  const Point start = from->second.at, end = to->second.at;
  // Without a marker yet, one is made at the start and the strip centred on it; an existing marker
  // leaves the scroll as it is.
  if (!c_.marker.live()) {
    c_.placeMarker(start);
    c_.setOffset(centreOffset(start.x));
  }
  // An earlier walk to the left leaves the scale negative, so its size is taken without the sign.
  // A walk from x 200 to x 120 then gets -size.
  const double size = std::abs(c_.marker.xScale());
  c_.marker.xScale(walksLeft(start, end) ? -size : size);
  // The 10 points match placeMarker, so the marker keeps its height above the nodes at both ends.
  c_.marker.at(start.x, start.y - 10).toFront();
  c_.game.kit.tweens.to(c_.marker, {.x = end.x, .y = end.y - 10},
                        {.time = kWalkMs, .lifetime = c_.visit(), .onComplete = [this, index] { goOn(index); }});
}

void MapProductions::story(int no, std::size_t index) {
  Scene& scene = c_.scene;
  readCheckADV(scene, checkExistADV(scene, StoryTrigger::story(no)), [this, no, index] {
    Game& game = c_.game;
    const LifetimeId visit = c_.visit();
    // The visit is tested before `this` is used, since a download or story may finish after the
    // map was left.
    const auto next = [this, index, visit, &game] {
      if (game.platform.lifetimes.alive(visit)) goOn(index);
    };
    if (no == kMainSetStory || no == kLaterSetStory) {
      // Set 7 is fetched only once the first set is done: story 1003 gets 6 then 7, story 1073
      // gets 8 then 7.
      const int set = no == kMainSetStory ? 6 : 8;
      const bool firstMap = no == kMainSetStory;
      game.download.networkFileDL(
          {.types = {set}, .tips = TipsMode::orderedFirst, .done = [this, &game, next, firstMap, visit] {
             game.download.networkFileDL(
                 {.types = {7}, .tips = TipsMode::random, .done = [this, &game, next, firstMap, visit] {
                    if (!game.platform.lifetimes.alive(visit)) return;
                    // If playStory returns false, `next` is called here so that the event still
                    // goes on.
                    if (!firstMap || !playStory(c_.scene, StoryTrigger::story(kFirstMapStory), next)) next();
                  }});
           }});
      return;
    }
    // Only noted here; endOnMap or clear announces it. A later unlocking story in the same event
    // replaces the earlier one.
    if (unlockFor(no)) pendingUnlockStory_ = no;
    next();
  });
}

void MapProductions::endOnMap() {
  whenReported([this] {
    if (!run_) return;
    productionSaveState_ = false;
    showTop(true);
    c_.layers.noopGroup.allDelete();
    for (const int node : run_->production.nextPos) {
      if (const auto drawn = c_.nodes.find(node); drawn != c_.nodes.end()) c_.addArrow(drawn->second);
    }
    // step filed only numbers it found among the drawn nodes, so the lookup by [] finds them
    // again. The tap circle sits 15 points below the node's centre.
    for (const int node : run_->openNo) {
      DrawnNode& drawn = c_.nodes[node];
      drawn.picture.clearEffect();
      c_.addHitArea(drawn, {drawn.at.x, drawn.at.y + 15}, 20);
    }
    if (pendingUnlockStory_ != 0) showUnlockView(std::exchange(pendingUnlockStory_, 0));
    // `done` is taken out and run_ cleared before the call, so `done` may itself start another
    // event.
    std::function<void()> done = std::move(run_->done);
    run_.reset();
    if (done) done();
  });
}

// The event's answer is awaited, so the hero it granted is presented and already in the table.
void MapProductions::clear() {
  showTop(true);
  if (pendingUnlockStory_ != 0) showUnlockView(std::exchange(pendingUnlockStory_, 0));
  whenReported([this] {
    // Without a hero the map is entered at once. Otherwise the party, the presentation and the
    // announcement come first, since entering the map ends this visit.
    if (!grantedHeroNo_) return enterMapAfresh();
    joinCampaignParty(c_.game.db, *grantedHeroNo_);
    presentation_.stagingHeroes({{.type = StagingKind::newHero, .no = HeroId(*grantedHeroNo_)}}, [this] {
      makeRareShopView(c_.game.kit, c_.game.scenes.layers().front_message, kGrantedAnnouncement);
      enterMapAfresh();
    });
  });
}

void MapProductions::enterMapAfresh() {
  markHomeStale(c_.game.navigation);
  c_.rebuildMenu();
  c_.game.scenes.setView(routes::mode_map);
}

void MapProductions::showUnlockView(int story) {
  // Stories without an entry announce nothing. Story 1074 gives the case "timerift" and mark 500.
  const std::optional<Unlock> unlock = unlockFor(story);
  if (!unlock) return;
  announceCases(c_.game, split(unlock->cases, ","), unlock->mark);
}

}  // namespace hm
