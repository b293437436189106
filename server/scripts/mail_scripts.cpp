// The mailbox: the world's letters reach each player once his level allows, are read one at a time, and the gift a
// letter carries is received once; a resent receipt grants nothing more.
#include <SQLiteCpp/Statement.h>

#include <array>
#include <string>

#include "server/rules/grants.h"
#include "server/rules/player.h"
#include "server/scripts/language.h"
#include "server/scripts/reward_lists.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// The gift as the game reads it: an object of {type, no, qty} keyed "1", "2" ...; empty for none.
std::string giftText(const Json& gift) {
  // The empty string is the mark for "no gift" in the letters table; the list, the receipt and the
  // badge query test for it.
  if (!gift.isArray() || gift.size() == 0) return "";
  return rewardRows(gift, "type").dump();
}

// Finds a letter by its key in the world's file. The empty result is static because a reference is
// returned and must outlive the call.
const Json& worldLetter(const Exchange& exchange, std::string_view key) {
  for (const Json& letter : exchange.world.file("mail")["letters"].items()) {
    if (letter["key"].text("") == key) return letter;
  }
  static const Json none;
  return none;
}

// The letter's words in the player's language; an unsigned letter has no writer.
struct Words {
  std::string title, writer, body;
};
// The words are looked up at each reading, as the letters table holds only the key. A letter
// delivered earlier therefore follows the language the player uses now.
Words wordsOf(const Exchange& exchange, const Player& player, std::string_view key) {
  const std::string language = languageOf(exchange, player);
  const Json& letter = worldLetter(exchange, key);
  const Json& writer = letter["writer"];
  return {.title = inLanguage(letter["title"], language),
          .writer = writer.isObject() ? inLanguage(writer, language) : std::string(),
          .body = inLanguage(letter["body"], language)};
}

// Run before the mailbox is listed and before the badge is worked out, so it repeats often. INSERT
// OR IGNORE leaves a letter already delivered as it is, which relies on a unique key in the table.
// The gift is copied at delivery, so a later change to the world's file does not alter a gift
// already delivered.
void deliverLetters(Exchange& exchange, const Player& player) {
  for (const Json& letter : exchange.world.file("mail")["letters"].items()) {
    // The level is tested on each run, so a letter held back at level 9 for its "lv" of 10 arrives
    // with the first run after the player reaches 10. Without "lv" it goes to players from level
    // 1.
    if (player.lv < letter["lv"].integer(1)) continue;
    SQLite::Statement add(exchange.db,
                          "INSERT OR IGNORE INTO letters (mid, letter, gift, created) VALUES (?, ?, ?, ?)");
    add.bind(1, player.mid);
    add.bind(2, letter["key"].text(""));
    add.bind(3, giftText(letter["gift"]));
    add.bind(4, exchange.now);
    add.exec();
  }
}

Reply listMail(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  deliverLetters(exchange, *player);
  // Letters delivered in one run share the same created time; the id settles their order.
  SQLite::Statement query(exchange.db,
                          "SELECT id, letter, created, gift, received, opened FROM letters WHERE mid = ?"
                          " ORDER BY created DESC, id DESC");
  query.bind(1, player->mid);
  Json list = Json::array();
  while (query.executeStep()) {
    const Words words = wordsOf(exchange, *player, query.getColumn(1).getString());
    Json entry = Json::object({{"id", query.getColumn(0).getInt64()},
                               {"title", words.title},
                               {"created", std::to_string(query.getColumn(2).getInt64())},
                               {"open", query.getColumn(5).getInt()}});
    if (!words.writer.empty()) entry.set("writer", words.writer);
    // A letter without a gift gets no "gift" field; otherwise the field tells only whether the
    // gift was received, not what it is.
    if (!query.getColumn(3).getString().empty())
      entry.set("gift", query.getColumn(4).getInt() != 0 ? "received" : "gift");
    list.push(std::move(entry));
  }
  return list.dump();
}

