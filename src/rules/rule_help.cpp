#include "rules/rule_help.h"

#include "base/json.h"
#include "core/net/ask.h"
#include "core/net/wire_form.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/windows.h"

namespace hm {
namespace {

constexpr Point kPopFrom{160, 235};
constexpr double kPopMs = 250;
constexpr double kBodyWidth = 240;
constexpr Color kTitleColour{255, 153, 0, 255};

}  // namespace

std::string RuleHelpRequest::payload() const {
  const std::string topicText = escape(topic);
  const std::string mid = std::to_string(aid);
  if (language == Language::ja) return hm::payload({{"t", topicText}, {"mid", mid}});
  return hm::payload({{"t", topicText}, {"mid", mid}, {"lang", languageCode(language)}});
}

std::optional<HelpRecord> RuleHelpRequest::parse(std::string_view reply) {
  Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& title = (*parsed)["title"];
  const Json& text = (*parsed)["text"];
  if (!title.isText() && !title.isNumber()) return std::nullopt;
  HelpRecord help{.title = title.text("")};
  if (text.isArray()) {
    for (const Json& paragraph : text.items()) {
      if (std::optional<std::string> words = paragraph.text()) help.paragraphs.push_back(std::move(*words));
    }
  } else if (std::optional<std::string> words = text.text()) {
    help.paragraphs.push_back(std::move(*words));
  } else {
    return std::nullopt;
  }
  return help;
}

RuleHelp::RuleHelp(Toolkit& kit, Asker& asker, Node layer, LifetimeId visit)
    : kit_(kit), asker_(asker), layer_(layer), visit_(visit), asking_(kit.lifetimes) {}

void RuleHelp::open(std::string_view topic, int aid) {
  clear();
  const int ticket = ++opened_;
  // Asked under the help's own lifetime, so a reply after the help is gone never reaches it; the visit decides
  // whether it still shows.
  asker_.ask(
      RuleHelpRequest{.topic = std::string(topic), .aid = aid, .language = kit_.language}, asking_.id(),
      [this, ticket](HelpRecord help) {
        if (ticket == opened_ && kit_.lifetimes.alive(visit_)) show(help);
      },
      [this](Trouble trouble) {
        // The help is an aside: a refusal or a reply that is not help leaves the screen as it was.
        if (trouble == Trouble::network && kit_.lifetimes.alive(visit_)) asker_.tell(trouble);
      });
}

void RuleHelp::clear() {
  popup_.reset();
  scroll_.reset();
  contentHeight_ = 0;
  closing_ = false;
  group_.remove();
  group_ = {};
}

void RuleHelp::close() {
  if (!group_.live() || !popup_ || closing_) return;
  closing_ = true;
  Node dim = group_.child(0).child(0);
  const LifetimeId popup = popup_->id();
  popupWindow(
      kit_, group_, dim, kPopFrom, kPopMs, PopupMode::close, [this] { clear(); }, popup);
}

void RuleHelp::show(const HelpRecord& help) {
  clear();
  popup_ = std::make_unique<Lifetime>(kit_.lifetimes);
  const LifetimeId popup = popup_->id();
  group_ = kit_.display.group();
  layer_.insert(group_);

  Node base = kit_.display.group();
  group_.insert(base);
  Node dim = kit_.display.rect(0, 0, kCanvasWidth, kCanvasHeight);
  dim.color({10, 10, 10, 200});
  base.insert(dim);
  dim.onTouch([](const TouchEvent&) { return true; });
  dim.onTap([this, popup](const TapEvent&) {
    if (kit_.lifetimes.alive(popup) && kit_.lifetimes.alive(visit_)) {
      kit_.play(kClickSound);
      close();
    }
    return true;
  });
  Node window = makeGeneralWindow(kit_, base, 160, 235, 275, 325, {.color = {0, 0, 0, 180}, .style = "1"});
  // The panel is no part of the dim: a tap on it keeps the help open.
  blocker(kit_, window, 160 - 275.0 / 2, 235 - 325.0 / 2, 275, 325, {0, 0, 0, 1}).toBack();

  Node list = kit_.display.group();
  Node title = drawText(kit_, list, help.title, {.size = 18, .color = kTitleColour, .outline = Outline::none});
  title.at(160, 105);
  double top = 125;
  for (const std::string& paragraph : help.paragraphs) {
    Node body = drawText(kit_, list, paragraph,
                         {.size = 13.5, .color = color::white, .outline = Outline::none, .boxWidth = kBodyWidth});
    const Bounds drawn = body.contentBounds();
    body.at(40 + drawn.width() / 2, top + drawn.height() / 2);
    top += drawn.height();
  }
  contentHeight_ = title.contentBounds().height() + (top - 125);

  Node clip = kit_.display.group();
  group_.insert(clip);
  const double range = std::max(0.0, contentHeight_ - kHelpVisibleHeight);
  scroll_ = makeScrollView(kit_, {.content = list,
                                  .centreX = 160,
                                  .centreY = 240,
                                  .width = 280,
                                  .height = 300,
                                  .scrollHeight = range,
                                  .bar = ScrollBarStyle{.dx = 10, .color = {85, 85, 85, 255}, .width = 3}});
  clip.insert(scroll_->node());
  clip.mask({Folder::resource, "image/mask/mask_100.png"}, 160, 240, 3, 3);

  popupWindow(
      kit_, group_, dim, kPopFrom, kPopMs, PopupMode::open,
      [this, base, popup] {
        Node close = setImage(kit_, "image/ui/general/close_button.png");
        close.scale(0.5).at(295, 77.5);
        Node(base).insert(close);
        push(kit_, close, [this] { this->close(); }, {.lifetime = popup});
      },
      popup);
}

}  // namespace hm
