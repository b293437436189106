/*
 * Draws a lent hero's status into the guild's mstatusGroup layer from a record handed in. Opening
 * closes the former view, stores the record and builds five stacked groups; a tab change then
 * empties and redraws only the content and the balloons. The node members are handles into that
 * layer, and close() resets them, so callbacks that come late test live() first. The shared
 * charaMoveFlag is raised only by the equipment tab, once its preview shows, and lets step() drive
 * the animation; each tab change and close() lower it.
 */
#include "scenes/guild/mercenary_status.h"

#include <cmath>

#include "base/numbers.h"
#include "core/scene_calls.h"
#include "core/store/level_tables.h"
#include "core/store/masters.h"
#include "core/store/table_calls.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "panels/hero_numbers.h"
#include "panels/skill_balloon.h"
#include "rules/holdings.h"
#include "scenes/guild/guild_troubles.h"
#include "scenes/guild/member_rules.h"

namespace hm {
namespace {

constexpr double kHeaderY = 140;
constexpr double kTabsY = 238;
// The preview's origin; the five rank stars are centred on its x, 16 points below.
constexpr Point kFeet{115, 340};
constexpr double kPreviewScale = 1.25;
constexpr Color kDim{10, 10, 10, 200};
// The same limit of ten to which readMercenaryView reads skill levels.
constexpr int kMaxSkills = 10;
// The status column's left edge, right of the voice button.
constexpr double kColumnLeft = 62;

// document("skill_thum", "12_skill3") gives "image/document/skill_thum/12_skill3.png".
std::string document(std::string_view folder, const std::string& name) {
  return "image/document/" + std::string(folder) + "/" + name + ".png";
}

// x is the text's left edge and y its vertical middle.
Node leftText(Toolkit& kit, Node parent, const std::string& words, double x, double y, const TextOptions& options) {
  return drawText(kit, parent, words, options).anchor(0, 0.5).at(x, y);
}

double widthOf(Node drawn) { return drawn.contentBounds().width(); }

}  // namespace

// The context is held by reference, so it must outlive this object.
MercenaryStatus::MercenaryStatus(GuildContext& context)
    : context_(context), motionPreview_(context.game.kit, context.game.charas) {}

MercenaryStatus::~MercenaryStatus() = default;

void MercenaryStatus::step() {
  if (context_.charaMoveFlag) motionPreview_.mainLoopFunc();
}

// A dead layer leaves the old state untouched. Otherwise close() must come before the handles are
// replaced, since it reads the old illustration_ to decide whether the front UI has to be shown
// again.
void MercenaryStatus::setMercenaryStatusView(const MercenaryRecord& record, const std::string& name) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  Node layer = context_.layers.mstatusGroup;
  if (!layer.live()) return;
  close();
  record_ = record;
  name_ = name;
  skillRow_.clear();
  // A failed query and a missing row both leave skillRow_ empty, and the skills tab then lists
  // nothing.
  if (const auto row = g.db.selectOne({.table = "skillMasters", .where = {{"id = ?", {record.no}}}}); row && *row) {
    for (const Json::Member& member : (*row)->members()) {
      // A null column is left out and so reads as "" later, like an absent one; a number is kept
      // as its JSON text.
      if (!member.value.isNull())
        skillRow_[member.key] = member.value.isText() ? member.value.text("") : member.value.dump();
    }
  }
  balloonShown_.clear();
  // Must be set before drawTabBar, which marks this tab's button, and drawStatusTab, which picks
  // the content by it.
  tab_ = Tab::equip;

  blocker(kit, layer, 0, 35, 320, 480 - 90, kDim);
  placeImage(kit, layer, "image/ui/hero/equip/back.png", 160, 240);
  // The draw calls below insert into these groups, so they have to exist first; the order given
  // here is the stacking order.
  kit.display.addGroups(layer, {&header_, &content_, &tabBar_, &balloons_, &illustration_});
  drawHeader();
  drawTabBar();
  Node closeButton = placeImage(kit, tabBar_, "image/ui/general/close_button.png", 300, 58);
  push(kit, closeButton, [this] { close(); }, {.lifetime = context_.visit()});
  drawStatusTab();
}

