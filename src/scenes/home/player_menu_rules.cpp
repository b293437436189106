/*
 * Turns server replies, file names and plain numbers into the values the player menu draws or acts
 * on, with no drawing and no requests of its own. Apart from applyPlayerData, which writes into
 * the Player it is given, the functions keep no state and answer from their arguments alone. The
 * two reply readers test for exact words first and for looser matches after, so the order of their
 * tests is part of the result. The avatar functions form a chain: file names become numbers,
 * numbers are matched with the owned heroes, and the count of candidates gives the scroll.
 */
#include "scenes/home/player_menu_rules.h"

#include <algorithm>
#include <cstdio>

#include "base/json.h"
#include "base/numbers.h"
#include "core/net/reply_words.h"
#include "core/player.h"
#include "core/player_data.h"

namespace hm {

// limitLv is written after takePlayerData has run, so the value from data is the one that stands.
void applyPlayerData(const PlayerData& data, Player& player) {
  takePlayerData(data, player);
  player.limitLv = data.limitLv;
}

std::set<int> avatarsOnDevice(const std::vector<std::string>& fileNames) {
  std::set<int> numbers;
  for (const std::string& name : fileNames) {
    const std::size_t png = name.find(".png");
    const std::size_t underscore = name.find('_');
    if (png == std::string::npos || underscore == std::string::npos || underscore >= png) continue;
    // "avatar_10001.png" has its underscore at 6 and ".png" at 12, so the five characters from 7
    // on give 10001. A name whose middle part is no number is passed over.
    if (const std::optional<int> no = toInt(std::string_view(name).substr(underscore + 1, png - underscore - 1))) {
      numbers.insert(*no);
    }
  }
  return numbers;
}

std::vector<int> avatarCandidates(const std::vector<int>& ownedHeroes, const std::set<int>& onDevice) {
  std::vector<int> heroes = ownedHeroes;
  // unique drops only neighbouring duplicates, so the sort has to come first: 3, 1, 3 becomes 1,
  // 3.
  std::sort(heroes.begin(), heroes.end());
  heroes.erase(std::unique(heroes.begin(), heroes.end()), heroes.end());
  std::vector<int> candidates;
  for (int no : heroes) {
    if (onDevice.contains(no)) candidates.push_back(no);
  }
  for (int no : onDevice) {
    if (no >= 20000 && no < 30000) candidates.push_back(no);
  }
  return candidates;
}

double avatarGridScroll(std::size_t candidates) {
  // Rounds up to whole rows: 17 candidates make 5 rows and scroll 60, while 16 make 4 and scroll
  // nothing. The early return also keeps the unsigned subtraction from going below zero.
  const std::size_t rows = (candidates + kAvatarColumns - 1) / kAvatarColumns;
  if (rows <= static_cast<std::size_t>(kAvatarRowsShown)) return 0;
  return static_cast<double>(rows - kAvatarRowsShown) * kAvatarCell;
}

CreditLayout layoutCredits(std::string_view creditJson) {
  CreditLayout layout;
  auto parsed = Json::parse(creditJson);
  if (!parsed) return layout;
  const Json sections = parsed->decoded();
  double y = 0;
  for (const Json& section : sections.items()) {
    // y runs on through all sections. A title at 55 followed by a row of four cells puts the row
    // at 80, adds 30 for the two extra cells, and the next title stands at 165.
    y += 55;
    layout.lines.push_back({.kind = CreditLine::Kind::title, .y = y, .cells = {section["title"].text("")}});
    const Json& data = section["data"];
    if (data.isArray()) {
      for (const Json& row : data.items()) {
        std::vector<std::string> cells;
        for (const Json& cell : row.items()) cells.push_back(cell.text(""));
        y += cells.size() > 1 && !cells[1].empty() ? 25 : 15;
        // A third cell and those after it stand in the second column under the one before, each on a line of
        // its own, and the next row moves down below them.
        const double below = cells.size() > 2 ? static_cast<double>(cells.size() - 2) * kCreditCellLine : 0;
        layout.lines.push_back({.kind = CreditLine::Kind::row, .y = y, .cells = std::move(cells)});
        y += below;
      }
    } else {
      y += 25;
      layout.lines.push_back({.kind = CreditLine::Kind::text, .y = y, .cells = {data.text("")}});
    }
  }
  layout.height = y;
  layout.scroll = std::max(0.0, y - kCreditsShown);
  return layout;
}

LinkPlace linkPlace(std::size_t index) { return {.left = index % 2 == 0, .row = static_cast<int>(index / 2)}; }

RenameOutcome renameOutcome(std::string_view reply) {
  if (reply == "gem") return RenameRefused{.notice = text::gemShort, .openGemShop = true};
  if (reply == "name") return RenameRefused{.notice = text::nameTaken};
  if (reply == "same") return RenameRefused{.notice = text::nameSame};
  if (reply == "out") return RenameRefused{.notice = text::nameOut};
  if (reply == "limit") return RenameRefused{.notice = text::nameLimit};
  // The new name is read before the word "long" is looked for, so that a name holding it is not taken for a refusal.
  if (!replySays(reply, "error")) {
    if (auto parsed = Json::parse(reply); parsed && parsed->isObject() && parsed->has("afterName")) {
      return RenameDone{.afterName = (*parsed)["afterName"].text(""), .afterGem = (*parsed)["afterGem"].int64(0)};
    }
  }
  // Reached by error replies and by those without a new name, so "long" is looked for anywhere in
  // the text.
  if (reply.find("long") != std::string_view::npos) return RenameRefused{.notice = text::nameLong};
  return RenameRefused{.notice = text::requestFailed};
}

GiftCodeNotice giftCodeNotice(std::string_view reply) {
  if (reply == "nocode") return {text::giftCodeUnknown};
  if (reply == "once") return {text::codeTaken, true};
  if (reply == "already") return {text::codeAlready};
  if (replySays(reply, "error") || reply.empty()) return {text::requestFailed};
  // Whatever is not empty and matched no test above counts as redeemed.
  return {text::codeRedeemed, true};
}

std::string transferCode(std::uint64_t random) {
  // Room for five digits and the closing zero. Small numbers keep their leading zeros, so 42 gives
  // "00042".
  char digits[8];
  std::snprintf(digits, sizeof digits, "%05u", static_cast<unsigned>(random % 100000));
  return digits;
}

}  // namespace hm
