// What the player menu and its small windows decide, as plain functions: the player's record as the menu reads it,
// the avatars offered and how their grid scrolls, the credits' layout, where the extra links stand, and what each
// reply word of a rename or a gift code tells the player.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "text/ids.h"

namespace hm {

struct Player;
struct PlayerData;

// Sets the globals the menu refreshes.
void applyPlayerData(const PlayerData& data, Player& player);

// The avatar numbers in the file names of the avatar folder ("avatar_10001.png").
std::set<int> avatarsOnDevice(const std::vector<std::string>& fileNames);
// The owned heroes with a face on the device, in rising order, then every monster with one.
std::vector<int> avatarCandidates(const std::vector<int>& ownedHeroes, const std::set<int>& onDevice);
inline constexpr int kAvatarColumns = 4;
inline constexpr int kAvatarRowsShown = 4;
inline constexpr double kAvatarCell = 60;
// How far the grid scrolls: far enough that the last row comes fully into view.
double avatarGridScroll(std::size_t candidates);

// One line of the credits: a section's title, a text, or a row of cells, at its y from the top.
struct CreditLine {
  enum class Kind { title, text, row } kind = Kind::text;
  double y = 0;
  std::vector<std::string> cells;
};
struct CreditLayout {
  std::vector<CreditLine> lines;
  double height = 0;
  double scroll = 0;  // never below 0, however short the credits
};
inline constexpr double kCreditsShown = 200;
// From one cell of the second column to the next below it, when a row has more than two.
inline constexpr double kCreditCellLine = 15;
CreditLayout layoutCredits(std::string_view creditJson);

// Where the n-th extra link stands: two to a row, rows 25 points apart.
struct LinkPlace {
  bool left = true;
  int row = 0;
};
LinkPlace linkPlace(std::size_t index);

// What a rename reply tells: a notice, the gem shop, or the new name and wallet.
struct RenameDone {
  std::string afterName;
  std::int64_t afterGem = 0;
};
struct RenameRefused {
  TextId notice;
  bool openGemShop = false;
};
using RenameOutcome = std::variant<RenameDone, RenameRefused>;
RenameOutcome renameOutcome(std::string_view reply);

// The notice a gift-code reply shows, and whether it takes the wider toast.
struct GiftCodeNotice {
  TextId notice;
  bool wide = false;
};
GiftCodeNotice giftCodeNotice(std::string_view reply);

// A new transfer code: five decimal digits from an unpredictable number.
std::string transferCode(std::uint64_t random);

}  // namespace hm
