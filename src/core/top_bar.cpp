/*
 * Parses the wallet and stamina replies, draws the bar's values and runs the stamina countdown.
 * setTopValue stores the fetched wallet in the player and restarts the ticker; at zero the ticker
 * calls askRecovery, which writes the new stamina and time into that same wallet, where the ticker
 * reads its next moment. Redrawn texts take over the index of the old ones in the shared layer.
 * Requests run under kGameLifetime with callbacks that hold `this`, so the bar must outlive them.
 */
#include "core/top_bar.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "base/json.h"
#include "core/net/ask_calls.h"
#include "core/net/reply_words.h"
#include "core/net/table_service.h"
#include "core/player.h"
#include "core/session.h"
#include "core/ui/countdown.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "platform/easing.h"
#include "platform/tween.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr double kBarY = 17.5;
// The countdown hangs below the stamina frame, across the bar's brass trim, so it gets a plate of its own.
constexpr std::string_view kTimerPlate = "image/ui/top_menu/timer_plate.png";
constexpr Point kTimerPlateAt{280.5, 31};
constexpr TextOptions kValueStyle{.size = 10, .color = color::white, .outline = Outline::full};

std::optional<std::int64_t> field(const Json& reply, std::string_view key) { return reply[key].int64(); }

}  // namespace

std::optional<Wallet> readMainStatus(std::string_view reply) {
  const Result<Json> json = Json::parse(reply);
  if (!json || !json->isObject()) return std::nullopt;
  const auto money = field(*json, "money");
  const auto gem = field(*json, "gem");
  const auto stamina = field(*json, "stamina");
  const auto staminaMax = field(*json, "staminaMax");
  const auto staminaTime = field(*json, "staminaTime");
  // One missing field refuses the whole reply, so the player's wallet is never half updated.
  if (!money || !gem || !stamina || !staminaMax || !staminaTime) return std::nullopt;
  return Wallet{.money = *money,
                .gem = *gem,
                .stamina = static_cast<int>(*stamina),
                .staminaMax = static_cast<int>(*staminaMax),
                .staminaTime = *staminaTime};
}

std::optional<StaminaState> readStamina(std::string_view reply) {
  const Result<Json> json = Json::parse(reply);
  if (!json || !json->isObject()) return std::nullopt;
  const auto stamina = field(*json, "stamina");
  const auto staminaTime = field(*json, "staminaTime");
  if (!stamina || !staminaTime) return std::nullopt;
  // A reply with another status, or none, is still accepted; `recovered` is then false.
  return StaminaState{.stamina = static_cast<int>(*stamina),
                      .staminaTime = *staminaTime,
                      .recovered = (*json)["status"].text("") == "recover"};
}

// With 360 seconds to a recovery, a staminaTime of 1000 is due from 1360 on and not yet at 1359.
bool staminaDue(std::int64_t staminaTime, std::int64_t now) { return staminaTime + kStaminaRecoverySeconds <= now; }

std::string staminaCountdown(const Toolkit& kit, std::int64_t staminaTime, std::int64_t now) {
  // A staminaTime of 1000 at 1300 leaves 60 seconds. The difference is not clamped, so it is zero
  // or negative once the recovery is due.
  const std::int64_t left = staminaTime + kStaminaRecoverySeconds - now;
  return kit.lookup(text::staminaLeft) + makeCountDown(kit, static_cast<double>(left));
}

// A change of staminaMax or staminaTime alone is not reported, so it makes nothing pulse, though
// drawValues still writes the new maximum.
std::vector<TopValue> changedValues(const Wallet& held, const Wallet& came) {
  std::vector<TopValue> changed;
  if (held.money != came.money) changed.push_back(TopValue::money);
  if (held.gem != came.gem) changed.push_back(TopValue::gem);
  if (held.stamina != came.stamina) changed.push_back(TopValue::stamina);
  return changed;
}

