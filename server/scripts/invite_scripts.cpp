// Friend invites: each account has a code to hand out; a friend who enters it gets gems, and so does the account
// whose code it was, once per friend. The install report of publisher.php is only acknowledged.
#include <SQLiteCpp/Statement.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

#include "base/strings.h"
#include "server/rules/grants.h"
#include "server/rules/player.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// Seven letters and digits that cannot be misread for one another. The multiplier is odd, so no two accounts share a
// code, and neighbouring accounts get codes that look unrelated.
std::string codeFor(int mid) {
  // With 32 characters each one carries 5 bits, so seven hold all 32 bits of the mixed number and
  // distinct numbers stay distinct. Account 1 gets TP8QDRC. Changing the alphabet, its order or
  // the multiplier would change the codes not yet stored, and ensureCode would return ones that
  // differ from those already in the table.
  constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::uint32_t mixed = static_cast<std::uint32_t>(mid) * 2'654'435'761u;
  std::string code(7, 'A');
  for (char& c : code) {
    c = kAlphabet[mixed % kAlphabet.size()];
    mixed /= static_cast<std::uint32_t>(kAlphabet.size());
  }
  return code;
}

std::string ensureCode(Exchange& exchange, int mid) {
  const std::string code = codeFor(mid);
  // An account that already has its row keeps it untouched, including who invited it, so this can
  // run on every request.
  SQLite::Statement write(exchange.db, "INSERT OR IGNORE INTO invites (mid, code) VALUES (?, ?)");
  write.bind(1, mid);
  write.bind(2, code);
  write.exec();
  return code;
}

int friendsInvited(Exchange& exchange, int mid) {
  SQLite::Statement query(exchange.db, "SELECT COUNT(*) FROM invites WHERE invitedBy = ?");
  query.bind(1, mid);
  // A count yields one row even when nobody matches, so the step needs no test.
  query.executeStep();
  return query.getColumn(0).getInt();
}

int invitedBy(Exchange& exchange, int mid) {
  SQLite::Statement query(exchange.db, "SELECT invitedBy FROM invites WHERE mid = ?");
  query.bind(1, mid);
  // 0 means not invited yet. It covers both a missing row and an empty column, which SQLite reads
  // as 0.
  return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

Reply inviteStatus(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const Json& rules = exchange.world.file("shop")["invite"];
  return Json::object({{"code", ensureCode(exchange, player->mid)},
                       {"count", friendsInvited(exchange, player->mid)},
                       {"gemPerFriend", rules["gemPerFriend"].int64(0)},
                       {"gemForEntering", rules["gemForEntering"].int64(0)},
                       {"entered", invitedBy(exchange, player->mid) != 0 ? 1 : 0}})
      .dump();
}

Reply enterCode(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  // The player's own row must exist before the update further down, which would otherwise match
  // nothing and leave the code reusable.
  ensureCode(exchange, player->mid);
  const std::string typed(exchange.request["code"]);
  std::string code(trimTyped(typed));
  // Codes are stored in capitals, so lower-case typing still matches. The cast to unsigned char is
  // needed because toupper is undefined for negative values.
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  SQLite::Statement find(exchange.db, "SELECT mid FROM invites WHERE code = ?");
  find.bind(1, code);
  if (!find.executeStep()) return std::string("none");
  const int owner = find.getColumn(0).getInt();
  if (owner == player->mid) return std::string("self");
  // One code per account for good: once an inviter is recorded, any other account's code is
  // answered with "used" and pays nothing.
  if (invitedBy(exchange, player->mid) != 0) return std::string("used");
  SQLite::Statement mark(exchange.db, "UPDATE invites SET invitedBy = ? WHERE mid = ?");
  mark.bind(1, owner);
  mark.bind(2, player->mid);
  mark.exec();
  const Json& rules = exchange.world.file("shop")["invite"];
  player->gem += rules["gemForEntering"].int64(0);
  savePlayer(exchange.db, *player);
  // The inviter is loaded separately and is never the player himself, as "self" has returned
  // above, so neither save overwrites the other's gems. If the account cannot be loaded, the
  // friend still keeps his reward.
  if (auto inviter = loadPlayer(exchange.db, owner)) {
    inviter->gem += rules["gemPerFriend"].int64(0);
    savePlayer(exchange.db, *inviter);
  }
  return Json::object({{"result", "ok"}, {"gem", player->gem}}).dump();
}

Reply install(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  // The result of the claim is not looked at, so a repeated report is answered with "ok" like the
  // first.
  claimOnce(exchange, player->mid, "install", exchange.request["device"]);
  return std::string("ok");
}

}  // namespace

Reply invite(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", inviteStatus}, Verb{"input", enterCode}};
  return dispatch(exchange, "t", kVerbs);
}

Reply installReport(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"install", install}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
