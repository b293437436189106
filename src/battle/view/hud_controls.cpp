/*
 * Builds the battle's speed, pause and auto buttons, the advance arrow, the counter icons and the
 * clock, and turns taps into battle commands. The constructor makes everything once; after that
 * draw() compares the nodes with the battle's state and corrects them, so a change made elsewhere
 * shows up too. Pausing opens a screen in its own group with withdraw, sound and resume, and
 * withdrawing may first ask for confirmation. The handlers capture this object, so it must outlive
 * the nodes that carry them.
 */
#include "battle/view/hud_controls.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/audio/bgm_player.h"
#include "core/audio/se_player.h"
#include "core/game.h"
#include "core/scene.h"
#include "core/store/key_files.h"
#include "core/ui/countdown.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "platform/platform.h"
#include "text/ids.h"

namespace hm {
namespace {

// The same key and scope serve loading and saving, so the choice is kept per server.
constexpr std::string_view kSpeedKey = "bspd";
constexpr Point kPausePlace{296, 20}, kAutoPlace{254, 20}, kSpeedPlace{296, 54};
constexpr Point kClockPlace{160, 44};
constexpr Color kClockWarning{255, 100, 100, 255};
constexpr Color kGreyed{150, 150, 150, 255};

// Tells whether a skill is running that blocks the pause button. A player's skill counts in any
// battle, an enemy's only where the setup has the enemy blackout; entries whose value is false are
// passed over.
bool freezeRunning(const Battle& battle) {
  for (const auto& [id, running] : battle.runningSkills) {
    if (running && (battle.unit(id).side == Side::player || battle.setup.enemySkillBlackout)) return true;
  }
  return false;
}

// The new node goes into the parent at once, so the order of calls decides what lies on top.
Node picture(Toolkit& kit, Node parent, std::string_view path, double scale) {
  Node node = setImage(kit, path);
  parent.insert(node);
  node.scale(scale);
  return node;
}

}  // namespace

HudControls::HudControls(BattleContext& context, BattleTweens& tweens)
    : c_(context), battle_(*context.battle), tweens_(tweens) {
  makeSpeedButton();
  makePauseButton();
  makeAutoButton();
  makeArrow();
  makeIcons();
  // The clock comes after the icons because its digits stand at the same place as the time bar and
  // must lie over it.
  drawClock();
}

void HudControls::makeSpeedButton() {
  Game& g = c_.game;
  // The index is loaded even when no button is shown, but that path returns before applySpeed(),
  // so nothing is sent or saved.
  speed_.speedIndex = hud::storedSpeedIndex(g.keys.dataLoadSys(kSpeedKey, KeyScope::perServer));
  if (!c_.settings.speedButtonShown) {
    // Without the button the battle runs at speed 1 and the stored choice waits for the next battle.
    return;
  }
  button_speed_ = g.platform.display.group();
  c_.layers.pauseButtonGroup.insert(button_speed_);
  button_speed_.at(kSpeedPlace.x, kSpeedPlace.y);
  applySpeed();
  push(g.kit, button_speed_,
       [this] {
         // With fewer than two speeds there is nothing to step to, so the tap explains this and
         // leaves the speed alone.
         if (c_.settings.speedList.size() < 2) {
           makeNoticeWindow(c_.game.kit, c_.game.text(text::battleSpeedFixed), {.y = 90, .width = 260});
           return;
         }
         speed_ = hud::nextSpeed(c_.settings.speedList, speed_);
         applySpeed();
       },
       {.lifetime = c_.scene.visit()});
}

void HudControls::applySpeed() {
  // The index is first resolved against this battle's list, so a stored choice passes through the
  // same lookup as a tapped one. The battle receives the factor, while the picture and the saved
  // value use the index.
  speed_ = hud::speedAt(c_.settings.speedList, speed_.speedIndex);
  battle_.command({.kind = BattleCommand::Kind::speed, .value = speed_.factor});
  // The old picture goes before the new one is made; otherwise the speed pictures would pile up in
  // the button.
  button_speed_img_ = removed(button_speed_img_);
  button_speed_img_ =
      picture(c_.game.kit, button_speed_, fmt::format("image/battle/speed{}.png", speed_.speedIndex), 0.5);
  (void)c_.game.keys.dataSaveSys(kSpeedKey, std::to_string(speed_.speedIndex), KeyScope::perServer);
}

void HudControls::makePauseButton() {
  Game& g = c_.game;
  button_pause_ = g.platform.display.group();
  c_.layers.pauseButtonGroup.insert(button_pause_);
  button_pause_.at(kPausePlace.x, kPausePlace.y);
  // Both pictures are made even where pausing is not allowed, since resume() and draw() switch
  // them without asking.
  pause_off_ = picture(g.kit, button_pause_, "image/battle/pause.png", 0.5);
  pause_on_ = picture(g.kit, button_pause_, "image/battle/pause_on.png", 0.5);
  pause_on_.visible(false);
  if (!c_.settings.pauseAllowed) {
    button_pause_.visible(false);
    return;
  }
  push(g.kit, button_pause_, [this] { pauseTapped(); }, {.lifetime = c_.scene.visit()});
}

// One button both pauses and resumes. While a blocking skill runs it does neither, and in phases
// other than running and paused the tap has no effect.
void HudControls::pauseTapped() {
  if (freezeRunning(battle_)) return;
  if (battle_.phase == Phase::paused) {
    resume();
    return;
  }
  if (battle_.phase != Phase::running) return;
  battle_.command({.kind = BattleCommand::Kind::pause});
  // The battle decides whether the pause takes hold, so the phase is read again and the screen
  // opens only if it did.
  if (battle_.phase != Phase::paused) return;
  pause_on_.visible(true);
  pause_off_.visible(false);
  showPauseScreen();
}

void HudControls::resume() {
  pause_off_.visible(true);
  pause_on_.visible(false);
  battle_.command({.kind = BattleCommand::Kind::resume});
  c_.layers.pauseGroup.allDelete();
  // The sound buttons were children of the group just emptied, so their handles are cleared with
  // it.
  bgmOnButton_ = bgmOffButton_ = Node();
}

namespace {

// A pause label on a dark plate of its own, since under the cover it stands on the fighters' bodies.
void pauseLabel(Toolkit& kit, Node parent, std::string_view words, double x, double y) {
  // The plate's picture is fitted to the words: a label 100 wide gives 126, a scale of 0.42, while
  // one 30 wide would give 56 and is raised to 70. The plate is created first to lie under the
  // label, but can be sized only once the label has been measured.
  constexpr double kPlateWidth = 300, kPlateHeight = 48, kMargin = 26, kShortest = 70;
  Node plate = picture(kit, parent, "image/ui/map/namebar.png", 1);
  Node label = drawText(kit, parent, words, {.size = 12.5, .outline = Outline::full});
  const double width = std::max(kShortest, label.contentBounds().width() + kMargin);
  plate.at(x, y).scale(width / kPlateWidth, 26 / kPlateHeight);
  label.at(x, y);
}

}  // namespace

void HudControls::showPauseScreen() {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Node screen = g.platform.display.group();
  c_.layers.pauseGroup.insert(screen);
  // The cover runs from -50 to 370 across and from -50 to 530 down, past the edges of the 320 wide
  // canvas, and goes in before the buttons so that they stand on it.
  blocker(kit, screen, -50, -50, 420, 580, Color{0, 0, 0, 150});
  const auto button = [&](double x, std::string_view path, std::string_view label, std::function<void()> action) {
    Node face = picture(kit, screen, path, 0.5);
    face.at(x, 230);
    pauseLabel(kit, screen, label, x, 275);
    push(kit, face, [action = std::move(action)] { action(); }, {.swallowTouches = true, .lifetime = c_.scene.visit()});
  };
  button(70, "image/battle/button_withdraw.png", g.text(text::battleWithdraw), [this] { withdraw(); });
  makeSoundButton(screen, 160, 230);
  button(250, "image/battle/button_start.png", g.text(text::battleResume), [this] {
    // The battle may have left the pause by another way before this tap, and then there is nothing
    // to resume.
    if (battle_.phase == Phase::paused) resume();
  });
}

void HudControls::makeSoundButton(Node screen, double x, double y) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  // Makes one of two buttons that share a place. The flag is the state the button shows, and a tap
  // sets the opposite: the ON button silences music and effects, the OFF button brings both back.
  const auto pair = [&](bool on) {
    Node group = g.platform.display.group();
    screen.insert(group);
    Node face = picture(kit, group, "image/battle/button_sound.png", 0.5);
    face.at(x, y);
    if (!on) face.color(kGreyed);
    pauseLabel(kit, group, g.text(text::battleSound) + (on ? ":ON" : ":OFF"), x, y + 45);
    push(kit, face,
         [this, on] {
           BgmPlayer& music = c_.game.bgm;
           // Switched for the rest of the run, as the players keep it; the stored volumes stay as they were.
           music.volume = on ? 0 : BgmPlayer::defVolume;
           music.changeVolume(music.volume);
           c_.game.sound.volume = on ? 0 : 1;
           showSoundState(!on);
         },
         {.swallowTouches = true, .lifetime = c_.scene.visit()});
    return group;
  };
  bgmOnButton_ = pair(true);
  bgmOffButton_ = pair(false);
  // The music's volume alone decides which button shows first; the taps above switch the effects
  // along with it.
  showSoundState(g.bgm.volume > 0);
}