// Runs once per opened record; tab changes leave the header alone.
void MercenaryStatus::drawHeader() {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  const Json& master = g.masters.getHEROMASTER(HeroId{record_.no});
  const GradeLook look = gradeLook(record_.color);
  Node card =
      makeGeneralWindow(kit, header_, 160, kHeaderY, 300, 164,
                        {.style = look.frame, .image = document("illust_thum", "thum_" + std::to_string(record_.no))});
  card.onTap([this](const TapEvent&) {
    showIllustration();
    return true;
  });
  placeImage(kit, header_, "image/ui/hero/equip/window_bl.png", 96, 198);
  drawText(kit, header_, master["nickname"].text(""), {.size = 10, .outline = Outline::full}).at(96, 190);
  Node shown = drawText(kit, header_, name_, {.size = 12, .outline = Outline::full});
  shown.at(96, 206);
  // The name is centred on 96, so the suffix starts half its width plus a gap of 3 further right:
  // a name 40 wide puts it at 96 + 20 + 3 = 119.
  if (look.suffix > 0) {
    leftText(kit, header_, "+" + std::to_string(look.suffix), 96 + widthOf(shown) / 2 + 3, 206,
             {.size = 12, .color = look.suffixColor, .outline = Outline::fullWhite});
  }
  // Icons stand at x 220, 255 and 290, each scaled to 30 points across: one 60 wide gets 0.5. The
  // max keeps a picture of width 0 from causing a division by zero.
  for (int k = 1; k <= 3; ++k) {
    Node icon = setImage(kit, document("skill_thum", std::to_string(record_.no) + "_skill" + std::to_string(k)));
    header_.insert(icon);
    icon.at(220 + 35.0 * (k - 1), 198).scale(30 / std::max(1.0, icon.width()));
  }
}

void MercenaryStatus::drawTabBar() {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  constexpr std::array<std::pair<Tab, TextId>, 3> kTabs{
      {{Tab::equip, text::heroTabEquip}, {Tab::skill, text::heroTabSkills}, {Tab::ability, text::heroTabStatus}}};
  // Matched to kTabs by index, so both arrays must keep the same order.
  constexpr std::array<const char*, 3> kPictures{
      "image/ui/hero/equip/tab_equip.png", "image/ui/hero/equip/tab_skill.png", "image/ui/hero/equip/tab_status.png"};
  for (std::size_t k = 0; k < kTabs.size(); ++k) {
    tabs_[k] = makeGeneralButton(kit, tabBar_, kPictures[k], {90 + 70.0 * static_cast<double>(k), kTabsY},
                                 g.text(kTabs[k].second), {.size = 11, .xScale = 0.5, .yScale = 0.5});
    if (kTabs[k].first == tab_) tabs_[k].changeEffect();
    push(kit, tabs_[k].group,
         [this, k, tab = kTabs[k].first] {
           // A tap on the current tab does nothing, which spares the running preview a restart.
           if (tab == tab_) return;
           tab_ = tab;
           if (tab != Tab::equip) context_.charaMoveFlag = false;
           // The buttons are not redrawn on a change, so the mark is moved by hand from the old
           // one to the new.
           for (std::size_t other = 0; other < tabs_.size(); ++other) {
             if (other == k)
               tabs_[other].changeEffect();
             else
               tabs_[other].cancelEffect();
           }
           drawStatusTab();
         },
         {.lifetime = context_.visit()});
  }
}

// The preview is cleared before content_ is emptied, because the stage it was created on lives in
// that group.
void MercenaryStatus::drawStatusTab() {
  motionPreview_.clear();
  context_.charaMoveFlag = false;
  if (!content_.live()) return;
  content_.allDelete();
  if (balloons_.live()) balloons_.allDelete();
  // Balloons deleted here are gone without a tap, so their flags are reset too; one left true
  // would make its skill bar ignore taps.
  balloonShown_.clear();
  if (tab_ == Tab::equip)
    drawEquip();
  else if (tab_ == Tab::skill)
    drawSkills();
  else
    drawAbility();
}

