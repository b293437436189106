/*
 * Draws two popups in the message layer, one from the server's invite status and one round a
 * native text field. The status is asked for first and its window opens with the answer, while the
 * code window opens at once and sends its text when the enter button is tapped. The text field
 * lives outside the popup, so its id and its text are kept in shared holders that the popup, the
 * buttons and a timer all reach.
 */
#include "panels/invite_windows.h"

#include <memory>

#include "base/strings.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/popup.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/wallet.h"
#include "panels/charge_requests.h"
#include "platform/platform.h"
#include "text/ids.h"

namespace hm {
namespace {

// Green acts and red shuts, as every yes and no of the game does.
constexpr std::string_view kActButton = "image/ui/general/button_ok_120x40.png";
constexpr std::string_view kShutButton = "image/ui/general/button_cancel_120x40.png";
constexpr Point kCentre{160, 235};
constexpr std::size_t kCodeLength = 16;

// Heights are counted from the window's top edge: 260 high round y 235 puts the top at 105 and the
// buttons at 335.
void drawInvite(Scene& scene, const InviteStatus& status) {
  Game& g = scene.game();
  Toolkit& kit = g.kit;
  constexpr double kHeight = 260;
  const double top = kCentre.y - kHeight / 2;
  Popup popup = openPopup(kit, g.scenes.layers().front_message,
                          {.centre = kCentre, .size = {280, kHeight}, .lifetime = scene.visit()});
  Node window = popup.window();
  drawText(kit, window, g.text(text::inviteTitle), {.size = 16, .color = color::yellow, .outline = Outline::full})
      .at(kCentre.x, top + 22);
  drawText(kit, window, g.text(text::inviteCodeLine, {status.code}),
           {.size = 15, .outline = Outline::none, .boxWidth = 240, .align = TextAlign::center})
      .at(kCentre.x, top + 68);
  drawText(kit, window,
           g.text(text::inviteRewards, {std::to_string(status.gemPerFriend), std::to_string(status.gemForEntering),
                                        std::to_string(status.count)}),
           {.size = 11, .outline = Outline::none, .boxWidth = 240, .align = TextAlign::center})
      .at(kCentre.x, top + 136);
  GeneralButton copy = makeGeneralButton(kit, window, kActButton, {kCentre.x - 62, top + kHeight - 30},
                                         g.text(text::copyButton), {.size = 13});
  // The code is copied into the handler, since `status` is gone by the time the button is tapped.
  push(kit, copy.group,
       [&g, code = status.code] {
         g.platform.pasteboard.copy(code);
         makeNoticeWindow(g.kit, g.text(text::copied));
       },
       {.lifetime = scene.visit()});
  GeneralButton shut = makeGeneralButton(kit, window, kShutButton, {kCentre.x + 62, top + kHeight - 30},
                                         g.text(text::close), {.size = 13});
  push(kit, shut.group, [popup]() mutable { popup.close(); }, {.lifetime = scene.visit()});
}

// sendCode asks only about refusals; `accepted` falls through to the last return just to complete
// the switch. With no default case, a compiler can warn when a new answer is added and not handled
// here.
TextId refusalText(CodeEntry::Says says) {
  switch (says) {
    case CodeEntry::Says::unknown: return text::codeUnknown;
    case CodeEntry::Says::own: return text::codeOwn;
    case CodeEntry::Says::alreadyEntered: return text::codeAlreadyEntered;
    case CodeEntry::Says::accepted: break;
  }
  return text::codeUnknown;
}

void sendCode(Scene& scene, std::string_view typed, Popup popup) {
  Game& g = scene.game();
  // Codes are copied from messages and pasted; the blanks that come along are no part of one.
  const std::string code(trimTyped(typed));
  // A field holding only blanks ends here: the hint is shown, nothing is sent and the window stays
  // open.
  if (code.empty()) return makeNoticeWindow(g.kit, g.text(text::codeInputHint));
  const LifetimeId here = scene.visit();
  // Asked for the game's lifetime and not the visit's, so that an accepted code still updates the
  // wallet when the player has left the scene meanwhile. The handler therefore holds no scene, and
  // it checks the visit before it touches the window.
  g.asker.ask(CodeEntryAsk{.aid = playerAid(g), .code = code}, kGameLifetime,
              [&g, here, popup](CodeEntry entry) mutable {
                if (entry.says != CodeEntry::Says::accepted) {
                  // A refusal leaves the window and its text in place, so the player can correct
                  // the code; after the visit it is dropped silently.
                  if (g.platform.lifetimes.alive(here)) makeNoticeWindow(g.kit, g.text(refusalText(entry.says)));
                  return;
                }
                Wallet& wallet = playerWallet(g);
                // The answer's figure replaces the balance and is not added to it: with 50 gems
                // held and 80 answered, the wallet shows 80.
                wallet.gem = entry.gem;
                drawTopValue(g.menu, wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax, {TopValue::gem});
                makeNoticeWindow(g.kit, g.text(text::codeAccepted, {std::to_string(entry.gem)}));
                if (g.platform.lifetimes.alive(here)) popup.close();
              });
}

}  // namespace

void makeInviteView(Scene& scene) {
  Game& g = scene.game();
  // Bound to the visit, because the handler holds the scene by reference and draws into it.
  g.asker.ask(InviteAsk{.aid = playerAid(g)}, scene.visit(),
              [&scene](InviteStatus status) { drawInvite(scene, status); });
}

void makeCodeInputView(Scene& scene) {
  Game& g = scene.game();
  Toolkit& kit = g.kit;
  constexpr double kHeight = 200;
  const double top = kCentre.y - kHeight / 2;
  // Shared, because the popup's close handler is made before the field exists and has to read the
  // id that is filled in further down.
  auto field = std::make_shared<TextFieldId>();
  // Written by the field's events and read by the enter button when it is tapped, so the button
  // sends the latest text.
  auto typed = std::make_shared<std::string>();
  // A tap on the dimmed surroundings does not close this window, so a stray touch does not lose a
  // half-typed code.
  Popup popup = openPopup(kit, g.scenes.layers().front_message,
                          {.centre = kCentre,
                           .size = {280, kHeight},
                           .closeOnDim = false,
                           .onClosed = [&g, field] { g.platform.textFields.remove(*field); },
                           .lifetime = scene.visit()});
  Node window = popup.window();
  drawText(kit, window, g.text(text::codeInputTitle), {.size = 16, .color = color::yellow, .outline = Outline::full})
      .at(kCentre.x, top + 22);
  drawText(kit, window, g.text(text::codeInputHint),
           {.size = 12, .outline = Outline::none, .boxWidth = 240, .align = TextAlign::center})
      .at(kCentre.x, top + 56);
  *field = g.platform.textFields.add({.x = kCentre.x,
                                      .y = top + 100,
                                      .width = 200,
                                      .height = 30,
                                      .fontSize = 16,
                                      .maxLength = kCodeLength,
                                      .onEvent = [&g, typed](TextFieldPhase phase, const std::string& text) {
                                        *typed = text;
                                        // Submitting from the keyboard only gives up the focus;
                                        // the code goes out by the enter button alone.
                                        if (phase == TextFieldPhase::submitted) g.platform.textFields.blur();
                                      }});
  GeneralButton enter = makeGeneralButton(kit, window, kActButton, {kCentre.x - 62, top + kHeight - 30},
                                          g.text(text::enterButton), {.size = 13});
  push(kit, enter.group, [&scene, typed, popup] { sendCode(scene, *typed, popup); }, {.lifetime = scene.visit()});
  GeneralButton shut = makeGeneralButton(kit, window, kShutButton, {kCentre.x + 62, top + kHeight - 30},
                                         g.text(text::close), {.size = 13});
  push(kit, shut.group, [popup]() mutable { popup.close(); }, {.lifetime = scene.visit()});
  // The field is no part of the display tree's popup: it goes when the popup goes or the visit ends without it.
  const LifetimeId here = scene.visit();
  // The timer cancels itself by its id, which is known only once `every` has returned, so the
  // callback reads it from this shared holder.
  auto watch = std::make_shared<TweenId>();
  *watch = kit.tweens.every(100, [&g, field, popup, here, watch] {
    // Both must hold for the field to stay: a closed popup or an ended visit alone is enough to
    // remove it and stop the timer.
    if (g.platform.lifetimes.alive(here) && popup.open()) return;
    g.platform.textFields.remove(*field);
    g.kit.tweens.cancel(*watch);
  });
}

}  // namespace hm
