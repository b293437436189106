#include "battle/view/battle_scene.h"

#include <fmt/core.h>

#include "base/file_io.h"
#include "core/game.h"
#include "core/ui/pictures.h"
#include "skills/script_art.h"

namespace hm {
namespace {

// The demo's own start: its fight comes from the shipped file, after half a second.
constexpr double kDemoStartMs = 500;
constexpr std::string_view kDemoMusic = "bgm/M6.wav";

std::string backgroundPicture(std::string_view name) {
  return fmt::format("image/document/battle_bg/{}.png", name.starts_with('@') ? name.substr(1) : name);
}

}  // namespace

BattleScene::~BattleScene() = default;

void BattleScene::init(const Post& post) {
  Game& g = game();
  if (const auto* battle = std::get_if<BattlePost>(&post)) request_ = *battle;
  // A battle asked for without a stage is the first campaign stage.
  if (request_.mode.empty() || request_.cid == 0) request_ = BattlePost{.mode = "campaign", .cid = 1};
  layers_ = BattleLayers::make(g.platform.display, g.scenes.layers().camera);
  pacer_ = StepPacer({.android = g.platform.device.platformName() == "Android"});
  kind_ = battleKind(request_.mode);
  g.bgm.stop(0);
  if (kind_ && kind_->start == StartForm::none) {
    g.kit.tweens.after(kDemoStartMs, [this] { startDemo(); }, visit());
    return;
  }
  // Every other kind is started by the exchange with its server.
  g.scenes.setView(request_.endScene);
}

void BattleScene::startDemo() {
  Game& g = game();
  const Result<std::string> text = readFile(g.platform.files.folder(Folder::resource) + "/data/demo");
  const Result<Json> json = text ? Json::parse(*text) : Result<Json>(text.failure());
  Result<BattleSetup> setup = json ? readSetup(*json) : Result<BattleSetup>(json.failure());
  if (!setup) {
    // Without its file the demo is skipped; the road goes on where it would end.
    g.scenes.setView(request_.endScene);
    return;
  }
  g.bgm.loadPlay(kDemoMusic, 0);
  begin(std::move(*setup));
}

void BattleScene::begin(BattleSetup setup) {
  Game& g = game();
  setup.scripts = skills::scriptLookup();
  // The fight keeps the look-up for its whole length.
  tables_ = [&g](HeroId id) -> const CharaTables* {
    Result<const CharaTables*> loaded = g.cast.load(id);
    return loaded ? *loaded : nullptr;
  };
  auto started = Battle::start(std::move(setup), tables_);
  if (!started) {
    g.scenes.setView(request_.endScene);
    return;
  }
  battle_ = std::move(*started);
  const std::vector<std::string> backgrounds = battle_->setup.demo
                                                   ? std::vector<std::string>{"final2", "@final2", "final2"}
                                                   : std::vector<std::string>{"1", "1", "1"};
  Node background = setImage(g.kit, backgroundPicture(backgrounds.front()));
  background.at(160, 240).scale(backgrounds.front().starts_with('@') ? -0.5 : 0.5, 0.5);
  layers_.bg.insert(background);
  field_ = std::make_unique<FieldView>(
      g, g.cast, *battle_, FieldLayers{.main = layers_.main, .gauges = layers_.gauge, .front = layers_.frontEffect},
      visit());
}

void BattleScene::play() {
  if (!battle_ || finished_) return;
  Game& g = game();
  pacer_.frame(g.platform.clock.now() / 1000, battle_->masterSpeed, [this] {
    battle_->step();
    field_->afterStep();
    if (battle_->phase == Phase::loading) return StepPacer::After::loading;
    if (battle_->phase == Phase::victory || battle_->phase == Phase::defeat) return StepPacer::After::endFrame;
    return StepPacer::After::goOn;
  });
  field_->draw();
  if (battle_->ended() && battle_->setup.demo) finish();
}

void BattleScene::finish() {
  finished_ = true;
  game().scenes.setView(request_.endScene);
}

void BattleScene::onSystem(SystemEvent event) {
  if (event == SystemEvent::applicationResume) pacer_.remeasure();
}

void BattleScene::final() {
  field_.reset();
  battle_.reset();
  layers_.game.remove();
}

}  // namespace hm
