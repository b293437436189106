/*
 * Rebuilds the soul slots when a wave starts and sets off the texts and lights that go with them.
 * startWave empties the soul layer, queues text lines for the sides whose souls take effect now,
 * draws the slots of the side on show and, in the first wave, passes the drawn soul pictures on so
 * that lights can leave from them. Slots and pictures are matched by index. Texts and lights live
 * in a second layer that is not emptied here; they remove themselves when their last tween
 * completes.
 */
#include "battle/view/soul_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "base/numbers.h"
#include "core/game.h"
#include "core/store/text_table.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"
#include "rules/stats.h"

namespace hm {
namespace {

using Hold = BattleTweens::Hold;

// The order must match DragonSoulSlot's tiered values: tieredValue finds a name here and returns
// the value at the same index.
constexpr std::string_view kTieredKeys[] = {"deadSkill", "openSkill", "startCycle", "loopCycle"};
// The slots' group in the soul layer, and the first slot's middle in it; the second mirrors it from the right.
constexpr double kSlotsY = 360;
// The second slot's middle lies at 40 + 240 = 280, as far from the right edge of the 320 wide
// canvas as the first is from the left.
constexpr double kSlotX = 40, kSlotY = 29, kSecondSlotOffset = 240;
constexpr double kSlotHeight = 72;
// The soul sits towards the slot's outer end.
constexpr double kSoulInset = 14;
constexpr int kMaxLevelMarks = 5;
// Drawn in this order, so later layers cover earlier ones. The first also sets the scale of the
// whole slot, so putting another picture first changes the size of everything in it.
constexpr std::string_view kSlotLayers[] = {"frame", "base", "dorasoframe", "dorasoframe2", "tail"};

// The lines rise from above the face bar, one every 700 ms.
constexpr double kFirstLineY = 325, kLineGap = 13;
constexpr double kLineSize = 10;
constexpr Color kOwnLine{0, 255, 0, 255}, kEnemyLine{255, 0, 30, 255};

// An empty result tells soulLines to look for the key among the slot's numbers instead.
std::optional<std::string> tieredValue(const DragonSoulSlot& slot, std::string_view key) {
  for (std::size_t i = 0; i < std::size(kTieredKeys); ++i) {
    if (kTieredKeys[i] == key) return slot.tiered[i];
  }
  return std::nullopt;
}

// The pointer leads into slot.numbers and holds only as long as the slot is unchanged. With
// duplicate keys the first one wins.
const SoulNumber* numberOf(const DragonSoulSlot& slot, std::string_view key) {
  for (const SoulNumber& number : slot.numbers) {
    if (number.key == key) return &number;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> soulLines(const std::vector<DragonSoulSlot>& slots, const std::vector<UnitEntry>& entries,
                                   const TextTable& texts) {
  std::vector<std::string> lines;
  std::set<std::string> seen;
  for (const DragonSoulSlot& slot : slots) {
    // One matching entry is enough for a slot to speak, and a slot that matches nobody adds no
    // line.
    const bool applies =
        std::any_of(entries.begin(), entries.end(), [&](const UnitEntry& e) { return soulAppliesTo(slot, e); });
    if (!applies) continue;
    for (const std::string& key : slot.keys) {
      std::string line, value;
      if (key == "attackType") {
        value = slot.attackType.value_or("");
        line = texts.getTextData(text::soulChangesAttack);
      } else if (const auto tiered = tieredValue(slot, key)) {
        value = *tiered;
        line = texts.getTextData(text::soulChangesSkills);
      } else if (const SoulNumber* number = numberOf(slot, key)) {
        value = numberText(number->value);
        if (const auto attribute = attributeText(slot.usetype))
          line = texts.getTextData(*attribute) + texts.getTextData(text::soulLineJoin);
        // A key without a stat name still gives a line, made of the sign and the value after
        // whatever attribute text came before.
        if (const auto name = statText(key)) line += texts.getTextData(*name);
        // The multiplication sign, or the full-width plus the other lines of the game use.
        line += (number->factor() ? "\u00d7" : "\uff0b") + value;
      } else {
        continue;
      }
      // The test uses usetype, key and value rather than the finished text. Two slots with the
      // same gain give one line, while two tiered keys keep a line each although both read the
      // same sentence.
      if (seen.insert(fmt::format("{}|{}|{}", slot.usetype, key, value)).second) lines.push_back(std::move(line));
    }
  }
  return lines;
}

// Levels up to 1 give tier 1, levels 2 and 3 tier 2, and 4 or more tier 3.
std::string soulPicture(const DragonSoulSlot& slot) {
  const int tier = slot.lv <= 1 ? 1 : slot.lv <= 3 ? 2 : 3;
  return fmt::format("image/document/soul/{}_{}.png", slot.no, tier);
}

SoulView::SoulView(BattleContext& context, BattleTweens& tweens, const FaceBar& faces)
    : c_(context), battle_(*context.battle), tweens_(tweens), faces_(faces) {}

void SoulView::startWave() {
  Node layer = c_.layers.soulGroup;
  layer.allDelete();
  // The layer stays hidden unless the side on show has souls, which is only known further down.
  layer.alpha(0);
  const BattleSetup& setup = battle_.setup;
  // Waves count from 1 and the lists from 0, so wave 2 reads enemySouls[1].
  const auto wave = static_cast<std::size_t>(battle_.wave - 1);
  const bool ownShown = setup.shownSideIsPlayer;
  // A static empty list gives the reference below something that outlives the expression when this
  // wave has no souls listed.
  static const std::vector<DragonSoulSlot> kNone;
  const std::vector<DragonSoulSlot>& own = setup.ownSouls;
  const std::vector<DragonSoulSlot>& enemy = wave < setup.enemySouls.size() ? setup.enemySouls[wave] : kNone;
  const TextTable& texts = c_.game.texts;
  // Own souls change the party once, in the first wave, and say so then; an enemy wave's souls at its own start.
  if (!own.empty() && battle_.wave == 1) showSoulLines(soulLines(own, setup.playerList, texts), true);
  if (!enemy.empty() && wave < setup.enemyList.size())
    showSoulLines(soulLines(enemy, setup.enemyList[wave], texts), false);

  // The texts of both sides are queued before this point, so leaving early for want of slots to
  // draw does not lose them.
  const std::vector<DragonSoulSlot>& shown = ownShown ? own : enemy;
  if (shown.empty()) return;
  layer.alpha(1);
  Node drasoSetGroup = c_.game.platform.display.group();
  layer.insert(drasoSetGroup);
  drasoSetGroup.at(0, kSlotsY);
  std::vector<Node> pictures;
  for (const DragonSoulSlot& slot : shown) pictures.push_back(drawSoulSlot(drasoSetGroup, slot));
  if (ownShown && battle_.wave == 1) flySoulsToIcons(shown, pictures);
}

void SoulView::showSoulLines(const std::vector<std::string>& lines, bool ownSide) {
  Toolkit& kit = c_.game.kit;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Node line = drawText(kit, c_.layers.soulEffGroup, lines[i],
                         {.size = kLineSize, .color = ownSide ? kOwnLine : kEnemyLine, .outline = Outline::shadow});
    // A skipped line still uses up its place and its 700 ms, because both follow from the index.
    if (!line.live()) continue;
    const double half = line.width() / 2;
    const double from = ownSide ? -half : 320 + half;
    // A text 100 wide on the own side slides from -50 to 55, which leaves its left edge 5 inside
    // the screen; an enemy one slides from 370 to 265.
    const double rest = ownSide ? 5 + half : 315 - half;
    line.at(from, kFirstLineY - static_cast<double>(i) * kLineGap).alpha(0);
    const double wait = 10 + static_cast<double>(i) * 700;
    tweens_.to(line, {.x = rest, .alpha = 1}, 300, Hold::held,
               {.delay = wait, .onComplete = [this, line] {
                  tweens_.to(line, {.alpha = 0}, 300, Hold::held,
                             {.delay = 2100, .onComplete = [line]() mutable { line.remove(); }});
                }});
  }
}

Node SoulView::drawSoulSlot(Node group, const DragonSoulSlot& slot) {
  Toolkit& kit = c_.game.kit;
  // The sign flips both the frame pictures and the direction of the soul's inset.
  const double d = slot.key == 2 ? -1 : 1;
  const double x = kSlotX + (slot.key == 2 ? kSecondSlotOffset : 0), y = kSlotY;
  // Zero stands for not yet measured. A first picture 144 high sets 72 / 144 = 0.5 for the layers
  // after it.
  double scale = 0;
  const auto layer = [&](std::string_view path, bool mirrored) {
    Node picture = setImage(kit, path);
    group.insert(picture);
    // Every layer takes the scale that makes the first one the slot's height.
    if (scale == 0) scale = picture.height() > 0 ? kSlotHeight / picture.height() : 0.5;
    picture.scale(mirrored ? scale * d : scale, scale);
    return picture;
  };
  for (std::string_view name : kSlotLayers) layer(fmt::format("image/battle/doraso/ui/{}.png", name), true).at(x, y);
  // The soul itself is not mirrored, so it faces the same way in both slots, at x 26 in the first
  // and 294 in the second.
  Node soul = layer(soulPicture(slot), false);
  soul.at(x - kSoulInset * d, y + 1);
  // The marks add up: level 3 lays frame1, frame2 and frame3 on the same point, and a level of 0
  // lays none.
  for (int mark = 1; mark <= std::min(slot.lv, kMaxLevelMarks); ++mark)
    layer(fmt::format("image/battle/doraso/ui/frame{}.png", mark), true).at(x, y);
  return soul;
}

void SoulView::flySoulsToIcons(const std::vector<DragonSoulSlot>& slots, const std::vector<Node>& pictures) {
  Toolkit& kit = c_.game.kit;
  bool flew = false;
  for (std::size_t i = 0; i < slots.size() && i < pictures.size(); ++i) {
    const DragonSoulSlot& slot = slots[i];
    if (!pictures[i].live()) continue;
    const double fromX = c_.layers.soulGroup.x() + pictures[i].x();
    // The picture's position is relative to the slots' group, so the group's kSlotsY and the
    // layer's own offset are added to reach the place where the light starts. Moving that group
    // elsewhere in startWave means changing this sum too.
    const double fromY = c_.layers.soulGroup.y() + kSlotsY + pictures[i].y();
    // The set is made anew for each slot: units sharing a hero number get one light from a slot,
    // but a hero changed by both slots gets two.
    std::set<int> flown;
    for (const auto& u : battle_.units) {
      if (u->side != Side::player || u->clon || u->wave != battle_.wave) continue;
      if (!soulAppliesTo(slot, u->entry) || !flown.insert(u->entry.no.value).second) continue;
      const std::optional<Point> face = faces_.faceOf(u->id);
      if (!face) continue;
      Node light = setImage(kit, "image/battle/dragonsoul/d_start2.png");
      c_.layers.soulEffGroup.insert(light);
      light.blend(BlendMode::add).at(fromX, fromY).scale(1).alpha(0);
      flew = true;
      // It gathers, flies to the face turning once, and bursts there.
      tweens_.to(
          light, {.xScale = 0.2, .yScale = 0.2, .alpha = 1}, 300, Hold::free, {.onComplete = [this, light, to = *face] {
            tweens_.to(light, {.x = to.x, .y = to.y, .rotation = 360}, 800, Hold::free,
                       {.easing = Easing::inCirc, .onComplete = [this, light] {
                          tweens_.to(light, {.xScale = 0.5, .yScale = 0.5, .rotation = 720, .alpha = 0}, 600,
                                     Hold::free,
                                     {.easing = Easing::outExpo, .onComplete = [light]() mutable { light.remove(); }});
                        }});
          }});
    }
  }
  // The sound plays once however many lights fly, and not at all when no face was found.
  if (flew && c_.field) c_.field->playSound("common/draso");
}

}  // namespace hm
