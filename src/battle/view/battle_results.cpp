/*
 * Watches the fight's phase once a frame and, when it is decided, runs one ending: a report where
 * the kind has one, a result screen, then the way out. started_ keeps the ending from beginning
 * twice and also stops the stepping; leaving_ does the same for the exit. A win passes through
 * showVictory and handOver, a loss through the defeat screen, and both leave by endSceneFunc. The
 * replies write into way_ and effects_, which the later stages read. The demo sends no report and
 * ends in a fade of its own.
 */
#include "battle/view/battle_results.h"

#include <algorithm>

#include "base/numbers.h"
#include "battle/sim/sim_constants.h"
#include "battle/view/cut_in.h"
#include "battle/view/defeat_screen.h"
#include "battle/view/result_popups.h"
#include "battle/view/result_widgets.h"
#include "battle/view/victory_screen.h"
#include "core/audio/bgm_player.h"
#include "core/audio/se_player.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/navigation_marks.h"
#include "core/player_fields.h"
#include "core/routes/startup.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "motion/model/chara_library.h"
#include "story/play_story.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr int kLossEventRule = 99;
constexpr int kFirstPlayMark = 1;
constexpr std::string_view kFieldMusic = "bgm/M1.wav";
constexpr std::string_view kDefeatJingle = "sound/SE2.wav";
constexpr std::string_view kTimeUpBanner = "image/ui/result/TimesUP.png";
// The time-up banner fades in, stands, and fades out before the defeat screen comes.
constexpr double kTimeUpFadeMs = 500;
constexpr double kTimeUpStandMs = 3000;
// The demo's closing fade, as long as the fight's own.
constexpr double kDemoFadeMs = 6000;

// False for a battle without a kind, so callers need no null check first.
bool kindIs(const BattleContext& c, std::string_view mode) { return c.kind && c.kind->mode == mode; }

// A full-screen cover on the result layer that swallows touches, from alpha `from`.
Node cover(Game& game, Node layer, Color colour, double from) {
  // Reaches from -50 to 370 across and from -50 to 530 down.
  Node shade = blocker(game.kit, layer, -50, -50, 420, 580, colour);
  shade.alpha(from);
  return shade;
}

// Announcement lists: each shows one window at a time, all lists starting at once.
void announce(Game& game, std::vector<std::string> keys, std::size_t at = 0) {
  // Each window's callback opens the next: for two keys, the calls run with `at` 0, 1 and 2, and
  // the last one only ends the chain. An empty list ends at once.
  if (at >= keys.size()) return;
  // A copy, because the call below also moves `keys` into the callback.
  const std::string key = keys[at];
  makeRareShopView(game.kit, game.scenes.layers().front_message, key,
                   [&game, keys = std::move(keys), at]() mutable { announce(game, std::move(keys), at + 1); });
}

}  // namespace

BattleResults::BattleResults(BattleContext& context)
    : c_(context), report_(context.game, context.scene.visit()), presentation_(context.game, context.game.charas) {
  // Without an end scene in the request, the battle leaves to the title. A report's reply may
  // still change this way out.
  way_.endScene = c_.request.endScene.value_or(routes::mode_title);
  way_.endPost = c_.request.endScenePost;
  way_.cid = c_.request.cid;
}

// Stands here because the header only declares the two screens, and unique_ptr needs their full
// types to delete them.
BattleResults::~BattleResults() = default;

void BattleResults::frame() {
  // A scripted loss can set started_ from within a step, before a decided phase is seen here; this
  // then has nothing left to start.
  if (started_ || !c_.battle) return;
  if (c_.battle->setup.demo) return demoFrame();
  const Phase phase = c_.battle->phase;
  if (phase != Phase::victoryOver && phase != Phase::defeatOver) return;
  // Set before the report goes out, so the fight already stands still while the reply is awaited.
  started_ = true;
  if (phase == Phase::victoryOver)
    resultViewFunc();
  else
    loseResultViewFunc();
}

int BattleResults::stageNo() const { return toInt(c_.request.cid).value_or(0); }

ReportFacts BattleResults::facts() const { return reportFacts(*c_.battle, c_.settings.arenaReplayID); }

ClearContext BattleResults::clearContext() const {
  return {.aid = playerAid(c_.game),
          .campaign = kindIs(c_, "campaign"),
          .cid = stageNo(),
          .arena = kindIs(c_, "arena"),
          .grandArena = kindIs(c_, "grandArena"),
          .items = reportFacts(*c_.battle, 0).itemDrops};
}