struct Letter {
  std::int64_t id = 0;
  std::string key, gift;
  bool received = false;
};

// Looks the letter up by player and id together, so a player cannot reach another's letter by
// naming its id. The updates in openMail and receiveGift go by id alone and depend on this check.
// Empty when the request has no id or no row matches.
std::optional<Letter> loadLetter(Exchange& exchange, int mid) {
  const auto id = exchange.request.number("id");
  if (!id) return std::nullopt;
  SQLite::Statement query(exchange.db, "SELECT id, letter, gift, received FROM letters WHERE mid = ? AND id = ?");
  query.bind(1, mid);
  query.bind(2, static_cast<std::int64_t>(*id));
  if (!query.executeStep()) return std::nullopt;
  return Letter{.id = query.getColumn(0).getInt64(),
                .key = query.getColumn(1).getString(),
                .gift = query.getColumn(2).getString(),
                .received = query.getColumn(3).getInt() != 0};
}

Reply openMail(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<Letter> letter = loadLetter(exchange, player->mid);
  if (!letter) return refused("no such letter");
  // Opening does not count as receiving: the gift stays due, and so does the badge for it.
  SQLite::Statement read(exchange.db, "UPDATE letters SET opened = 1 WHERE id = ?");
  read.bind(1, letter->id);
  read.exec();
  const Words words = wordsOf(exchange, *player, letter->key);
  Json body = Json::object({{"id", letter->id},
                            {"title", words.title},
                            {"data", words.body},
                            {"gift", letter->received ? std::string() : letter->gift}});
  // An unsigned letter answers the number 0 as its writer here, while listMail leaves the field
  // out.
  body.set("writer", words.writer.empty() ? Json(0) : Json(words.writer));
  return body.dump();
}

Reply receiveGift(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<Letter> letter = loadLetter(exchange, player->mid);
  if (!letter || letter->gift.empty()) return refused("no gift");
  // The row's own flag is tested first, and claimOnce is asked only when it is unset. The letter's
  // id is the reference, so each letter has its own claim.
  if (letter->received || !claimOnce(exchange, player->mid, "mail", std::to_string(letter->id)))
    return refused("received already");
  // Sets opened as well, so a gift taken without opening the letter leaves it read.
  SQLite::Statement mark(exchange.db, "UPDATE letters SET received = 1, opened = 1 WHERE id = ?");
  mark.bind(1, letter->id);
  mark.exec();
  auto gift = Json::parse(letter->gift);
  if (!gift) return refused("not a gift");
  Json entries = Json::array();
  // The stored text is an object keyed "1", "2"; grantList takes an array, so the keys are
  // dropped: {"1": a, "2": b} becomes [a, b].
  for (const Json::Member& member : gift->members()) entries.push(member.value);
  const Granted granted = grantList(exchange, *player, entries);
  Json reply = Json::object({{"gift", letter->gift}});
  if (granted.heroes.size() > 0) reply.set("Hero", granted.heroes);
  return reply.dump();
}

}  // namespace

Reply mail(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", listMail}, Verb{"open", openMail}, Verb{"gift", receiveGift}};
  return dispatch(exchange, "t", kVerbs);
}

// Whether a letter waits unread or with its gift, for the home screen's badge.
bool mailPending(Exchange& exchange, const Player& player) {
  // Delivers first, so that a letter newly allowed by the player's level already counts for the
  // badge.
  deliverLetters(exchange, player);
  // A letter with a gift waits until the gift is received, even if opened; one without waits only
  // until it is opened.
  SQLite::Statement query(exchange.db,
                          "SELECT 1 FROM letters WHERE mid = ? AND ((gift <> '' AND received = 0) OR"
                          " (gift = '' AND opened = 0)) LIMIT 1");
  query.bind(1, player.mid);
  return query.executeStep();
}

}  // namespace hm::server::scripts
