// Tweens and timers, run in time order on the frame clock.
//
// advance() repeatedly takes the entry due soonest (the earliest made among equals) up to the clock's time, moves the
// clock of callbacks (now()) to that moment and runs it; so what a callback starts begins at the moment the callback
// was due. Then every tween under way is set to its value at the frame's time.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween.h"

namespace hm {

struct Tweens::Entry {
  std::uint64_t id = 0;
  bool timer = false;
  bool started = false;  // tweens: the delay is over and the start values are known
  bool paused = false;
  bool done = false;
  double pausedAt = 0;
  double startAt = 0;
  double endAt = 0;  // a timer's next firing

  Node node;
  TweenOptions options;
  // What the tween asked for; with `from`, the values it starts from.
  TweenTarget asked;
  bool startsFromAsked = false;
  TweenTarget startValues;
  TweenTarget endValues;

  double interval = 0;
  int remaining = 0;  // firings left; 0 is for ever
  std::function<void()> action;
};

namespace {

// The object's present values of what the target names.
TweenTarget current(Node node, const TweenTarget& like) {
  TweenTarget now;
  if (like.x) now.x = node.x();
  if (like.y) now.y = node.y();
  if (like.xScale) now.xScale = node.xScale();
  if (like.yScale) now.yScale = node.yScale();
  if (like.rotation) now.rotation = node.rotation();
  if (like.alpha) now.alpha = node.alpha();
  if (like.width) now.width = node.width();
  if (like.height) now.height = node.height();
  for (const auto& [index, value] : like.effectParams) {
    const auto& params = node.effect().params;
    const bool known = index >= 0 && index < static_cast<int>(params.size());
    now.effectParams.emplace_back(index, known ? params[static_cast<std::size_t>(index)] : value);
  }
  if (like.color) now.color = node.color();
  return now;
}

// `base` plus `change`, field by field; a colour is never added to.
TweenTarget added(const TweenTarget& base, const TweenTarget& change) {
  auto sum = [](std::optional<double> a, std::optional<double> b) -> std::optional<double> {
    if (!b) return std::nullopt;
    return a.value_or(0) + *b;
  };
  TweenTarget out = change;
  out.x = sum(base.x, change.x);
  out.y = sum(base.y, change.y);
  out.xScale = sum(base.xScale, change.xScale);
  out.yScale = sum(base.yScale, change.yScale);
  out.rotation = sum(base.rotation, change.rotation);
  out.alpha = sum(base.alpha, change.alpha);
  out.width = sum(base.width, change.width);
  out.height = sum(base.height, change.height);
  for (std::size_t i = 0; i < out.effectParams.size() && i < base.effectParams.size(); ++i) {
    out.effectParams[i].second += base.effectParams[i].second;
  }
  return out;
}

double mix(double from, double to, double share) { return from + (to - from) * share; }

std::uint8_t mixComponent(std::uint8_t from, std::uint8_t to, double share) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(mix(from, to, share)), 0L, 255L));
}

void set(Node node, const TweenTarget& from, const TweenTarget& to, double share) {
  auto at = [&](const std::optional<double>& a, const std::optional<double>& b) {
    return mix(a.value_or(*b), *b, share);
  };
  if (to.x) node.x(at(from.x, to.x));
  if (to.y) node.y(at(from.y, to.y));
  if (to.xScale) node.xScale(at(from.xScale, to.xScale));
  if (to.yScale) node.yScale(at(from.yScale, to.yScale));
  if (to.rotation) node.rotation(at(from.rotation, to.rotation));
  if (to.alpha) node.alpha(at(from.alpha, to.alpha));
  if (to.width || to.height) {
    node.size(to.width ? at(from.width, to.width) : node.width(),
              to.height ? at(from.height, to.height) : node.height());
  }
  if (!to.effectParams.empty()) {
    FillEffect effect = node.effect();
    for (std::size_t i = 0; i < to.effectParams.size(); ++i) {
      const auto [index, value] = to.effectParams[i];
      if (index < 0 || index >= static_cast<int>(effect.params.size())) continue;
      const double start = i < from.effectParams.size() ? from.effectParams[i].second : value;
      effect.params[static_cast<std::size_t>(index)] = mix(start, value, share);
    }
    node.effect(effect);
  }
  if (to.color) {
    const Color a = from.color.value_or(*to.color);
    const Color b = *to.color;
    node.color({mixComponent(a.r, b.r, share), mixComponent(a.g, b.g, share), mixComponent(a.b, b.b, share),
                mixComponent(a.a, b.a, share)});
  }
}

}  // namespace

Tweens::Tweens(Display& display, Lifetimes& lifetimes, FrameClock& clock)
    : display_(display), lifetimes_(lifetimes), clock_(clock) {}

Tweens::~Tweens() = default;

double Tweens::now() const { return advancing_ ? now_ : clock_.now(); }

TweenId Tweens::add(std::unique_ptr<Entry> entry) {
  entry->id = ++lastId_;
  const TweenId id{entry->id};
  entries_.push_back(std::move(entry));
  return id;
}

TweenId Tweens::to(Node node, TweenTarget target, TweenOptions options) {
  auto entry = std::make_unique<Entry>();
  entry->node = node;
  entry->startAt = now() + std::max(options.delay, 0.0);
  entry->endAt = entry->startAt + std::max(options.time, 0.0);
  entry->options = std::move(options);
  entry->asked = std::move(target);
  return add(std::move(entry));
}

