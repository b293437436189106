/*
 * Runs two flows for the hero screen, reached through callbacks that the constructor puts in the
 * shared context. A summon asks the server, writes the granted heroes and the spent stones to the
 * device's tables, then chains stories and presentation until the hero screen is entered anew. The
 * source view asks for campaign stages and lists them in a popup, after the sources named by the
 * stones' recipe. The context's window close button is hidden while that popup is open and shown
 * again when it closes.
 */
#include "scenes/heroes/soul_stone_views.h"

#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/heroes.h"
#include "core/scene_calls.h"
#include "core/store/local_tables.h"
#include "core/store/masters.h"
#include "core/ui/pictures.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "rules/item_master.h"
#include "scenes/heroes/develop_rules.h"
#include "scenes/heroes/develop_store.h"
#include "scenes/heroes/hero_draw.h"
#include "scenes/heroes/recipe_panels.h"
#include "story/play_story.h"

namespace hm {
namespace {

constexpr Point kCentre{160, 240};
constexpr double kRowStep = 45;
// Light enough to read on the dark row under it.
constexpr Color kGrey{180, 180, 180, 255};
constexpr Color kRed{200, 30, 30, 255};

}  // namespace

// The callbacks hold this object's address, so it must live as long as the context may call them.
SoulStoneViews::SoulStoneViews(HeroContext& context) : c_(context) {
  c_.summon = [this](int heroNo) { summon(heroNo); };
  c_.soulSourceView = [this](int heroNo) { soulSourceView(heroNo); };
}

SoulStoneViews::~SoulStoneViews() = default;

void SoulStoneViews::summon(int heroNo) {
  Game& g = c_.game;
  // The summon takes stones and grants a hero, so its reply reaches the tables even once the player has left.
  g.asker.ask(
      SummonAsk{.aid = playerAid(g), .hero = heroNo}, kGameLifetime,
      [this, &g, visit = c_.visit()](Summoned reply) {
        const ItemCatalog catalog(g.masters);
        // Each grant is a pair of writes: the hero goes in and its stones come off. A master with
        // a soul count of 30 makes the change -30; with no master or no count the change is 0.
        for (const HeroGrant& grant : reply.heroes) {
          (void)insertSummonedHero(g.db, playerAid(g), grant);
          const ItemId stones = soulStonesOf(HeroId{grant.no});
          const ItemMaster* master = catalog.find(stones);
          const auto needed = master && master->soul ? static_cast<std::int64_t>(*master->soul) : 0;
          (void)controllLocalItems(g.db, playerAid(g), stones.value, -needed);
        }
        // The reply may come after the screen has gone. The writes above use only the game, and
        // the object itself is touched once the visit is known to be alive.
        if (g.platform.lifetimes.alive(visit) && !reply.heroes.empty()) summoned(reply);
      },
      [this, &g, visit = c_.visit()](Trouble) {
        if (g.platform.lifetimes.alive(visit)) c_.notice(text::requestFailed);
      });
}

// Plays up to four steps in order: the unlock story, the heroes' presentation, the later story and
// the return to mode_hero. They are built backwards, each handed to the one before as what to do
// next.
void SoulStoneViews::summoned(const Summoned& reply) {
  std::vector<StagingEntry> entries;
  for (const HeroGrant& grant : reply.heroes) entries.push_back({.type = StagingKind::newHero, .no = HeroId{grant.no}});
  const std::optional<int> later = reply.plusAdv;
  auto reenter = [this] { c_.game.scenes.setView(routes::mode_hero); };
  // Entries and the later story are captured by value, since this runs after the function has
  // returned and the reply is gone.
  auto present = [this, entries, later, reenter] {
    // Made on first use and kept as a member, because the staging goes on after this call ends.
    if (!presentation_) presentation_ = std::make_unique<HeroPresentation>(c_.game, c_.game.charas);
    presentation_->stagingHeroes(entries, [this, later, reenter] {
      // If there is no later story, or playStory returns false, the next step is called directly;
      // without that the player would be left on the finished presentation.
      if (!later || !playStory(c_.scene, StoryTrigger::story(*later), reenter)) reenter();
    });
  };
  // The same rule as for the later story: a false from playStory moves straight on to the
  // presentation.
  if (!reply.story || !playStory(c_.scene, StoryTrigger::story(*reply.story), present)) present();
}

void SoulStoneViews::soulSourceView(int heroNo) {
  // The popup is opened in this group, so without it there is no use in asking.
  if (!c_.layers.topMenuGroup.live()) return;
  Game& g = c_.game;
  sources_.remove();
  // An earlier popup may have left this button hidden. It is shown again before asking, because a
  // failed request opens no popup that could bring it back.
  if (c_.windowClose.live()) c_.windowClose.visible(true);
  // Tied to the visit, unlike the summon: the reply is only displayed, so nothing is lost if the
  // player leaves first.
  g.asker.ask(
      StoneSourcesAsk{.aid = playerAid(g), .hero = heroNo}, c_.visit(),
      [this, heroNo](std::vector<StageRef> campaign) { showSources(heroNo, campaign); }, [](Trouble) {});
}

void SoulStoneViews::showSources(int heroNo, const std::vector<StageRef>& campaign) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  sources_ = openPopup(kit, c_.layers.topMenuGroup,
                       {.centre = kCentre,
                        .size = {240, 300},
                        .window = {.image = "image/ui/general/base_4.png"},
                        .dim = {10, 10, 10, 200},
                        .dimArea = DimArea::band,
                        .closeButton = Point{kCentre.x + 112, kCentre.y - 142},
                        .onClosed =
                            [this] {
                              if (c_.windowClose.live()) c_.windowClose.visible(true);
                            },
                        .lifetime = c_.visit()});
  // One close button at a time: the hero window's own would stand just above this one's.
  if (c_.windowClose.live()) c_.windowClose.visible(false);
  Node window = sources_.window();
  const ItemId stones = soulStonesOf(HeroId{heroNo});
  Thumbnail thumb = makeItemThum(kit, window, stones.value);
  thumb.group.at(kCentre.x, kCentre.y - 105).scale(60.0 / 50.0);
  // Black on the dark window would be lost: a white rim keeps the title readable.
  drawText(kit, window, g.text(text::stoneSourcesTitle),
           {.size = 14, .color = color::black, .outline = Outline::fullWhite})
      .at(kCentre.x, kCentre.y - 64);

