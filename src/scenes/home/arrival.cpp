/*
 * Handles what meets the player on the home screen: due news, side buttons, a strip of banners,
 * running tips, tutorial hints and a review prompt. Most of it starts from the home status passed
 * in, while news times and hint marks are kept in the device's tables. Strip and tips keep
 * themselves going, each step arranging the next, and stop with the visit or when their group is
 * gone. Hints share the menu's one spot, and they freeze the map until the spot ends. The map and
 * the news window are reached through hooks, which may be unset.
 */
#include "scenes/home/arrival.h"

#include <algorithm>

#include "base/random.h"
#include "core/app_events.h"
#include "core/game.h"
#include "core/menu.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/player.h"
#include "core/player_fields.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/asset_download.h"
#include "core/store/table_calls.h"
#include "core/ui/message_box.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/spotlight.h"
#include "core/ui/text.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "panels/web_pages.h"
#include "platform/platform.h"
#include "scenes/home/home_requests.h"

namespace hm {
namespace {

// The slide's width is also the distance the strip travels per step and the width of its mask; the
// three must agree for one slide to fill the window.
constexpr double kSlideWidth = 100;
constexpr double kSlideHeight = 40;
// The strip hangs over the lake on the right, under the player header: at the left it stood over the general
// store's roof on arrival and over the trial tower once the map was dragged across.
constexpr double kStripX = 244;  // far enough in for the right arrow to show whole
constexpr double kStripY = 150;  // low enough that a tip rising into place stays clear of it
constexpr double kBannerWaitMs = 5000;
// The tips run along the top of the map, between the player header and the banner strip: above the footer they
// would cover the labels of the buildings that stand lowest.
constexpr double kTipsY = 115;
constexpr std::string_view kSurveySlide = "image/home/enquete_banner.png";

// A failed read and a missing row both come out as nothing.
std::optional<std::int64_t> rowFlag(const Result<std::optional<Json>>& row) {
  if (!row || !*row) return std::nullopt;
  return (**row)["flag"].int64();
}

MessageButton answerButton(std::string_view image, double x, std::function<void()> onTap) {
  return {.image = std::string(image), .localised = "tw", .x = x, .y = 300, .scale = 0.5, .tapFunc = std::move(onTap)};
}

}  // namespace

// Scene and layers are held by reference and must outlive this object.
HomeArrival::HomeArrival(Scene& scene, HomeLayers& layers, Hooks hooks)
    : scene_(scene), game_(scene.game()), layers_(layers), hooks_(std::move(hooks)) {}

// Returns true when the news list has been asked for, after noting the time under the news id.
bool HomeArrival::newsCheck(const HomeStatus& status) {
  if (!status.newsId) return false;
  TableCalls& db = game_.db;
  const Json id(*status.newsId);
  // The shifted time is what gets stored; newsDue receives the stored value together with the
  // unshifted time.
  const std::int64_t shifted = sessionTimeMaster(game_) - kHomeDayShift;
  const Result<std::optional<Json>> row = db.selectOne({.table = "eventChecks", .where = {{"no = ?", {id}}}});
  // If the table cannot be read, nothing is written and no news opens.
  if (!row) return false;
  // An id without a row has not been met on this device, so it is due without asking newsDue.
  if (!*row) {
    (void)db.execute("eventChecks", "INSERT INTO eventChecks (no, flag) VALUES (?, ?)", {id, Json(shifted)});
  } else if (newsDue(rowFlag(row), sessionTimeMaster(game_))) {
    (void)db.execute("eventChecks", "UPDATE eventChecks SET flag = ? WHERE no = ?", {Json(shifted), id});
  } else {
    return false;
  }
  // The row is already written at this point, so the next check does not depend on whether the
  // list arrives.
  askNews();
  return true;
}

void HomeArrival::askNews() {
  // Tied to the visit, so a late list does not open over another screen.
  game_.asker.ask(NewsListAsk{.aid = playerAid(game_), .language = game_.language.LangMaster}, scene_.visit(),
                  [this](NewsList list) {
                    if (hooks_.showNews) hooks_.showNews(list.entries);
                  },
                  {}, {.retries = 5});
}

void HomeArrival::drawButtons(const HomeStatus& status) {
  Toolkit& kit = game_.kit;
  Node buttons = layers_.buttonGroup;
  // Makes a button with its icon to the left, and returns the face so that a badge can be placed
  // from its position.
  const auto button = [&](std::string_view image, std::string_view icon, double y, std::function<void()> onTap) {
    Node face = setImage(kit, image, Localised::as("tw"));
    buttons.insert(face);
    face.at(64, y).scale(0.5);
    Node mark = setImage(kit, icon);
    buttons.insert(mark);
    mark.at(14, y).scale(0.36);
    push(kit, face, std::move(onTap), {.swallowTouches = true, .lifetime = scene_.visit()});
    return face;
  };
  button("image/ui/home/events.png", "image/ui/home/icon_signin.png", 62, [this] { askNews(); });
  // loginBonus is tested at the tap and not here, so it may be set after the buttons are drawn.
  Node login = button("image/ui/home/signin.png", "image/ui/home/icon_daily.png", 98, [this] {
    if (loginBonus) loginBonus([] {});
  });
  if (status.login) {
    loginBadge_ = setImage(kit, "image/ui/general/notice.png");
    buttons.insert(loginBadge_);
    // Set off from the face at 64, 98, which puts the badge at 96, 88.
    loginBadge_.at(login.x() + 32, login.y() - 10).scale(0.5);
  }
}

void HomeArrival::drawBanners(const HomeStatus& status) {
  Toolkit& kit = game_.kit;
  std::vector<HomeBanner> shown;
  bool missing = false;
  for (const HomeBanner& banner : status.banners) {
    if (setImageCheck(kit, banner.img, false)) {
      shown.push_back(banner);
    } else {
      missing = true;
    }
  }
  // A banner whose picture has not come yet is left out this time and fetched in the background.
  if (missing) game_.download.networkFileDL({.types = {6}, .tips = TipsMode::random, .done = {}});
  // The survey's slide, when one is offered, comes before the banners; its picture ships with the game.
  const int first = status.enqueteId ? 1 : 0;
  bannerCount_ = first + static_cast<int>(shown.size());
  if (bannerCount_ == 0) return;

  Node group = kit.display.group();
  layers_.buttonGroup.insert(group);
  Node frame = setImage(kit, "image/ui/home/banner/banner_bg.png");
  group.insert(frame);
  frame.at(kStripX, kStripY).scale(0.5);
  // The window is masked and stays still while the strip inside it moves; a mask on the strip
  // itself would travel with the slides.
  Node window = kit.display.group();
  group.insert(window);
  strip_ = kit.display.group();
  window.insert(strip_);
  if (first == 1) {
    Node slide = setImage(kit, kSurveySlide, Localised::as("tw"));
    strip_.insert(slide);
    slide.at(kStripX, kStripY).size(kSlideWidth, kSlideHeight);
    flashing(kit, slide);
    slide.onTap([this, title = status.enqueteTitle](const TapEvent&) {
      // Like a banner, the slide answers only while it is the one in view.
      if (bannerIndex_ == 1) offerSurvey(title);
      return true;
    });
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Indexes start at 1, as bannerIndex_ does. Index 2 stands at x 344, one width right of the
    // window, until the strip moves.
    const int index = first + static_cast<int>(i) + 1;
    Node slide = setImage(kit, shown[i].img);
    strip_.insert(slide);
    slide.at(kStripX + kSlideWidth * (index - 1), kStripY).size(kSlideWidth, kSlideHeight);
    // The banner is copied into the handler because the vector ends with this function.
    slide.onTap([this, banner = shown[i], index](const TapEvent&) {
      tapBanner(banner, index);
      return true;
    });
  }
  // Leaves x from 194 to 294 in view, exactly one slide.
  maskToArea(window, kStripX, kStripY, kSlideWidth, kSlideHeight);
  bannerIndex_ = 1;
  // A single slide has nowhere to go, so it gets neither arrows nor a timer.
  if (bannerCount_ < 2) return;

  banner_right_ = setImage(kit, "image/ui/home/banner/arrow.png");
  group.insert(banner_right_);
  banner_right_.at(kStripX + 58, kStripY).scale(0.5);
  banner_left_ = setImage(kit, "image/ui/home/banner/arrow.png");
  group.insert(banner_left_);
  // The same picture mirrored by a negative x scale, hidden because the strip starts at its first
  // slide.
  banner_left_.at(kStripX - 58, kStripY).scale(-0.5, 0.5).visible(false);
  for (auto [arrow, dx] : {std::pair{banner_right_, 5.0}, std::pair{banner_left_, -5.0}}) {
    // One step out and one back; the last two targets repeat the resting place, which makes the
    // arrow pause before the next nudge.
    roopMotion(kit, arrow, 500, {{.x = arrow.x() + dx}, {.x = arrow.x()}, {.x = arrow.x()}, {.x = arrow.x()}});
  }
  push(kit, banner_right_, [this] { moveBanners(BannerMove::right); },
       {.swallowTouches = true, .lifetime = scene_.visit()});
  push(kit, banner_left_, [this] { moveBanners(BannerMove::left); },
       {.swallowTouches = true, .lifetime = scene_.visit()});
  // This handle holds either the wait or the slide's movement, whichever is under way, so a single
  // cancel stops both kinds.
  banner_trans_ = kit.tweens.after(
      kBannerWaitMs, [this] { moveBanners(bannerIndex_ == bannerCount_ ? BannerMove::wrap : BannerMove::right); },
      scene_.visit());
}

// Moves the strip one step, by an arrow or by the timer, and then sets the next wait.
void HomeArrival::moveBanners(BannerMove move) {
  Toolkit& kit = game_.kit;
  if (!strip_.live()) return;
  // Without this, a tap during the wait or the movement would leave the old chain running beside
  // the new one.
  kit.tweens.cancel(banner_trans_);
  // Changed before the strip moves, so arrows and taps already follow the slide that is coming in.
  bannerIndex_ = movedBanner(bannerIndex_, bannerCount_, move);
  banner_right_.visible(bannerIndex_ < bannerCount_);
  banner_left_.visible(bannerIndex_ > 1);
  // The target is absolute and not added to the present x, so an interrupted movement leaves no
  // error: index 3 gives -200, which brings the slide at 444 to 244.
  banner_trans_ =
      kit.tweens.to(strip_, {.x = -(bannerIndex_ - 1) * kSlideWidth},
                    {.time = 500, .easing = Easing::outCirc, .lifetime = scene_.visit(), .onComplete = [this] {
                       // The wait starts when the movement ends, so each slide rests for the full
                       // 5000.
                       banner_trans_ = game_.kit.tweens.after(
                           kBannerWaitMs,
                           [this] { moveBanners(bannerIndex_ == bannerCount_ ? BannerMove::wrap : BannerMove::right); },
                           scene_.visit());
                     }});
}

void HomeArrival::tapBanner(const HomeBanner& banner, int index) {
  // Taps count only for the slide whose turn it is, and a banner without a link is just a picture,
  // with no click sound.
  if (index != bannerIndex_ || banner.link.empty()) return;
  game_.kit.play(kClickSound);
  const BannerAction action = bannerAction(banner.link, banner.post);
  if (const auto* screen = std::get_if<OpenScreen>(&action)) {
    // Noted before the change of screen, while the map's group still holds its position.
    game_.navigation.homeScroll = layers_.bgGroup.x();
    game_.scenes.setView(screen->route, screen->post);
  } else if (std::holds_alternative<OpenGemShop>(action)) {
    // A hook that is not set leaves the tap with its sound alone; the same holds for the invites
    // below.
    if (game_.hooks.gemCharge) game_.hooks.gemCharge(scene_);
  } else if (std::holds_alternative<OpenInvites>(action)) {
    if (invite) invite();
  }
}

void HomeArrival::offerSurvey(const std::string& title) {
  game_.kit.play(kClickSound);
  std::vector<MessagePage> ask{{.text = game_.text(text::surveyOffer, {title}),
                                .souceImage = {answerButton("image/ui/button_yes.png", 100,
                                                            [this] {
                                                              // The menu's case and the back stack are cleared
                                                              // before the survey opens, so neither carries over
                                                              // from the home screen.
                                                              game_.navigation.buttonCase = std::string();
                                                              game_.navigation.backStack.reset();
                                                              minienqueteFunc(scene_);
                                                            }),
                                               answerButton("image/ui/button_no.png", 220, [] {})}}};
  makeMessage(game_.kit, layers_.windowGroup, std::move(ask), {.lifetime = scene_.visit()});
}

void HomeArrival::startTips(const HomeStatus& status) {
  // Copied, because the cycle goes on reading the tips after this call and its status are gone.
  tips_ = status.tips;
  if (tips_.empty()) return;
  // Starts at a random tip, then goes round in order. The empty case has already returned;
  // otherwise the upper bound would be -1.
  showTip(static_cast<std::size_t>(game_.random.between(0, static_cast<int>(tips_.size()) - 1)));
}

void HomeArrival::showTip(std::size_t index) {
  Toolkit& kit = game_.kit;
  // With the group gone the cycle ends here, since only a tip that was shown arranges the next.
  if (!layers_.tipsGroup.live()) return;
  Node tip = kit.display.group();
  layers_.tipsGroup.insert(tip);
  Node bar = setImage(kit, "image/ui/home/tips.png");
  tip.insert(bar);
  bar.at(160, 0).scale(0.5, 0.34);
  Node line = drawText(kit, tip, tips_[index], {.size = 11, .outline = Outline::full});
  // A long tip is narrowed to stay on its bar.
  constexpr double kTipWidth = 290;
  const double width = std::min(line.width(), kTipWidth);
  if (line.width() > kTipWidth) line.xScale(kTipWidth / line.width());
  line.at(12 + width / 2, 0);
  tip.at(0, kTipsY + 15).alpha(0);
  const LifetimeId visit = scene_.visit();
  kit.tweens.to(tip, {.y = kTipsY, .alpha = 1}, {.time = 400, .easing = Easing::outQuad, .lifetime = visit});
  // Started together with the rise, so its delay counts from the same moment: 400 to appear, 4000
  // at rest, 400 to fade. With the 500 before the next tip, a round takes 5300.
  kit.tweens.to(
      tip, {.y = kTipsY + 15, .alpha = 0},
      {.time = 400, .delay = 4400, .easing = Easing::outQuad, .lifetime = visit, .onComplete = [this, tip, index] {
         del(tip);
         // The remainder brings the last tip back to the first; a single tip follows itself.
         game_.kit.tweens.after(
             500, [this, index] { showTip((index + 1) % tips_.size()); }, scene_.visit());
       }});
}

void HomeArrival::insertMark(int mark, int flag) {
  TableCalls& db = game_.db;
  const Result<std::optional<Json>> row = db.selectOne({.table = "tutoChecks", .where = {{"no = ?", {Json(mark)}}}});
  // Inserts only when the read worked and found no row, so an existing flag is never overwritten.
  if (row && !*row)
    (void)db.execute("tutoChecks", "INSERT INTO tutoChecks (no, flag) VALUES (?, ?)", {Json(mark), Json(flag)});
}

// Changes an existing row only: a mark without a row is not created here.
void HomeArrival::markDone(int mark) {
  (void)game_.db.execute("tutoChecks", "UPDATE tutoChecks SET flag = 1 WHERE no = ?", {Json(mark)});
}

// Gathers the marks, the level and the places, lets chooseHint pick at most one hint, and shows it
// or settles its marks.
void HomeArrival::offerHint(const HomeStatus& status,
                            const std::map<std::string, std::pair<double, double>, std::less<>>& places) {
  TableCalls& db = game_.db;
  const Result<std::vector<Json>> rows =
      db.getDBdataSQLite({.table = "tutoChecks", .columns = {"no", "flag"}, .limit = 1000});
  // Going on without the marks would make each of them look absent, and the choice would rest on
  // that.
  if (!rows) return;
  HintInputs inputs{.marks = {},
                    .rareShopFlagged = false,
                    .level = playerLevel(game_),
                    .inviteVisible = game_.player.inviteVisible,
                    .places = places};
  for (const Json& row : *rows) inputs.marks[row["no"].integer(0)] = row["flag"].integer(0);
  if (const auto rare = status.list.find("rareshop"); rare != status.list.end())
    inputs.rareShopFlagged = rare->second.flag;
  // A player past the tutorial battle is offered the invite hint once.
  if (!inputs.marks.contains(kInviteHintMark) && inputs.marks.contains(kTutorialDoneMark) &&
      inputs.marks[kTutorialDoneMark] == 1) {
    insertMark(kInviteHintMark, 0);
    // The map is kept in step with the table, so chooseHint can pick the new mark on this same
    // visit without a second read.
    inputs.marks[kInviteHintMark] = 0;
  }
  const std::optional<HintChoice> choice = chooseHint(inputs);
  if (!choice) return;
  if (const auto* hint = std::get_if<FacilityHint>(&*choice)) return showHint(*hint);
  if (std::holds_alternative<InviteHint>(*choice)) return showInviteHint();
  // Reached when the choice is neither a facility nor an invite hint: the invite hint is closed
  // unseen. Its follow-up mark gets flag 1 here, but 0 when the hint has been shown.
  markDone(kInviteHintMark);
  insertMark(kInviteDoneMark, 1);
}

void HomeArrival::showHint(const FacilityHint& hint) {
  TutorialSpot* spot = game_.menu.tutorial();
  // Without a spot nothing has been changed yet, so the mark keeps its flag and the hint can be
  // chosen another time.
  if (!spot) return;
  hintShown_ = true;
  if (hooks_.freezeMap) hooks_.freezeMap(true);
  // The hole has fixed screen coordinates, so the map has to be brought to the position that puts
  // the facility under it.
  if (hooks_.moveMap) hooks_.moveMap(hint.mapX);
  Toolkit& kit = game_.kit;
  const std::string words = game_.text(hint.text);
  // The mark is written when the spot ends, however it ends: a tap on the facility, or on a footer tab.
  spot->set(
      {hint.holeX, hint.holeY}, {hint.scale, hint.scale},
      [&kit, words, y = hint.messeY](Node group) {
        drawSpotMessage(kit, group, words, {160, y}, 13);
      },
      [this, hint] {
        // Undoes what was set before the spot opened; a missed unfreeze would leave the map stuck.
        hintShown_ = false;
        if (hooks_.freezeMap) hooks_.freezeMap(false);
        markDone(hint.mark);
        // A further mark may be tied to this hint; it is added with flag 0, which markDone later
        // turns to 1.
        if (hint.alsoInsert) insertMark(*hint.alsoInsert, 0);
      });
}

void HomeArrival::showInviteHint() {
  TutorialSpot* spot = game_.menu.tutorial();
  if (!spot) return;
  hintShown_ = true;
  if (hooks_.freezeMap) hooks_.freezeMap(true);
  Toolkit& kit = game_.kit;
  const std::string words = game_.text(text::hintInviteCode);
  // There is no facility to point at: the map is not moved, and the spot is set without a mask.
  spot->set(
      {0, 0}, {1.2, 1.2},
      [&kit, words](Node group) {
        drawSpotMessage(kit, group, words, {160, 250}, 13);
      },
      [this] {
        hintShown_ = false;
        if (hooks_.freezeMap) hooks_.freezeMap(false);
        // Both marks are written before the invite code opens, so they are settled whatever
        // happens there.
        markDone(kInviteHintMark);
        insertMark(kInviteDoneMark, 0);
        if (inviteCode) inviteCode();
      },
      {.noMask = true, .alpha = 0.8});
}

void HomeArrival::offerReview(const HomeStatus& status) {
  if (!status.review) return;
  // Copied, since the answers come long after the status passed in may have gone.
  const HomeReview review = *status.review;
  Toolkit& kit = game_.kit;
  // In the home screen's own top layer, so the prompt goes with the screen instead of standing over the next one.
  Node layer = layers_.windowGroup;
  const LifetimeId visit = scene_.visit();
  std::vector<MessagePage> ask{
      {.text = review.text,
       .souceImage = {answerButton("image/ui/button_yes.png", 100, [this, review] { answerReview(review, true); }),
                      answerButton("image/ui/button_no.png", 220, [this, review, layer, visit] {
                        std::vector<MessagePage> later{
                            {.text = game_.text(text::reviewLater),
                             .souceImage = {answerButton("image/ui/button_yes.png", 100, [] {}),
                                            answerButton("image/ui/button_no.png", 220,
                                                         [this, review] { answerReview(review, false); })}}};
                        // The first box is still closing; the second follows on the next frame.
                        game_.kit.tweens.after(
                            0,
                            [this, later, layer, visit]() mutable {
                              // The pages are moved out of the closure, which is why it is
                              // mutable; it runs only once.
                              makeMessage(game_.kit, layer, std::move(later), {.lifetime = visit});
                            },
                            visit);
                      })}}};
  makeMessage(kit, layer, std::move(ask), {.lifetime = visit});
}

void HomeArrival::answerReview(const HomeReview& review, bool yes) {
  Game& g = game_;
  // The answer counts even if the player has left the home screen. It is therefore tied to the
  // game, and its callbacks capture the game and not this object.
  g.asker.ask(
      ReviewAsk{.aid = playerAid(g), .id = review.id, .yes = yes}, kGameLifetime,
      [&g, review, yes](bool taken) {
        if (!taken) return;
        // The cached status would otherwise bring the same prompt back on the next arrival. An
        // answer that was not taken returns above and leaves it in place.
        if (g.navigation.homeCache) g.navigation.homeCache->status.review.reset();
        // A refusal ends here: the page is opened only for a yes.
        if (!yes) return;
        // A server with no review desk gives no address: say so rather than leave the answer unheard.
        if (review.url.empty()) return makeNoticeWindow(g.kit, g.text(text::pageAbsent));
        (void)g.platform.browser.open(review.url);
      },
      [&g](Trouble) { makeNoticeWindow(g.kit, g.text(text::requestFailed)); });
}

}  // namespace hm