void BattleResults::resultViewFunc() {
  // Under rule 99 even a won fight ends as the scripted loss.
  if (c_.settings.ruleNo == kLossEventRule) return loseEventResult();
  const std::optional<std::string> payload =
      c_.kind ? victoryPayload(*c_.kind, c_.request, playerAid(c_.game), facts()) : std::nullopt;
  // No payload means nothing to report: the screen comes at once with an empty result, marked as
  // not reported.
  if (!payload) return showVictory(ClearResult{}, false);
  // The reply may come after the player has gone: the wallet and the tables take it all the same.
  Game& game = c_.game;
  // The reply's callback holds no `this`: it works on the game, two shared pointers and the clear
  // context, which is taken now while the battle still exists. The second callback draws and
  // changes way_, so it does use `this`.
  auto effects = effects_;
  auto kept = std::make_shared<std::optional<ClearResult>>();
  report_.send(
      std::string(c_.kind->phpFile), *payload, {.reading = ReportReading::victory},
      [&game, effects, kept, battle = clearContext()](const std::string& reply) {
        *kept = readClearResult(reply);
        if (*kept) *effects = applyClearResult(game.player, game.db, game.keys, **kept, battle);
      },
      [this, kept] {
        // Replaces the whole of way_ and keeps only the cid. It has to come first, or it would
        // wipe the next wave and the end post set below.
        if (effects_->homeInstead) way_ = {.endScene = routes::mode_home, .cid = way_.cid};
        if (effects_->nextGrandWave) way_.nextGrandWave = effects_->nextGrandWave;
        if (effects_->grandArenaWon) way_.endPost = BattleEndPost{.result = "win"};
        // The lists are moved out of effects_, so nothing after this may read them there.
        for (std::vector<std::string>& list : effects_->announcements) announce(c_.game, std::move(list));
        if (effects_->showBestRank && (*kept)->mybest)
          showBestRank(c_.game, c_.layers.popupGroup, *(*kept)->mybest, c_.scene.visit());
        showVictory(**kept, true);
      });
}

void BattleResults::showVictory(const ClearResult& result, bool reported) {
  // Kept as a member because handOver reads the rank-up from it after the player has left the
  // screen.
  result_ = result;
  victory_ = std::make_unique<VictoryScreen>(c_, *result_, reported, [this](LeaveReason reason) { handOver(reason); });
}

// The stages are written last first, each taking the next as its callback: soulNews goes on to
// `onward`, and the end story goes on to soulNews. A stage with nothing to show calls the next
// directly.
void BattleResults::handOver(LeaveReason reason) {
  Game& game = c_.game;
  auto onward = [this, reason] {
    c_.game.bgm.stop(0);
    c_.game.bgm.free();
    presentation_.stagingHeroes(effects_->staging, [this, reason] {
      // The popup needs both the flag from the effects and the hero's data from the result; if
      // either is missing, the battle is left at once.
      if (effects_->rankUpResult && result_ && result_->heroRankUp) {
        showRankUpPopup(
            c_.game, c_.layers.popupGroup, *result_->heroRankUp, [this, reason] { endSceneFunc(reason); },
            c_.scene.visit());
        return;
      }
      endSceneFunc(reason);
    });
  };
  auto soulNews = [this, onward] {
    if (effects_->soulAnnouncement == SoulSlotNews::none) return onward();
    makeRareShopView(c_.game.kit, c_.game.scenes.layers().front_message,
                     effects_->soulAnnouncement == SoulSlotNews::first ? "firstDS" : "secondDS", onward,
                     c_.scene.visit());
  };
  if (!kindIs(c_, "campaign")) return soulNews();
  // Looked up by the stage number, and only for a campaign battle.
  std::optional<StoryRow> story = checkExistADV(c_.scene, StoryTrigger::stage(stageNo(), "battleEnd"));
  if (!story) return soulNews();
  Node black = cover(game, c_.layers.resultGroup, {0, 0, 0, 255}, 0.01);
  game.kit.tweens.to(black, {.alpha = 1}, {.time = 300, .lifetime = c_.scene.visit()});
  game.bgm.stop(0);
  game.bgm.free();
  readCheckADV(c_.scene, std::move(story), soulNews);
}

void BattleResults::loseInitFunc() {
  // The phase can last for several steps; this flag lets only the first one in.
  defeatBegun_ = true;
  Game& game = c_.game;
  game.bgm.stop(100);
  // With time left, the fight itself was lost and the clock had no part in it, so no banner comes.
  if (c_.battle->timeLeft > 0) return;
  Toolkit& kit = game.kit;
  const LifetimeId visit = c_.scene.visit();
  Node banner = setImage(kit, kTimeUpBanner, Localised::game());
  c_.layers.resultGroup.insert(banner);
  // In the upper half of the screen, at the size of the other result banners.
  banner.at(160, 130).scale(0.5).alpha(0);
  kit.tweens.to(banner, {.alpha = 1}, {.time = kTimeUpFadeMs, .lifetime = visit});
  // Waits 500 + 3000 ms, so the fade out runs from 3500 to 4000 ms and the banner is then removed.
  kit.tweens.to(banner, {.alpha = 0},
                {.time = kTimeUpFadeMs,
                 .delay = kTimeUpFadeMs + kTimeUpStandMs,
                 .lifetime = visit,
                 .onComplete = [banner]() mutable { banner.remove(); }});
}

