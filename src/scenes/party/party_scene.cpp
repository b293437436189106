/*
 * Runs the party editor: it reads the request, builds the table of owned heroes, restores the
 * saved team and redraws whatever a tap changes. `context_` holds the state shared with the
 * mercenary and soul parts, including terms, table, team, layers and slot row. `init` fills it in
 * a fixed order, since admission needs the table and the slot row needs to know whether a guest
 * stands. After that a tap on a member goes through `partyOrder`, which replaces the team, moves
 * the thumbnails and rewrites the power.
 */
#include "scenes/party/party_scene.h"

#include <algorithm>

#include "base/json.h"
#include "base/numbers.h"
#include "core/audio/scene_music.h"
#include "core/menu_calls.h"
#include "core/player_fields.h"
#include "core/session_fields.h"
#include "core/store/masters.h"
#include "core/store/table_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/gauges.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit.h"
#include "core/ui/windows.h"
#include "scenes/party/decide_voice.h"
#include "scenes/party/party_store.h"
#include "scenes/party/slot_motion.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "party";
constexpr std::string_view kSlotFrame = "image/ui/party/slot.png";
constexpr double kSlotThumbWidth = 45;
// How long, in milliseconds, taps on heroes are ignored after a change, while the thumbnails are
// moved to their new slots.
constexpr double kLockMs = 210;

}  // namespace

LifetimeId PartyContext::visit() const { return scene.visit(); }

void PartyContext::notice(TextId text, const std::vector<std::string>& arguments) const {
  const std::string line = game.text(text, arguments);
  // The refusals run to two lines, which the one-line notice would cut.
  const auto lines = static_cast<double>(std::count(line.begin(), line.end(), '\n') + 1);
  // The window grows 20 points for each line: one line gives a height of 42, two give 62.
  makeNoticeWindow(game.kit, line, {.width = 260, .height = 22 + 20 * lines});
}

PartyScene::PartyScene(Game& game)
    : Scene(game),
      context_{.game = game, .scene = *this},
      spot_(game.kit, game.kit.display.group()),
      mercenaries_(context_),
      souls_(context_, spot_) {}

PartyScene::~PartyScene() = default;

void PartyScene::init(const Post& post) {
  Game& g = game();
  PartyRequest request;
  if (const auto* given = std::get_if<PartyRequest>(&post)) request = *given;
  makeLayers();
  context_.terms.stage_type = partyKindNamed(request.kind);
  // Without a row there is no column, limit or way back, so setup ends here with a back key to the
  // home scene and a notice. Everything below relies on a valid kind.
  if (!context_.terms.stage_type) {
    // The kind names the column the party is kept in; one outside the table has none.
    setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);
    context_.notice(text::requestFailed);
    return;
  }
  const PartyKindRow& kind = context_.kind();
  context_.stage_no = request.stage;
  context_.referenceParty = partyColumn(kind, request.rules);
  context_.terms.heroNG = request.heroNG;
  // Required heroes are kept for the campaign alone, because `startRefusal` checks the list
  // without looking at the kind; passed on for another kind, it would block the start.
  context_.terms.heroForce = kind.kind == PartyKind::campaign ? request.heroForce : std::vector<int>{};
  context_.terms.crusade = request.heroStates;
  context_.team.limit = kind.limit;
  context_.redrawGrid = [this] { drawList(); };
  setupBackKey(g.menu, *this, BackButtonMode::set, kind.fallback);
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);

  const bool women = womenOnly(kind, request.rules);
  // The table must stand before `loadSaved`, which drops any saved hero it cannot find there.
  buildTable(women);
  if (kind.mercenaries && playerGuildId(g) != 0) mercenaries_.ask(women);
  if (kind.kind == PartyKind::campaign) showGuest();
  // This has to follow `showGuest`, because a guest takes the sixth place and also switches
  // mercenaries off. The frames and thumbnails drawn below all take their positions from this row,
  // so it must be set before them.
  context_.slots = {.count = kind.limit, .sixthPlace = context_.guestShown || mercenariesOffered()};
  drawFilters();
  loadSaved(request);
  drawSlotFrames();
  drawButtons();
  sort_type_.reset();
  drawList();
  placeMembers();
  writePower();
  souls_.setUp(tutorialPending_);
}

// The other layers hang under the root, so removing it clears the screen in one step. The test
// covers a scene whose layers were not made.
void PartyScene::final() {
  if (context_.layers.root) context_.layers.root.remove();
}

