/*
 * Lets the player fill three teams and their soul sets, for an attack or for the defence, and
 * saves them. teams_ and souls_ hold all three, and current_ says which one the grid, the strip
 * and the soul slots show. A tap on a hero changes teams_ first and then brings grid, slots and
 * power into line with it. The current team's souls are lent to the soul slots through context_,
 * so keepSouls must fetch them back before current_ changes or anything is saved.
 */
#include "scenes/party/grand_party_scene.h"

#include <algorithm>

#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/net/request.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/events.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/masters.h"
#include "core/store/table_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "scenes/party/candidate_grid.h"
#include "scenes/party/decide_voice.h"
#include "scenes/party/party_store.h"
#include "scenes/party/slot_motion.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "grandParty";
// Names the device's row for these teams; the battle is given the same name to find them by.
constexpr std::string_view kColumn = "garena";
constexpr std::string_view kRing = "image/ui/party/highlight.png";
constexpr double kSlotThumbWidth = 45;
constexpr double kLockMs = 210;
constexpr Color kChosenTint{255, 215, 90, 255};

// Whether the teams were saved; every reply is read.
bool readTeamsSaved(std::string_view reply) { return readPartySave(reply).value_or(false); }

// The defence teams, stored on the server alone.
struct GrandDefenceAsk : Request<"grandArena.php", readTeamsSaved> {
  int aid = 0;
  // Each string holds all three teams at once, as writeTeamText writes them.
  std::string heroes, souls;
  std::string payload() const {
    return hm::payload({{"t", "partySave"}, {"mid", aid}, {"party", heroes}, {"ds", souls}});
  }
};

// The attacking teams, kept beside the device's copy.
struct GrandAttackAsk : Request<"party.php", readTeamsSaved> {
  int aid = 0;
  std::string heroes, souls;
  std::string payload() const {
    return hm::payload({{"proc", "saveGA"}, {"mid", aid}, {"data", heroes}, {"dsdata", souls}});
  }
};

}  // namespace

// Members are initialised in the order of their declaration, and soulSlots_ is built from context_
// and spot_, so both must be declared before it.
GrandPartyScene::GrandPartyScene(Game& game)
    : Scene(game),
      context_{.game = game, .scene = *this, .twoSoulSlots = true},
      spot_(game.kit, game.kit.display.group()),
      soulSlots_(context_, spot_) {}

GrandPartyScene::~GrandPartyScene() = default;

// The order matters: teams and table are read before the grid and strip that show them, drawFrame
// creates the layers the soul slots draw into, and lendSouls fills the context before setUp uses
// it.
void GrandPartyScene::init(const Post& post) {
  Game& g = game();
  GrandPartyRequest request;
  if (const auto* given = std::get_if<GrandPartyRequest>(&post)) request = *given;
  // Every type but "defense" counts as an attack, an empty one included.
  attack_ = request.type != "defense";
  opponent_ = request.mid;
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_grandArena);
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  // Teams the post does not bring come from the device's last saved teams.
  const SavedParty saved = PartyRow::read(g.db, std::string(kColumn));
  // Teams and souls fall back separately, so a post may bring one and leave the other to the
  // device. With nothing saved either, an empty text is read.
  teams_ = readTeamText(request.party ? *request.party : saved.heroes.value_or(""));
  souls_ = readTeamText(request.ds ? *request.ds : saved.souls.value_or(""));
  buildTable();
  drawFrame();
  drawFilters();
  drawHeroGrid();
  drawTeamStrip();
  lendSouls();
  // No prompt of the party screen's here.
  soulSlots_.setUp(true);
}

// Hands the soul slots the current team's set and a list of the souls the other teams hold. With
// the second team current, that list joins the sets of the first and the third.
void GrandPartyScene::lendSouls() {
  context_.team.nowDragonSoul = souls_[static_cast<std::size_t>(current_)];
  context_.soulsElsewhere.clear();
  for (std::size_t k = 0; k < souls_.size(); ++k) {
    if (static_cast<int>(k) == current_) continue;
    context_.soulsElsewhere.insert(context_.soulsElsewhere.end(), souls_[k].begin(), souls_[k].end());
  }
}

// The counterpart of lendSouls: what the player changed in the slots lives in context_ until this
// copies it back.
void GrandPartyScene::keepSouls() {
  // Without a soul to take the slots are not shown, and the sets stay as they came.
  if (context_.soulSlots > 0) souls_[static_cast<std::size_t>(current_)] = context_.team.nowDragonSoul;
}

void GrandPartyScene::final() {
  if (root_) root_.remove();
}

