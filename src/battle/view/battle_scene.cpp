/*
 * Sets up one fight and drives it to its end. A fight comes from a post, from the demo's file or
 * from the start exchange, and all three ways meet in begin(), which makes the battle, then the
 * field, the HUD and the stories, and the results if there is a kind. From then on play() steps
 * and draws the fight each frame until the results hold it. The pieces refer to the context and
 * the battle inside it, so both must outlive them.
 */
#include "battle/view/battle_scene.h"

#include "battle/view/prompt_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/file_io.h"
#include "battle/exchange/battle_payloads.h"
#include "battle/exchange/replay_record.h"
#include "battle/exchange/start_apply.h"
#include "core/audio/bgm_player.h"
#include "core/game.h"
#include "core/routes/startup.h"
#include "core/scene_calls.h"
#include "core/ui/toolkit_base.h"
#include "motion/model/chara_library.h"
#include "platform/platform.h"
#include "skills/script_art.h"

namespace hm {
namespace {

// The demo's own start: its fight comes from the shipped file, after half a second.
constexpr double kDemoStartMs = 500;
constexpr std::string_view kDemoMusic = "bgm/M6.wav";

}  // namespace

BattleScene::~BattleScene() = default;

void BattleScene::init(const Post& post) {
  Game& g = game();
  BattleRequest request;
  if (const auto* battle = std::get_if<BattleRequest>(&post)) request = *battle;
  // Such a fight comes complete, so it needs neither defaults nor the start exchange.
  if (const auto* fight = std::get_if<FightPost>(&post)) return startFight(fight->setup);
  request = withDefaults(std::move(request));
  context_.emplace(BattleContext{.game = g, .scene = *this, .request = request});
  BattleContext& c = *context_;
  c.layers = BattleLayers::make(g.platform.display, g.scenes.layers().camera);
  c.kind = battleKind(request.mode);
  // The way out while there are no results yet; begin() replaces it once they exist.
  c.leave = [this] { finish(); };
  pacer_ = StepPacer({.android = g.platform.device.platformName() == "Android"});
  start_.emplace(c, [this](BattleSetup setup) { begin(std::move(setup)); });
  start_->prepare();
  // No exchange is needed for this kind: the wait runs with the visit's lifetime, and start() is
  // not called.
  if (c.kind && c.kind->start == StartForm::none) {
    g.kit.tweens.after(
        kDemoStartMs, [this] { startDemo(); }, visit());
    return;
  }
  start_->start();
}

void BattleScene::startFight(const std::string& text) {
  Game& g = game();
  // `kind` stays nullptr here, and begin() therefore makes no results: nothing is reported and no
  // result screen comes.
  context_.emplace(BattleContext{.game = g, .scene = *this, .request = BattleRequest{.mode = "fight", .cid = "1"}});
  BattleContext& c = *context_;
  c.layers = BattleLayers::make(g.platform.display, g.scenes.layers().camera);
  // A developer's fight ends where it stands.
  c.leave = [] {};
  finished_ = false;
  const Result<Json> json = Json::parse(text);
  Result<BattleSetup> setup = json ? readSetup(*json) : Result<BattleSetup>(json.failure());
  // The driver reads the setup before it asks for the fight; one that does not read shows an empty field.
  if (!setup) return;
  // A fight set on auto plays itself out, with no auto prompt and no taps.
  if (setup->autoOn) setup->autoForced = true;
  c.settings.speedList = {1, 2, 3};
  begin(std::move(*setup));
}

void BattleScene::startDemo() {
  Game& g = game();
  // No reply fills the settings for the demo, so they are set here, before begin() builds the HUD
  // that reads them.
  BattleSettings& settings = context_->settings;
  settings.timeLimit = 90;
  settings.ruleNo = 50;
  settings.hudShown = false;
  settings.autoAllowed = false;
  settings.pauseAllowed = false;
  settings.maxwave = 1;
  settings.backgroundList = {"final2", "@final2", "final2"};
  const Result<std::string> text = readFile(g.platform.files.folder(Folder::resource) + "/data/demo");
  const Result<Json> json = text ? Json::parse(*text) : Result<Json>(text.failure());
  Result<BattleSetup> setup = json ? readSetup(*json) : Result<BattleSetup>(json.failure());
  if (!setup) {
    // Without its file the demo is skipped; the road goes on where it would end.
    finish();
    return;
  }
  // Only after the file has been read, so a skipped demo starts no music.
  g.bgm.loadPlay(kDemoMusic, 0);
  begin(std::move(*setup));
}

void BattleScene::begin(BattleSetup setup) {
  Game& g = game();
  BattleContext& c = *context_;
  setup.scripts = skills::scriptLookup();
  setup.autoTutorial = autoTutorialDue(g, c.settings, setup);
  markStoryWaves(c, setup);
  // Must be worked out before `setup` is moved into the battle below; `atStart` refers into it and
  // is not to be used after that.
  const std::vector<int>& atStart = setup.waveStartStories;
  const bool firstWaveStory = std::find(atStart.begin(), atStart.end(), 1) != atStart.end();
  // A hero whose tables fail to load gives nullptr. The game is captured by reference, as the
  // fight keeps this lookup.
  c.tables = [&g](HeroId id) -> const CharaTables* {
    Result<const CharaTables*> loaded = g.charas.load(id);
    return loaded ? *loaded : nullptr;
  };
  auto started = Battle::start(std::move(setup), c.tables);
  // A fight that cannot start leaves by the request's own way out, as nothing else has been built
  // yet.
  if (!started) {
    finish();
    return;
  }
  c.battle = std::move(*started);
  saveReplayRecord(c);
  c.field = std::make_unique<FieldView>(
      g, g.charas, *c.battle,
      FieldLayers{.main = c.layers.mainGroup, .gauges = c.layers.gaugeGroup, .front = c.layers.frontEffectGroup},
      visit());
  // The HUD binds to the battle and sets up the first wave in its constructor, so the battle has
  // to be in the context by now.
  hud_ = std::make_unique<BattleHud>(c);
  stories_ = std::make_unique<WaveStories>(c, firstWaveStory);
  // The end of the battle: its result screens and the way out. A developer's fight has no kind and stays.
  if (c.kind) {
    results_ = std::make_unique<BattleResults>(c);
    c.leave = [this] { results_->endSceneFunc(LeaveReason::end); };
    c.lossEvent = [this] { results_->loseEventResult(); };
  }
}

void BattleScene::play() {
  // Until a start has reached begin() there is no battle, and the frames pass without effect.
  if (!context_ || !context_->battle || finished_) return;
  // While the results hold the fight, it is neither stepped nor drawn; the result screens go on
  // through their own tweens and callbacks.
  if (results_ && results_->holdsFight()) return;
  mainLoopFunc();
  // After the steps, so a phase reached in this frame is acted on in the same frame.
  if (results_)
    results_->frame();
  else if (context_->battle->demoEnded)
    finish();
}

void BattleScene::mainLoopFunc() {
  BattleContext& c = *context_;
  Battle& battle = *c.battle;
  c.field->beginFrame();
  pacer_.frame(game().platform.clock.now() / 1000, battle.masterSpeed, [&] {
    // Taken before the step, so that only the deciding step cuts the frame short. The steps after
    // it run on normally and carry the fight to its closing phases.
    const bool wasDecided = battle.decided();
    battle.step();
    // The field follows each step before the HUD, and the results come last.
    c.field->afterStep();
    hud_->afterStep();
    if (stories_) stories_->afterStep();
    if (results_) results_->afterStep();
    if (battle.phase == Phase::loading) return StepPacer::After::loading;
    // The step that decides the fight is the frame's last.
    if (!wasDecided && battle.decided()) return StepPacer::After::endFrame;
    return StepPacer::After::goOn;
  });
  c.field->draw();
  hud_->draw();
}

void BattleScene::finish() {
  if (finished_) return;
  finished_ = true;
  const BattleRequest& request = context_->request;
  const Route to = request.endScene.value_or(routes::mode_title);
  // A post equal to the default one counts as none, and the scene is then set without it.
  if (request.endScenePost == BattleEndPost{}) {
    game().scenes.setView(to);
  } else {
    game().scenes.setView(to, request.endScenePost);
  }
}

void BattleScene::onSystem(SystemEvent event) {
  if (event == SystemEvent::applicationResume) pacer_.remeasure();
}

void BattleScene::final() {
  // Stands before the context check; a fight from a post has no exchange to restore.
  if (start_) start_->restore();
  if (!context_) return;
  // The users go before what they refer to, the battle last. The context itself stays, so
  // request() can still be read while battle() gives nullptr.
  results_.reset();
  stories_.reset();
  hud_.reset();
  context_->field.reset();
  context_->battle.reset();
  context_->layers.gameGroup.remove();
}

}  // namespace hm
