/*
 * Turns the server's reply texts into the plain structs that the map and its requests use. The
 * readers share one pattern: parse, check the outer shape, decode nested values, then copy fields
 * with defaults. A missing field therefore costs only its default, while a reply of the wrong
 * shape gives nothing, or an empty list where the return type has no "nothing". No state is kept
 * between calls.
 */
#include "scenes/campaign/map_reply.h"

#include "base/json.h"
#include "base/strings.h"
#include "core/net/reply_words.h"

namespace hm {
namespace {

// A place counts only as an object with both numbers; half a position gives none, and the node is
// then not drawn.
std::optional<Point> readPosition(const Json& text) {
  const Json place = text.decoded();
  const std::optional<double> x = place["x"].number(), y = place["y"].number();
  if (!place.isObject() || !x || !y) return std::nullopt;
  return Point{*x, *y};
}

std::vector<std::string> texts(const Json& list) {
  std::vector<std::string> read;
  const Json decodedList = list.decoded();
  // Entries that aren't text are left out, so the result can be shorter than the list.
  for (const Json& entry : decodedList.items())
    if (auto text = entry.text()) read.push_back(*text);
  return read;
}

// The first key found in this order decides the kind, so a step holding both "map" and "adv" is a
// map step and its story is ignored.
ProductionStep readStep(const Json& step) {
  using Kind = ProductionStep::Kind;
  if (step.has("map")) return {.kind = Kind::map, .value = step["map"].integer(0)};
  if (step.has("camp")) return {.kind = Kind::camp};
  if (step.has("move")) {
    const Json move = step["move"].decoded();
    return {.kind = Kind::move, .from = move["s"].integer(0), .to = move["e"].integer(0)};
  }
  if (step.has("adv")) return {.kind = Kind::adv, .value = step["adv"].integer(0)};
  if (step.has("start")) return {.kind = Kind::start, .value = step["start"].integer(0)};
  if (step.has("play")) return {.kind = Kind::play, .value = step["play"].integer(0)};
  if (step.has("clear")) return {.kind = Kind::clear};
  return {};
}

}  // namespace

std::vector<int> readNodeList(std::string_view text) {
  std::vector<int> nodes;
  for (const std::string& piece : split(text, ",")) {
    // A piece that gives no integer is left out and the rest are kept.
    if (const auto no = Json(piece).integer()) nodes.push_back(*no);
  }
  return nodes;
}

std::vector<ProductionStep> readProductionSteps(std::string_view data) {
  std::vector<ProductionStep> steps;
  const Result<Json> parsed = Json::parse(data);
  // Data that can't be read gives no steps, and an event without steps goes straight to its end on
  // the map.
  if (!parsed || !parsed->isObject()) return steps;
  // Counting the keys up keeps the steps in number order, with "10" after "9", which sorting keys
  // as text would not. Keys 1, 2 and 4 give two steps.
  for (int key = 1;; ++key) {
    const Json& step = (*parsed)[std::to_string(key)];
    if (step.isNull()) break;
    steps.push_back(readStep(step.decoded()));
  }
  return steps;
}

std::optional<ChapterMap> readChapterMap(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& r = *parsed;
  const Json chap = r["chap"].decoded();
  const std::optional<int> chapter = chap["no"].integer();
  // The chapter's number is the one field without a default: without it the whole reply is
  // refused.
  if (!chap.isObject() || !chapter) return std::nullopt;
  ChapterMap map{.chapter = *chapter,
                 .name = chap["name"].text(""),
                 .mapState = r["mapState"].integer(0),
                 .newChapNo = r["newChapNo"].integer(0),
                 .spinoff = r["spinoff"].integer(0)};
  const Json images = chap["img"].decoded();
  // Pictures are numbered from 1 without gaps; the first missing number ends the strip, and 99 is
  // the most it takes. An image without a name still holds its place, which matters because the
  // strip's width follows from the count.
  for (int i = 1; i <= 99; ++i) {
    const Json& image = images[std::to_string(i)];
    if (image.isNull()) break;
    map.images.push_back(image["img"].text(""));
  }
  const Json nodes = r["map"].decoded();
  // A node without a readable position is kept in the list with none, so its other fields are
  // still there.
  for (const Json& node : nodes.items()) {
    map.nodes.push_back({.no = node["no"].integer(0),
                         .position = readPosition(node["position"]),
                         .mapState = node["mapState"].integer(0),
                         .img = node["img"].text(""),
                         .flag = node["flag"].integer(0),
                         .open = node["open"].integer(0),
                         .type = node["type"].integer(0),
                         .info = texts(node["info"])});
  }
  const Json events = r["adv"].decoded();
  for (const Json& entry : events.items()) {
    // An event's data may be text or nested JSON; the nested form is dumped back to text so that
    // one reader serves both.
    map.productions.push_back(
        {.no = entry["no"].integer(0),
         .timing = entry["timing"].text(""),
         .mapno = entry["mapno"].integer(0),
         .steps = readProductionSteps(entry["data"].isText() ? entry["data"].text("") : entry["data"].dump()),
         .nextPos = readNodeList(entry["nextPos"].text(""))});
  }
  const Json unplayed = r["miPlay"].decoded();
  // The keys are node numbers written as text; one that isn't a number is skipped. A node with an
  // empty value still gets an entry with an empty list, which pointsOnToNextChapter counts as
  // played.
  for (const Json::Member& node : unplayed.members()) {
    const std::optional<int> no = Json(node.key).integer();
    if (no) map.miPlay[*no] = readNodeList(node.value.text(""));
  }
  // Left without a value when absent, so that a missing place differs from node 0.
  map.orePos = r["orePos"].integer();
  map.nextPos = readNodeList(r["nextPos"].text(""));
  return map;
}

std::optional<NodeStages> readNodeStages(std::string_view reply) {
  // Tested before parsing, so the caller can tell a node without open stages from a reply that
  // can't be read.
  if (replySays(reply, "no open")) return NodeStages{.notOpen = true};
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  NodeStages stages{.name = (*parsed)["name"].text("")};
  const Json rows = (*parsed)["list"].decoded();
  for (const Json& row : rows.items()) {
    NodeStage stage{.no = row["no"].integer(0),
                    .type = row["type"].integer(0),
                    .star = row["star"].integer(0),
                    .name = row["name"].text(""),
                    .diffLv = row["diffLv"].integer(0),
                    .stamina = row["stamina"].integer(0),
                    .level = row["level"].integer(0)};
    const Json heroes = row["hero"].decoded();
    for (const Json& hero : heroes.items())
      if (const auto no = hero.integer()) stage.heroes.push_back(*no);
    stages.list.push_back(std::move(stage));
  }
  return stages;
}

std::optional<std::vector<ChapterEntry>> readChapterList(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  // This reply is a bare array, unlike the others with a list, which wrap it in an object.
  if (!parsed || !parsed->isArray()) return std::nullopt;
  std::vector<ChapterEntry> list;
  for (const Json& entry : parsed->items())
    list.push_back(
        {.chapter = entry["chapter"].integer(0), .name = entry["name"].text(""), .cnt = entry["cnt"].text("")});
  return list;
}

std::optional<std::vector<int>> readSpinoffList(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  std::vector<int> list;
  const Json stages = (*parsed)["list"].decoded();
  for (const Json& no : stages.items())
    if (const auto stage = no.integer()) list.push_back(*stage);
  return list;
}

// An unreadable reply and one without "Hero" both give an empty list, so neither is told apart
// from an event that grants nothing. Numbers of 0 or less are dropped.
std::vector<int> readEventGrants(std::string_view reply) {
  std::vector<int> heroes;
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed) return heroes;
  const Json granted = (*parsed)["Hero"].decoded();
  for (const Json& hero : granted.items())
    if (const auto no = hero["no"].integer(); no && *no > 0) heroes.push_back(*no);
  return heroes;
}

std::optional<std::string> readChapterName(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  // An object without a name gives an empty text, not nothing.
  return (*parsed)["name"].text("");
}

std::optional<StoryStageSeen> readStoryStage(std::string_view reply) {
  // Any reply that parses counts as seen; its content isn't read.
  if (!Json::parse(reply)) return std::nullopt;
  return StoryStageSeen{};
}

}  // namespace hm