// Collects the player's heroes, highest level first, with the values that filtering, sorting and
// power need. A failed read leaves the table empty, and the grid with it.
void GrandPartyScene::buildTable() {
  Game& g = game();
  const Result<std::vector<Json>> rows =
      g.db.getDBdataSQLite({.table = "heroes", .columns = {"no", "power"}, .order = "lv DESC", .limit = 9999});
  if (!rows) return;
  for (const Json& row : *rows) {
    const int no = row["no"].integer(0);
    const Json& master = g.masters.getHEROMASTER(HeroId{no});
    // A row without a valid number, or whose hero is not in the master data, cannot be shown and
    // is skipped.
    if (no <= 0 || master.isNull()) continue;
    // Missing master values have defaults: the front line, range 0 and the hero's own number as
    // his voice.
    table_.push_back({.no = no,
                      .power = row["power"].int64(0),
                      .line = partyLineNamed(master["line"].text("front")),
                      .range = master["defRange"].integer(0),
                      .voice = master["voice"].integer(no)});
  }
}

// Builds the fixed parts and the empty groups that the other draw methods fill again and again.
// The back button leaves without saving.
void GrandPartyScene::drawFrame() {
  Toolkit& kit = game().kit;
  root_ = kit.display.group();
  game().scenes.layers().camera.insert(root_);
  Node back = kit.display.group();
  root_.insert(back);
  placeImage(kit, back, "image/ui/general/base.png", 160, 240);
  makeGeneralWindow(kit, back, 118, 135, 232, 194, {.color = {10, 18, 30, 190}});
  makeGeneralWindow(kit, back, 160, 279, 312, 82, {.color = {10, 18, 30, 190}});
  kit.display.addGroups(root_, {&grid_, &filters_, &strip_});
  Node backButton = setImage(kit, "image/ui/party/back.png", Localised::game());
  root_.insert(backButton);
  backButton.at(52, 385).scale(0.5);
  push(kit, backButton, [this] { game().scenes.setView(routes::mode_grandArena, NoPost{}, Slide::right); },
       {.lifetime = visit()});
  Node start = setImage(kit, "image/ui/stage_info/qe_startbutton.png", Localised::game());
  root_.insert(start);
  start.at(268, 385).scale(0.5);
  push(kit, start, [this] { pressStart(); }, {.lifetime = visit()});
  // The soul slots and their picker lie above the buttons.
  PartyLayers& layers = context_.layers;
  layers.root = root_;
  // The spot layer uses the group that spot_ was constructed with; the other three get new ones.
  // Their order in the list is their stacking order.
  for (Node* layer : {&layers.souls, &layers.spot, &layers.popup, &layers.detail}) {
    *layer = layer == &layers.spot ? spot_.group() : kit.display.group();
    root_.insert(*layer);
  }
}

// Redraws all four buttons at each choice, so that the grey one moves along with filter_.
void GrandPartyScene::drawFilters() {
  Game& g = game();
  Toolkit& kit = g.kit;
  filters_.allDelete();
  struct Filter {
    std::optional<PartyLine> line;
    TextId label;
  };
  const std::array<Filter, 4> shown{Filter{std::nullopt, text::partyFilterAll},
                                    {PartyLine::front, text::partyFilterFront},
                                    {PartyLine::middle, text::partyFilterMiddle},
                                    {PartyLine::back, text::partyFilterBack}};
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const Filter filter = shown[k];
    // The buttons stand at 60, 98, 136 and 174.
    const double y = 60 + 38.0 * static_cast<double>(k);
    Node button = placeImage(kit, filters_, "image/ui/general/button_120x40.png", 276, y);
    fitCaption(drawText(kit, filters_, g.text(filter.label), {.size = 11, .outline = Outline::full}).at(276, y),
               button);
    // An empty filter_ equals the empty line of the first entry, so "all" is marked like the
    // others. The button in force gets no handler.
    if (filter.line == filter_) {
      button.effect({.kind = Effect::grayscale});
      continue;
    }
    // The filter is captured by value, as the array it comes from ends with this call.
    push(kit, button,
         [this, filter] {
           filter_ = filter.line;
           drawFilters();
           drawHeroGrid();
         },
         {.lifetime = visit()});
  }
}

