#include "scenes/heroes/ability_view.h"

#include <cmath>

#include "base/numbers.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/windows.h"
#include "rules/stats.h"
#include "scenes/heroes/hero_draw.h"

namespace hm {
namespace {

constexpr double kListTop = 258;
constexpr double kListBottom = 392;
constexpr double kLineStep = 11.5;
constexpr Color kHeading{170, 170, 170, 255};
constexpr Color kDarkRed{200, 60, 50, 255};
constexpr Color kGreen{60, 220, 90, 255};

}  // namespace

std::vector<AbilityLine> abilityLines(const HeroNumbers& numbers) {
  std::vector<AbilityLine> lines;
  for (const std::string_view key : kAbilityStats) {
    const auto sum = numbers.sum.find(key);
    const auto add = numbers.add.find(key);
    AbilityLine line{.key = std::string(key), .value = numberText(std::trunc(sum == numbers.sum.end() ? 0 : sum->second))};
    if (add != numbers.add.end() && add->second > 0) line.added = "+" + numberText(std::trunc(add->second));
    lines.push_back(std::move(line));
  }
  return lines;
}

AbilityView::AbilityView(HeroContext& context) : c_(context) {
  c_.makeAbilityView = [this](int index) { open(index); };
}

void AbilityView::open(int index) {
  const HeroRecord* found = c_.owned(index);
  if (!found) return;
  const HeroRecord hero = *found;
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  c_.viewType = ViewType::ability;
  c_.makeWindow(index);
  c_.layers.topMenu.removeChildren();
  makeGeneralWindow(kit, c_.layers.topMenu, 160, 323, 300, 165, {.color = {20, 24, 40, 220}});

  Node sound = setImage(kit, "image/ui/hero/equip/sound.png");
  c_.layers.topMenu.insert(sound);
  sound.at(28, 256).scale(0.5);
  push(kit, sound, [this, voice = hero.master.voice] { playVoice(voice); }, {.lifetime = c_.visit()});

  c_.drawWindowClose();

  g.asker.ask(
      HeroParamsAsk{.aid = g.player.aid, .hero = hero.master.no}, c_.visit(),
      [this, hero](HeroNumbers numbers) {
        // The reply may come after the player moved on to another tab or hero.
        if (c_.viewType != ViewType::ability) return;
        show(hero, numbers);
      },
      [this](Trouble trouble) {
        if (trouble == Trouble::refused) c_.notice(text::retryGaveUp);
        else c_.notice(text::requestFailed);
      },
      {.retries = 5});
}

void AbilityView::show(const HeroRecord& hero, const HeroNumbers& numbers) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Node content = kit.display.group();
  double y = kListTop;
  const auto heading = [&](TextId words) {
    drawText(kit, content, g.text(words), {.size = 13, .color = kHeading, .outline = Outline::full}).at(160, y);
    y += 15;
  };
  const auto paragraph = [&](const std::string& words) {
    Node text = drawText(kit, content, words, {.size = 11, .outline = Outline::none, .boxWidth = 240});
    const Bounds drawn = text.contentBounds();
    text.at(160, y - 6 + drawn.height() / 2);
    y += drawn.height() + 15;
  };
  const auto line = [&](const std::string& name, const std::string& value, const std::optional<std::string>& added) {
    Node label = leftText(kit, content, name + " : ", 40, y, {.size = 10, .color = kDarkRed, .outline = Outline::full});
    const double x = 40 + textWidth(label);
    Node shown = leftText(kit, content, value, x, y, {.size = 10, .outline = Outline::full});
    if (added) {
      leftText(kit, content, *added, x + textWidth(shown) + 3, y,
               {.size = 10, .color = kGreen, .outline = Outline::full});
    }
    y += kLineStep;
  };
  heading(text::abilityTalent);
  paragraph(hero.master.talent);
  heading(text::abilityIntro);
  paragraph(hero.master.intro);
  heading(text::abilityGrowth);
  line(g.text(text::abilityStrGrowth), numbers.strGrowth, std::nullopt);
  line(g.text(text::abilityIntGrowth), numbers.intGrowth, std::nullopt);
  line(g.text(text::abilityAgiGrowth), numbers.agiGrowth, std::nullopt);
  const auto names = statNamesByKey(g.texts);
  for (const AbilityLine& stat : abilityLines(numbers)) {
    const auto name = names.find(stat.key);
    line(name == names.end() ? stat.key : name->second, stat.value, stat.added);
  }
  const double reach = std::max(0.0, y - kListBottom);
  makeScrollList(kit, c_.layers.topMenu,
                 {.content = content, .centreX = 160, .centreY = 323, .width = 300, .height = 150, .scrollHeight = reach});
}

void AbilityView::playVoice(int voice) {
  Game& g = c_.game;
  const std::string_view kind = kVoiceKinds[static_cast<std::size_t>(g.random.between(0, kVoiceKinds.size() - 1))];
  const Result<const CharaTables*> tables = g.cast.load(HeroId{voice});
  if (!tables) return;
  const std::vector<std::string>& stems = (*tables)->voices.stems(kind);
  if (stems.empty()) return;
  const std::string& stem = stems[static_cast<std::size_t>(g.random.between(0, static_cast<int>(stems.size()) - 1))];
  if (g.soundSensor.isPlay(voiceChannel_)) g.sound.stop(*voiceChannel_);
  voiceChannel_ = g.sound.play("sound/" + std::to_string(voice) + "/" + stem + ".wav");
}

}  // namespace hm
