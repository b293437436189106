// What the mailbox reads and decides: the letters, newest first, which of them wait for the player, the line that
// tells when a letter came, how far the list scrolls, a letter's body and its gift, and what receiving it changes in
// the wallet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reward.h"
#include "core/wallet.h"
#include "rules/grant_records.h"

namespace hm {

struct MailEntry {
  std::int64_t id = 0;
  std::string title;
  std::optional<std::string> writer;
  std::int64_t created = 0;
  std::optional<std::string> gift;  // "gift" while one waits
  int open = 0;

  // Unread, or with a gift to receive.
  bool pending() const { return gift ? *gift == "gift" : open == 0; }
};

// Nothing decoded is an empty mailbox.
std::vector<MailEntry> readMailList(std::string_view reply);
std::vector<MailEntry> newestFirst(std::vector<MailEntry> mails);
bool anyPending(const std::vector<MailEntry>& mails);

inline constexpr double kMailRowSpacing = 67.5;
double mailScrollExtent(std::size_t rows);
// "7/3 9:05" in the device's own time.
std::string sentAt(std::int64_t unixSeconds);

struct MailBody {
  std::int64_t id = 0;
  std::string title;
  std::optional<std::string> writer;  // none for a letter without a signature
  std::string data;
  std::string gift;  // the gift's JSON text; empty for none
};
std::optional<MailBody> readMailBody(std::string_view reply);

// The gift's entries; nothing when its text does not decode.
std::optional<std::vector<RewardEntry>> readGift(std::string_view giftText);
// The picture of a gift entry of a kind the wallet, items and heroes do not cover: a shop coin shows its coin, any
// other kind the item picture of its number.
std::string mailGiftPicture(const RewardEntry& reward);

struct GiftReceipt {
  std::vector<HeroGrant> heroes;
  std::vector<int> heroQuests;
  std::vector<RewardEntry> gift;  // empty when the text is absent or does not decode
};
std::optional<GiftReceipt> readGiftReceipt(std::string_view reply);

// Gold, gems and stamina of a gift added to the wallet (stamina without a cap); whether any of them changed.
bool addGiftToWallet(Wallet& wallet, const std::vector<RewardEntry>& gift);

}  // namespace hm
