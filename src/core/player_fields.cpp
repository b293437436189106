/*
 * Reads straight from the game's account on each call; the wallet comes back by reference, so
 * writing through it changes the account, and the reference must not outlive the game.
 */
#include "core/player_fields.h"

#include "core/game.h"
#include "core/player.h"

namespace hm {

int playerAid(const Game& game) { return game.player.aid; }
Wallet& playerWallet(Game& game) { return game.player.wallet; }
const Wallet& playerWallet(const Game& game) { return game.player.wallet; }
int playerLevel(const Game& game) { return game.player.level; }
int playerVipLv(const Game& game) { return game.player.vipLv; }
int playerUnitLv(const Game& game) { return game.player.unitLv; }
int playerGuildId(const Game& game) { return game.player.guildId; }

}  // namespace hm
