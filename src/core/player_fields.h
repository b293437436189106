// The fields of the player's account that most screens read: one function each, so that a screen which posts the
// account id or checks the level includes this and not the account itself, and a change to the account rebuilds
// only the files that read or fill the whole of it.
#pragma once

namespace hm {

struct Game;
struct Wallet;

// The account id that every request posts; 0 until the title knows it.
int playerAid(const Game& game);
// Gold, gems and stamina, to read and to overwrite from a reply that spends or grants.
Wallet& playerWallet(Game& game);
const Wallet& playerWallet(const Game& game);
int playerLevel(const Game& game);
int playerVipLv(const Game& game);
// The level that no hero of the player's may pass.
int playerUnitLv(const Game& game);
// 0 while the player belongs to no guild.
int playerGuildId(const Game& game);

}  // namespace hm