void HudControls::showSoundState(bool on) {
  bgmOnButton_.visible(on);
  bgmOffButton_.visible(!on);
}

void HudControls::withdraw() {
  // With a hired mercenary the battle is not left here; the warning's OK button does that.
  if (c_.settings.hiredMercenary) {
    showMercenaryWarning();
    return;
  }
  c_.game.bgm.stop();
  c_.leave();
}

void HudControls::showMercenaryWarning() {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  // The warning opens in the popup group, apart from the pause screen, so closing it leaves that
  // screen in place. A tap on the dimmed area is no answer.
  Popup warning = openPopup(kit, c_.layers.popupGroup,
                            {.size = {280, 180},
                             // Opaque: the pause screen's buttons and words must not read through the question.
                             .window = {.color = {0, 0, 0, 255}},
                             .dim = {10, 10, 10, 200},
                             .dimArea = DimArea::overscan,
                             .closeOnDim = false,
                             .ms = 0,
                             .lifetime = c_.scene.visit()});
  Node popup = warning.window();
  drawText(kit, popup, g.text(text::mercenaryWarningTitle),
           {.size = 16, .color = Color{230, 40, 40, 255}, .outline = Outline::fullWhite})
      .at(160, 172);
  drawText(kit, popup, g.text(text::mercenaryWarningHeadline),
           {.size = 13, .color = color::yellow, .outline = Outline::full})
      .at(160, 198);
  drawText(kit, popup, g.text(text::mercenaryWarningBody),
           {.size = 11, .outline = Outline::full, .boxWidth = 220, .align = TextAlign::center})
      .at(160, 236);
  const auto button = [&](double x, std::string_view label, std::function<void()> action) {
    Node face = picture(kit, popup, "image/ui/general/button_120x40.png", 1);
    face.at(x, 295);
    drawText(kit, popup, label, {.size = 13, .outline = Outline::full}).at(x, 295);
    push(kit, face, [action = std::move(action)] { action(); }, {.swallowTouches = true, .lifetime = c_.scene.visit()});
  };
  button(95, g.text(text::ok), [this] {
    c_.game.bgm.stop();
    c_.leave();
  });
  // The handler keeps its own copy of the popup handle, since the local one is gone by the time of
  // the tap; it is mutable so that the copy can be closed.
  button(225, g.text(text::cancel), [warning]() mutable { warning.close(); });
}

