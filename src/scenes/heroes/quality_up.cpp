// The quality up of the hero window, from its prompt through the reply and the flight of the slots into the hero to
// the result; and the rank-up check that leads to the hero's quest.
#include <cmath>

#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/posts.h"
#include "core/routes/battle.h"
#include "core/scene_calls.h"
#include "core/store/local_tables.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/popup.h"
#include "core/ui/ticked_flip_book.h"
#include "core/ui/toast.h"
#include "core/ui/windows.h"
#include "scenes/heroes/hero_draw.h"
#include "scenes/heroes/hero_store.h"
#include "scenes/heroes/hero_window.h"

namespace hm {
namespace {

// The slots fly here in turn, and their rings and the closing burst are centred on the same point.
constexpr Point kTarget{172, 348};  // the preview hero's body
constexpr Color kDim{10, 10, 10, 200};

}  // namespace

// The hero must be an owned one, since the grade is read from hero.owned. The prompt names the
// grade one above the present one, so a hero at colour 2 is asked about grade 3. The handler keeps
// just the number, so the record need not outlive the prompt.
void HeroWindow::qualityUpPrompt(const HeroRecord& hero) {
  Game& g = c_.game;
  c_.removeSpot();
  c_.layers.popupGroup.allDelete();
  const QualityGrade next = qualityTable(hero.owned->color + 1);
  const int no = hero.master.no;
  openConfirm(g.kit, c_.layers.popupGroup,
              {.popup = {.size = {240, 110},
                         .window = {.image = "image/ui/general/base_4.png"},
                         .dim = kDim,
                         .dimArea = DimArea::band,
                         .lifetime = c_.visit()},
               .question = g.text(text::heroQualityUpAsk, {hero.master.name, g.text(next.word) + next.suffix}),
               .okText = g.text(text::ok),
               .cancelText = g.text(text::cancel),
               .onOk = [this, no](Popup& popup) {
                 popup.close();
                 askQualityUp(no);
               }});
}

// The reply changes the tables even when the player has left the screen; the flight and the result need the visit.
void HeroWindow::askQualityUp(int heroNo) {
  Game& g = c_.game;
  // The request belongs to the game and not to the visit, so the table writes go through g, and
  // the window itself is used only after the visit is found alive.
  g.asker.ask(
      QualityUpAsk{.aid = playerAid(g), .hero = heroNo}, kGameLifetime,
      [this, &g, heroNo, visit = c_.visit()](QualityUp reply) {
        // Read before the write below, which may replace the power: the result shows the old value
        // beside the new one.
        const std::optional<OwnedHeroInfo> row = readOwnedHero(g.db, heroNo);
        if (!row) return;
        const std::int64_t before = row->power;
        // The new grade is counted from the stored colour and not taken from the reply: 2 becomes
        // 3.
        const int color = row->color + 1;
        (void)writeQualityUp(
            g.db, heroNo,
            {.color = color, .power = reply.power, .skill2lv = reply.skill2lv, .skill3lv = reply.skill3lv});
        for (const auto& [no, qty] : reply.dusts) (void)controllLocalItems(g.db, playerAid(g), no, qty);
        if (!g.platform.lifetimes.alive(visit)) return;
        qualityUpShown(heroNo, before, reply.power.value_or(before),
                       qualityGainKind(color, reply.skill2lv.has_value(), reply.skill3lv.has_value()), reply);
      },
      [&g, visit = c_.visit()](Trouble trouble) {
        if (!g.platform.lifetimes.alive(visit)) return;
        makeNoticeWindow(g.kit, g.text(trouble == Trouble::refused ? text::retryGaveUp : text::requestFailed));
      },
      {.retries = 5});
}

void HeroWindow::qualityUpShown(int heroNo, std::int64_t before, std::int64_t after, const std::string& kind,
                                const QualityUp& reply) {
  Game& g = c_.game;
  g.kit.play("sound/common/draso.wav");
  c_.layers.statusGroup.allDelete();
  if (!reply.upparam.empty()) floatGains(c_, reply.upparam);
  // Nothing is touched while the slots fly and the burst plays.
  flightCover_ = del(flightCover_);
  // Almost clear, with an alpha of 1 out of 255. The handle is kept because the cover stays up
  // across many callbacks, until the end of burst deletes it.
  flightCover_ = blocker(g.kit, g.scenes.layers().front_ui, 0, 0, 320, 480, {0, 0, 0, 1});
  flySlots(heroNo, before, after, kind, reply, 0);
}

// Handles one slot, then calls itself for the next from the tween callbacks, so the slots go
// strictly in turn: 250 ms of flight and 150 ms of ring make 400 ms a slot. The arguments are
// taken by value because they travel through callbacks that run after the caller has returned.
void HeroWindow::flySlots(int heroNo, std::int64_t before, std::int64_t after, std::string kind, QualityUp reply,
                          int slot) {
  Toolkit& kit = c_.game.kit;
  if (slot >= kSlotCount) return burst(heroNo, before, after, std::move(kind), std::move(reply));
  Node thumb = slotThumbs_[static_cast<std::size_t>(slot)];
  const Point target = kTarget;
  auto next = [this, heroNo, before, after, kind, reply, slot, target]() mutable {
    Toolkit& k = c_.game.kit;
    Node ring = setImage(k, "image/battle/ring.png");
    c_.layers.topMenuGroup.insert(ring);
    ring.at(target.x, target.y).scale(0.2);
    k.tweens.to(ring, {.xScale = 1, .yScale = 1, .alpha = 0},
                {.time = 150,
                 .lifetime = c_.visit(),
                 .onComplete = [this, ring, heroNo, before, after, kind, reply, slot]() mutable {
                   ring.remove();
                   flySlots(heroNo, before, after, kind, reply, slot + 1);
                 }});
  };
  // A slot without a live thumbnail skips the flight but still shows its ring, so the chain goes
  // on to the burst, which takes the cover down.
  if (!thumb.live()) return next();
  kit.tweens.to(thumb, {.x = target.x, .y = target.y, .alpha = 0},
                {.time = 250, .easing = Easing::outCubic, .lifetime = c_.visit(), .onComplete = next});
}

void HeroWindow::burst(int heroNo, std::int64_t before, std::int64_t after, std::string kind, QualityUp reply) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  kit.play("sound/common/heal.wav");
  std::vector<std::string> frames;
  for (int k = 1; k <= 5; ++k) frames.push_back("image/battle/dragonsoul/d_emission" + std::to_string(k) + ".png");
  // Five frames at 8 a second take 625 ms, inside the 800 ms tween whose end removes the sprite.
  auto book = std::make_shared<FlipBook>(FlipBook{.anim = newAnim(kit, frames), .fps = 8, .maxFrame = 5, .loop = 1});
  Node sprite = book->anim.node();
  c_.layers.topMenuGroup.insert(sprite);
  sprite.at(kTarget.x, kTarget.y).scale(0.5);
  transSimpleAnimationFunc(kit, book, {}, c_.visit());
  kit.tweens.to(
      sprite, {.xScale = 0.3, .yScale = 0.3, .alpha = 0.2},
      {.time = 800, .lifetime = c_.visit(), .onComplete = [this, sprite, heroNo, before, after, kind, reply]() mutable {
         sprite.remove();
         flightCover_ = del(flightCover_);
         // Run when the result is closed, or at once if there is no result to show. The equipment
         // view opens at the index the redraw returns; 0 or below opens none.
         const auto closed = [this, heroNo] {
           const int at = c_.redrawAfterChange(heroNo);
           if (at > 0) makeEquipView(at);
         };
         const int at = searchIndex(c_.lists.listData, heroNo);
         const HeroRecord* hero = c_.owned(at);
         if (c_.qualityUpResultView && hero) {
           c_.qualityUpResultView(*hero, before, after, kind, reply, closed);
         } else {
           closed();
         }
       }});
}

// A refusal comes back as text and is shown as it stands; otherwise the quest's stage opens in the
// battle preparation. Nothing is stored here, so the request is tied to the visit, unlike the one
// for the quality up.
void HeroWindow::rankUpCheck(int heroNo) {
  Game& g = c_.game;
  g.asker.ask(
      RankUpCheckAsk{.aid = playerAid(g), .hero = heroNo}, c_.visit(),
      [this](RankUpQuest quest) {
        if (quest.refusal) {
          makeNoticeWindow(c_.game.kit, *quest.refusal, {.width = 280, .height = 40});
          return;
        }
        c_.game.scenes.setView(routes::mode_battle_prepare,
                               PrepareRequest{.kind = "campaign", .stage = std::to_string(quest.stage)}, Slide::up);
      },
      [](Trouble) {});
}

}  // namespace hm
