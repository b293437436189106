/*
 * Reads a hero's stats from a reply, shapes them into lines of text and draws them as a column; it
 * also plays the hero's voices. readHeroParams fills the HeroParams that drawAbilityColumn shows,
 * partly by way of abilityLines. playHeroVoice stands apart and keeps no state: the caller holds
 * the channel it returns and passes it in again next time.
 */
#include "panels/hero_numbers.h"

#include <algorithm>
#include <cmath>

#include "base/json.h"
#include "base/numbers.h"
#include "base/random.h"
#include "core/audio/se_player.h"
#include "core/game.h"
#include "core/store/text_table.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "motion/model/chara_library.h"
#include "rules/stats.h"

namespace hm {
namespace {

constexpr double kLineStep = 11.5;
constexpr Color kHeading{170, 170, 170, 255};
// The stat names' red, light enough to read on the dark panels the status lists stand on.
constexpr Color kStatRed{245, 118, 96, 255};
constexpr Color kGreen{60, 220, 90, 255};

// A number as the reply wrote it: a text stays as it is, a number in its shortest form.
std::string written(const Json& value) {
  if (value.isText()) return value.text("");
  if (const std::optional<double> number = value.number()) return numberText(*number);
  return {};
}

// Takes the widest of the drawn pieces, not their sum; a text without pieces has width 0.
double textWidth(Node drawn) {
  double width = 0;
  for (const Node& piece : drawn.children()) width = std::max(width, piece.width());
  return width;
}

Node leftText(Toolkit& kit, Node parent, const std::string& words, double x, double y, const TextOptions& options) {
  Node drawn = drawText(kit, parent, words, options);
  // The node is placed by its middle, so half the width is added to put the left edge at x: a text
  // 60 wide at x 20 is centred on 50.
  if (drawn) drawn.at(x + textWidth(drawn) / 2, y);
  return drawn;
}

}  // namespace

std::optional<HeroParams> readHeroParams(std::string_view reply) {
  Result<Json> r = Json::parse(reply);
  // Only "sum" is required. A stat without a number is left out of its map, and abilityLines
  // decides what to show for it.
  if (!r || !r->isObject() || !(*r)["sum"].isObject()) return std::nullopt;
  HeroParams numbers;
  for (const StatKey& stat : kStats) {
    if (const std::optional<double> value = (*r)["sum"][stat.key].number()) numbers.sum.emplace(stat.key, *value);
    if (const std::optional<double> value = (*r)["add"][stat.key].number()) numbers.add.emplace(stat.key, *value);
  }
  const Json& basic = (*r)["basic"];
  numbers.strGrowth = written(basic["STRGrowth"]);
  numbers.intGrowth = written(basic["INTGrowth"]);
  numbers.agiGrowth = written(basic["AGIGrowth"]);
  return numbers;
}

std::vector<AbilityLine> abilityLines(const HeroParams& numbers) {
  std::vector<AbilityLine> lines;
  for (const std::string_view key : kAbilityStats) {
    const auto sum = numbers.sum.find(key);
    const auto add = numbers.add.find(key);
    AbilityLine line{.key = std::string(key),
                     .value = numberText(std::trunc(sum == numbers.sum.end() ? 0 : sum->second))};
    // Fractions are cut and not rounded: a sum of 123.9 shows as "123" and an addition of 12.7 as
    // "+12". A missing sum shows as 0, and a missing, zero or negative addition shows nothing.
    if (add != numbers.add.end() && add->second > 0) line.added = "+" + numberText(std::trunc(add->second));
    lines.push_back(std::move(line));
  }
  return lines;
}

AbilityColumn drawAbilityColumn(Game& game, const std::string& talent, const std::string& intro,
                                const HeroParams& numbers, AbilityColumnPlace place) {
  Toolkit& kit = game.kit;
  // The group is put under no parent here. The caller inserts the returned content and can use
  // end, the y after the last line, to place what follows.
  Node content = kit.display.group();
  double y = place.top;
  // Half of the 240 wide box that the paragraphs wrap in.
  const double middle = place.left + 120;
  const auto heading = [&](TextId words) {
    drawText(kit, content, game.text(words), {.size = 13, .color = kHeading, .outline = Outline::full}).at(middle, y);
    y += 15;
  };
  const auto paragraph = [&](const std::string& words) {
    Node text = drawText(kit, content, words, {.size = 11, .outline = Outline::none, .boxWidth = 240});
    // The height is known only once the text has been wrapped, so it is drawn first and placed
    // afterwards. At y 115 a text 40 high is centred on 129 and the next item starts at 170.
    const Bounds drawn = text.contentBounds();
    text.at(middle, y - 6 + drawn.height() / 2);
    y += drawn.height() + 15;
  };
  const auto line = [&](const std::string& name, const std::string& value, const std::optional<std::string>& added) {
    Node label =
        leftText(kit, content, name + " : ", place.left, y, {.size = 10, .color = kStatRed, .outline = Outline::full});
    // Each part starts where the one before it ends: with left 20, a label 50 wide and a value 30
    // wide, the value begins at 70 and the addition at 103.
    const double x = place.left + textWidth(label);
    Node shown = leftText(kit, content, value, x, y, {.size = 10, .outline = Outline::full});
    if (added)
      leftText(kit, content, *added, x + textWidth(shown) + 3, y,
               {.size = 10, .color = kGreen, .outline = Outline::full});
    y += kLineStep;
  };
  heading(text::abilityTalent);
  paragraph(talent);
  heading(text::abilityIntro);
  paragraph(intro);
  heading(text::abilityGrowth);
  line(game.text(text::abilityStrGrowth), numbers.strGrowth, std::nullopt);
  line(game.text(text::abilityIntGrowth), numbers.intGrowth, std::nullopt);
  line(game.text(text::abilityAgiGrowth), numbers.agiGrowth, std::nullopt);
  const auto names = statNamesByKey(game.texts);
  for (const AbilityLine& stat : abilityLines(numbers)) {
    const auto name = names.find(stat.key);
    // A stat without a name in the text table is shown under its key.
    line(name == names.end() ? stat.key : name->second, stat.value, stat.added);
  }
  return {.content = content, .end = y};
}

std::optional<int> playHeroVoice(Game& game, int voice, std::optional<int> channel) {
  // The upper bound is the size less one because between can return both of its ends.
  const std::string_view kind = kVoiceKinds[static_cast<std::size_t>(game.random.between(0, kVoiceKinds.size() - 1))];
  const Result<const CharaTables*> tables = game.charas.load(HeroId{voice});
  // When there is nothing to play, the channel comes back unchanged and a voice already running
  // goes on. It is stopped only once a new one has been chosen, so the two do not overlap.
  if (!tables) return channel;
  const std::vector<std::string>& stems = (*tables)->voices.stems(kind);
  if (stems.empty()) return channel;
  const std::string& stem = stems[static_cast<std::size_t>(game.random.between(0, static_cast<int>(stems.size()) - 1))];
  if (game.sound_sensor.isPlay(channel)) game.sound.stop(*channel);
  return game.sound.play("sound/" + std::to_string(voice) + "/" + stem + ".wav");
}

}  // namespace hm