  const ItemCatalog catalog(g.masters);
  const ItemMaster* master = catalog.find(stones);
  // Without a master the recipe is empty, and the row is not read.
  const std::string recipe = master ? std::string(g.masters.getITEMMASTER(stones)["recipe"].text("")) : std::string();
  const std::vector<std::string> keywords = stoneKeywords(recipe);
  const std::vector<CampaignStage> stages = stoneStages(campaign, readCampaignStages(g.db));
  const std::size_t rows = keywords.size() + stages.size();
  // The popup stays open with the message in place of a list.
  if (rows == 0) {
    drawText(kit, window, g.text(text::stoneSourcesNone),
             {.size = 12.5, .color = kRed, .outline = Outline::none, .boxWidth = 200, .align = TextAlign::center})
        .at(kCentre.x, kCentre.y - 20);
    return;
  }
  // The list's frame starts clear of the title above it.
  constexpr double kListTop = 192, kListHeight = 150, kListWidth = 200;
  Node frame = setImage(kit, "image/ui/hero/recipe/window3.png");
  window.insert(frame);
  frame.at(kCentre.x, kListTop + kListHeight / 2).size(kListWidth + 10, kListHeight + 6);
  ScrollList list = makeScrollList(kit, window,
                                   {.centreX = kCentre.x,
                                    .centreY = kListTop + kListHeight / 2,
                                    .width = kListWidth,
                                    .height = kListHeight,
                                    .scrollHeight = listReach(rows, 3, kRowStep, 25)});
  // Centres fall at 217, 262 and 307, so three rows fit between the list's top at 192 and its foot
  // at 342.
  double y = kListTop + 25;
  for (const std::string& keyword : keywords) {
    const StoneSource source = stoneSource(keyword);
    Node row = kit.display.group();
    list.content.insert(row);
    row.at(kCentre.x, y);
    Node bar = setImage(kit, "image/ui/hero/recipe/window2.png");
    row.insert(bar);
    bar.scale(0.5);
    Node icon = setImage(kit, source.icon);
    row.insert(icon);
    // Brings each icon to a height of 30, one of 60 being halved; the lower bound of 1 avoids a
    // division by zero for a picture without height.
    icon.at(-64, 0).scale(30 / std::max(1.0, icon.height()));
    if (source.label) {
      // The box is 110 wide and centred at 13, which puts its left edge at -42, clear of the icon.
      drawText(kit, row, g.text(*source.label),
               {.size = 9, .color = kGrey, .outline = Outline::none, .boxWidth = 110, .align = TextAlign::left})
          .at(-42 + 55, 0);
    }
    y += kRowStep;
  }
  // Stages carry on from the y at which the keywords ended, so both kinds of row share one column.
  for (const CampaignStage& stage : stages) {
    Node row = kit.display.group();
    list.content.insert(row);
    // Only x is set here: the height is passed to drawStageRow instead.
    row.x(kCentre.x);
    drawStageRow(c_, row, stage, y, {.labelSize = 9, .hardInRed = false});
    y += kRowStep;
  }
}

}  // namespace hm
