/*
 * Builds the scroll rolled up, opens it with tweens that run side by side, and draws the content
 * when the longest of them completes. All of it hangs under one group inside the given layer, so
 * removing that group takes the dim, the paper and the content away together.
 */
#include "scenes/home/receive_scroll.h"

#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/reward_row.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "platform/lifetime.h"

namespace hm {
namespace {

constexpr Color kInk{70, 34, 12, 255};
constexpr double kRollerTop = -105;
constexpr double kRewardTop = -20;
constexpr double kRewardSpacing = 40;

// Positions are relative to the scroll's middle, so the content takes on the scroll's own scale.
// The rewards go down from -20 in steps of 40: a third one stands at 60, and a fourth would fall
// on the lower line at 100.
void drawContent(Toolkit& kit, Node scroll, const ReceiveScrollContent& content, std::function<void()> onClose,
                 LifetimeId lifetime) {
  Node bar = setImage(kit, "image/ui/daily/namebar.png");
  scroll.insert(bar);
  bar.at(0, -82).scale(0.5);
  flexibleLengthText(kit, scroll, content.name, 43, {.size = 13, .color = color::white, .outline = Outline::full})
      .at(0, -82);
  drawText(kit, scroll, content.caption, {.size = 11, .color = kInk, .outline = Outline::none}).at(0, -58);
  for (double y : {-42.0, 100.0}) {
    Node line = setImage(kit, "image/ui/daily/line.png");
    scroll.insert(line);
    line.at(0, y).scale(0.5);
  }
  double y = kRewardTop;
  for (const RewardEntry& reward : content.rewards) {
    Node row = makeRewardRow(kit, scroll, reward,
                             {.iconSize = 28, .text = {.size = 12, .color = kInk, .outline = Outline::none}});
    row.at(-70, y);
    y += kRewardSpacing;
  }
  Node button = kit.display.group();
  scroll.insert(button);
  button.at(0, 128);
  Node face = setImage(kit, "image/ui/general/button_120x40.png");
  button.insert(face);
  face.scale(0.9);
  drawText(kit, button, content.button, {.size = 13, .color = color::white, .outline = Outline::full});
  push(kit, button, std::move(onClose), {.lifetime = lifetime});
}

}  // namespace

Node makeReceiveScroll(Toolkit& kit, Node layer, ReceiveScrollContent content, std::function<void()> onClose,
                       LifetimeId lifetime) {
  Node group = kit.display.group();
  layer.insert(group);
  // The band covers y 35 to 425, leaving 35 points free above and 55 below.
  Node dim = blocker(kit, group, 0, 35, 320, 480 - 90, {0, 0, 0, 150});
  (void)dim;
  Node scroll = kit.display.group();
  group.insert(scroll);
  scroll.at(160, 235).scale(1 / 1.2 * 0.85);

  Node paper = setImage(kit, "image/ui/daily/base.png");
  scroll.insert(paper);
  // Anchored at its upper edge, so that stretching it from 0.02 to 0.5 unrolls it downwards from
  // the roller.
  paper.anchor(0.5, 0).at(0, kRollerTop).scale(0.5, 0.02);
  Node bottom = setImage(kit, "image/ui/daily/roll_down.png");
  scroll.insert(bottom);
  bottom.at(0, kRollerTop).scale(0.5);
  Node top = setImage(kit, "image/ui/daily/roll_top.png");
  scroll.insert(top);
  top.at(0, kRollerTop).scale(0.05, 0.5);

  // The roller widens first; paper and lower roll wait 200 ms and take 350, ending at 550, which
  // is kReceiveUnrollMs, when the content appears.
  kit.tweens.to(top, {.xScale = 0.5}, {.time = 400, .lifetime = lifetime});
  kit.tweens.to(paper, {.yScale = 0.5}, {.time = 350, .delay = 200, .lifetime = lifetime});
  kit.tweens.to(bottom, {.y = 150}, {.time = 350, .delay = 200, .lifetime = lifetime});
  kit.tweens.to(
      scroll, {.xScale = 0.85, .yScale = 0.85},
      {.time = kReceiveUnrollMs,
       .lifetime = lifetime,
       .onComplete = [&kit, scroll, group, content = std::move(content), onClose = std::move(onClose), lifetime] {
         drawContent(
             kit, scroll, content,
             [group, onClose] {
               // The captured node is const inside the lambda, so a copy does the removing. The
               // scroll goes first and onClose, which may be empty, runs after it.
               Node g = group;
               g.remove();
               if (onClose) onClose();
             },
             lifetime);
       }});
  return group;
}

}  // namespace hm