// Rebuilds the grid from table_, filter_ and teams_. gridThumbs_ is emptied along with it, since
// its nodes have just been deleted, and then holds the shown heroes alone.
void GrandPartyScene::drawHeroGrid() {
  Toolkit& kit = game().kit;
  grid_.allDelete();
  gridThumbs_.clear();
  const std::vector<const Candidate*> view = filtered(table_, filter_);
  // Sized by the filtered count, so a short selection does not scroll over empty rows.
  ScrollList list = makeCandidateGrid(kit, grid_, view.size(), kHeroRowStep);
  scroll_ = list.view;
  for (std::size_t k = 0; k < view.size(); ++k) {
    const Point place = candidatePlace(k, kHeroRowStep);
    const int no = view[k]->no;
    Node holder = kit.display.group();
    list.content.insert(holder);
    holder.at(place.x, place.y);
    makeHeroThum(kit, holder, no);
    gridThumbs_[no] = holder;
    const int slot = teamSlotOf(teams_, current_, no);
    if (slot == kElsewhere) {
      // In another team: dark, and refused with a notice.
      Node shade = kit.display.rect(-25, -25, 50, 50);
      shade.color({0, 0, 0, 255}).alpha(0.6);
      holder.insert(shade);
    } else if (slot > 0) {
      holder.insert(setImage(kit, kRing).scale(0.25).color(kChosenTint));
    }
    // Dark heroes take taps too; tapHero is where they are refused. The number is captured rather
    // than the pointer into table_.
    holder.onTap([this, no](const TapEvent&) {
      tapHero(no);
      return true;
    });
  }
}

// Draws the strip afresh for the current team, without motion. A change within a team goes through
// moveSlots instead, which moves the thumbnails already there.
void GrandPartyScene::drawTeamStrip() {
  Game& g = game();
  Toolkit& kit = g.kit;
  strip_.allDelete();
  slotThumbs_.clear();
  const std::vector<int>& team = teams_[static_cast<std::size_t>(current_)];
  for (int i = 0; i < 5; ++i) placeImage(kit, strip_, "image/ui/party/slot.png", slotX(i), kSlotY, 0.25);
  // Must exist before the loop below, because makeSlotThumb inserts into it. It comes after the
  // five frames, so the heroes lie on top of them.
  members_ = kit.display.group();
  strip_.insert(members_);
  for (std::size_t i = 0; i < team.size(); ++i)
    slotThumbs_[team[i]] = makeSlotThumb(team[i]).at(slotX(static_cast<int>(i)), kSlotY);
  // The team's badge between its arrows: up to the next team, down to the one before.
  placeImage(kit, strip_, "image/ui/grandArena/team" + std::to_string(current_ + 1) + ".png", 291, kSlotY, 0.45);
  Node up = placeImage(kit, strip_, "image/ui/arena/up_arrow.png", 291, kSlotY - 30, 0.3);
  // The arrow stays in place on the last team too; moveTeam ignores a step beyond the ends.
  up.onTap([this](const TapEvent&) {
    moveTeam(1);
    return true;
  });
  Node down = placeImage(kit, strip_, "image/ui/arena/down_arrow.png", 291, kSlotY + 30, 0.3);
  down.onTap([this](const TapEvent&) {
    moveTeam(-1);
    return true;
  });
  // In a group of its own, so that drawPower can replace the number without touching the
  // thumbnails.
  powerLine_ = kit.display.group();
  strip_.insert(powerLine_);
  drawPower();
}

void GrandPartyScene::drawPower() {
  if (!powerLine_.live()) return;
  Game& g = game();
  powerLine_.allDelete();
  const std::vector<int>& team = teams_[static_cast<std::size_t>(current_)];
  drawText(g.kit, powerLine_, g.text(text::power) + "：" + std::to_string(partyPower(team, table_)),
           {.size = 13, .color = color::yellow, .outline = Outline::full})
      .at(140, 306);
}

// Used for the first drawing and for a hero who joins later. The scale is 45/50 = 0.9, and a tap
// on the thumbnail takes its hero out through the same tapHero as the grid.
Node GrandPartyScene::makeSlotThumb(int no) {
  Toolkit& kit = game().kit;
  Node holder = kit.display.group();
  members_.insert(holder);
  Thumbnail thumb = makeHeroThum(kit, holder, no);
  thumb.group.scale(kSlotThumbWidth / 50);
  holder.onTap([this, no](const TapEvent&) {
    tapHero(no);
    return true;
  });
  return holder;
}

// Brings the slot thumbnails into line with the current team, which must already be changed. The
// removed hero is named because the team no longer holds him. The grid's middle works out at 118
// by 134.5.
void GrandPartyScene::moveSlots(std::optional<int> removed) {
  const Point gridMiddle{kGridLeft + kGridWidth / 2, kGridTop + kGridHeight / 2};
  moveSlotThumbs(game().kit,
                 {.slotThumbs = slotThumbs_,
                  .gridThumbs = gridThumbs_,
                  .makeThumb = [this](int no) { return makeSlotThumb(no); },
                  .gridMiddle = gridMiddle,
                  .newcomerFrom = gridMiddle,
                  .lifetime = visit()},
                 teams_[static_cast<std::size_t>(current_)], removed);
}

