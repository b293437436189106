/*
 * Turns the challenge script's replies into plain structs and works out what the screen shows from
 * them, without drawing or asking anything. The three read functions return nothing only when the
 * reply is not a readable object; a missing field takes its default, and rows that are not objects
 * are dropped. Two fields stay packed as text after reading, a stage's viewUnit and a winner's
 * partyData: readFigures and partySlots unpack them, with "*" between entries and "_" between
 * fields. The remaining functions are small rules on those values, and rememberStage alone changes
 * state outside, in the navigation's back stack.
 */
#include "scenes/events/challenge_rules.h"

#include <algorithm>
#include <cmath>

#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/navigation.h"
#include "core/net/reply_object.h"
#include "core/routes/events.h"
#include "platform/geometry.h"
#include "scenes/events/event_replies.h"

namespace hm {
namespace {

// The figures stand on a line 7 points right of the box's centre and 3 points up from half again its height down.
constexpr double kFigureShiftX = 7;
constexpr double kFigureShiftY = 3;
constexpr int kStarsPerLine = 10;
constexpr int kMostStars = 20;
constexpr std::size_t kPartyPlaces = 5;

// Accepts a single value or a collection: a bare text or number becomes one line, and anything
// else gives a line for each of its entries.
std::vector<std::string> lines(const Json& value) {
  std::vector<std::string> out;
  if (value.isText() || value.isNumber()) {
    out.push_back(value.text(""));
    return out;
  }
  for (const Json* line : entriesOf(value)) out.push_back(line->text(""));
  return out;
}

}  // namespace

std::optional<ChallengeList> readChallengeList(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  ChallengeList list{
      .title = (*r)["title"].text(""), .text = lines((*r)["text"]), .nowsort = (*r)["nowsort"].integer(0)};
  for (const Json* label : entriesOf((*r)["sort"])) list.sort.push_back(label->text(""));
  // Present and absent are kept apart: a reply with an empty "list" gives an empty set of rows,
  // while one without the key leaves the optional unset and the screen falls back to the text
  // lines.
  if (r->has("list")) {
    list.list.emplace();
    for (const Json* row : entriesOf((*r)["list"])) {
      if (!row->isObject()) continue;
      list.list->push_back({.no = (*row)["no"].integer(0),
                            .name = (*row)["name"].text(""),
                            .thum = (*row)["thum"].text(""),
                            .star = (*row)["star"].integer(0)});
    }
  }
  return list;
}

std::optional<ChallengeStage> readChallengeStage(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  ChallengeStage stage{.no = (*r)["no"].integer(0),
                       .name = (*r)["name"].text(""),
                       .info = (*r)["info"].text(""),
                       .advice = (*r)["advice"].text(""),
                       .rewardText = (*r)["rewardText"].text(""),
                       .winMemBtn = (*r)["winMemBtn"].text("")};
  for (const Json* entry : entriesOf((*r)["list"])) {
    if (!entry->isObject()) continue;
    stage.list.push_back({.no = (*entry)["no"].integer(0),
                          .difficulty = (*entry)["difficulty"].integer(0),
                          .lv = (*entry)["lv"].integer(0),
                          .rules = (*entry)["rules"].integer(0)});
  }
  // Set only when the reply holds an object. Its keys are difficulties written as text, so {"2":
  // 3} becomes medal value 3 for difficulty 2, and a key that is not a number is passed over.
  if ((*r)["winStar"].isObject()) {
    stage.winStar.emplace();
    for (const Json::Member& medal : (*r)["winStar"].members()) {
      if (const std::optional<int> difficulty = toInt(medal.key))
        (*stage.winStar)[*difficulty] = medal.value.integer(0);
    }
  }
  if (r->has("viewUnit")) stage.viewUnit = (*r)["viewUnit"].text("");
  return stage;
}

std::optional<WinMemberList> readWinMembers(std::string_view reply) {
  const std::optional<Json> r = replyObject(reply);
  if (!r) return std::nullopt;
  WinMemberList board{.no = (*r)["no"].integer(0),
                      .diff = (*r)["diff"].integer(0),
                      .btn = (*r)["btn"].integer(0),
                      .winMemBtn = (*r)["winMemBtn"].text(""),
                      .text = lines((*r)["text"]),
                      .winNumText = (*r)["winNumText"].text("")};
  // As with the stage list, a board with no winners yet differs from a reply that sends no list.
  if (r->has("list")) {
    board.list.emplace();
    for (const Json* row : entriesOf((*r)["list"])) {
      if (!row->isObject()) continue;
      board.list->push_back({.mid = (*row)["mid"].text(""),
                             .winStar = (*row)["winStar"].integer(0),
                             .winCnt = (*row)["winCnt"].integer(0),
                             .partyData = (*row)["partyData"].text("")});
    }
  }
  // The cards stay keyed by text, the same form as WinMember::mid, and an entry that is not an
  // object gets no card.
  for (const Json::Member& card : (*r)["pc"].members()) {
    if (card.value.isObject()) board.pc[card.key] = playerCardFrom(card.value);
  }
  return board;
}

std::vector<StarPlace> starPlaces(int star) {
  std::vector<StarPlace> places;
  for (int i = 0; i < std::clamp(star, 0, kMostStars); ++i) places.push_back({i % kStarsPerLine, i / kStarsPerLine});
  return places;
}

// The values run against the places: the highest, 3, is first. Anything outside 1 to 3 has no
// medal, so callers must handle an empty result before asking for a picture.
std::optional<std::string_view> medalWord(int value) {
  switch (value) {
    case 3: return "1st";
    case 2: return "2nd";
    case 1: return "3rd";
    default: return std::nullopt;
  }
}

std::string medalPicture(std::string_view word) { return "image/ui/ranking/" + std::string(word) + "_mark.png"; }

// Takes the words medalWord returns; "3rd" and any unknown word have no rays.
MedalRays medalRays(std::string_view word) {
  if (word == "1st") return MedalRays::turning;
  if (word == "2nd") return MedalRays::swelling;
  return MedalRays::none;
}

// Reaching the level is enough: a difficulty that opens at 30 is locked at 29 and open at 30.
bool difficultyLocked(const ChallengeDifficulty& difficulty, int teamLevel) { return teamLevel < difficulty.lv; }

// Stage 12 at difficulty 3 is posted as "12-3". listStage carries the 12 by itself as well, so the
// stage to reopen need not be parsed out of that text.
PrepareRequest preparePostFor(const ChallengeDifficulty& difficulty) {
  return PrepareRequest{.kind = "challenge",
                        .stage = std::to_string(difficulty.no) + "-" + std::to_string(difficulty.difficulty),
                        .rules = difficulty.rules,
                        .listStage = difficulty.no};
}

void rememberStage(Navigation& navigation, int stage) {
  // Without a back stack, or with an empty one, there is no entry to change, and front() must not
  // be called on an empty container.
  if (!navigation.backStack || navigation.backStack->empty()) return;
  Visit& mine = navigation.backStack->front();
  // The post is replaced only when the front entry is the challenge screen, so another screen's
  // entry keeps its own.
  if (mine.route == routes::mode_challenge) mine.post = ChallengePost{.viewStage = stage};
}

// For example "12_-40_6_0_attack" gives character 12 at scale -0.4, shifted 6 across and 0 up,
// with the motion "attack". Trailing fields may be left out: "12" alone keeps the struct's
// defaults of scale 0.5, no shift and "idle". Fields after the fifth are not read.
std::vector<PreviewFigure> readFigures(std::string_view viewUnit) {
  std::vector<PreviewFigure> figures;
  for (const std::string& entry : split(viewUnit, "*")) {
    const std::vector<std::string> fields = split(entry, "_");
    const std::optional<int> no = toInt(fields[0]);
    if (!no) continue;
    PreviewFigure figure{.no = *no};
    // Gives nothing both for a field that is absent and for one that is not a number, so either
    // way the default stands.
    const auto field = [&fields](std::size_t at) -> std::optional<double> {
      return at < fields.size() ? toNumber(fields[at]) : std::nullopt;
    };
    // The scale is sent in hundredths: 50 becomes 0.5.
    if (const auto scale = field(1)) figure.scale = *scale / 100;
    if (const auto dx = field(2)) figure.dx = *dx;
    if (const auto dy = field(3)) figure.dy = *dy;
    if (fields.size() > 4 && !fields[4].empty()) figure.motion = fields[4];
    figures.push_back(std::move(figure));
  }
  return figures;
}

// With the box centre at (240, 134), a default figure stands at x 247 and y 1.5 * 134 - 3 = 198.
// Its scales are -0.5 and 0.5, and its shadow's 0.8 and 0.264. A positive dy raises the figure,
// because it is subtracted from y.
FigurePlacement placeFigure(const PreviewFigure& figure, Point boxCentre) {
  // The sign of the scale only mirrors the figure across; height and shadow take the absolute
  // value, or a turned figure would stand upside down.
  const double size = std::abs(figure.scale);
  return {.x = boxCentre.x + kFigureShiftX + figure.dx,
          .y = 1.5 * boxCentre.y - (kFigureShiftY + figure.dy),
          .xScale = -figure.scale,
          .yScale = size,
          .shadowXScale = size + 0.3,
          .shadowYScale = (size + 0.3) * 0.33};
}

Point previewBoxCentre() { return {0.75 * kCanvasWidth, 0.28 * kCanvasHeight}; }

// "12_40_3_2" gives hero 12 at level 40, rank 3 and colour 2, followed by four empty places. An
// entry without a number is dropped, not kept as a gap, so later heroes move up and the empty
// places come last. Empty text gives five empty places, and more than five entries are all kept.
std::vector<std::optional<HeroSummary>> partySlots(std::string_view partyData) {
  std::vector<std::optional<HeroSummary>> slots;
  if (!partyData.empty()) {
    for (const std::string& entry : split(partyData, "*")) {
      const std::vector<std::string> fields = split(entry, "_");
      const std::optional<int> no = toInt(fields[0]);
      if (!no) continue;
      const auto field = [&fields](std::size_t at, int fallback) {
        // A missing or unreadable level, rank or colour counts as 1.
        return at < fields.size() ? toInt(fields[at]).value_or(fallback) : fallback;
      };
      slots.push_back(HeroSummary{.no = *no, .lv = field(1, 1), .rank = field(2, 1), .color = field(3, 1)});
    }
  }
  while (slots.size() < kPartyPlaces) slots.emplace_back();
  return slots;
}

}  // namespace hm