void MercenaryStatus::drawEquip() {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  const Result<SlotBook> book = readSlotBook(g.db);
  // The six items the slot book asks for at this hero and quality. With no book or no entry, the
  // loop falls back to what the hero wears.
  const std::optional<std::array<ItemId, 6>> asked =
      book ? book->find(HeroId{record_.no}, record_.color) : std::optional<std::array<ItemId, 6>>{};
  for (int i = 0; i < 6; ++i) {
    const int item = asked ? (*asked)[static_cast<std::size_t>(i)].value : record_.slotNo[i];
    // Even slots stand left, odd ones right, two a row by integer division: slot 3 lands at x 185,
    // y 275 + 57.5 = 332.5.
    const double x = i % 2 == 0 ? 45 : 185, y = 275 + 57.5 * (i / 2);
    Thumbnail thumb = makeItemThum(kit, content_, item, {.stars = record_.slotLv[i]});
    thumb.group.at(x, y);
    // Marks a slot whose asked item is not the one worn, and an empty one. If 501 is asked and
    // nothing is worn, 501 is shown with the mark.
    if (record_.slotNo[i] != item || item == 0) thumb.changeEffect();
  }
  Node stage = kit.display.group();
  content_.insert(stage);
  stage.at(kFeet.x, kFeet.y).scale(kPreviewScale);
  motionPreview_.createPreviewUnit(stage, HeroId{record_.no}, context_.visit());

  placeImage(kit, content_, "image/ui/hero/equip/lv_pow_exp.png", 266, 290);
  const TextOptions white{.size = 10, .outline = Outline::full};
  const double left = 222;
  leftText(kit, content_, "Lv:" + std::to_string(record_.lv), left, 272, white);
  leftText(kit, content_, g.text(text::power) + ":" + record_.power, left, 285, white);
  leftText(kit, content_, "EXP:", left, 298, white);
  const KeyedRows levels = csv_to_keyedArray(g.keys, LevelTable::heroLevels).value_or(KeyedRows{});
  // Row 0 belongs to level 1, so level 12 reads row 11. Level 0, a level past the table and a
  // missing table show "-"; a negative level turns into a huge unsigned value and fails the size
  // test.
  const auto row = static_cast<std::size_t>(record_.lv);
  const std::string need =
      row >= 1 && row <= levels.size() && levels[row - 1].contains("exp") ? levels[row - 1].at("exp") : "-";
  drawText(kit, content_, std::to_string(record_.exp) + "/" + need, white).anchor(1, 0.5).at(310, 311);
  for (int k = 0; k < 5; ++k) {
    placeImage(kit, content_, k < record_.rank ? "image/ui/general/star.png" : "image/ui/general/star_dark.png",
               kFeet.x - 40 + 20.0 * k, kFeet.y + 16, 0.25);
  }
  // Set last, after drawStatusTab lowered it, so step() runs only when a preview really came up.
  context_.charaMoveFlag = motionPreview_.shown();
}

void MercenaryStatus::drawSkills() {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  // Column names are put together from the parts: field(2, "name") looks up "skill2name", and an
  // absent column gives "".
  const auto field = [this](int skill, std::string_view name) {
    const auto found = skillRow_.find("skill" + std::to_string(skill) + std::string(name));
    return found == skillRow_.end() ? std::string() : found->second;
  };
  // Counts named skills from the first on; a gap in the names ends the list.
  int count = 0;
  while (count < kMaxSkills && !field(count + 1, "name").empty()) ++count;
  makeGeneralWindow(kit, content_, 160, 330, 300, 150, {.color = {20, 24, 40, 220}});
  ScrollList list = makeScrollList(kit, content_,
                                   {.centreX = 160,
                                    .centreY = 330,
                                    .width = 300,
                                    .height = 140,
                                    .scrollHeight = skillScroll(static_cast<std::size_t>(count))});
  for (int i = 1; i <= count; ++i) {
    const double y = 36 + kSkillRowGap * (i - 1);
    // The list's top edge: its centre less half its height of 140. Change it together with the
    // list's values above.
    const double top = 330 - 70;
    // The table may name more skills than the record has levels for; those count as level 0 and
    // are drawn grey as not learnt.
    const int level =
        static_cast<std::size_t>(i) <= record_.skillLv.size() ? record_.skillLv[static_cast<std::size_t>(i - 1)] : 0;
    Node bar = placeImage(kit, list.content, "image/ui/hero/skill/skill_bar.png", 160, top + y);
    Node icon = setImage(kit, document("skill_thum", std::to_string(record_.no) + "_skill" + std::to_string(i)));
    list.content.insert(icon);
    icon.at(40, top + y).scale(45 / std::max(1.0, icon.width()));
    flexibleLengthText(kit, list.content, field(i, "name"), 30,
                       {.size = 11, .color = color::ink, .outline = Outline::none})
        .anchor(0, 0.5)
        .at(72, top + y - 9);
    drawText(kit, list.content, level > 0 ? "Lv:" + std::to_string(level) : g.text(text::skillNotLearnt),
             {.size = 10, .color = color::ink, .outline = Outline::none})
        .anchor(0, 0.5)
        .at(72, top + y + 9);
    if (level == 0) {
      bar.effect({.kind = Effect::grayscale});
      icon.effect({.kind = Effect::grayscale});
    }
    SkillBalloonFacts facts{.dis = field(i, "dis"),
                            .res = field(i, "res"),
                            .def = field(i, "def"),
                            .growth = field(i, "growth"),
                            .level = level,
                            .effectiveLevel = level + (i - 1) * 20,
                            .color = record_.color};
    // The facts are captured by value because the handler outlives this loop, while the scroll
    // position is read at the tap, when the list may have moved.
    push(kit, bar,
         [this, i, facts, view = list.view, top, y] {
           // One balloon per skill at a time; the callback handed to showSkillBalloon clears the
           // flag again.
           if (balloonShown_[i]) return;
           balloonShown_[i] = true;
           showSkillBalloon(context_.game.kit,
                            {.panel = balloons_, .rowX = 160, .rowY = top + y, .scrolled = view.getYpos()}, facts,
                            context_.visit(), [this, i] { balloonShown_[i] = false; });
         },
         {.pressEffect = false, .lifetime = context_.visit()});
  }
}