void PartyScene::makeLayers() {
  Toolkit& kit = game().kit;
  PartyLayers& layers = context_.layers;
  layers.root = kit.display.group();
  game().scenes.layers().camera.insert(layers.root);
  // The list gives the order in which the layers go under the root, starting with the background.
  // The spot layer is not created here: `spot_` has owned its group since construction, and it is
  // only put in its place in the order.
  for (Node* layer : {&layers.back, &layers.grid, &layers.filters, &layers.slots, &layers.power, &layers.buttons,
                      &layers.souls, &layers.spot, &layers.popup, &layers.detail}) {
    *layer = layer == &layers.spot ? spot_.group() : kit.display.group();
    layers.root.insert(*layer);
  }
  layers.back.insert(setImage(kit, "image/ui/general/base.png").at(160, 240).scale(0.5));
  // The grid's panel is placed at 118, 135, the same point `moveSlots` passes as `gridMiddle`;
  // move one and the other has to follow.
  makeGeneralWindow(kit, layers.back, 118, 135, 232, 194, {.color = {10, 18, 30, 190}});
  makeGeneralWindow(kit, layers.back, 160, 279, 312, 82, {.color = {10, 18, 30, 190}});
}

void PartyScene::buildTable(bool womenOnly) {
  Game& g = game();
  // Sorting by level here sets the grid's order, as the filters keep the table's order. If the
  // read fails the table stays empty, and a saved party then comes back with no members.
  const Result<std::vector<Json>> rows =
      g.db.getDBdataSQLite({.table = "heroes", .columns = {"no", "lv", "power"}, .order = "lv DESC", .limit = 99999});
  if (!rows) return;
  for (const Json& row : *rows) {
    const int no = row["no"].integer(0);
    const Json& master = g.masters.getHEROMASTER(HeroId{no});
    // A hero without master data has no line or range to place it by, so it is left out of the
    // grid and of any saved party.
    if (no <= 0 || master.isNull()) continue;
    // Leaving men out of the table is enough to enforce the rule: they are not in the grid, and
    // admission drops them from a saved party.
    if (womenOnly && maleHero(master["gender"].text(""), master["gender"].integer(0))) continue;
    // Own heroes always get a power, 0 if the row has none, so the check for a missing power in
    // `entryVerdict` does not grey them. A missing voice falls back to the hero's own number.
    context_.heroTable.push_back({.no = no,
                                  .power = row["power"].int64(0),
                                  .line = partyLineNamed(master["line"].text("front")),
                                  .range = master["defRange"].integer(0),
                                  .voice = master["voice"].integer(no)});
  }
}

void PartyScene::loadSaved(const PartyRequest& post) {
  const SavedParty saved = PartyRow::read(game().db, context_.referenceParty);
  if (!saved.heroes) {
    // The cave's defence, opened here for the first time, starts from the party the cave holds, in its order.
    if (context_.kind().kind == PartyKind::caveDefense) {
      // For this kind the request's `stage` carries a list of hero numbers instead of a stage.
      for (const int no : numberList(post.stage)) {
        // Unknown heroes are skipped without using up a place: with a limit of 3 and four
        // different numbers, the second of them unknown, the first, third and fourth join.
        if (findCandidate(context_.heroTable, no) &&
            static_cast<int>(context_.team.nowMember.size()) < context_.team.limit)
          context_.team.nowMember.push_back(no);
      }
    }
  } else {
    context_.team.nowMember = admittedMembers(numberList(*saved.heroes), context_.terms, context_.heroTable);
    // The cut comes after admission, so barred, fallen or unknown heroes do not take places from
    // valid ones. Since the list is in range order, those cut are the ones with the smallest
    // range.
    if (static_cast<int>(context_.team.nowMember.size()) > context_.team.limit)
      context_.team.nowMember.resize(context_.team.limit);
  }
  // Souls are read whether or not heroes were saved, and are not checked against the table.
  if (saved.souls) context_.team.nowDragonSoul = numberList(*saved.souls);
}

