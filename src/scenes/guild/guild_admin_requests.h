// The management's requests and their replies: the join requests and their answers, the member list with exile
// and the officers' changes, the manifest, announcement and name, the settings, the officers who may take the
// mastership and its handing over, the war's own entry and the disbanding. A change the server accepts answers
// `Done`; only its "error" tells anything, so nothing heard is never taken for a change.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/guild/guild_requests.h"

namespace hm {

struct Done {};

struct JoinRequest {
  int id = 0;
  std::string name;
  int avatar = 0;
  int lv = 0;
  bool vip = false;
  long long time = 0;  // when it was made, in Unix seconds
};

struct JoinRequestList {
  std::string cnt, maxCnt;
  std::vector<JoinRequest> list;
};

struct JoinRequestsAsk {
  using Reply = JoinRequestList;
  static constexpr std::string_view script = "guild_front.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct JoinAnswerAsk {
  using Reply = std::string;  // the result: "already" when the player joined another guild meanwhile
  static constexpr std::string_view script = "guild_front.php";
  int aid = 0;
  int id = 0;
  bool accept = false;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

// A member as the management lists show him, with his last login.
struct ListedMember {
  GuildMember member;
  long long login = 0;
};

struct MemberList {
  std::string member, memberMax;
  int cadreCnt = 0, cadreMax = 0;
  std::vector<ListedMember> list;
};

std::vector<ListedMember> readListedMembers(const class Json& list);

struct MemberListAsk {
  using Reply = MemberList;
  static constexpr std::string_view script = "guild_control.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

// Any answer but "error" or nothing at all.
std::optional<Done> readDone(std::string_view reply);

struct ExileAsk {
  using Reply = Done;
  static constexpr std::string_view script = "guild_control.php";
  int aid = 0;
  int eid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readDone(reply); }
};

struct CadreAsk {
  using Reply = Done;
  static constexpr std::string_view script = "guild_control.php";
  int aid = 0;
  int eid = 0;
  int mode = 0;  // 0 names an officer, 1 dismisses one
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readDone(reply); }
};

enum class GuildText { manifest, announcement, name };

// The manifest, the announcement or the guild's name, as typed.
struct GuildTextAsk {
  using Reply = Done;
  static constexpr std::string_view script = "guild_control.php";
  int aid = 0;
  GuildText which = GuildText::manifest;
  std::string text;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readDone(reply); }
};

struct GuildSettings {
  std::string logo;  // with "_", as replies name pictures
  int requestlv = 1;
};

struct SettingsLoadAsk {
  using Reply = GuildSettings;
  static constexpr std::string_view script = "guild_control.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct SettingsSaveAsk {
  using Reply = Done;
  static constexpr std::string_view script = "guild_control.php";
  int aid = 0;
  std::string logo;  // with "-", as requests carry it
  int viewflag = 1;
  int requestlv = 1;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readDone(reply); }
};

// The officers the master may hand his place to; none when the server says there is nobody.
struct OfficerListAsk {
  using Reply = std::vector<ListedMember>;
  static constexpr std::string_view script = "guild_control.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct MasterChangeAsk {
  using Reply = Done;
  static constexpr std::string_view script = "guild_control.php";
  int aid = 0;
  int eid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readDone(reply); }
};

struct AutoEntryAsk {
  using Reply = bool;  // whether the guild now enters each war by itself
  static constexpr std::string_view script = "guild_gvg.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct DisbandAsk {
  using Reply = Done;
  static constexpr std::string_view script = "guild_control.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readDone(reply); }
};

}  // namespace hm