void BattleResults::loseResultViewFunc() {
  Game& game = c_.game;
  game.bgm.stop(0);
  game.bgm.free();
  // The handle is kept so that endSceneFunc can fade the jingle out if the player leaves while it
  // plays.
  jingle_ = game.sound.play(kDefeatJingle);
  if (c_.settings.ruleNo == kLossEventRule) return loseEventResult();
  const std::optional<std::string> payload =
      c_.kind ? defeatPayload(*c_.kind, c_.request, playerAid(c_.game), facts()) : std::nullopt;
  // Runs at once without a payload, otherwise after the report, so that the screen's buttons
  // cannot leave before way_ is settled.
  auto show = [this] {
    defeat_ = std::make_unique<DefeatScreen>(c_, [this](LeaveReason reason) { endSceneFunc(reason); });
  };
  if (!payload) return show();
  ReportOptions options{.reading = kindIs(c_, "grandArena") ? ReportReading::defeatRecord : ReportReading::defeat};
  // When this report is given up, the battle is left without a defeat screen.
  if (kindIs(c_, "guildCooperation")) {
    options.giveUpNotice = text::guildWarReportFailed;
    options.onGivenUp = [this] { endSceneFunc(LeaveReason::none); };
  }
  const bool grand = kindIs(c_, "grandArena");
  // Carries the answer from the reply's callback to the one that may touch this object. It stays
  // empty outside the grand arena and for a reply without "next".
  auto next = std::make_shared<std::optional<std::string>>();
  report_.send(
      std::string(c_.kind->phpFile), *payload, std::move(options),
      [next, grand](const std::string& reply) {
        if (!grand) return;
        // "next" may be a number or a text, and both become text: 3 and "3" each lead to
        // nextGrandWave 3, while "lose" sets the end post. Any other text changes nothing.
        const Result<Json> parsed = Json::parse(reply);
        if (parsed && parsed->has("next"))
          *next =
              (*parsed)["next"].isNumber() ? std::to_string((*parsed)["next"].integer(0)) : (*parsed)["next"].text("");
      },
      [this, next, show] {
        if (*next == "lose") {
          way_.endPost = BattleEndPost{.result = "lose"};
        } else if (*next) {
          if (const auto wave = toInt(**next)) way_.nextGrandWave = *wave;
        }
        show();
      });
}

// Reached from a decided phase, from the fight's lossEvent or through the context's lossEvent. The
// last two can come before frame() has seen a decided phase, so started_ is set here as well.
void BattleResults::loseEventResult() {
  started_ = true;
  Game& game = c_.game;
  resultFunc(c_, {.keepField = true});
  report_.send(
      std::string(c_.kind ? c_.kind->phpFile : ""), lossEventPayload(c_.request, playerAid(c_.game)),
      {.reading = ReportReading::lossEvent},
      [&game, rescue = c_.settings.ruleNo == kRescueRule](const std::string&) {
        if (rescue) addTutorialMark(game.db, kFirstPlayMark);
      },
      [this] {
        Game& g = c_.game;
        Node red = cover(g, c_.layers.resultGroup, {90, 0, 0, 255}, 0.01);
        g.kit.tweens.to(red, {.alpha = 1}, {.time = 3000, .lifetime = c_.scene.visit()});
        // The red is full after 3000 ms and stands for another 1000 before the story or the exit.
        g.kit.tweens.after(
            4000,
            [this] {
              std::optional<StoryRow> story = kindIs(c_, "campaign")
                                                  ? checkExistADV(c_.scene, StoryTrigger::stage(stageNo(), "battleEnd"))
                                                  : std::nullopt;
              if (!story) return endSceneFunc(LeaveReason::end);
              Node black = cover(c_.game, c_.layers.resultGroup, {0, 0, 0, 255}, 0.01);
              c_.game.bgm.stop(10);
              c_.game.kit.tweens.to(black, {.alpha = 1}, {.time = 300, .lifetime = c_.scene.visit()});
              readCheckADV(c_.scene, std::move(story), [this] { endSceneFunc(LeaveReason::end); });
            },
            c_.scene.visit());
      });
}

