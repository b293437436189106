/*
 * Runs one modal box from opening to closing. makeMessage builds the cover and window and fades
 * them in; only when the cover is done does showPage draw the first page and turn begin to answer
 * touches. A touch on the cover, a button or the end of the lifetime can each lead to close, which
 * acts once. The shared messageCover marks the open box and is given up as soon as closing starts,
 * while onClose waits for the fade to end.
 */
#include "core/ui/message_box.h"

#include <algorithm>
#include <memory>

#include "base/strings.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toolkit.h"
#include "core/ui/windows.h"

namespace hm {
namespace {

constexpr Color kCoverColor{0, 0, 0, 130};
constexpr double kCoverFadeInMs = 200;
constexpr double kCoverFadeOutMs = 300;
constexpr double kWindowMs = 150;

// Must be owned by a shared_ptr: the button handlers and the closing tween take shared_from_this()
// to keep the box alive until they have run.
struct Box : std::enable_shared_from_this<Box> {
  Toolkit& kit;
  Node layer;
  std::vector<MessagePage> pages;
  MessageOptions options;
  Node cover;
  Node window;
  std::size_t page = 0;
  bool turning = false;  // the cover takes page touches
  bool closed = false;
  Node pageText;
  std::vector<Node> pageButtons;

  Box(Toolkit& toolkit, Node messageLayer, std::vector<MessagePage> texts, MessageOptions settings)
      : kit(toolkit), layer(messageLayer), pages(std::move(texts)), options(std::move(settings)) {}

  void showPage() {
    const MessagePage& shown = pages[page];
    pageText = kit.display.group();
    layer.insert(pageText);
    const Point at = shown.position.value_or(Point{160, 240});
    pageText.at(at.x, at.y);
    drawText(kit, pageText, shown.text, {.size = 12, .outline = Outline::none, .boxWidth = options.textWidth});
    // Buttons are placed in the layer's coordinates, so a page's position moves its text but not
    // them.
    for (const MessageButton& entry : shown.souceImage) {
      Node image =
          entry.localised ? setImage(kit, entry.image, Localised::as(*entry.localised)) : setImage(kit, entry.image);
      image.scale(entry.scale).at(entry.x, entry.y);
      layer.insert(image);
      pageButtons.push_back(image);
      if (!entry.tapFunc) continue;
      push(kit, image,
           [box = shared_from_this(), onTap = entry.tapFunc] {
             // Closing comes first, so messageCover is free before the handler starts. The handler
             // runs at once, ahead of onClose, which follows some 300 ms later.
             box->close();
             if (box->kit.lifetimes.alive(box->options.lifetime)) onTap();
           },
           {.swallowTouches = true, .lifetime = options.lifetime});
    }
  }

  // May run before any page is up, when the lifetime ends during the fade-in; pageText is then
  // still empty.
  void clearPage() {
    pageText = del(pageText);
    for (Node& button : pageButtons) del(button);
    pageButtons.clear();
  }

  void turn() {
    if (!turning || closed) return;
    // With 3 pages, touches on pages 0 and 1 turn and one on page 2 closes, without the click
    // sound.
    if (page + 1 >= pages.size()) return close();
    clearPage();
    ++page;
    showPage();
    kit.play(kClickSound);
  }

