// The requests of the daily missions, quests, mailbox and login bonus. Ids and keys from the server travel escaped;
// the requests whose replies hold words name the language to write them in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "scenes/home/login_calendar.h"
#include "scenes/home/mail_list.h"
#include "scenes/home/mission_list.h"

namespace hm {

// A list reply that decodes to nothing is an empty list, never a failure.
struct MissionListAsk {
  using Reply = std::vector<MissionEntry>;
  int aid = 0;
  Language language = Language::ja;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readMissionList(reply); }
};
struct DailyCheck : MissionListAsk {
  static constexpr std::string_view script = "dailyevent.php";
};
struct QuestCheck : MissionListAsk {
  static constexpr std::string_view script = "quest.php";
};

struct DailyClaim {
  using Reply = MissionClaim;
  static constexpr std::string_view script = "dailyevent.php";
  int aid = 0;
  std::string key;
  Language language = Language::ja;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readMissionClaim(reply); }
};
struct QuestCollect {
  using Reply = MissionClaim;
  static constexpr std::string_view script = "quest.php";
  int aid = 0;
  int no = 0;
  Language language = Language::ja;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readMissionClaim(reply); }
};

struct MailCheck {
  using Reply = std::vector<MailEntry>;
  static constexpr std::string_view script = "mail.php";
  int aid = 0;
  Language language = Language::ja;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readMailList(reply); }
};
struct MailOpen {
  using Reply = MailBody;
  static constexpr std::string_view script = "mail.php";
  int aid = 0;
  std::int64_t id = 0;
  Language language = Language::ja;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readMailBody(reply); }
};
struct MailGift {
  using Reply = GiftReceipt;
  static constexpr std::string_view script = "mail.php";
  int aid = 0;
  std::int64_t id = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readGiftReceipt(reply); }
};

struct BonusCheck {
  using Reply = LoginBonusState;
  static constexpr std::string_view script = "loginbonus.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readLoginBonusState(reply); }
};
struct BonusClaim {
  using Reply = LoginBonusClaim;
  static constexpr std::string_view script = "loginbonus.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readLoginBonusClaim(reply); }
};

}  // namespace hm
