// The gem shop's side of the server: the products and their gems, a store purchase recorded and credited once, and
// the VIP status with what each level brings. The store charges nothing; its receipt names the product and the
// device's transaction, and a receipt seen before is answered with the wallet as it stands.
#include <SQLiteCpp/Statement.h>

#include <array>
#include <string>

#include "server/rules/experience.h"
#include "server/rules/grants.h"
#include "server/rules/player.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

const Json& productNamed(const World& world, std::string_view id) {
  static const Json none;
  for (const Json& product : world.file("shop")["gems"].items()) {
    if (product["id"].text("") == id) return product;
  }
  return none;
}

// The exp each VIP level starts at; -1 past the last.
std::int64_t nextVipExp(const World& world, int vipLevel) {
  const Json& steps = world.file("levels")["vip"];
  const std::size_t next = static_cast<std::size_t>(vipLevel) + 1;
  return next < steps.size() ? steps.at(next).int64(0) : -1;
}

Json vipStatus(const World& world, const Player& player) {
  return Json::object(
      {{"vipLevel", player.vipLevel}, {"vipExp", player.vipExp}, {"nextExp", nextVipExp(world, player.vipLevel)}});
}

Reply products(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  Json list = Json::array();
  for (const Json& product : exchange.world.file("shop")["gems"].items()) {
    list.push(Json::object({{"id", product["id"].text("")}, {"gem", product["gem"].int64(0)}}));
  }
  Json reply = vipStatus(exchange.world, *player);
  reply.set("list", list);
  return reply.dump();
}

void recordPurchase(Exchange& exchange, int mid, std::string_view product, std::string_view receipt) {
  SQLite::Statement write(exchange.db,
                          "INSERT INTO products (mid, product, receipt, device, at) VALUES (?, ?, ?, ?, ?)");
  write.bind(1, mid);
  write.bind(2, std::string(product));
  write.bind(3, std::string(receipt));
  write.bind(4, exchange.request.device());
  write.bind(5, exchange.now);
  write.exec();
}

Reply buy(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto parsed = Json::parse(exchange.request["receipt"]);
  if (!parsed) return refused("no receipt");
  const Json& receipt = *parsed;
  const std::string id = receipt["product"].text("");
  const std::string transaction = receipt["transaction"].text("");
  const Json& product = productNamed(exchange.world, id);
  if (product.isNull() || transaction.empty() || id != exchange.request["product"]) return refused("no such purchase");
  // A device numbers its own transactions, so the pair is what is unique; the claim is nobody's account.
  if (claimOnce(exchange, 0, "gemPurchase", exchange.request.device() + ":" + transaction)) {
    player->gem += product["gem"].int64(0);
    player->vipExp += product["vipExp"].int64(0);
    player->vipLevel = std::max(player->vipLevel, vipLevelFor(exchange.world, player->vipExp));
    recordPurchase(exchange, player->mid, id, exchange.request["receipt"]);
    savePlayer(exchange.db, *player);
  }
  Json reply = vipStatus(exchange.world, *player);
  reply.set("gem", player->gem);
  return reply.dump();
}

Reply vipMerits(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string language = languageOf(exchange, *player);
  Json merits = Json::array();
  for (const Json& merit : exchange.world.file("shop")["vipMerits"].items()) merits.push(inLanguage(merit, language));
  Json reply = vipStatus(exchange.world, *player);
  reply.set("merits", merits);
  return reply.dump();
}

}  // namespace

Reply gemStore(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", products}, Verb{"buy", buy}, Verb{"vip", vipMerits}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