// The teams do not wrap round: a step below 0 or above 2 is dropped without a sound.
void GrandPartyScene::moveTeam(int step) {
  const int next = current_ + step;
  if (next < 0 || next > 2) return;
  game().kit.play(kClickSound);
  // Has to come before current_ changes, or the slots' souls would be stored under the team being
  // moved to; lendSouls then follows with the new team's set.
  keepSouls();
  current_ = next;
  drawHeroGrid();
  drawTeamStrip();
  lendSouls();
  if (context_.soulSlots > 0) soulSlots_.drawSoulSlots();
}

void GrandPartyScene::notice(TextId text) {
  const std::string line = game().text(text);
  const auto lines = static_cast<double>(std::count(line.begin(), line.end(), '\n') + 1);
  makeNoticeWindow(game().kit, line, {.width = 260, .height = 22 + 20 * lines});
}

// Toggles the hero in the current team and updates the screen. A tap during the lock still clicks
// but changes nothing, a full team refuses without a word, and a hero of another team brings a
// notice.
void GrandPartyScene::tapHero(int no) {
  Toolkit& kit = game().kit;
  kit.play(kClickSound);
  if (tapLocked_) return;
  const GrandToggle toggle = toggleTeamMember(teams_, current_, no, table_);
  if (toggle == GrandToggle::elsewhere) return notice(text::grandHeroElsewhere);
  if (toggle == GrandToggle::full) return;
  if (toggle == GrandToggle::added) playDecide(no);
  // The grid shows the ring on or off; the slots move while the tap lock holds.
  const double scrolled = scroll_.getYpos();
  // This replaces the scroll list, so the position read from the old one is set on the new one;
  // without that, each tap would throw the grid back to its start.
  drawHeroGrid();
  scroll_.setYpos(scrolled, 0);
  // Follows drawHeroGrid because it is handed gridThumbs_, whose nodes were just made anew.
  moveSlots(toggle == GrandToggle::removed ? std::optional<int>(no) : std::nullopt);
  drawPower();
  tapLocked_ = true;
  // Gives the slots 210 ms before the next change. The timer belongs to the visit.
  kit.tweens.after(
      kLockMs, [this] { tapLocked_ = false; }, visit());
}

// A hero missing from table_ joins silently.
void GrandPartyScene::playDecide(int no) {
  if (const Candidate* entry = findCandidate(table_, no)) playDecideVoice(game(), *entry, voiceChannels_);
}

// Fetches the souls back first, as both ways of saving write souls_. The same refusals hold for
// attack and defence.
void GrandPartyScene::pressStart() {
  keepSouls();
  if (const std::optional<TextId> refusal = grandStartRefusal(teams_)) return notice(*refusal);
  if (attack_) return saveAttack();
  saveDefence();
}

// Sends the teams to the server and leaves the device's row untouched. The screen goes back to the
// grand arena once the server reports them stored.
void GrandPartyScene::saveDefence() {
  Game& g = game();
  g.asker.ask(
      GrandDefenceAsk{.aid = playerAid(g), .heroes = writeTeamText(teams_), .souls = writeTeamText(souls_)}, visit(),
      [this](bool stored) {
        if (stored) game().scenes.setView(routes::mode_grandArena, NoPost{}, Slide::right);
      },
      [this](Trouble trouble) {
        if (trouble == Trouble::refused) return notice(text::requestFailed);
        // Lost on the way: the request layer's alert, as on every screen; a reply it cannot read keeps the screen.
        if (trouble == Trouble::network) game().asker.tell(trouble);
      });
}

void GrandPartyScene::saveAttack() {
  Game& g = game();
  // Written once, so the device's row and the request carry the same text.
  const std::string heroes = writeTeamText(teams_);
  const std::string souls = writeTeamText(souls_);
  // The battle reads each wave's team from the device's row, which keeps the new teams whatever the server says.
  (void)PartyRow::write(g.db, std::string(kColumn), heroes, souls);
  g.asker.ask(
      GrandAttackAsk{.aid = playerAid(g), .heroes = heroes, .souls = souls}, visit(),
      [this](bool stored) {
        if (!stored) return;
        // The outer g is not captured, and the reply comes after that function has returned, so
        // the game is fetched again.
        Game& g = game();
        makeMenu(g.menu, *this, MenuMode::del);
        // The battle starts at the first wave against opponent_, the number the post brought, and
        // returns to the grand arena when it ends.
        g.scenes.setView(routes::mode_battle, BattleRequest{.mode = "grandArena",
                                                            .cid = std::to_string(opponent_),
                                                            .endScene = routes::mode_grandArena,
                                                            .referencePt = std::string(kColumn),
                                                            .wave = 1});
      },
      [this](Trouble trouble) {
        if (trouble == Trouble::refused) return notice(text::requestFailed);
        // Lost on the way: the request layer's alert, as on every screen; a reply it cannot read keeps the screen.
        if (trouble == Trouble::network) game().asker.tell(trouble);
      });
}

}  // namespace hm