// The ticker exists from the start, so stop, running and text can be called before the first
// startTimer.
TopBar::TopBar(Parts parts) : parts_(parts), TimeFnc(std::make_unique<Ticker>()) {}

// The ticker's callbacks hold `this`, so it is stopped before the members go.
TopBar::~TopBar() { cancelTimer(); }

bool TopBar::timerRunning() const { return TimeFnc->running(); }

// Unbuilding forgets the handles and does not remove the texts from the layer. The next drawValues
// after a rebuild then draws new texts without an old place to take over.
void TopBar::setBuilt(bool built) {
  built_ = built;
  if (built) return;
  myMoney = myGem = myStamina = {};
}

namespace {

// Where a text stands among the layer's children, so that its redrawn copy can take the same place.
std::optional<int> placeIn(Node layer, Node child) {
  // Callers take an empty result as "no place to keep" and leave the new node where it was drawn.
  if (!child.live()) return std::nullopt;
  const std::vector<Node> shown = layer.children();
  const auto found = std::find(shown.begin(), shown.end(), child);
  if (found == shown.end()) return std::nullopt;
  return static_cast<int>(found - shown.begin());
}

}  // namespace

Node TopBar::valueText(Node old, const std::string& words, double rightEdge) {
  // A redrawn value keeps the old one's place in the layer, so what has opened over the bar since (a hero
  // presentation, a level-up) stays over it too.
  const std::optional<int> place = placeIn(parts_.layer, old);
  // The old text goes only after its index has been read, since a removed node no longer has one.
  old.remove();
  Node text = drawText(parts_.kit, parts_.layer, words, kValueStyle);
  if (place) parts_.layer.insert(*place, text);
  // Held by its right edge, so a pulse grows the figure away from the icon that follows it.
  text.anchor(1, 0.5).at(rightEdge, kBarY);
  return text;
}

// Grows the text for half a second and shrinks it back for another half. The second tween starts
// when the first completes, and its callback holds the toolkit's tweens and the node, nothing of
// the bar itself.
void TopBar::pulse(Node text) {
  Tweens& tweens = parts_.kit.tweens;
  tweens.to(text, {.xScale = 1.3, .yScale = 1.3},
            {.time = 500, .easing = Easing::outCubic, .onComplete = [&tweens, text] {
               tweens.to(text, {.xScale = 1, .yScale = 1}, {.time = 500, .easing = Easing::outCubic});
             }});
}

void TopBar::drawValues(std::int64_t money, std::int64_t gem, int stamina, int staminaMax,
                        const std::vector<TopValue>& changed) {
  if (!built_) return;
  myMoney = valueText(myMoney, std::to_string(money), 117.5);
  myGem = valueText(myGem, std::to_string(gem), 208);
  myStamina = valueText(myStamina, std::to_string(stamina) + "/" + std::to_string(staminaMax), 298);
  // The pulses come after all three redraws, so they run on the new texts and not on nodes about
  // to be removed.
  for (TopValue value : changed) {
    pulse(value == TopValue::money ? myMoney : value == TopValue::gem ? myGem : myStamina);
  }
}

void TopBar::cancelTimer() { TimeFnc->stop(); }

Node TopBar::countdownText() const { return TimeFnc->text(); }

void TopBar::setTopValue(bool redraw, bool quiet) {
  parts_.asker.ask(MainStatus{.aid = parts_.player.aid}, kGameLifetime,
                   [this, redraw, quiet](Wallet came) {
                     Wallet& wallet = parts_.player.wallet;
                     // Compared before the assignment below: `wallet` refers to the player's own,
                     // and afterwards no difference would be left to find.
                     const std::vector<TopValue> changed =
                         quiet ? std::vector<TopValue>{} : changedValues(wallet, came);
                     wallet = came;
                     // The timer restarts without a redraw too. A failed fetch does not get here,
                     // so the wallet and the running timer stay as they were.
                     startTimer();
                     if (redraw) drawValues(wallet.money, wallet.gem, wallet.stamina, wallet.staminaMax, changed);
                   },
                   {}, {.cover = Cover::spinner, .retries = 5});
}