void PartyScene::showGuest() {
  Game& g = game();
  const Result<std::optional<Json>> row =
      g.db.selectOne({.table = "campaignMasters",
                      .columns = {"heroAdd"},
                      .where = {{"no = ?", {Json(toInt(context_.stage_no).value_or(0))}}}});
  // A failed read, a stage without a row and a `heroAdd` of 0 all end as 0, meaning no guest. An
  // unreadable stage number is looked up as 0.
  const int guest = row && *row ? (**row)["heroAdd"].integer(0) : 0;
  if (guest <= 0) return;
  // From here on `mercenariesOffered` answers no, so guest and mercenary cannot both claim the
  // sixth place.
  context_.guestShown = true;
  Toolkit& kit = g.kit;
  Node slots = context_.layers.slots;
  slots.insert(setImage(kit, kSlotFrame).at(kGuestX, kSlotY).scale(0.25));
  HeroThumbValues values;
  // The guest is drawn with the level, rank and colour of the owned hero `kPlayersHero`. If the
  // lookup is not set or finds nothing, the thumbnail keeps the default values.
  if (kit.lookups->ownedHero) {
    if (const std::optional<OwnedHero> own = kit.lookups->ownedHero(kPlayersHero))
      values = {.lv = own->lv, .rank = own->rank, .color = own->color};
  }
  Thumbnail thumb = makeHeroThum(kit, slots, guest, values);
  thumb.group.at(kGuestX, kSlotY).scale(kSlotThumbWidth / 50);
  drawText(kit, slots, g.text(text::partyGuest), {.size = 10, .color = color::yellow, .outline = Outline::full})
      .at(kGuestX, kSlotY + 30);
}

// The slot row, the filter buttons and the dimmed frame all ask this one question, so they agree
// on the sixth place. The answer is right only once `showGuest` has had its turn.
bool PartyScene::mercenariesOffered() {
  return !context_.guestShown && context_.kind().mercenaries && playerGuildId(game()) != 0;
}

void PartyScene::drawFilters() {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node filters = context_.layers.filters;
  // The column is rebuilt after every choice, so the old buttons go first or they would pile up.
  filters.allDelete();
  struct Filter {
    std::optional<PartyLine> line;
    TextId label;
  };
  std::vector<Filter> shown{{std::nullopt, text::partyFilterAll},
                            {PartyLine::front, text::partyFilterFront},
                            {PartyLine::middle, text::partyFilterMiddle},
                            {PartyLine::back, text::partyFilterBack}};
  if (mercenariesOffered()) shown.push_back({PartyLine::mercenary, text::partyFilterMercenary});
  for (std::size_t k = 0; k < shown.size(); ++k) {
    // A copy, because the tap handler captures it and runs long after `shown` is gone.
    const Filter filter = shown[k];
    Node button = setImage(kit, "image/ui/general/button_120x40.png");
    filters.insert(button);
    button.at(276, 60 + 38.0 * static_cast<double>(k)).scale(0.5);
    Node label = drawText(kit, filters, g.text(filter.label), {.size = 11, .outline = Outline::full});
    label.at(276, 60 + 38.0 * static_cast<double>(k));
    fitCaption(label, button);
    // The current filter gets no handler and is greyed; an empty `sort_type_` equals the first
    // entry's empty line, so "all" is matched the same way.
    if (filter.line != sort_type_) {
      push(kit, button,
           [this, filter] {
             // Set before both redraws, which read it to choose the greyed button and the heroes
             // shown.
             sort_type_ = filter.line;
             drawFilters();
             drawList();
           },
           {.lifetime = visit()});
    } else {
      button.effect({.kind = Effect::grayscale});
    }
  }
}

void PartyScene::drawSlotFrames() {
  Toolkit& kit = game().kit;
  Node slots = context_.layers.slots;
  for (int i = 0; i < context_.team.limit; ++i)
    slots.insert(setImage(kit, kSlotFrame).at(context_.slots.x(i), kSlotY).scale(0.25));
  // The mercenary's place stands ready, a shade dimmer than the party's own, so the end of the row is not bare.
  if (!mercenariesOffered()) return;
  slots.insert(setImage(kit, kSlotFrame).at(kGuestX, kSlotY).scale(0.25).alpha(0.6));
}

void PartyScene::drawButtons() {
  Toolkit& kit = game().kit;
  Node buttons = context_.layers.buttons;
  Node back = setImage(kit, "image/ui/party/back.png", Localised::game());
  buttons.insert(back);
  back.at(52, 385).scale(0.5);
  push(kit, back, [this] { pressBack(); }, {.lifetime = visit()});
  Node start = setImage(kit, "image/ui/stage_info/qe_startbutton.png", Localised::game());
  buttons.insert(start);
  start.at(268, 385).scale(0.5);
  push(kit, start, [this] { pressStart(); }, {.lifetime = visit()});
}

