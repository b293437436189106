// The windows of the top bar's "+" buttons and of every screen that finds the player short: gems traded for gold or
// stamina, and the gem shop, which buys through the device's store (it charges nothing) and has each purchase
// credited by the server once. All open in the message layer over the scene that asked, and end with its visit;
// a purchase the store has confirmed is still recorded after that.
#pragma once

#include <functional>

namespace hm {

struct Game;
class Scene;

// Asks the day's trade first: a VIP level that allows none, a day that has none left and a refusal are told as
// notices; otherwise the offer opens. onClose runs once the offer is closed, bought or not.
void makeGoldChargeView(Scene& scene, std::function<void()> onClose = {});
void makeStaminaChargeView(Scene& scene);
// After a purchase the top bar is fetched again and the game goes home. Opening it sends again what the store still
// holds pending.
void makeGemChargeView(Scene& scene);
// Sends the server every purchase the store holds that it has not recorded, this run's or an earlier one's; each
// that arrives refreshes the top bar and tells the gems held. One that fails stays pending, untold.
void resendPendingPurchases(Game& g);

}  // namespace hm