void TopBar::TimeFnction() { TimeFnc->tick(); }

void TopBar::startTimer() {
  // The new countdown takes the old one's place, and the old text goes with it.
  Node old = TimeFnc->text();
  // Read while the old text still stands in the layer, as in valueText.
  const std::optional<int> place = placeIn(parts_.layer, old);
  cancelTimer();
  old.remove();
  // The plate stays where it is while the bar does, so what opened over the bar stays over it too.
  const bool plateHeld = placeIn(parts_.layer, timerPlate_).has_value();
  // A plate that was never made, or has left the layer, is made anew. It starts hidden, and the
  // ticker's words decide when it shows.
  if (!plateHeld) {
    timerPlate_ = setImage(parts_.kit, kTimerPlate).at(kTimerPlateAt.x, kTimerPlateAt.y).scale(0.5).visible(false);
  }
  // The ticker's callbacks refer to this wallet and do not copy it, so the staminaTime that
  // askRecovery stores moves the countdown on without a restart.
  Wallet& wallet = parts_.player.wallet;
  *TimeFnc = makeTicker(parts_.kit, parts_.session.timeMaster,
                        {.parent = parts_.layer,
                         .at = {310, 30},
                         .rightAligned = true,
                         .style = {.size = 10, .color = color::white, .outline = Outline::none},
                         .moment = [&wallet] { return wallet.staminaTime + kStaminaRecoverySeconds; },
                         .words =
                             [this, &wallet](std::int64_t) {
                               // Text and plate are decided together, so the plate never stays
                               // behind an empty text. With the menu set, 49 of 50 shows the
                               // countdown and 50 of 50 hides it.
                               const bool shown = wallet.stamina < wallet.staminaMax && menuSet;
                               timerPlate_.visible(shown);
                               if (!shown) return std::string();
                               return staminaCountdown(parts_.kit, wallet.staminaTime, parts_.session.timeMaster);
                             },
                         .onZero = [this] { askRecovery(); },
                         // A refused or failed check changes nothing, so the next tick asks again while it is due.
                         .repeatAtZero = true,
                         .ms = kStaminaTimerMs});
  // On the first start there is no old text and so no place, and the new text stays where the
  // ticker put it.
  if (Node text = TimeFnc->text(); place && text.live()) parts_.layer.insert(*place, text);
  if (plateHeld) return;
  // Under the text wherever it stands; a text drawn later comes above it.
  if (const std::optional<int> under = placeIn(parts_.layer, TimeFnc->text())) {
    // Taking the text's own index moves the text up by one: with the text at 4, the plate lands at
    // 4 and the text at 5.
    parts_.layer.insert(*under, timerPlate_);
  } else {
    parts_.layer.insert(timerPlate_);
  }
}

// Sent when the countdown reaches zero, without a cover, so play goes on meanwhile. Success and
// failure both end in SuspendtimeCheckFnc; on success it runs after the wallet has been updated.
void TopBar::askRecovery() {
  Session& session = parts_.session;
  parts_.asker.ask(
      StaminaCheck{.aid = parts_.player.aid, .timeMaster = session.timeMaster}, kGameLifetime,
      [this](StaminaCheck::Reply reply) {
        Wallet& held = parts_.player.wallet;
        // Stamina and its time are kept whether or not anything was recovered; the texts are
        // redrawn only on a recovery. Gold, gems and the maximum are not in this reply and come
        // from the held wallet.
        held.stamina = reply.stamina;
        held.staminaTime = reply.staminaTime;
        if (reply.recovered) drawValues(held.money, held.gem, held.stamina, held.staminaMax, {TopValue::stamina});
        parts_.tables.SuspendtimeCheckFnc(parts_.session);
      },
      [this](Trouble) { parts_.tables.SuspendtimeCheckFnc(parts_.session); }, {.cover = Cover::none});
}

}  // namespace hm
