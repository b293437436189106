// The account's set-up, its naming, and what the title and the top bar read of the player.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <optional>

#include "base/player_text.h"
#include "base/strings.h"
#include "server/rules/experience.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/stamina.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// The starting state is made with the first request that names the account; this records that the game has seen
// it, so the answer tells a first start from a later one.
Reply setUp(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  if (player->initDone) return std::string("EXIST");
  player->initDone = true;
  savePlayer(exchange.db, *player);
  return std::string("INIT END");
}

bool nameTaken(Exchange& exchange, int mid, const std::string& name) {
  SQLite::Statement query(exchange.db, "SELECT 1 FROM players WHERE name = ? AND mid != ?");
  query.bind(1, name);
  query.bind(2, mid);
  return query.executeStep();
}

// The game tests replies for these words anywhere in their text: a name that held one would turn every later reply
// that carries it (the player data, the answer to the naming itself) into a ban, an error or a refusal.
constexpr std::array kReplyWords{"error", "BAN", "maintenanceMode", "long", "MISS", "NoData"};

// How wide a name stands: a character of ASCII counts one and any other two, so the limit holds twice as many
// letters and digits as kana or kanji, and a name takes no more room on any screen than the widest allowed.
std::size_t nameWidth(std::string_view name) {
  std::size_t width = 0;
  for (std::string_view character : utf8Characters(name)) width += character.size() == 1 ? 1 : 2;
  return width;
}

// What stands against a name that the player may write: none, or the refusal word. `name` is the checked form.
std::optional<std::string> nameRefusal(Exchange& exchange, int mid, const CheckedText& name) {
  if (name.verdict == TextVerdict::empty) return "none";
  if (name.verdict != TextVerdict::ok) return "name";
  const Json& rules = exchange.world.settings()["names"];
  if (nameWidth(name.text) > static_cast<std::size_t>(rules["maxWidth"].integer(20))) return "long";
  // The words are looked for in the folded form, so a full-width "ｅｒｒｏｒ" is the word it reads as.
  bool barred = nameTaken(exchange, mid, name.text);
  for (const Json& word : rules["barred"].items()) barred = barred || contains(name.text, word.text(""));
  for (const char* word : kReplyWords) barred = barred || contains(name.text, word);
  if (barred) return "name";
  return std::nullopt;
}

// A name is text the faces draw, no wider than the world's limit (ten kana, twenty letters), kept in its folded
// form, which no other player's name has.
Reply changeName(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const CheckedText name = checkPlayerText(exchange.request["name"]);
  // A resend of the name already given answers as the first send did.
  if (!player->name.empty()) {
    if (name.verdict == TextVerdict::ok && player->name == name.text) {
      return Json::object({{"afterName", name.text}}).dump();
    }
    return refused("already named");
  }
  if (auto refusal = nameRefusal(exchange, player->mid, name)) return *refusal;
  player->name = name.text;
  savePlayer(exchange.db, *player);
  return Json::object({{"afterName", name.text}}).dump();
}

// A new name for a named player costs gems; the first name is given free by the naming.
Reply rename(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const CheckedText name = checkPlayerText(exchange.request["name"]);
  if (name.verdict == TextVerdict::ok && name.text == player->name) return std::string("same");
  if (auto refusal = nameRefusal(exchange, player->mid, name)) return *refusal == "none" ? "name" : *refusal;
  const std::int64_t price = exchange.world.file("arrival")["rename"]["gem"].int64(100);
  if (player->gem < price) return std::string("gem");
  player->gem -= price;
  player->name = name.text;
  savePlayer(exchange.db, *player);
  return Json::object({{"afterName", name.text}, {"afterGem", std::to_string(player->gem)}}).dump();
}

// An avatar is the face of a hero the player owns, or of any monster of the world.
Reply avatarSave(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<long long> no = exchange.request.number("ano");
  if (!no || exchange.world.hero(static_cast<int>(*no)).isNull()) return refused("no such face");
  const bool monster = *no >= 20000 && *no < 30000;
  if (!monster && !loadHero(exchange.db, player->mid, static_cast<int>(*no))) return refused("not owned");
  player->avatar = static_cast<int>(*no);
  savePlayer(exchange.db, *player);
  return Json::object({{"result", "ok"}, {"avatar", player->avatar}}).dump();
}

Reply playerRecord(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  if (exchange.request.has("country")) {
    player->country = exchange.request["country"] == "1" ? 1 : 0;
    savePlayer(exchange.db, *player);
  }
  // The title asks for the record at every start: that is the player's login, and the language its game names is
  // kept from here on for the requests that name none.
  const std::string language = languageOf(exchange, *player);
  SQLite::Statement login(exchange.db, "INSERT OR REPLACE INTO logins (mid, at) VALUES (?, ?)");
  login.bind(1, player->mid);
  login.bind(2, exchange.now);
  login.exec();
  const World& world = exchange.world;
  std::string guildName;
  if (player->guildId != 0) {
    SQLite::Statement guild(exchange.db, "SELECT name FROM guilds WHERE id = ?");
    guild.bind(1, player->guildId);
    if (guild.executeStep()) {
      auto names = Json::parse(guild.getColumn(0).getString());
      if (names) guildName = inLanguage(*names, language);
    }
  }
  const Json& settings = world.settings();
  // Some numbers go as text, as the real service sends them: the game must read both.
  return Json::object({{"name", player->name},
                       {"lv", std::to_string(player->lv)},
                       {"avatar", player->avatar},
                       {"exp", std::to_string(player->exp)},
                       {"nextexp", nextPlayerExp(world, player->lv)},
                       {"unitlv", heroLevelCap(world, player->lv)},
                       {"teamlv", player->lv},
                       {"guildId", player->guildId},
                       {"guildName", guildName},
                       {"vipLevel", player->vipLevel},
                       {"campState", player->campState},
                       {"dsNum", player->dsNum},
                       {"hideFlag", settings["hideInvites"].integer(0)},
                       {"mid", std::to_string(player->mid)},
                       {"invite", player->invite}})
      .dump();
}

Reply mainStatus(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  return Json::object({{"money", std::to_string(player->money)},
                       {"gem", player->gem},
                       {"stamina", player->stamina},
                       {"staminaMax", staminaCap(exchange.world, player->lv)},
                       {"staminaTime", player->staminaTime}})
      .dump();
}

// The game's own clock (`tm`) is not trusted: recovery follows the server's.
Reply stamina(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  return Json::object({{"stamina", player->stamina},
                       {"staminaTime", player->staminaTime},
                       {"status", player->staminaRecovered ? "recover" : "wait"}})
      .dump();
}

}  // namespace

Reply init(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"init", setUp}, Verb{"changeName", changeName}};
  return dispatch(exchange, "proc", kVerbs);
}

Reply playerData(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"pdata", playerRecord}, Verb{"mainStatus", mainStatus},
                                     Verb{"stamina", stamina}, Verb{"changeName", rename},
                                     Verb{"avatarSave", avatarSave}};
  return dispatch(exchange, "proc", kVerbs);
}

}  // namespace hm::server::scripts
