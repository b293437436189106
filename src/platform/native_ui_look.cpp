/*
 * Builds the cover, panel and button out of plain shapes laid over one another. Each function
 * inserts its node into the given parent and returns it, so the caller can place things in it or
 * take it down. Later shapes lie over earlier ones, so the order of the calls is the look.
 */
#include "platform/native_ui_look.h"

#include <string>

namespace hm::native_look {
namespace {

Node roundedBox(Display& display, Node parent, Bounds box, double radius, Color color) {
  Node shape = display.roundedRect(box.xMin, box.yMin, box.width(), box.height(), radius);
  shape.color(color);
  parent.insert(shape);
  return shape;
}

}  // namespace

Node cover(Display& display, Node parent, Color color) {
  Node shade = display.rect(0, 0, kCanvasWidth, kCanvasHeight);
  // Hit-testable, so it goes on stopping touches even when its own or a group's alpha hides it.
  shade.color(color).hitTestable(true);
  shade.onTouch([](const TouchEvent&) { return true; });
  shade.onTap([](const TapEvent&) { return true; });
  parent.insert(shade);
  return shade;
}

Node panel(Display& display, Node parent, Bounds box) {
  Node group = display.group();
  parent.insert(group);
  roundedBox(display, group, box, 12, kBrass).stroke(kBrassDark, 1.5);
  const Bounds inner{box.xMin + 4, box.yMin + 4, box.xMax - 4, box.yMax - 4};
  // The inset of 4 leaves that much brass showing all round; the smaller radius keeps the corners
  // in line.
  roundedBox(display, group, inner, 9, kWood);
  // The grain: the light wood fades out down the panel in faint steps, so no edge runs across the words; one light
  // half over the dark read as a band behind the message's first line.
  constexpr int kGrainSteps = 8;
  for (int step = 1; step <= kGrainSteps; ++step) {
    // Step 1 reaches 7.5% of the way down and step 8 reaches 60%. All start at the top, so the
    // layers pile up there: eight at 0.07 cover about 44%, while the lowest stretch has just one.
    const double reach = 0.6 * step / kGrainSteps;
    roundedBox(display, group, {inner.xMin, inner.yMin, inner.xMax, inner.yMin + inner.height() * reach}, 9, kWoodLight)
        .alpha(0.07);
  }
  roundedBox(display, group, {inner.xMin + 6, inner.yMin + 2, inner.xMax - 6, inner.yMin + 4}, 1, kParchment)
      .alpha(0.25);
  return group;
}

Node button(Display& display, Node parent, Bounds box, std::string_view label, ButtonTone tone, TapListener onTap) {
  const Color dark = tone == ButtonTone::accept ? kAccept : kDecline;
  const Color light = tone == ButtonTone::accept ? kAcceptLight : kDeclineLight;
  Node group = display.group();
  parent.insert(group);
  roundedBox(display, group, box, 8, kBrass).stroke(kBrassDark, 1);
  const Bounds face{box.xMin + 2, box.yMin + 2, box.xMax - 2, box.yMax - 2};
  roundedBox(display, group, face, 6, dark);
  roundedBox(display, group, {face.xMin, face.yMin, face.xMax, face.yMin + face.height() * 0.5}, 6, light);
  roundedBox(display, group, {face.xMin + 5, face.yMin + 2, face.xMax - 5, face.yMin + 4}, 1, kParchment).alpha(0.45);
  // The pressed shade starts at alpha 0, where it is neither seen nor hit; touches land on the
  // boxes beneath and climb to the group's listeners. It is added before the text, so the label is
  // not darkened.
  Node shade = roundedBox(display, group, face, 6, {0, 0, 0, 255});
  shade.alpha(0);

  // For a button 120 wide the face is 116 and the label's box 108.
  const TextStyle style{
      .font = std::string(kFont), .size = kButtonTextSize, .boxWidth = face.width() - 8, .align = TextAlign::center};
  Node text = display.text(label, style);
  text.color(kParchment).at(box.centre().x, box.centre().y);
  group.insert(text);

  group.onTouch([shade, &display](const TouchEvent& touch) mutable {
    // Any phase but began and moved counts as letting go: it clears the shade and gives up the
    // focus taken at began.
    const bool down = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
    shade.alpha(down ? 0.28 : 0);
    if (touch.phase == TouchPhase::began) display.setFocus(shade.parent());
    if (!down) display.setFocus({});
    return true;
  });
  group.onTap(std::move(onTap));
  return group;
}

}  // namespace hm::native_look
