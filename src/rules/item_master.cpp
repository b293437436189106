/*
 * Parses item master rows from JSON and keeps the results by item number. ItemCatalog::find asks
 * the masters at the first request for a number and answers later ones from its map.
 */
#include "rules/item_master.h"

#include "base/json.h"
#include "core/store/masters.h"

namespace hm {

StatValues statValuesFrom(const Json& row) {
  StatValues values;
  // The index is shared with kStats, so its order decides which stat a value belongs to.
  for (std::size_t at = 0; at < kStats.size(); ++at) values[at] = row[kStats[at].key].number();
  return values;
}

ItemMaster itemMasterFrom(const Json& row) {
  ItemMaster item{.no = ItemId{row["no"].integer(0)},
                  .type = row["type"].integer(0),
                  .name = row["name"].text(""),
                  .price = row["price"].number(0),
                  .soul = row["soul"].number(),
                  .equipLevel = row["equipLevel"].integer(0),
                  .stats = statValuesFrom(row)};
  item.drop = row["drop"].text("");
  // The decoded recipe is an object with a cost and an inner list of materials; a material without
  // a number is left out.
  const Json recipe = row["recipe"].decoded();
  item.recipeCost = recipe["cost"].int64(0);
  for (const Json& material : recipe["recipe"].items()) {
    const std::optional<int> no = material["no"].integer();
    if (!no) continue;
    item.recipe.push_back({ItemId{*no}, material["qty"].int64(0)});
  }
  return item;
}

const ItemMaster* ItemCatalog::find(ItemId no) const {
  auto found = parsed_.find(no.value);
  if (found == parsed_.end()) {
    const Json& row = masters_.getITEMMASTER(no);
    std::optional<ItemMaster> item;
    if (!row.isNull()) item = itemMasterFrom(row);
    // A missing row is stored as an empty optional, so it too is looked up only once.
    found = parsed_.emplace(no.value, std::move(item)).first;
  }
  // Map entries do not move when others are added, so the pointer outlasts later finds.
  return found->second ? &*found->second : nullptr;
}

}  // namespace hm