void HudControls::makeAutoButton() {
  Game& g = c_.game;
  button_auto_ = g.platform.display.group();
  c_.layers.uiGroup.insert(button_auto_);
  button_auto_.at(kAutoPlace.x, kAutoPlace.y);
  auto_off_ = picture(g.kit, button_auto_, "image/battle/AUTO.png", 0.5);
  auto_on_ = picture(g.kit, button_auto_, "image/battle/AUTO_on.png", 0.5);
  // The pictures above exist even when auto is not allowed, because draw() sets their visibility
  // every time. Hiding the group keeps both out of sight.
  if (!c_.settings.autoAllowed) {
    button_auto_.visible(false);
    return;
  }
  push(g.kit, button_auto_, [this] { autoTapped(); }, {.lifetime = c_.scene.visit()});
}

void HudControls::autoTapped() {
  // A tap that answers the auto prompt has turned auto on already.
  if (autoTutorial && autoTutorial()) return;
  if (battle_.phase != Phase::running && battle_.phase != Phase::nextWaveDue) return;
  if (battle_.setup.autoForced) return;
  battle_.command({.kind = battle_.setup.autoOn ? BattleCommand::Kind::autoOff : BattleCommand::Kind::autoOn});
  // The setting is read after the command, so the idle timer is set to the opposite of what now
  // holds: off while auto is on.
  c_.game.platform.device.setIdleTimer(!battle_.setup.autoOn);
}