// The window and voice button appear at once, and the numbers follow when the server answers. The
// request carries the owner's id from the record, not the player's.
void MercenaryStatus::drawAbility() {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  makeGeneralWindow(kit, content_, 160, 333, 300, 165, {.color = {100, 100, 100, 100}, .style = "2"});
  Node sound = placeImage(kit, content_, "image/ui/hero/equip/sound.png", 28, 268);
  drawText(kit, content_, g.text(text::voiceButton), {.size = 9, .outline = Outline::full}).at(28, 284);
  push(kit, sound, [this] { playVoice(); }, {.lifetime = context_.visit()});
  g.asker.ask(
      HeroParamsAsk{.aid = record_.mid, .hero = record_.no}, context_.visit(),
      [this, shownOn = content_](HeroParams numbers) {
        // The reply may come after the player moved on to another tab.
        if (tab_ != Tab::ability || !shownOn.live()) return;
        showAbility(numbers);
      },
      failedNotice(g.asker));
}

void MercenaryStatus::showAbility(const HeroParams& numbers) {
  Game& g = context_.game;
  const Json& master = g.masters.getHEROMASTER(HeroId{record_.no});
  // The view's top edge, 333 - 150 / 2. The column's height is measured from it: an end at 458
  // makes 200 points for a view of 150.
  constexpr double kViewTop = 258;
  const AbilityColumn column = drawAbilityColumn(g, master["talent"].text(""), master["intro"].text(""), numbers,
                                                 {.top = kViewTop + 10, .left = kColumnLeft});
  makeScrollList(g.kit, content_,
                 {.content = column.content,
                  .centreX = 160,
                  .centreY = 333,
                  .width = 300,
                  .height = 150,
                  .scrollHeight = scrollReach(column.end - kViewTop, 150)});
}

void MercenaryStatus::showIllustration() {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  if (!illustration_.live()) return;
  kit.play(kClickSound);
  Node front = g.scenes.layers().front_ui;
  // Hidden while the picture covers the screen. The picture's tap shows it again, and so does
  // close() if the view goes first.
  front.visible(false);
  illustration_.allDelete();
  blocker(kit, illustration_, 0, 0, 320, 480, kDim);
  Node picture = setImage(kit, document("illust", "il_" + std::to_string(record_.no)));
  illustration_.insert(picture);
  picture.at(160, 240).scale(0.1);
  kit.tweens.to(picture, {.xScale = 0.5, .yScale = 0.5},
                {.time = 300, .easing = Easing::outCubic, .lifetime = context_.visit()});
  picture.onTap([this, picture, front](const TapEvent&) mutable {
    Toolkit& kit = context_.game.kit;
    kit.play(kClickSound);
    front.visible(true);
    kit.tweens.to(picture, {.xScale = 0.01, .yScale = 0.01},
                  {.time = 300, .easing = Easing::outQuart, .lifetime = context_.visit(), .onComplete = [this] {
                     // The view may be closed while the picture shrinks, and illustration_ is then
                     // an empty handle.
                     if (illustration_.live()) illustration_.allDelete();
                   }});
    return true;
  });
}

// A master row without a "voice" number falls back to the hero's own number. The returned channel
// is kept and passed in again on the next tap.
void MercenaryStatus::playVoice() {
  Game& g = context_.game;
  voiceChannel_ =
      playHeroVoice(g, g.masters.getHEROMASTER(HeroId{record_.no})["voice"].integer(record_.no), voiceChannel_);
}

// Also runs when nothing is open, as on the first opening, where the empty handles skip their
// steps. The illustration's children must be counted before the layer is emptied, or the front UI
// would stay hidden. Resetting the handles last makes later live() tests fail until the next
// opening.
void MercenaryStatus::close() {
  motionPreview_.clear();
  context_.charaMoveFlag = false;
  if (illustration_.live() && illustration_.childCount() > 0) context_.game.scenes.layers().front_ui.visible(true);
  if (context_.layers.mstatusGroup.live()) context_.layers.mstatusGroup.allDelete();
  header_ = content_ = tabBar_ = balloons_ = illustration_ = Node();
}

}  // namespace hm
