/*
 * Asks the game server for a topic's help, reads the reply and lays it out in a popup.
 * makeHelpView clears the old help, takes a new ticket and sends the request; the reply reaches
 * show only while its ticket is the latest and the visit is alive. Both show and the popup's
 * closing go through clear, which keeps the popup, its lifetime, the scroll view and the content
 * height in step.
 */
#include "rules/rule_help.h"

#include "base/json.h"
#include "core/net/ask_calls.h"
#include "core/net/payload.h"
#include "core/net/wire_form.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "rules/rule_help_request.h"

namespace hm {
namespace {

constexpr double kPopMs = 250;
constexpr double kBodyWidth = 240;
constexpr Color kTitleColour{255, 153, 0, 255};

}  // namespace

std::string RuleHelpRequest::payload() const {
  const std::string topicText = escape(topic);
  if (language == Language::ja) return hm::payload({{"t", topicText}, {"mid", aid}});
  return hm::payload({{"t", topicText}, {"mid", aid}, {"lang", languageCode(language)}});
}

std::optional<HelpRecord> readRuleHelp(std::string_view reply) {
  Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& title = (*parsed)["title"];
  const Json& text = (*parsed)["text"];
  // Checked by kind because the fallback below would let a missing title pass as an empty one.
  if (!title.isText() && !title.isNumber()) return std::nullopt;
  HelpRecord help{.title = title.text("")};
  if (text.isArray()) {
    for (const Json& paragraph : text.items()) {
      // Entries that give no text are skipped, so an empty array still makes a help with a title
      // alone.
      if (std::optional<std::string> words = paragraph.text()) help.paragraphs.push_back(std::move(*words));
    }
  } else if (std::optional<std::string> words = text.text()) {
    help.paragraphs.push_back(std::move(*words));
  } else {
    return std::nullopt;
  }
  return help;
}

RuleHelp::RuleHelp(Toolkit& kit, AskCalls& asker, Node layer, LifetimeId visit)
    : kit_(kit), asker_(asker), layer_(layer), visit_(visit), asking_(kit.lifetimes) {}

RuleHelp::~RuleHelp() { popup_.remove(); }

void RuleHelp::makeHelpView(std::string_view topic, int aid) {
  clear();
  // Two quick opens take tickets 1 and 2; when the reply to 1 arrives, opened_ is 2 and it is
  // dropped.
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

// Runs before each ask, before each show and after the popup has closed, so it has to work with
// nothing shown too.
void RuleHelp::clear() {
  popup_.remove();
  popup_ = {};
  shownFor_.reset();
  scroll_.reset();
  contentHeight_ = 0;
}

void RuleHelp::close() { popup_.close(); }

void RuleHelp::show(const HelpRecord& help) {
  clear();
  // A new lifetime for each shown help lets clear end this one's tweens and buttons while asking_
  // still carries replies.
  shownFor_ = std::make_unique<Lifetime>(kit_.lifetimes);
  popup_ = openPopup(kit_, layer_,
                     {.centre = {160, 235},
                      .size = {275, 325},
                      .window = {.color = {0, 0, 0, 180}, .style = "1"},
                      .dim = {10, 10, 10, 200},
                      .closeButton = Point{295, 77.5},
                      .ms = kPopMs,
                      .onClosed = [this] { clear(); },
                      .lifetime = shownFor_->id()});
  Node window = popup_.window();

  Node list = kit_.display.group();
  Node title = drawText(kit_, list, help.title, {.size = 18, .color = kTitleColour, .outline = Outline::none});
  title.at(160, 105);
  double top = 125;
  for (const std::string& paragraph : help.paragraphs) {
    Node body = drawText(kit_, list, paragraph,
                         {.size = 13.5, .color = color::white, .outline = Outline::none, .boxWidth = kBodyWidth});
    const Bounds drawn = body.contentBounds();
    // Half the drawn size is added to line the paragraphs up at the left edge, 40. One 200 wide
    // and 30 high at top 125 is placed at 140, 140, and the next starts at 155.
    body.at(40 + drawn.width() / 2, top + drawn.height() / 2);
    top += drawn.height();
  }
  // Taking off the starting 125 leaves the paragraphs' total height: a title of 20 and paragraphs
  // of 300 give 320.
  contentHeight_ = title.contentBounds().height() + (top - 125);

  scroll_ = makeScrollList(kit_, window,
                           {.content = list,
                            .centreX = 160,
                            .centreY = 240,
                            .width = 280,
                            .height = 300,
                            .scrollHeight = scrollReach(contentHeight_, kHelpVisibleHeight),
                            .bar = ScrollBarStyle{.dx = 10, .color = {85, 85, 85, 255}, .width = 3}})
                .view;
  // A help longer than its window fades out at the foot, so the cut line reads as more below and not as a fault.
  if (contentHeight_ > kHelpVisibleHeight) {
    constexpr int kStrips = 8;
    constexpr double kStrip = 3;
    // The strips run from 366 down to 390, with alpha rising from 28 to 224, which still fits the
    // byte; more strips or a steeper step could overflow it. They go into the window and not the
    // list, so they stay put while the text scrolls.
    for (int i = 0; i < kStrips; ++i) {
      Node strip = kit_.display.rect(24, 390 - kStrip * (kStrips - i), 272, kStrip);
      strip.color({0, 0, 0, static_cast<std::uint8_t>(28 * (i + 1))});
      window.insert(strip);
    }
  }
}

}  // namespace hm