  void close() {
    if (closed) return;
    closed = true;
    clearPage();
    // Cleared only while it is still this box's cover, so that a newer box's mark survives.
    if (kit.shared->messageCover == cover) kit.shared->messageCover = {};
    // The pieces leave the scene's layer to fade, so the layer can be cleared at once.
    Node fading = kit.display.group();
    kit.top().insert(fading);
    fading.insert(cover);
    fading.insert(window);
    kit.tweens.to(window, {.xScale = 0.1, .yScale = 0.1, .alpha = 0},
                  {.time = kWindowMs, .onComplete = [window = window] { del(window); }});
    // The cover fades longer than the window (300 ms against 150), so its end finishes the whole
    // box. The once key is written after onClose, and even when the lifetime has ended.
    kit.tweens.to(cover, {.alpha = 0}, {.time = kCoverFadeOutMs, .onComplete = [box = shared_from_this(), fading] {
                                          del(fading);
                                          if (box->options.onClose && box->kit.lifetimes.alive(box->options.lifetime)) {
                                            box->options.onClose();
                                          }
                                          if (!box->options.onceKey.empty() && box->kit.keys.write) {
                                            box->kit.keys.write("msg_" + box->options.onceKey, "true");
                                          }
                                        }});
    resetViewB(layer);
  }
};

}  // namespace

// Up to 4 breaks give 175, 5 to 10 give 255 and more give 375. Over 75 characters the height is
// 255 whatever the breaks: 12 breaks in 60 characters make 375, in 80 characters 255.
Size messageWindowSize(const std::string& firstPage) {
  const auto breaks = static_cast<int>(std::count(firstPage.begin(), firstPage.end(), '\n'));
  Size size{290, 175};
  if (breaks > 4) size = {290, 255};
  if (utf8Length(firstPage) > 75) {
    size = {290, 255};
  } else if (breaks > 10) {
    size = {290, 375};
  }
  return size;
}

bool makeMessage(Toolkit& kit, Node layer, std::vector<MessagePage> pages, MessageOptions options) {
  if (pages.empty()) return false;
  // Without a key reader the once key has no effect and the box opens each time.
  if (!options.onceKey.empty() && kit.keys.read && kit.keys.read("msg_" + options.onceKey) == "true") return false;
  if (kit.messageOpen()) return false;

  auto box = std::make_shared<Box>(kit, layer, std::move(pages), std::move(options));
  // Reaches 50 points past each side of a 320 x 480 area, whose centre is the default position
  // (160, 240).
  box->cover = blocker(kit, layer, -50, -50, 420, 580, kCoverColor);
  box->cover.onTouch([weak = std::weak_ptr<Box>(box)](const TouchEvent& event) {
    if (auto open = weak.lock(); open && event.phase == TouchPhase::began) open->turn();
    // Consumed in every phase, also before the pages can turn, so nothing beneath the cover
    // reacts.
    return true;
  });
  layer.alpha(1);
  kit.shared->messageCover = box->cover;
  kit.shared->messageClosing = false;

  // Sized for the first page alone and not changed on turning; a longer later page needs
  // options.size.
  const Size size = box->options.size.value_or(messageWindowSize(box->pages.front().text));
  box->window = makeGeneralWindow(kit, layer, 0, 0, size.width, size.height, {.color = {0, 0, 0, 200}});
  const Point at = box->pages.front().position.value_or(Point{160, 240});
  box->window.at(at.x, at.y).scale(0.1).alpha(0);
  // Done in 150 ms, before the cover's 200 ms bring up the text, so the text appears in a
  // full-size window.
  kit.tweens.to(box->window, {.xScale = 1, .yScale = 1, .alpha = 1}, {.time = kWindowMs});

  box->cover.alpha(0.01);
  // The box lives as long as its cover's listener and its tweens hold it.
  kit.tweens.to(box->cover, {.alpha = 1}, {.time = kCoverFadeInMs, .onComplete = [box] {
                                             // The box may have been closed, or its layer emptied,
                                             // during the fade-in; a page drawn now would be left
                                             // behind.
                                             if (box->closed || !box->cover.live()) return;
                                             box->showPage();
                                             box->turning = true;
                                           }});
  // The cover's listener holds the box only weakly; the last tween would otherwise be its only owner.
  box->cover.onTap([box](const TapEvent&) { return true; });
  // A box that belongs to a visit goes with it: left standing (the back key pressed over a trade offer), its buttons
  // would do nothing and it would keep every later box from opening.
  kit.lifetimes.whenClosed(box->options.lifetime, [weak = std::weak_ptr<Box>(box)] {
    if (auto open = weak.lock()) open->close();
  });
  return true;
}

// A touch beside the buttons also closes this single page, without running onYes. The no button
// needs its empty handler, since a picture without one is not made pressable.
std::vector<MessagePage> confirmPage(std::string text, std::function<void()> onYes) {
  return {MessagePage{
      .text = std::move(text),
      .souceImage = {
          {.image = "image/ui/button_yes.png", .localised = "tw", .x = 100, .y = 320, .tapFunc = std::move(onYes)},
          {.image = "image/ui/button_no.png", .localised = "tw", .x = 220, .y = 320, .tapFunc = [] {}}}}};
}

}  // namespace hm
