// The management's requests and their replies: the join requests and their answers, the member list with exile
// and the officers' changes, the manifest, announcement and name, the settings, the officers who may take the
// mastership and its handing over, the war's own entry and the disbanding. A change the server accepts answers
// `Done`; only its "error" tells anything, so nothing heard is never taken for a change.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"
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

std::optional<JoinRequestList> readJoinRequests(std::string_view reply);
struct JoinRequestsAsk : Request<"guild_front.php", readJoinRequests> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "reqCheck"}, {"mid", aid}}); }
};

// The result: "already" when the player joined another guild meanwhile.
std::optional<std::string> readJoinAnswer(std::string_view reply);
struct JoinAnswerAsk : Request<"guild_front.php", readJoinAnswer> {
  int aid = 0;
  int id = 0;
  bool accept = false;
  std::string payload() const {
    return hm::payload({{"t", "reqResponse"}, {"mid", aid}, {"id", id}, {"f", accept ? "1" : "0"}});
  }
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

std::optional<MemberList> readMemberList(std::string_view reply);
struct MemberListAsk : Request<"guild_control.php", readMemberList> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "member"}, {"mid", aid}, {"s", "1"}}); }
};

// Any answer but "error" or nothing at all.
std::optional<Done> readDone(std::string_view reply);

struct ExileAsk : Request<"guild_control.php", readDone> {
  int aid = 0;
  int eid = 0;
  std::string payload() const { return hm::payload({{"t", "exile"}, {"mid", aid}, {"eid", eid}}); }
};

struct CadreAsk : Request<"guild_control.php", readDone> {
  int aid = 0;
  int eid = 0;
  int mode = 0;  // 0 names an officer, 1 dismisses one
  std::string payload() const { return hm::payload({{"t", "cadre"}, {"mid", aid}, {"eid", eid}, {"mode", mode}}); }
};

enum class GuildText { manifest, announcement, name };

// The manifest, the announcement or the guild's name, as typed.
struct GuildTextAsk : Request<"guild_control.php", readDone> {
  int aid = 0;
  GuildText which = GuildText::manifest;
  std::string text;
  std::string payload() const;
};

struct GuildSettings {
  std::string logo;  // with "_", as replies name pictures
  int requestlv = 1;
};

std::optional<GuildSettings> readSettingsLoad(std::string_view reply);
struct SettingsLoadAsk : Request<"guild_control.php", readSettingsLoad> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "setload"}, {"mid", aid}}); }
};

struct SettingsSaveAsk : Request<"guild_control.php", readDone> {
  int aid = 0;
  std::string logo;  // with "-", as requests carry it
  int viewflag = 1;
  int requestlv = 1;
  std::string payload() const;
};

std::optional<std::vector<ListedMember>> readOfficerList(std::string_view reply);
// The officers the master may hand his place to; none when the server says there is nobody.
struct OfficerListAsk : Request<"guild_control.php", readOfficerList> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "cadreMember"}, {"mid", aid}}); }
};

struct MasterChangeAsk : Request<"guild_control.php", readDone> {
  int aid = 0;
  int eid = 0;
  std::string payload() const { return hm::payload({{"t", "masterchange"}, {"mid", aid}, {"eid", eid}}); }
};

// Whether the guild now enters each war by itself.
std::optional<bool> readAutoEntry(std::string_view reply);
struct AutoEntryAsk : Request<"guild_gvg.php", readAutoEntry> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "autoONOFF"}, {"mid", aid}}); }
};

struct DisbandAsk : Request<"guild_control.php", readDone> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "disband"}, {"mid", aid}}); }
};

}  // namespace hm
