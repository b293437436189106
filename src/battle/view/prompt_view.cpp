#include "battle/view/prompt_view.h"

#include <memory>

#include "core/game.h"
#include "core/store/table_calls.h"
#include "core/ui/spotlight.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "platform/platform.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr int kAutoMark = 1000;
constexpr Point kMaskScale{1.2, 1.2};

}  // namespace

PromptView::PromptView(BattleContext& context, BattleTweens& tweens, const FaceBar& faces, Node autoButton)
    : c_(context),
      battle_(*context.battle),
      tweens_(tweens),
      faces_(faces),
      button_auto_(autoButton),
      spot_(std::make_unique<TutorialSpot>(context.game.kit, context.layers.tutoGroup)) {}

PromptView::~PromptView() = default;

// The fight raises the auto prompt itself, once a wave, until the player has pressed the button once; this side
// only tells it whether the player has yet to see it.
bool autoTutorialDue(const Game& game, const BattleSettings& settings, const BattleSetup& setup) {
  if (!settings.autoAllowed || setup.autoForced || setup.demo) return false;
  const auto mark = game.db.selectOne({.table = "tutoChecks", .where = {{"no = ?", {Json(kAutoMark)}}}});
  return !(mark && mark->has_value());
}

void PromptView::afterStep() {
  for (const BattleEvent& event : battle_.events) {
    if (event.kind != BattleEvent::Kind::prompt) continue;
    if (static_cast<int>(event.amount) == text::promptAutoButton.value) {
      showAuto();
      continue;
    }
    showScripted(static_cast<int>(event.amount), event.unit >= 0 ? std::optional<int>(event.unit) : std::nullopt);
  }
}

void PromptView::draw() {
  // A prompt closed by the fight (a skill started from it) goes from the screen.
  if ((scripted_ || tutoFlag_) && !battle_.prompt) {
    scripted_ = false;
    tutoFlag_ = false;
    spot_->remove();
  }
}

void PromptView::words(Node group, int text, double y) {
  Toolkit& kit = c_.game.kit;
  Node line = drawText(kit, group, c_.game.text(TextId{text}),
                       {.size = 15, .outline = Outline::full, .align = TextAlign::center});
  const Bounds box = line.contentBounds();
  const double w = box.empty() ? 0 : box.xMax - box.xMin, h = box.empty() ? 0 : box.yMax - box.yMin;
  Node window = makeGeneralWindow(kit, group, 160, y, w + 40, h + 40, {.color = Color{0, 0, 0, 200}, .style = "1"});
  window.toFront();
  line.toFront();
  line.at(160, y);
}

void PromptView::showScripted(int text, std::optional<int> closer) {
  scripted_ = true;
  const bool firstOfRule98 = battle_.setup.rule == 98 && battle_.wave == 1;
  const double y = firstOfRule98 ? 340 : 340 + c_.layers.faceGroup.y();
  const auto shown = [this, text, y](Node group) { words(group, text, y); };
  const auto face = closer ? faces_.faceOf(*closer) : std::nullopt;
  if (face) {
    spot_->set(*face, kMaskScale, shown, {}, {.noMask = false, .alpha = 1});
    return;
  }
  // Any tap closes it, and the fight goes on.
  spot_->set({160, 240}, kMaskScale, shown,
             [this] {
               scripted_ = false;
               battle_.command({.kind = BattleCommand::Kind::promptTap});
             },
             {.noMask = true, .alpha = 0.8});
}

void PromptView::showAuto() {
  tutoFlag_ = true;
  const Point at{button_auto_.x(), button_auto_.y()};
  spot_->set(at, kMaskScale, [this](Node group) { words(group, text::promptAutoButton.value, 340); }, {},
             {.noMask = false, .alpha = 1});
}

bool PromptView::autoTapped() {
  if (!tutoFlag_) return false;
  // The fight turns auto on, closes its prompt and runs on; the player has found the button for good.
  battle_.command({.kind = BattleCommand::Kind::autoOn});
  c_.game.platform.device.setIdleTimer(false);
  (void)c_.game.db.execute("tutoChecks", "INSERT INTO tutoChecks (no, flag) VALUES (?, ?)", {Json(kAutoMark), Json(1)});
  tutoFlag_ = false;
  spot_->remove();
  return true;
}

}  // namespace hm
