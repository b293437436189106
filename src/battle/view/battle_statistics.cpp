#include "battle/view/battle_statistics.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "battle/exchange/unit_loading.h"
#include "battle/view/results_rules.h"
#include "core/game.h"
#include "core/ui/gauges.h"
#include "core/ui/popup.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit.h"
#include "core/ui/windows.h"
#include "platform/platform.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr Color kOwnBar{255, 150, 40, 255};
constexpr Color kEnemyBar{220, 50, 50, 255};
constexpr Color kRail{40, 30, 30, 255};

double dealt(const Battle& battle, Side side, const std::string& dataIndex) {
  double sum = 0;
  for (const DamageStat& stat : battle.damageStats)
    if (stat.side == side && stat.dataIndex == dataIndex) sum += stat.damage;
  return sum;
}

DamageRow rowOf(const Battle& battle, Side side, const UnitEntry& entry) {
  return {.no = entry.no.value,
          .dataIndex = entry.dataIndex,
          .lv = entry.lv,
          .rank = entry.rank.value_or(0),
          .color = entry.color.value_or(1),
          .damage = dealt(battle, side, entry.dataIndex)};
}

// One row: the thumbnail, the bar filling towards the thumbnail's far side, the figure counting up above it.
void drawRow(Game& game, Node window, const DamageRow& row, bool own, double y, double scale, LifetimeId lifetime) {
  Toolkit& kit = game.kit;
  Node group = kit.display.group();
  window.insert(group);
  group.at(own ? 40 : 280, y);
  std::optional<HeroThumbValues> values;
  if (row.lv) {
    values = HeroThumbValues{.lv = row.lv, .rank = row.rank, .color = row.color};
  } else if (row.dataIndex == kGuestIndex && kit.lookups->ownedHero) {
    // A guest hero stands at the level of the owned hero it copies.
    if (const std::optional<OwnedHero> base = kit.lookups->ownedHero(guestBaseNo))
      values = HeroThumbValues{.lv = base->lv, .rank = base->rank, .color = base->color};
  }
  Thumbnail thumb = makeHeroThum(kit, group, row.no, values);
  thumb.group.scale(0.8);
  // The enemy's bar is the own one mirrored, so it fills from the right towards its thumbnail.
  Node barGroup = kit.display.group();
  group.insert(barGroup);
  barGroup.at(own ? 65 : -65, 8).xScale(own ? 1 : -1);
  auto gauge = std::make_shared<Gauge>(makeGauge(kit, barGroup, 70, 5, kRail, own ? kOwnBar : kEnemyBar));
  updateGauge(*gauge, 0, 1, Point{0, 0});
  Node figure = kit.display.group();
  group.insert(figure);
  figure.at(own ? 50 : -50, -8);
  drawText(kit, figure, "0", {.size = 12});
  auto ticks = std::make_shared<std::vector<double>>(countUp(row.damage));
  auto at = std::make_shared<std::size_t>(0);
  kit.tweens.every(
      10,
      [&kit, ticks, at, gauge, figure, scale, total = row.damage]() mutable {
        if (*at >= ticks->size()) return;
        const double shown = (*ticks)[(*at)++];
        updateGauge(*gauge, scale > 0 ? shown : 0, scale > 0 ? scale : 1, Point{0, 0});
        figure.allDelete();
        drawText(kit, figure, fmt::format("{}", static_cast<long long>(*at >= ticks->size() ? total : shown)),
                 {.size = 12});
      },
      static_cast<int>(std::max<std::size_t>(ticks->size(), 1)), lifetime);
}

}  // namespace

DamageTable damageTable(const Battle& battle) {
  DamageTable table;
  for (const UnitEntry& entry : battle.setup.playerList) table.own.push_back(rowOf(battle, Side::player, entry));
  const int wave = std::max(battle.wave, 1);
  if (wave <= static_cast<int>(battle.setup.enemyList.size())) {
    for (const UnitEntry& entry : battle.setup.enemyList[static_cast<std::size_t>(wave - 1)])
      table.enemy.push_back(rowOf(battle, Side::enemy, entry));
  }
  for (const auto* rows : {&table.own, &table.enemy})
    for (const DamageRow& row : *rows) table.scale = std::max(table.scale, row.damage);
  return table;
}

void openStatistics(BattleContext& c) {
  Game& game = c.game;
  Toolkit& kit = game.kit;
  Node layer = c.layers.statisticsGroup;
  layer.allDelete();
  // The window's own lifetime: closing it stops every count.
  auto window = std::make_shared<Lifetime>(game.platform.lifetimes);
  // Any tap closes it.
  Node group = openPopup(kit, layer,
                         {.size = {300, 400},
                          // Opaque: the result screen's own figures must not read through the damage figures.
                          .window = {.color = {24, 30, 44, 255}},
                          .dim = {0, 0, 0, 180},
                          .dimArea = DimArea::overscan,
                          .closeOnWindow = true,
                          .ms = 0,
                          .onClosed = [window] { window->end(); },
                          .lifetime = window->id()})
                   .window();
  makeTitleWindow(kit, group, 160, 55, 220);
  drawText(kit, group, game.text(text::statisticsTitle), {.size = 13}).at(160, 55);
  if (!c.battle) return;
  const DamageTable table = damageTable(*c.battle);
  // A faint band under each row and a brass rule between the sides, so the two columns read as facing teams and
  // not as figures loose on a black page.
  const std::size_t rows = std::max(table.own.size(), table.enemy.size());
  for (std::size_t i = 0; i < rows; ++i) {
    Node band = kit.display.rect(22, 75 + 60 * static_cast<double>(i), 276, 52);
    band.color({255, 255, 255, static_cast<std::uint8_t>(i % 2 == 0 ? 16 : 8)});
    group.insert(band);
  }
  if (rows > 0) {
    Node rule = kit.display.rect(159.5, 75, 1, 60 * static_cast<double>(rows) - 8);
    rule.color({201, 164, 86, 110});
    group.insert(rule);
  }
  double y = 100;
  for (const DamageRow& row : table.own) {
    drawRow(game, group, row, true, y, table.scale, window->id());
    y += 60;
  }
  y = 100;
  for (const DamageRow& row : table.enemy) {
    drawRow(game, group, row, false, y, table.scale, window->id());
    y += 60;
  }
}

}  // namespace hm
