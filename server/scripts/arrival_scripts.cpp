// The home screen's greetings: the news list and each item's page, the store-review answer, and gift codes. Every
// text goes out in the player's language; what a code grants and what was answered are kept as claims, so that a
// resend grants nothing twice.
#include <SQLiteCpp/Statement.h>

#include <array>

#include "base/strings.h"
#include "server/rules/player.h"
#include "server/scripts/arrival.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// Changes only the letters a to z; other bytes, such as those of Japanese text, pass through
// unchanged.
std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

const Json& arrival(const Exchange& exchange) { return exchange.world.file("arrival"); }

// Asks about one account, where claimedByAnyone looks across all of them. A claim is named by its
// kind and a reference, such as "giftCode" and the code itself.
bool claimed(Exchange& exchange, int mid, std::string_view kind, std::string_view ref) {
  SQLite::Statement query(exchange.db, "SELECT 1 FROM claims WHERE mid = ? AND kind = ? AND ref = ?");
  query.bind(1, mid);
  query.bind(2, std::string(kind));
  query.bind(3, std::string(ref));
  return query.executeStep();
}

bool claimedByAnyone(Exchange& exchange, std::string_view kind, std::string_view ref) {
  SQLite::Statement query(exchange.db, "SELECT 1 FROM claims WHERE kind = ? AND ref = ?");
  query.bind(1, std::string(kind));
  query.bind(2, std::string(ref));
  return query.executeStep();
}

void claim(Exchange& exchange, int mid, std::string_view kind, std::string_view ref) {
  // A row that clashes with one already stored is dropped without an error, so the first claim and
  // its time stay.
  SQLite::Statement insert(exchange.db, "INSERT OR IGNORE INTO claims (mid, kind, ref, at) VALUES (?, ?, ?, ?)");
  insert.bind(1, mid);
  insert.bind(2, std::string(kind));
  insert.bind(3, std::string(ref));
  insert.bind(4, exchange.now);
  insert.exec();
}

// The reply is a bare array with the titles only; the client gets the text of an item from
// newsPage by its id.
Reply newsList(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string language = languageOf(exchange, *player);
  Json list = Json::array();
  for (const Json& news : arrival(exchange)["news"].items()) {
    // Some numbers go as text, as the real service sends them.
    list.push(Json::object({{"id", news["id"].integer(0)},
                            {"title", inLanguage(news["title"], language)},
                            {"start_time", std::to_string(news["start"].int64(0))},
                            {"end_time", news["end"].int64(0)},
                            {"modified", news["modified"].integer(0)}}));
  }
  return list.dump();
}

Reply newsPage(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string language = languageOf(exchange, *player);
  const std::optional<long long> id = exchange.request.number("id");
  for (const Json& news : arrival(exchange)["news"].items()) {
    // A missing or unreadable id matches no item, so the request ends in the refusal after the
    // loop, like an unknown number.
    if (!id || news["id"].integer(0) != *id) continue;
    Json blocks = Json::array();
    for (const Json& block : news["blocks"].items()) {
      blocks.push(Json::object({{"img", block["img"].text("")}, {"text", inLanguage(block["text"], language)}}));
    }
    return blocks.dump();
  }
  return refused("no such news");
}

// Either answer ends the prompt for this account.
Reply reviewAnswer(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const Json& review = arrival(exchange)["review"];
  // Only the prompt now in the world file can be answered. This keeps claims for made-up ids out
  // of the table.
  if (exchange.request["id"] != review["id"].text("")) return refused("no such prompt");
  // The id is part of the claim, so a prompt with a new id is offered again even to players who
  // answered an earlier one.
  claim(exchange, player->mid, "review", exchange.request["id"]);
  return Json::object({{"result", "ok"}}).dump();
}

// A code is typed by hand: case and surrounding spaces do not matter. A code marked once serves the first account.
Reply giftCode(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  // Only the typed text is raised to capitals, so the codes in the world file have to be written
  // in capitals to match: " abc1 " finds "ABC1".
  const std::string typed = upper(trim(exchange.request["code"]));
  for (const Json& code : arrival(exchange)["giftCodes"].items()) {
    const std::string name = code["code"].text("");
    if (name != typed) continue;
    // The player's own claim is looked up first. The account that used up a code marked once is
    // then told "already", and only other accounts hear "once".
    if (claimed(exchange, player->mid, "giftCode", name)) return std::string("already");
    if (code["once"].flag() && claimedByAnyone(exchange, "giftCode", name)) return std::string("once");
    // The claim is what stops the next request with the same code, so a grant must not go out
    // without it.
    claim(exchange, player->mid, "giftCode", name);
    player->gem += code["gem"].int64(0);
    savePlayer(exchange.db, *player);
    // `gem` is the new total, not the amount granted: a code worth 100 on a balance of 250 answers
    // 350. The other outcomes are plain words instead of an object.
    return Json::object({{"result", "ok"}, {"gem", player->gem}}).dump();
  }
  return std::string("nocode");
}

}  // namespace

// Writes straight into the caller's status. News, banners and tips are set on each call, even when
// their lists are empty; survey and review appear only when their conditions hold.
void addArrival(Exchange& exchange, const Player& player, Json& status) {
  const Json& world = arrival(exchange);
  const std::string language = languageOf(exchange, player);
  // An id of -1 goes out when the world names no news to pop up.
  status.set("news", Json::object({{"id", world["popupNews"].integer(-1)}}));
  Json banners = Json::array();
  for (const Json& banner : world["banners"].items()) {
    banners.push(Json::object(
        {{"img", banner["img"].text("")}, {"link", banner["link"].text("")}, {"post", banner["post"].text("")}}));
  }
  status.set("banner", banners);
  Json tips = Json::array();
  for (const Json& tip : world["tips"].items()) tips.push(inLanguage(tip, language));
  status.set("tips", tips);
  // The survey is offered from its level on; the page says whether it was answered, so the offer stays.
  const Json& survey = world["survey"];
  // A world without a survey has no id here and sends nothing; a survey without a level is open
  // from level 1.
  if (survey.has("id") && player.lv >= survey["fromLevel"].integer(1)) {
    status.set("enquete",
               Json::object({{"id", survey["id"].integer(0)}, {"title", inLanguage(survey["title"], language)}}));
  }
  const Json& review = world["review"];
  // The claim written by reviewAnswer under the same kind and id is what ends the offer, so both
  // must use the same words. Until then the prompt returns with each status.
  if (player.lv >= review["fromLevel"].integer(1) && !claimed(exchange, player.mid, "review", review["id"].text(""))) {
    status.set("review", Json::object({{"id", review["id"].integer(0)},
                                       {"text", inLanguage(review["text"], language)},
                                       {"url", review["url"].text("")}}));
  }
}

// The request's `t` picks the handler, here and in the two functions below.
Reply news(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", newsList}, Verb{"info", newsPage}};
  return dispatch(exchange, "t", kVerbs);
}

Reply review(Exchange& exchange) {
  // Both verbs share one handler, so the claim records that the prompt was answered but not which
  // answer was given.
  static constexpr std::array kVerbs{Verb{"get", reviewAnswer}, Verb{"not", reviewAnswer}};
  return dispatch(exchange, "t", kVerbs);
}

Reply serial(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"get", giftCode}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
