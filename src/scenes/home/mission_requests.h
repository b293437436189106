// The requests of the daily missions, quests, mailbox and login bonus. Ids and keys from the server travel escaped;
// the requests whose replies hold words name the language to write them in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "core/net/request.h"
#include "scenes/home/login_calendar.h"
#include "scenes/home/mail_list.h"
#include "scenes/home/mission_list.h"

namespace hm {

// A list reply that decodes to nothing is an empty list, never a failure.
struct MissionListAsk {
  using Reply = std::vector<DailyMission>;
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

struct DailyClaim : Request<"dailyevent.php", readMissionClaim> {
  int aid = 0;
  std::string key;
  Language language = Language::ja;
  std::string payload() const;
};
struct QuestCollect : Request<"quest.php", readMissionClaim> {
  int aid = 0;
  int no = 0;
  Language language = Language::ja;
  std::string payload() const;
};

struct MailCheck : Request<"mail.php", readMailList> {
  int aid = 0;
  Language language = Language::ja;
  std::string payload() const;
};
struct MailOpen : Request<"mail.php", readMailBody> {
  int aid = 0;
  std::int64_t id = 0;
  Language language = Language::ja;
  std::string payload() const;
};
struct MailGift : Request<"mail.php", readGiftReceipt> {
  int aid = 0;
  std::int64_t id = 0;
  std::string payload() const { return hm::payload({{"t", "gift"}, {"mid", aid}, {"id", id}}); }
};

struct BonusCheck : Request<"loginbonus.php", readLoginBonusState> {
  int aid = 0;
  std::string payload() const;
};
struct BonusClaim : Request<"loginbonus.php", readLoginBonusClaim> {
  int aid = 0;
  std::string payload() const;
};

}  // namespace hm