void HudControls::makeArrow() {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  nextMove_ = g.platform.display.group();
  c_.layers.uiGroup.insert(nextMove_);
  // The whole width between 80 and 290 points from the top takes the tap, not only the arrow.
  Node area = g.platform.display.rect(0, 80, 320, 210);
  // An opacity of 3 out of 255 leaves the tap area practically unseen.
  area.color(Color{255, 255, 255, 3});
  nextMove_.insert(area);
  Node sign = picture(kit, nextMove_, "image/battle/battle_arrow.png", 0.5);
  sign.at(285, 185);
  // The sign moves 2 points to the right while shrinking to 95 percent of its resting scale, 0.475
  // against 0.5.
  tweens_.pulse(sign, 400, {.x = 287, .xScale = 0.475, .yScale = 0.475});
  const auto advance = [this] {
    battle_.command({.kind = BattleCommand::Kind::advance});
    // The arrow is hidden at once instead of at the next draw(), which then keeps it hidden for as
    // long as the request is pending.
    nextMove_.visible(false);
  };
  area.onTap([advance](const TapEvent&) {
    advance();
    return true;
  });
  nextMove_.visible(false);
}

void HudControls::makeIcons() {
  Toolkit& kit = c_.game.kit;
  Node ui = c_.layers.uiGroup;
  Node chestIcon = picture(kit, ui, "image/battle/chest.png", 1);
  // The chest is fitted to a width of 25 whatever its picture's size: one 50 wide gets a scale of
  // 0.5. The lower bound of 1 keeps a width of zero from dividing.
  chestIcon.scale(25 / std::max(1.0, chestIcon.width())).at(20, 20);
  Node goldIcon = picture(kit, ui, "image/battle/gold_mark.png", 0.5);
  goldIcon.at(100, 20);
  Node timeIcon = picture(kit, ui, "image/battle/bar.png", 0.5);
  timeIcon.at(kClockPlace.x, kClockPlace.y);
  // The frames lie behind everything else of the layer, reaching right of their icons under the counts.
  Node goldFrame = picture(kit, ui, "image/battle/gold_mark_frame.png", 0.5);
  // At half scale a quarter of the width is half of what is drawn, so the left edge lies at 92 for
  // any picture. One 80 wide is centred at 112 and reaches from 92 to 132.
  goldFrame.at(100 + goldFrame.width() * 0.25 - 8, 20).toBack();
  Node chestFrame = picture(kit, ui, "image/battle/chest_frame.png", 0.5);
  chestFrame.at(20 + chestFrame.width() * 0.25 - 8, 20).toBack();
}

void HudControls::drawClock() {
  // Returning before the shown time is stored leaves the difference standing, so draw() catches up
  // once the skipping ends.
  if (battle_.skip()) return;
  // The raw time is remembered, not the one clamped at zero. With the clamped one, a time of -1
  // would differ from it in every draw() and the text would be rebuilt each time.
  clockShown_ = battle_.timeLeft;
  clockText_ = removed(clockText_);
  const int left = std::max(0, battle_.timeLeft);
  const bool warns = hud::clockWarns(left);
  clockText_ = drawText(c_.game.kit, c_.layers.uiGroup, makeCountDown(c_.game.kit, left),
                        {.size = 14, .color = warns ? kClockWarning : color::white, .outline = Outline::full});
  clockText_.at(kClockPlace.x, kClockPlace.y);
  if (warns) {
    // The callback holds this text itself, since the member may point to a newer one when the
    // growth ends. One swell takes 480 out and 480 back.
    Node text = clockText_;
    tweens_.to(text, {.xScale = 1.1, .yScale = 1.1}, 480, BattleTweens::Hold::free, {.onComplete = [this, text] {
                 tweens_.to(text, {.xScale = 1, .yScale = 1}, 480, BattleTweens::Hold::free);
               }});
  }
}

void HudControls::draw() {
  if (battle_.timeLeft != clockShown_) drawClock();
  const bool on = battle_.setup.autoOn;
  auto_on_.visible(on);
  auto_off_.visible(!on);
  // The battle's own flag is not enough here: once the advance has been requested, the arrow must
  // not come back.
  nextMove_.visible(battle_.nextArrowShown && !battle_.advanceRequested);
  // A resume from elsewhere (a prompt, the end of the fight) leaves the pause screen.
  if (battle_.phase != Phase::paused && c_.layers.pauseGroup.childCount() > 0) {
    // An empty pause group means there is nothing to clear, so this runs once after such a resume
    // and not in every frame.
    c_.layers.pauseGroup.allDelete();
    pause_off_.visible(true);
    pause_on_.visible(false);
  }
}

}  // namespace hm
