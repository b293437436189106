/*
 * Holds the shop's fixed tables and looks words up in them. One lookup turns the post's word into
 * a counter, the others turn a currency word into its name or icon. Each search takes the first
 * exact match and has its own answer for an unknown word, so callers need no error path.
 */
#include "scenes/shop/shop_counters.h"
#include "core/routes/events.h"
#include "core/routes/guild.h"

#include <array>

namespace hm {
namespace {

// The ordinary shop must stay first, because `counterFor` falls back to the front entry. It shares
// its script with the rare shop, and only the type tells the two apart.
constexpr std::array kCounters{
    ShopCounter{"", "shop.php", "", text::homeShop, routes::mode_home},
    ShopCounter{"rare", "shop.php", "rare", text::homeRareShop, routes::mode_home},
    ShopCounter{"exchange", "exchange.php", "", text::homeExchange, routes::mode_home},
    ShopCounter{"grandArena", "grandArena.php", "", text::grandArenaShopTitle, routes::mode_grandArena},
    ShopCounter{"crusade", "crusade_more.php", "", text::crusadeShopTitle, routes::mode_crusade},
    ShopCounter{"guild", "guild.php", "", text::guildShopTitle, routes::mode_guild},
};

struct Currency {
  std::string_view word;
  TextId name;
  std::string_view icon;
};
// The words must match the currency keys in the server's replies; a new coin also needs its place
// in `kCoins`, which picks the balances out of a purchase reply.
constexpr std::array kCurrencies{
    Currency{"money", text::currencyGold, "image/ui/general/icon_gold.png"},
    Currency{"gem", text::currencyGem, "image/ui/general/icon_gem.png"},
    Currency{"exchangeCoin", text::currencyExchangeCoin, "image/ui/general/icon_exCoin.png"},
    Currency{"grandCoin", text::currencyGrandCoin, "image/ui/general/icon_grandCoin.png"},
    Currency{"crusadeCoin", text::currencyCrusadeCoin, "image/ui/general/icon_crusadeCoin.png"},
    Currency{"guildCoin", text::currencyGuildCoin, "image/ui/general/icon_guildCoin.png"},
};

}  // namespace

const ShopCounter& counterFor(std::string_view post) {
  for (const ShopCounter& counter : kCounters) {
    if (counter.post == post) return counter;
  }
  return kCounters.front();
}

TextId currencyName(std::string_view currency) {
  for (const Currency& known : kCurrencies) {
    if (known.word == currency) return known.name;
  }
  return text::currencyGold;
}

std::string_view currencyIcon(std::string_view currency) {
  for (const Currency& known : kCurrencies) {
    if (known.word == currency) return known.icon;
  }
  return {};
}

}  // namespace hm
