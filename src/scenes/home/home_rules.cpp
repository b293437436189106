/*
 * Turns the server's home reply into a `HomeStatus` and answers the screen's questions about it.
 * `readHomeStatus` fills defaults for absent fields, `facilityLook` then turns one facility's
 * entry into open, locked or hidden, and `facilityBadge` combines that look with the status and
 * locally kept texts. The version checks and the plate geometry stand apart from this path.
 * Nothing here keeps state between calls.
 */
#include "scenes/home/home_rules.h"

#include <algorithm>

#include "base/json.h"
#include "base/json_lists.h"
#include "base/numbers.h"
#include "platform/geometry.h"

namespace hm {
namespace {

bool flagOf(const Json& holder) { return holder["flag"].integer(0) == 1; }

FacilityState readFacility(const Json& entry) {
  FacilityState state;
  state.flag = entry["flag"].integer(0) == 1;
  // Level and VIP are read without a fallback, because `facilityLook` picks the lock reason by
  // whether they are present; a level of 0 that was sent still counts as one.
  state.lv = entry["lv"].integer();
  state.vip = entry["vip"].integer();
  state.prvip = entry["prvip"].integer(0);
  state.campState = entry.has("campState");
  // An `ng` that comes as anything but a number locks nothing.
  state.ng = entry["ng"].isNumber() && entry["ng"].integer(0) == 1;
  state.ngtxt = entry["ngtxt"].text();
  state.ngscale = entry["ngscale"].number();
  state.img = entry["img"].text();
  state.name = entry["name"].text();
  return state;
}

std::optional<int> wantedId(const Json& holder) {
  const std::optional<int> id = holder["id"].integer();
  // The server may send -1 for "no id"; it reads the same as a missing one.
  if (!id || *id == -1) return std::nullopt;
  return id;
}

// "a,b" as two numbers; nothing when either is missing or no number.
std::optional<std::pair<std::int64_t, std::int64_t>> twoNumbers(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const auto comma = text->find(',');
  if (comma == std::string::npos) return std::nullopt;
  const auto first = toNumber(std::string_view(*text).substr(0, comma));
  const auto second = toNumber(std::string_view(*text).substr(comma + 1));
  if (!first || !second) return std::nullopt;
  return std::pair{static_cast<std::int64_t>(*first), static_cast<std::int64_t>(*second)};
}

}  // namespace

std::optional<HomeStatus> readHomeStatus(std::string_view reply) {
  auto parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& json = *parsed;
  HomeStatus status;
  for (const auto& member : json["list"].members()) {
    if (member.value.isObject()) status.list.emplace(member.key, readFacility(member.value));
  }
  status.newsId = wantedId(json["news"]);
  status.mail = flagOf(json["mail"]);
  status.arena = flagOf(json["arena"]);
  status.gacha = flagOf(json["gacha"]);
  status.grandArena = flagOf(json["grandArena"]);
  status.login = flagOf(json["login"]);
  status.chatGuild = json["chat"]["guildid"].integer();
  status.chatId = json["chat"]["chatid"].int64();
  status.enqueteId = wantedId(json["enquete"]);
  status.enqueteTitle = json["enquete"]["title"].text("");
  if (const Json& moon = json["moon"]; moon.isObject()) {
    status.moon = HomeMoon{
        .xScale = moon["xScale"].number(1), .yScale = moon["yScale"].number(1), .rotation = moon["rotation"].number(0)};
  }
  status.latestVer = json["latestVer"].number();
  // The banners and tips come as a list or as an object keyed by position; no banners come as the empty text.
  for (const Json* entry : listEntries(json["banner"])) {
    const Json& banner = *entry;
    if (!banner.isObject()) continue;
    status.banners.push_back(
        {.img = banner["img"].text(""), .link = banner["link"].text(""), .post = banner["post"].text("")});
  }
  for (const Json* tip : listEntries(json["tips"])) {
    if (std::optional<std::string> text = tip->text(); text && !text->empty()) status.tips.push_back(*text);
  }
  if (const Json& review = json["review"]; review.isObject()) {
    status.review =
        HomeReview{.id = review["id"].text(""), .text = review["text"].text(""), .url = review["url"].text("")};
  }
  for (const Json* entry : listEntries(json["link"])) {
    const Json& link = *entry;
    if (!link.isObject()) continue;
    status.links.push_back({.type = link["type"].text(""),
                            .url = link["url"].text(""),
                            .name = link["name"].text(""),
                            .size = link["size"].number(12)});
  }
  return status;
}

// The first condition present decides, in the order level, VIP, campaign. An entry that carries
// one is locked with its reason when its flag is off or `ng` is set, and stays open otherwise. An
// entry with none of them goes by its flag alone and is hidden, not locked, when that is off.
FacilityLook facilityLook(const FacilityState* entry, int vipLv) {
  FacilityLook look;
  if (!entry) return look;
  const FacilityState& e = *entry;
  look.scale = e.ngscale;
  look.flagged = e.flag;
  const bool lockedByReason = !e.flag || e.ng;
  const auto withReason = [&](std::optional<TextId> id, std::vector<std::string> arguments) {
    if (!lockedByReason) return;
    look.presence = FacilityPresence::locked;
    // The server's own text wins, and the game's text id and its arguments are then left out.
    look.lock = e.ngtxt ? LockText{.own = *e.ngtxt} : LockText{.id = id, .arguments = std::move(arguments)};
  };
  if (e.lv) {
    withReason(text::facilityNeedsLevel, {std::to_string(*e.lv)});
  } else if (e.vip) {
    withReason(text::facilityNeedsVip, {std::to_string(*e.vip)});
    // A VIP facility is announced only to players near enough to it: with `prvip` 5 a player at
    // VIP 3 sees nothing, while one at VIP 5 sees it locked. Starting the look afresh also drops
    // the lock text set just above.
    if (look.presence == FacilityPresence::locked && e.prvip > vipLv)
      look = {.presence = FacilityPresence::hidden, .flagged = e.flag, .scale = e.ngscale};
  } else if (e.campState) {
    withReason(text::facilityNeedsCampaign, {});
  } else if (!e.flag) {
    look.presence = FacilityPresence::hidden;
  }
  look.image = e.img;
  look.name = e.name;
  return look;
}

bool facilityBadge(std::string_view key, const HomeStatus& status, const FacilityLook& look,
                   const BadgeInputs& inputs) {
  // These four ask for the entry's flag, not for an open look, so a facility flagged open but
  // locked through `ng` can still wear its badge.
  if (key == "mail") return status.mail && look.flagged;
  if (key == "arena") return status.arena && look.flagged;
  if (key == "gacha") return status.gacha && look.flagged;
  if (key == "grandArena") return status.grandArena && look.flagged;
  if (key == "guild") {
    if (look.presence != FacilityPresence::open || !status.chatGuild || !status.chatId) return false;
    const auto seen = twoNumbers(inputs.chatlog);
    // With "7,120" last seen, guild 7 at chat id 121 lights the badge and at 120 does not. Another
    // guild lights it whatever the id, as does a log that is missing or unreadable.
    return !seen || seen->first != *status.chatGuild || seen->second < *status.chatId;
  }
  if (key == "cave") {
    const auto work = twoNumbers(inputs.caveEnd);
    // At time 500, "500,0" lights the badge; "501,0" has not ended yet and "500,1" is ruled out by
    // its second number. Without a readable text there is no badge.
    return look.flagged && work && work->first <= inputs.now && work->second == 0;
  }
  return false;
}

bool versionCheckDue(std::optional<std::string_view> lastCheck, std::int64_t now) {
  // A missing or unreadable time counts as 0, which makes the check due at any present-day clock.
  // After a check at 1000 the next is due from 11800 on.
  const double last = lastCheck ? toNumber(*lastCheck).value_or(0) : 0;
  return last + kVersionCheckSeconds <= static_cast<double>(now);
}

bool updateWanted(std::optional<double> latest, std::string_view running) {
  // No newest version means no prompt, and an unreadable running version counts as 0.
  return latest && *latest > toNumber(running).value_or(0);
}

double plateSlide(double screenX, double halfWidth) {
  // A plate keeps a little air from the screen's edge, so that it never reads as cut off there.
  constexpr double kEdge = kPlateMargin;
  double slide = 0;
  // A plate centred at 30 with half width 50 starts at -20, so it slides by 26 to start at 6.
  if (screenX - halfWidth < kEdge) slide = kEdge - (screenX - halfWidth);
  // This overwrites the left edge's answer, so a plate too wide for both margins is aligned to the
  // right one.
  if (screenX + halfWidth > kCanvasWidth - kEdge) slide = kCanvasWidth - kEdge - (screenX + halfWidth);
  // Far enough that the plate is still whole when only its building's last sliver shows; past that it rides just
  // beside the building and leaves with it.
  const double furthest = kBuildingHalf + kEdge + halfWidth;
  // With half width 50 the limit is 46 + 6 + 50 = 102. That is just the slide needed at `screenX`
  // -46, where the building's right edge touches the screen's left; further out the plate starts
  // to leave.
  return std::clamp(slide, -furthest, furthest);
}

double plateAlpha(double screenX) {
  constexpr double kFadeWidth = 24;
  // The width of the building still on the canvas, negative once it is wholly outside, hence the
  // clamp. At `screenX` -40 there are 6 units left, giving 6 / 24 = 0.25; from 24 units on the
  // plate is opaque.
  const double shown = std::min(screenX + kBuildingHalf, kCanvasWidth) - std::max(screenX - kBuildingHalf, 0.0);
  return std::clamp(shown / kFadeWidth, 0.0, 1.0);
}

}  // namespace hm