TweenId Tweens::from(Node node, TweenTarget start, TweenOptions options) {
  // The object jumps to where the tween starts at once, delay or not, and comes back to where it is now.
  const TweenTarget now = current(node, start);
  if (options.delta) start = added(now, start);
  set(node, now, start, 1);
  const TweenId id = to(node, start, std::move(options));
  Entry& entry = *find(id);
  entry.startsFromAsked = true;
  entry.endValues = now;
  return id;
}

TweenId Tweens::after(double ms, std::function<void()> action, LifetimeId lifetime) {
  return every(ms, std::move(action), 1, lifetime);
}

TweenId Tweens::every(double ms, std::function<void()> action, int count, LifetimeId lifetime) {
  auto entry = std::make_unique<Entry>();
  entry->timer = true;
  entry->started = true;
  entry->interval = std::max(ms, 0.0);
  entry->endAt = now() + entry->interval;
  entry->remaining = std::max(count, 0);
  entry->action = std::move(action);
  entry->options.lifetime = lifetime;
  return add(std::move(entry));
}

Tweens::Entry* Tweens::find(TweenId id) {
  for (const auto& entry : entries_) {
    if (entry->id == id.value && !entry->done) return entry.get();
  }
  return nullptr;
}

const Tweens::Entry* Tweens::find(TweenId id) const { return const_cast<Tweens*>(this)->find(id); }

bool Tweens::running(TweenId id) const {
  const Entry* entry = find(id);
  return entry && lifetimes_.alive(entry->options.lifetime);
}

void Tweens::cancelWhere(const std::function<bool(const Entry&)>& match) {
  for (const auto& entry : entries_) {
    if (!entry->done && match(*entry)) entry->done = true;
  }
  // While callbacks run, the one running may be among them; advance() lets go of them when it is over.
  if (!advancing_) std::erase_if(entries_, [](const auto& entry) { return entry->done; });
}

void Tweens::pauseWhere(const std::function<bool(const Entry&)>& match, bool pause) {
  const double at = now();
  for (const auto& entry : entries_) {
    if (entry->done || entry->paused == pause || !match(*entry)) continue;
    entry->paused = pause;
    if (pause) {
      entry->pausedAt = at;
    } else {
      // What was left of the delay and of the time is left still.
      entry->startAt += at - entry->pausedAt;
      entry->endAt += at - entry->pausedAt;
    }
  }
}

void Tweens::cancel(TweenId id) {
  cancelWhere([&](const Entry& e) { return e.id == id.value; });
}
void Tweens::cancel(std::string_view tag) {
  cancelWhere([&](const Entry& e) { return !tag.empty() && e.options.tag == tag; });
}
void Tweens::cancel(Node node) {
  cancelWhere([&](const Entry& e) { return !e.timer && e.node == node; });
}
void Tweens::pause(TweenId id) {
  pauseWhere([&](const Entry& e) { return e.id == id.value; }, true);
}
void Tweens::pause(std::string_view tag) {
  pauseWhere([&](const Entry& e) { return !tag.empty() && e.options.tag == tag; }, true);
}
void Tweens::pause(Node node) {
  pauseWhere([&](const Entry& e) { return !e.timer && e.node == node; }, true);
}
void Tweens::resume(TweenId id) {
  pauseWhere([&](const Entry& e) { return e.id == id.value; }, false);
}
void Tweens::resume(std::string_view tag) {
  pauseWhere([&](const Entry& e) { return !tag.empty() && e.options.tag == tag; }, false);
}
void Tweens::resume(Node node) {
  pauseWhere([&](const Entry& e) { return !e.timer && e.node == node; }, false);
}

void Tweens::start(Entry& entry) {
  entry.started = true;
  if (entry.startsFromAsked) {
    entry.startValues = entry.asked;
  } else {
    entry.startValues = current(entry.node, entry.asked);
    entry.endValues = entry.options.delta ? added(entry.startValues, entry.asked) : entry.asked;
  }
}

void Tweens::apply(Entry& entry, double time) {
  const double length = entry.endAt - entry.startAt;
  const double share = length > 0 ? std::clamp((time - entry.startAt) / length, 0.0, 1.0) : 1.0;
  set(entry.node, entry.startValues, entry.endValues, ease(entry.options.easing, share));
}

void Tweens::fire(Entry& entry) {
  if (entry.timer) {
    if (entry.remaining > 0 && --entry.remaining == 0) entry.done = true;
    // A repeating timer of no interval fires once a frame rather than for ever within one.
    entry.endAt = entry.interval > 0 ? entry.endAt + entry.interval
                                     : std::nextafter(clock_.now(), std::numeric_limits<double>::infinity());
    entry.action();
    return;
  }
  if (!entry.started) {
    start(entry);
    if (entry.options.onStart) entry.options.onStart();
    return;
  }
  apply(entry, entry.endAt);
  entry.done = true;
  if (entry.options.onComplete) entry.options.onComplete();
}

void Tweens::advance() {
  const double until = clock_.now();
  advancing_ = true;
  while (true) {
    Entry* next = nullptr;
    double due = 0;
    for (const auto& entry : entries_) {
      if (entry->done || entry->paused) continue;
      if (!lifetimes_.alive(entry->options.lifetime)) {
        entry->done = true;
        continue;
      }
      const double at = entry->started ? entry->endAt : entry->startAt;
      if (at <= until && (!next || at < due)) {
        next = entry.get();
        due = at;
      }
    }
    if (!next) break;
    now_ = due;
    fire(*next);
  }
  now_ = until;
  for (const auto& entry : entries_) {
    if (!entry->done && !entry->paused && !entry->timer && entry->started) apply(*entry, until);
  }
  std::erase_if(entries_, [](const auto& entry) { return entry->done; });
  advancing_ = false;
}

}  // namespace hm
