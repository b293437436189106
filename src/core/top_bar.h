// The top bar's three values (gold, gems, stamina) and what keeps them true: the wallet fetched again from the server,
// and the one stamina timer, which asks for recovery when it is due and shows the time to the next one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"
#include "core/top_value.h"
#include "core/wallet.h"
#include "platform/display.h"

namespace hm {

class AskCalls;
class Ticker;
struct Player;
struct Session;
struct Toolkit;

class TableService;

inline constexpr std::int64_t kStaminaRecoverySeconds = 360;
inline constexpr double kStaminaTimerMs = 990;

// Every field must be there; numbers may come as text.
std::optional<Wallet> readMainStatus(std::string_view reply);
// The wallet as getPlayerData.php gives it for proc@mainStatus.
struct MainStatus : Request<"getPlayerData.php", readMainStatus> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"proc", "mainStatus"}, {"mid", aid}}); }
};

// The reply to proc@stamina: where stamina stands and whether this request added to it.
struct StaminaState {
  int stamina = 0;
  std::int64_t staminaTime = 0;
  bool recovered = false;
};
std::optional<StaminaState> readStamina(std::string_view reply);
struct StaminaCheck : Request<"getPlayerData.php", readStamina> {
  int aid = 0;
  std::int64_t timeMaster = 0;
  std::string payload() const { return hm::payload({{"proc", "stamina"}, {"mid", aid}, {"tm", timeMaster}}); }
};

// Whether the next recovery is due at the server time `now`.
bool staminaDue(std::int64_t staminaTime, std::int64_t now);
// The time left to the next recovery, minutes and seconds after the text table's word for it.
std::string staminaCountdown(const Toolkit& kit, std::int64_t staminaTime, std::int64_t now);
// The values that differ between the wallet held and the one that came, in the bar's order.
std::vector<TopValue> changedValues(const Wallet& held, const Wallet& came);

class TopBar {
 public:
  struct Parts {
    Toolkit& kit;
    Node layer;  // the shared front layer
    Player& player;
    Session& session;
    AskCalls& asker;
    TableService& tables;
  };

  explicit TopBar(Parts parts);
  ~TopBar();
  TopBar(const TopBar&) = delete;
  TopBar& operator=(const TopBar&) = delete;

  // The value texts are placed by their right edges; the bar's pictures are the menu's.
  void drawValues(std::int64_t money, std::int64_t gem, int stamina, int staminaMax,
                  const std::vector<TopValue>& changed = {});
  // Fetches the wallet, keeps it, redraws when asked (pulsing what changed unless quiet), and restarts the timer.
  void setTopValue(bool redraw, bool quiet);
  void cancelTimer();
  bool timerRunning() const;
  // One tick of the stamina timer now; nothing while it is stopped.
  void TimeFnction();

  // Whether the bar's texts exist; drawValues does nothing until the menu builds the bar.
  bool built() const { return built_; }
  void setBuilt(bool built);
  // The countdown shows only while the menu is set.
  bool menuSet = false;

  Node moneyText() const { return myMoney; }
  Node staminaText() const { return myStamina; }
  Node countdownText() const;
  Node countdownPlate() const { return timerPlate_; }

 private:
  Node valueText(Node old, const std::string& words, double rightEdge);
  void pulse(Node text);
  void startTimer();
  void askRecovery();

  Parts parts_;
  bool built_ = false;
  Node myMoney;
  Node myGem;
  Node myStamina;
  // The plate the countdown is written on, shown only while it is.
  Node timerPlate_;
  std::unique_ptr<Ticker> TimeFnc;
};

}  // namespace hm
