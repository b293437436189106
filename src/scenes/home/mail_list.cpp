/*
 * Reads the mailbox's replies into records and works out what its screen needs: order, scroll
 * length, dates, gift pictures and wallet changes. Gifts may arrive as JSON or as text holding
 * JSON, and the readers accept either form. A mail's body keeps its gift as text, which can be
 * parsed into rewards later, whereas a receipt carries rewards already parsed. Nothing here draws,
 * asks or saves; the wallet passed in is the one thing changed in place.
 */
#include "scenes/home/mail_list.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "base/json.h"

namespace hm {
namespace {

// A name is not a number, so it fails the test against 0 and is returned as text.
std::optional<std::string> writerOf(const Json& value) {
  if (value.isNull()) return std::nullopt;
  if (value.integer() == 0) return std::nullopt;  // 0, as a number or a text, signs nothing
  return value.text("");
}

// Entries without a positive `no` are skipped; the rest keep their order, and repeats stay.
std::vector<int> stagesOf(const Json& list) {
  std::vector<int> stages;
  const Json decoded = list.decoded();
  for (const Json& stage : decoded.items()) {
    if (const auto no = stage["no"].integer(); no && *no > 0) stages.push_back(*no);
  }
  return stages;
}

}  // namespace

// A reply that cannot be parsed gives an empty list, which the caller cannot tell from an empty
// mailbox.
std::vector<MailEntry> readMailList(std::string_view reply) {
  std::vector<MailEntry> mails;
  const Result<Json> json = Json::parse(reply);
  if (!json) return mails;
  const auto read = [&mails](const Json& record) {
    if (!record.isObject()) return;
    MailEntry mail{.id = record["id"].int64(0),
                   .title = record["title"].text(""),
                   .created = record["created"].int64(0),
                   .open = record["open"].integer(0)};
    // `writer` and `gift` are set only when the key is there, so an absent one stays distinct from
    // an empty text.
    if (record.has("writer")) mail.writer = record["writer"].text("");
    if (record.has("gift")) mail.gift = record["gift"].text("");
    mails.push_back(std::move(mail));
  };
  // The mails may come as an array or as an object keyed by something; both are walked, and the
  // keys are ignored.
  for (const Json& record : json->items()) read(record);
  for (const Json::Member& member : json->members()) read(member.value);
  return mails;
}

std::vector<MailEntry> newestFirst(std::vector<MailEntry> mails) {
  // The sort is stable, so mails created in the same second keep the order of the reply.
  std::stable_sort(mails.begin(), mails.end(),
                   [](const MailEntry& a, const MailEntry& b) { return a.created > b.created; });
  return mails;
}

bool anyPending(const std::vector<MailEntry>& mails) {
  return std::any_of(mails.begin(), mails.end(), [](const MailEntry& m) { return m.pending(); });
}

double mailScrollExtent(std::size_t rows) {
  // Four rows fit without scrolling; a fifth adds one row spacing less 50.
  return rows <= 4 ? 0 : static_cast<double>(rows - 4) * kMailRowSpacing - 50;
}

std::string sentAt(std::int64_t unixSeconds) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  // Uses the device's time zone. `tm_mon` counts from 0, hence the 1 added, and only the minutes
  // are padded: 3/7 9:05.
  return fmt::format("{}/{} {}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

std::optional<MailBody> readMailBody(std::string_view reply) {
  const Result<Json> json = Json::parse(reply);
  if (!json || !json->isObject()) return std::nullopt;
  const Json& gift = (*json)["gift"];
  return MailBody{.id = (*json)["id"].int64(0),
                  .title = (*json)["title"].text(""),
                  .writer = writerOf((*json)["writer"]),
                  .data = (*json)["data"].text(""),
                  .gift = gift.isText() ? gift.text("") : (gift.isObject() ? gift.dump() : std::string())};
}

// No value means the text was not a JSON object or array, which differs from a gift that was read
// and holds no rewards.
std::optional<std::vector<RewardEntry>> readGift(std::string_view giftText) {
  const Result<Json> json = Json::parse(giftText);
  if (!json || !(json->isObject() || json->isArray())) return std::nullopt;
  return readRewards(*json);
}

// The four coins are known by their word and have icons of their own; anything else is looked up
// by its item number.
std::string mailGiftPicture(const RewardEntry& reward) {
  for (const std::string_view coin : {"arenaCoin", "guildCoin", "crusadeCoin", "grandCoin"}) {
    if (reward.word == coin) return "image/ui/general/icon_" + reward.word + ".png";
  }
  return "image/document/item/" + std::to_string(reward.id) + ".png";
}

std::optional<GiftReceipt> readGiftReceipt(std::string_view reply) {
  const Result<Json> json = Json::parse(reply);
  if (!json || !json->isObject()) return std::nullopt;
  GiftReceipt receipt{.heroes = readHeroGrants((*json)["Hero"]), .heroQuests = stagesOf((*json)["heroQuest"])};
  const Json& gift = (*json)["gift"];
  if (gift.isText()) {
    // An unreadable gift text counts as no rewards and does not fail the receipt, so the heroes
    // and quest stages read above still reach the caller.
    receipt.gift = readGift(gift.text("")).value_or(std::vector<RewardEntry>{});
  } else if (gift.isObject() || gift.isArray()) {
    receipt.gift = readRewards(gift);
  }
  return receipt;
}

// Adds only gold, gems and stamina; other kinds are left to the caller. The result tells whether
// such a reward was present, so one with quantity 0 still gives true.
bool addGiftToWallet(Wallet& wallet, const std::vector<RewardEntry>& gift) {
  bool changed = false;
  for (const RewardEntry& reward : gift) {
    switch (reward.kind) {
      case RewardKind::gold:
        wallet.money += reward.quantity;
        changed = true;
        break;
      case RewardKind::gems:
        wallet.gem += reward.quantity;
        changed = true;
        break;
      case RewardKind::stamina:
        wallet.stamina += static_cast<int>(reward.quantity);
        changed = true;
        break;
      default: break;
    }
  }
  return changed;
}

}  // namespace hm