void BattleResults::afterStep() {
  const Battle& battle = *c_.battle;
  // The phase defeatShown comes while the fight is still stepped; the defeat screen itself waits
  // for defeatOver in frame().
  if (battle.phase == Phase::defeatShown && !defeatBegun_) loseInitFunc();
  // Steps in which the battle's tweens are held do not count, so the cover waits with them.
  if (battle.demoFading && !battle.demoEnded && !battle.tweens.held(TweenTag::battle)) ++demoFadeSteps_;
  for (const BattleEvent& event : battle.events) {
    if (event.kind == BattleEvent::Kind::rescue) rescueStage(event.name);
    // The rescue is over: the scripted loss reports and leaves.
    if (event.kind == BattleEvent::Kind::lossEvent && !started_) loseEventResult();
  }
}

// A stage name not listed here does nothing. "lighten" works on the cover that "darken" made and
// is skipped without it.
void BattleResults::rescueStage(std::string_view stage) {
  Game& g = c_.game;
  const LifetimeId visit = c_.scene.visit();
  if (stage == "darken") {
    // Everything but the field goes; a dark red cover rises over it and the music fades.
    resultFunc(c_, {.keepField = true});
    g.bgm.stop(60);
    // Over the whole screen, and so over the field, which alone stays.
    rescueCover_ = cover(g, c_.layers.resultGroup, {90, 0, 0, 255}, 0.01);
    g.kit.tweens.to(rescueCover_, {.alpha = 0.9}, {.time = 3000, .lifetime = visit});
  } else if (stage == "dragon") {
    g.sound.play("sound/common/askill.wav");
    Node group = g.kit.display.group();
    c_.layers.resultGroup.insert(group);
    riseCutIn(g.kit, group, cutInPicture(kRescueDragon.value), visit);
  } else if (stage == "lighten" && rescueCover_) {
    g.kit.tweens.to(rescueCover_, {.alpha = 0.2}, {.time = 6000, .lifetime = visit});
  } else if (stage == "frontEffects") {
    c_.layers.frontEffectGroup.alpha(1);
  }
}

void BattleResults::coverDemo() {
  // demoFrame calls this on every frame of the fade and closingFade may follow it; the cover and
  // its darkness must survive the repeated calls.
  if (demoCover_) return;
  demoCover_ = c_.game.kit.display.rect(-50, -50, 420, 580);
  demoCover_.color({0, 0, 0, 255}).alpha(0);
  c_.layers.resultGroup.insert(demoCover_);
}

void BattleResults::demoFrame() {
  const Battle& battle = *c_.battle;
  // A demo that was decided early has nothing to report: it ends as it always ends.
  if (battle.phase == Phase::victoryOver || battle.phase == Phase::defeatOver) {
    started_ = true;
    return closingFade();
  }
  if (!battle.demoFading) return;
  coverDemo();
  // The share of the fade's steps already run: half of them give alpha 0.5. Counting steps ties
  // the darkness to the fight and not to the clock.
  demoCover_.alpha(std::min(1.0, demoFadeSteps_ / (kDemoFadeMs * stepsPerMs)));
  if (battle.demoEnded) {
    started_ = true;
    // The counting stops once the demo has ended, so the share may fall just short of full.
    demoCover_.alpha(1);
    demoOver();
  }
}

void BattleResults::closingFade() {
  // A cover at alpha 0.25 has 6000 * 0.75 = 4500 ms left. A full one has 0, raised to 1 ms, and
  // still reaches demoOver through the tween.
  coverDemo();
  // Whatever the fight had darkened already stays; the rest takes its share of the six seconds.
  const double left = kDemoFadeMs * (1 - demoCover_.alpha());
  c_.game.kit.tweens.to(
      demoCover_, {.alpha = 1},
      {.time = std::max(1.0, left), .lifetime = c_.scene.visit(), .onComplete = [this] { demoOver(); }});
}

void BattleResults::demoOver() {
  // Goes to the end scene directly, past endSceneFunc: no post is sent, no menu is made and the
  // home screen is not marked stale.
  if (demoOver_) return;
  demoOver_ = true;
  c_.game.bgm.stop(100);
  c_.game.kit.tweens.after(
      2000, [this] { c_.game.scenes.setView(way_.endScene); }, c_.scene.visit());
}

void BattleResults::endSceneFunc(LeaveReason reason) {
  // Screens, callbacks and the context's `leave` can all end up here; the first call decides the
  // reason and later ones are ignored.
  if (leaving_) return;
  leaving_ = true;
  Game& game = c_.game;
  game.bgm.stop(0);
  game.bgm.free();
  if (jingle_) game.sound.fadeOut(*jingle_);
  // The home screen asks the server again after every battle.
  markHomeStale(game.navigation);
  const WayOut out = wayOut(way_, reason);
  // With another grand arena wave to come, neither the field music nor the menu is started.
  if (!way_.nextGrandWave) {
    game.bgm.loadPlay(kFieldMusic, 100);
    makeMenu(game.menu, c_.scene, MenuMode::set, {kAllBadges.begin(), kAllBadges.end()});
  }
  game.scenes.setView(out.route, out.post);
}

}  // namespace hm
