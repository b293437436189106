/*
 * Turns the crusade's JSON replies into plain values and works out how its map looks and scrolls,
 * without drawing anything. The three readers give nullopt when the reply is not a JSON object and
 * otherwise fill in defaults for what is absent. Map offsets are 0 at the left edge and grow
 * negative to the right, and offsetFor, fogPlan and MapDrag share that sense. MapDrag takes
 * touches through began, moved and released, and frame then lets the map glide on.
 */
#include "scenes/events/crusade_rules.h"

#include <algorithm>
#include <cmath>

#include "base/json.h"
#include "base/strings.h"
#include "scenes/events/event_replies.h"

namespace hm {
namespace {

constexpr double move_inertia = 0.9;
constexpr double kGlideRest = 0.2;
constexpr double kDragPace = 0.75;
constexpr double kFogGap = 50;
constexpr double kMapWidth = 960;

CrusadeHeroState heroState(const Json& state) {
  // A hero without recorded values counts as unhurt, with 100 hp and no energy.
  return {.hp = state["hp"].integer(100), .energy = state["energy"].integer(0)};
}

}  // namespace

std::optional<CrusadeMap> readCrusadeMap(std::string_view reply) {
  auto parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& r = *parsed;
  CrusadeMap map{.current = r["state"]["no"].integer(1), .chance = r["state"]["chance"].integer(0)};
  for (const Json::Member& member : r["map"].members()) {
    const Json& n = member.value;
    // The position is one text with a dash: "120-85" gives x 120 and y 85. If it does not split
    // into exactly two parts, both are 0.
    const std::vector<std::string> pos = split(n["pos"].text(""), "-");
    CrusadeNode node{.no = Json(member.key).integer(0),
                     .x = pos.size() == 2 ? Json(pos[0]).number().value_or(0) : 0,
                     .y = pos.size() == 2 ? Json(pos[1]).number().value_or(0) : 0,
                     .img = n["img"].text(""),
                     .enemy = n["type"].text("") == "enemy",
                     .state = n["state"].text(""),
                     .mid = n["data"]["mid"].int64(0),
                     .party = n["data"]["party"].text("")};
    for (const Json* hero : entriesOf(n["data"]["hero"])) node.heroes[(*hero)["no"].integer(0)] = heroState(*hero);
    map.nodes.push_back(std::move(node));
  }
  // The nodes come as members of an object, whose order need not follow their numbers: "10" may
  // stand before "2".
  std::sort(map.nodes.begin(), map.nodes.end(), [](const auto& a, const auto& b) { return a.no < b.no; });
  for (const Json::Member& member : r["hero"].members()) {
    // A key that is no number is skipped here, whereas a node with such a key is kept as number 0.
    if (auto no = Json(member.key).integer()) map.heroes[*no] = heroState(member.value);
  }
  return map;
}

std::optional<CrusadeEnemy> readCrusadeEnemy(std::string_view reply) {
  auto parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& r = *parsed;
  CrusadeEnemy enemy{.name = r["name"].text(""),
                     .avatar = r["avatar"].integer(0),
                     .lv = r["lv"].integer(1),
                     .vip = r["vip"].integer(0) == 1,
                     .guild = r["guild"].text("")};
  for (const Json* hero : entriesOf(r["heroes"])) {
    enemy.heroes.push_back({.no = (*hero)["no"].integer(0),
                            .lv = (*hero)["lv"].integer(1),
                            .rank = (*hero)["rank"].integer(1),
                            .color = (*hero)["color"].integer(1)});
  }
  return enemy;
}

std::optional<CrusadeTreasure> readCrusadeTreasure(std::string_view reply) {
  auto parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& r = *parsed;
  CrusadeTreasure treasure;
  // Gold is set only when the reply has it, unlike the coins, which fall back to 0.
  if (!r["gold"].isNull()) treasure.gold = r["gold"].int64(0);
  treasure.crusadeCoin = r["crusadeCoin"].int64(0);
  for (const Json* item : entriesOf(r["item"])) {
    treasure.items.push_back(itemReward((*item)["no"].integer(0), (*item)["qty"].int64(1)));
  }
  for (const Json::Member& member : r["heroInfo"].members()) {
    // These quantities join the same list after the items. Without a bqty they count 0, while an
    // item without a qty counts 1.
    if (auto no = Json(member.key).integer()) treasure.items.push_back(itemReward(*no, member.value["bqty"].int64(0)));
  }
  for (const Json* soul : entriesOf(r["DSoul"])) {
    treasure.souls.push_back({.no = (*soul)["no"].integer(0),
                              .blv = (*soul)["blv"].integer(0),
                              .alv = (*soul)["alv"].integer(0),
                              .aqty = (*soul)["aqty"].integer(0)});
    // Pushed in step with souls, so the same index in both lists means the same soul.
    treasure.soulGains.push_back((*soul)["getqty"].int64(0));
  }
  return treasure;
}

PlaceLook placeLook(int no, int current) {
  if (no < current) return PlaceLook::passed;
  return no == current ? PlaceLook::current : PlaceLook::ahead;
}

// Brings x to the middle of a 320 point screen without passing the left edge: x = 400 gives -240,
// x = 100 gives 0. The right edge is not checked here.
double offsetFor(double x) { return std::min(0.0, 160 - x); }

FogPlan fogPlan(int current, double x) {
  // The map's last screen starts at 960 - 320 = 640.
  constexpr double kLastScreen = -640;
  if (current == kCrusadeAllTaken || x + kFogGap >= kMapWidth - kFogWidth) return {.lowerBound = kLastScreen};
  const double left = x + kFogGap;
  // A fog that ends within the first screen leaves the map where it is rather than past its left edge.
  return {.drawn = true, .left = left, .lowerBound = std::min(0.0, -(left + kFogWidth - 320))};
}

void MapDrag::began(double x, double y) {
  touching = true;
  lastX = x;
  lastY = y;
  // A new touch stops a glide still under way.
  scl_delta = 0;
}

void MapDrag::moved(double x, double y) {
  if (!touching) return;
  // The map follows at three quarters of the finger's pace: 20 points move it 15. This last step
  // also stays behind as the starting speed of the glide.
  scl_delta = kDragPace * (x - lastX);
  // The lower bound is applied last, here as in frame, so it wins if the two bounds ever cross.
  offset = std::max(scl_disable_x_down, std::min(scl_disable_x_top, offset + scl_delta));
  lastX = x;
  lastY = y;
}

void MapDrag::released(double x, double y) {
  touching = false;
  lastX = x;
  lastY = y;
}

void MapDrag::frame() {
  // Glides only once the finger is off. A step of 15 is followed by 13.5 and 12.15, until it falls
  // inside the rest band and is set to 0.
  if (!touching && (scl_delta < -kGlideRest || scl_delta >= kGlideRest)) {
    offset += scl_delta;
    scl_delta *= move_inertia;
    if (scl_delta >= -kGlideRest && scl_delta < kGlideRest) scl_delta = 0;
  }
  // Runs on every frame, touched or not, so a changed bound takes hold without a new drag.
  if (offset > scl_disable_x_top) offset = scl_disable_x_top;
  if (offset < scl_disable_x_down) offset = scl_disable_x_down;
}

}  // namespace hm
