#include "platform/alert.h"

#include <algorithm>
#include <cmath>

#include "platform/native_ui_look.h"

namespace hm {
namespace {

constexpr double kPanelWidth = 268;
constexpr double kPadding = 18;
constexpr double kButtonHeight = 34;
constexpr double kButtonGap = 8;
// A button's label has this much less room than the button: its brass edge and a margin.
constexpr double kLabelInset = 12;
// Each later alert sits a little lower and to the right, so a stack shows that there is more than one.
constexpr double kStackStep = 6;

}  // namespace

Alerts::Alerts(Display& display, Node layer) : display_(display), layer_(layer) {}

Alerts::~Alerts() { closeAll(); }

AlertId Alerts::show(AlertOptions options) {
  const AlertId id{++last_};
  AlertTexts texts{std::move(options.title), std::move(options.message), std::move(options.buttons)};
  Node root = draw(texts, id, open_.empty());
  open_.push_back({id, std::move(texts), std::move(options.onAnswer), root});
  return id;
}

bool Alerts::labelsFitOneLine(const std::vector<std::string>& labels, double width) {
  for (const std::string& label : labels) {
    Node probe = display_.text(label, {.font = std::string(native_look::kFont), .size = native_look::kButtonTextSize});
    const double needed = probe.width();
    probe.remove();
    if (needed > width) return false;
  }
  return true;
}

Node Alerts::messageText(const std::string& message, double width) {
  TextStyle style{.font = std::string(native_look::kFont), .size = 12, .boxWidth = width, .align = TextAlign::center};
  const auto lines = [this, &style](Node text) {
    Node line = display_.text("M", style);
    const double high = line.height();
    line.remove();
    return high > 0 ? std::lround(text.height() / high) : 1;
  };
  Node text = display_.text(message, style);
  const long full = lines(text);
  // A long sentence is set a size smaller when that saves it a line, so the panel stays short.
  style.size = 11;
  Node smaller = display_.text(message, style);
  if (lines(smaller) < full) {
    text.remove();
    return smaller;
  }
  smaller.remove();
  return text;
}

Node Alerts::draw(const AlertTexts& texts, AlertId id, bool first) {
  using namespace native_look;
  Node root = display_.group();
  layer_.insert(root);
  // Only the first alert dims the game; those above it dim nothing more but still hold the touches.
  cover(display_, root, first ? kDim : Color{0, 0, 0, 0});

  const double textWidth = kPanelWidth - 2 * kPadding;
  const TextStyle titleStyle{.font = std::string(kFont), .size = 15, .boxWidth = textWidth, .align = TextAlign::center};
  Node title = texts.title.empty() ? Node{} : display_.text(texts.title, titleStyle);
  Node message = texts.message.empty() ? Node{} : messageText(texts.message, textWidth);

  const int count = static_cast<int>(texts.buttons.size());
  // Two buttons stand side by side when both labels fit on one line there; otherwise they stack.
  const bool row = count <= 2 && labelsFitOneLine(texts.buttons, (textWidth - kButtonGap) / 2 - kLabelInset);
  const double buttonsHeight = count == 0 ? 0 : row ? kButtonHeight : count * kButtonHeight + (count - 1) * kButtonGap;
  double height = 2 * kPadding + buttonsHeight;
  if (title) height += title.height() + 10;
  if (message) height += message.height() + 14;

  const double step = kStackStep * static_cast<double>(std::min<std::size_t>(open_.size(), 4));
  const double left = (kCanvasWidth - kPanelWidth) / 2 + step;
  double top = std::max(8.0, (kCanvasHeight - height) / 2) + step;
  panel(display_, root, {left, top, left + kPanelWidth, top + height});

  top += kPadding;
  const double centre = left + kPanelWidth / 2;
  if (title) {
    title.color(kLantern).at(centre, top + title.height() / 2);
    root.insert(title);
    top += title.height() + 10;
  }
  if (message) {
    message.color(kParchment).at(centre, top + message.height() / 2);
    root.insert(message);
    top += message.height() + 14;
  }

  const double buttonWidth = row && count > 0 ? (textWidth - (count - 1) * kButtonGap) / count : textWidth;
  for (int index = 0; index < count; ++index) {
    const double x = left + kPadding + (row ? index * (buttonWidth + kButtonGap) : 0);
    const double y = top + (row ? 0 : index * (kButtonHeight + kButtonGap));
    // The last button goes ahead (agree, OK, the way on); the ones before it hold back.
    const ButtonTone tone = index == count - 1 ? ButtonTone::accept : ButtonTone::decline;
    button(display_, root, {x, y, x + buttonWidth, y + kButtonHeight}, texts.buttons[index], tone,
           [this, id, number = index + 1](const TapEvent&) {
             answer(id, number);
             return true;
           });
  }
  return root;
}

bool Alerts::isOpen(AlertId id) const {
  return std::any_of(open_.begin(), open_.end(), [id](const Open& open) { return open.id == id; });
}

std::optional<AlertTexts> Alerts::topmost() const {
  if (open_.empty()) return std::nullopt;
  return open_.back().texts;
}

bool Alerts::answer(int button) { return !open_.empty() && answer(open_.back().id, button); }

bool Alerts::answer(AlertId id, int button) {
  const auto found = std::find_if(open_.begin(), open_.end(), [id](const Open& open) { return open.id == id; });
  if (found == open_.end() || button < 1 || button > static_cast<int>(found->texts.buttons.size())) return false;
  // Taken out before calling back: the callback may open another alert, or close this one again.
  std::function<void(int)> onAnswer = std::move(found->onAnswer);
  Node root = found->root;
  open_.erase(found);
  root.remove();
  if (onAnswer) onAnswer(button);
  return true;
}

void Alerts::close(AlertId id) {
  const auto found = std::find_if(open_.begin(), open_.end(), [id](const Open& open) { return open.id == id; });
  if (found == open_.end()) return;
  Node root = found->root;
  open_.erase(found);
  root.remove();
}

void Alerts::closeAll() {
  while (!open_.empty()) close(open_.back().id);
}

}  // namespace hm