// Must be called after each change of the team, since nothing else refreshes the figure. A hired
// mercenary's power is not part of it.
void PartyScene::writePower() {
  Game& g = game();
  Node power = context_.layers.power;
  power.allDelete();
  const std::string line =
      g.text(text::power) + "：" + std::to_string(partyPower(context_.team.nowMember, context_.heroTable));
  drawText(g.kit, power, line, {.size = 13, .color = color::yellow, .outline = Outline::full}).at(160, 306);
}

// The holder comes back without a position, and the caller places it. The scale goes on the inner
// thumbnail, so the health gauges added to the holder keep their own size. The tap remembers the
// hero's number and not the slot, and therefore stays right after the row is reordered.
Node PartyScene::makeSlotThumb(int no) {
  Toolkit& kit = game().kit;
  Node holder = kit.display.group();
  context_.layers.slots.insert(holder);
  Thumbnail thumb = makeHeroThum(kit, holder, no);
  thumb.group.scale(kSlotThumbWidth / 50);
  if (context_.kind().kind == PartyKind::crusade) drawHealth(holder, no, 40, 26);
  holder.onTap([this, no](const TapEvent&) {
    partyOrder(no);
    return true;
  });
  return holder;
}

void PartyScene::drawHealth(Node holder, int no, double width, double y) {
  Toolkit& kit = game().kit;
  // A hero the crusade sent no state for is taken as unhurt.
  const auto state = context_.terms.crusade.find(no);
  const CrusadeHeroState health = state == context_.terms.crusade.end() ? CrusadeHeroState{} : state->second;
  Gauge hp = makeGauge(kit, holder, width, 3, {30, 10, 10, 255}, {240, 90, 40, 255});
  // Both gauges run to 100, with energy 4 points below health.
  updateGauge(hp, health.hp, 100, Point{0, y});
  Gauge energy = makeGauge(kit, holder, width, 3, {30, 20, 10, 255}, {250, 160, 30, 255});
  updateGauge(energy, health.energy, 100, Point{0, y + 4});
}

void PartyScene::placeMembers() {
  // The nodes hang in the slots layer, so each is removed before the map forgets it; clearing the
  // map alone would leave them on screen.
  for (auto& [no, thumb] : slotThumbs_) thumb.remove();
  slotThumbs_.clear();
  const std::vector<int>& members = context_.team.nowMember;
  for (std::size_t i = 0; i < members.size(); ++i)
    slotThumbs_[members[i]] = makeSlotThumb(members[i]).at(context_.slots.x(static_cast<int>(i)), kSlotY);
}

void PartyScene::playDecide(int no) {
  if (const Candidate* entry = findCandidate(context_.heroTable, no)) playDecideVoice(game(), *entry, voiceChannels_);
}

// Puts a hero in or takes one out, as `toggled` decides. The lock is tested first, so a second tap
// within 210 ms changes nothing and makes no click. A full party ends after the click, with no
// lock and nothing redrawn.
void PartyScene::partyOrder(int no) {
  if (context_.tapLocked) return;
  context_.click();
  const std::vector<int> before = context_.team.nowMember;
  const std::optional<std::vector<int>> after = toggled(before, no, context_.team.limit, context_.heroTable);
  if (!after) return;
  // `toggled` does not say which way it went, so the sizes tell: five members becoming four means
  // the hero left.
  const bool removed = after->size() < before.size();
  context_.team.nowMember = *after;
  // The ring marks a hero who is in the party. One without a ring in `rings_` is simply passed
  // over.
  if (const auto ring = rings_.find(no); ring != rings_.end()) ring->second.visible(!removed);
  if (!removed) playDecide(no);
  context_.tapLocked = true;
  moveSlots(removed ? std::optional<int>(no) : std::nullopt);
  // The timer is tied to this visit, as are the button handlers, because it captures the scene.
  game().kit.tweens.after(
      kLockMs, [this] { context_.tapLocked = false; }, visit());
  writePower();
}

// The team must already hold its new order, as the thumbnails move to match it; `removed` names
// the hero who just left and is empty when one joined. New thumbnails are made through
// `makeSlotThumb`, so they answer taps and show crusade health like those placed at the start.
void PartyScene::moveSlots(std::optional<int> removed) {
  moveSlotThumbs(game().kit,
                 {.slotThumbs = slotThumbs_,
                  .gridThumbs = gridThumbs_,
                  .makeThumb = [this](int no) { return makeSlotThumb(no); },
                  .gridMiddle = {118, 135},
                  .newcomerFrom = {160, 130},
                  .row = context_.slots,
                  .lifetime = visit()},
                 context_.team.nowMember, removed);
}

}  // namespace hm
