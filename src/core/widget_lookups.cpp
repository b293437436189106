/*
 * Fills the ToolkitLookups with functions that read the player's tables and the masters at the
 * moment a widget asks, so nothing is cached here. Most go through rowOf or a master getter and
 * pass on an empty answer when the row or field is missing.
 */
#include "core/widget_lookups.h"

#include "core/navigation_marks.h"
#include "core/store/masters.h"
#include "core/store/table_calls.h"
#include "core/ui/thumbnails.h"

namespace hm {
namespace {

// A failed query and a missing row both come back as nothing, so callers cannot tell them apart.
std::optional<Json> rowOf(const TableCalls& db, std::string_view table, int no) {
  Result<std::optional<Json>> row = db.selectOne({.table = std::string(table), .where = {{"no = ?", {no}}}});
  if (!row) return std::nullopt;
  return std::move(*row);
}

}  // namespace

// The functions keep references to db, masters and navigation, so all three must outlive the
// returned lookups.
ToolkitLookups widgetLookups(const TableCalls& db, const Masters& masters, Navigation& navigation) {
  ToolkitLookups look;
  look.soulLevel = [&db](int soulNo) -> std::optional<int> {
    const std::optional<Json> row = rowOf(db, "dragonSouls", soulNo);
    return row ? (*row)["lv"].integer() : std::nullopt;
  };
  look.ownedQuantity = [&db](int itemNo) -> std::optional<std::int64_t> {
    // A dragon soul's count lives beside its level, in a table of its own.
    const std::optional<Json> row = rowOf(db, isDragonSoul(itemNo) ? "dragonSouls" : "items", itemNo);
    return row ? (*row)["qty"].int64() : std::nullopt;
  };
  look.itemName = [&db, &masters](int itemNo) -> std::optional<std::string> {
    // The item masters come first, for dragon souls too; the soul's own masters are asked only
    // when those give no name.
    if (std::optional<std::string> name = masters.getITEMMASTER(ItemId{itemNo})["name"].text()) return name;
    // A dragon soul the item masters do not list is named by its own masters, alike at every level.
    if (!isDragonSoul(itemNo)) return std::nullopt;
    const Result<std::optional<Json>> soul =
        db.selectOne({.table = "dragonSoulMasters", .columns = {"name"}, .where = {{"no = ?", {itemNo}}}});
    // The first test catches a failed query, the second a query that found no row.
    if (!soul || !*soul) return std::nullopt;
    return (**soul)["name"].text();
  };
  look.itemColor = [&masters](int itemNo) { return masters.getITEMMASTER(ItemId{itemNo})["color"].integer(); };
  look.ownedHero = [&db](int heroNo) -> std::optional<OwnedHero> {
    const std::optional<Json> row = rowOf(db, "heroes", heroNo);
    if (!row) return std::nullopt;
    // Once the row exists, missing fields fall back to level 0, rank 0 and colour 1 instead of
    // voiding the whole answer.
    return OwnedHero{
        .lv = (*row)["lv"].integer(0), .rank = (*row)["rank"].integer(0), .color = (*row)["color"].integer(1)};
  };
  look.heroType = [&masters](int heroNo) { return masters.getHEROMASTER(HeroId{heroNo})["atb"].integer(); };
  look.heroName = [&masters](int heroNo) { return masters.getHEROMASTER(HeroId{heroNo})["name"].text(); };
  look.stageName = [&db](int stageNo) -> std::optional<std::string> {
    const std::optional<Json> stage = rowOf(db, "campaignMasters", stageNo);
    return stage ? (*stage)["name"].text() : std::nullopt;
  };
  look.stageMapPicture = [&db](int stageNo) -> std::optional<std::string> {
    const std::optional<Json> stage = rowOf(db, "campaignMasters", stageNo);
    if (!stage) return std::nullopt;
    // Two steps: the stage's row names its map by number, and the map's row holds the picture. A
    // break at either gives nothing.
    const std::optional<int> mapNo = (*stage)["mapno"].integer();
    if (!mapNo) return std::nullopt;
    const std::optional<Json> map = rowOf(db, "mapMasters", *mapNo);
    return map ? (*map)["img"].text() : std::nullopt;
  };
  look.forgetHomeState = [&navigation] { markHomeStale(navigation); };
  return look;
}

}  // namespace hm
