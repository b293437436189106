/*
 * Shows one campaign chapter as a wide strip that can be dragged and glides on. init builds the
 * layers and asks the server for a chapter, a title card may come first, and buildChapterMap then
 * draws pictures, nodes and buttons from the answer. The stage list, the productions and the
 * chapter lists work on the same MapContext, so layers, scroll state and drawn nodes are shared by
 * them all. Touches and play both move the strip, and both hold still while the tutorial's flag is
 * up. The scroll limit depends on the picture count and on the furthest node drawn, so it is set
 * after both loops.
 */
#include "scenes/campaign/map_scene.h"

#include <algorithm>

#include "base/json.h"
#include "core/audio/scene_music.h"
#include "core/menu_calls.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/campaign.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/key_files.h"
#include "core/store/table_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/spotlight.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/ticked_flip_book.h"
#include "core/ui/toast.h"
#include "core/ui/windows.h"
#include "platform/platform.h"
#include "story/play_story.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "map";
constexpr std::string_view kLastChapter = "lastChap";
// The tutoChecks row whose flag holds a chapter number, not a yes or no. It is written only after
// a card has been shown, and a card is shown only for a chapter above the stored number, so the
// number rises.
constexpr int kTitleMark = 2000;
constexpr std::string_view kChapterPage = "image/ui/map/chapter_page.png";
constexpr std::string_view kFlourish = "image/ui/result/ornament.png";
constexpr int kTutorialMark = 101;
constexpr Point kTutorialHole{57, 140};
constexpr std::string_view kButton = "image/ui/general/button_162x60.png";
constexpr std::string_view kArrow = "image/ui/map/arrow.png";

std::string markerFrame(int frame) { return "image/ui/map/me" + std::to_string(frame) + ".png"; }

// The suffix picks the played variant: the stem "a" gives image/document/map/a.png, and with
// played set image/document/map/a_p.png.
std::string mapPicture(std::string_view stem, bool played = false) {
  return "image/document/map/" + std::string(stem) + (played ? "_p" : "") + ".png";
}

// Empty stands both for a failed query and for a missing row, so callers can tell neither from the
// other, but they can tell both from a row whose flag is 0.
std::optional<int> markFlag(const TableCalls& db, int no) {
  const Result<std::optional<Json>> row = db.selectOne({.table = "tutoChecks", .where = {{"no = ?", {Json(no)}}}});
  if (!row || !*row) return std::nullopt;
  return (**row)["flag"].integer(0);
}

}  // namespace

LifetimeId MapContext::visit() const { return scene.visit(); }
bool MapContext::visiting() const { return game.platform.lifetimes.alive(visit()); }

void MapContext::notice(const std::string& text) const { makeNoticeWindow(game.kit, text); }

// Keeps the stored offset and the group's x in step; a caller that moved only one would see play
// put the strip back from the stored one. Nothing is clamped here, so a caller that needs limits
// applies them first.
void MapContext::setOffset(double offset) {
  scroll.offset = offset;
  layers.bgGroup.x(offset);
}

// Both inputs grow while the chapter is drawn, max_open_x with each node and mapImgNum with each
// picture. Called earlier, this would stop the drag short of the last open node.
void MapContext::blindMapDisable() { scl_disable_x_down = scrollLimit(max_open_x, mapImgNum); }

// The layer is only made transparent, not removed, so whoever hides it must also show it again on
// each way out.
void MapContext::showTopLayer(bool shown) { game.scenes.layers().front_ui.alpha(shown ? 1 : 0); }

void MapContext::rebuildMenu() {
  makeMenu(game.menu, scene, MenuMode::set, {Badge::daily, Badge::quest, Badge::hero});
  setupBackKey(game.menu, scene, BackButtonMode::set, routes::mode_home);
}

// Four frames, 0 to 3, at 8 a second make one round last half a second. The handle is kept in the
// context because stack() needs it to tell the marker from the reward thumbnails.
void MapContext::placeMarker(Point at) {
  Toolkit& kit = game.kit;
  std::vector<std::string> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(markerFrame(i));
  auto book = std::make_shared<FlipBook>(FlipBook{.anim = newAnim(kit, frames), .fps = 8, .maxFrame = 4, .loop = 0});
  marker = book->anim.node();
  layers.bgGroup.insert(marker);
  marker.at(at.x, at.y - 10).scale(0.5);
  transSimpleAnimationFunc(kit, book, {}, visit());
}

// A live arrow is left alone, so a second call for the same node adds nothing. For a node at y 200
// the arrow rests at 140 and its motion aims at 130, fading to 0.1; stack() relies on this
// distance of 60.
void MapContext::addArrow(DrawnNode& node) {
  if (node.arrow.live()) return;
  node.arrow = setImage(game.kit, kArrow);
  layers.bgGroup.insert(node.arrow);
  node.arrow.at(node.at.x, node.at.y - 60).scale(0.5);
  repeatMotionB(game.kit, node.arrow, 500, {.y = node.at.y - 70, .alpha = 0.1});
}

// The old circle goes first, so a node can be given a new area without answering a tap twice.
void MapContext::addHitArea(DrawnNode& node, Point centre, double radius) {
  node.hit.remove();
  node.hit = game.kit.display.circle(centre.x, centre.y, radius);
  layers.bgGroup.insert(node.hit);
  node.hit.alpha(0).hitTestable(true);
  // The handler keeps the node's number and not a reference to the DrawnNode, whose entry may be
  // filled anew; the scene looks the node up again when the tap comes.
  node.hit.onTap([this, no = node.node.no](const TapEvent&) {
    game.kit.play(kClickSound);
    if (tapNode) tapNode(no);
    return true;
  });
}

MapScene::MapScene(Game& game)
    : Scene(game),
      context_{.game = game, .scene = *this},
      stageList_(context_),
      productions_(context_),
      lists_(context_) {}

MapScene::~MapScene() = default;

void MapScene::init(const Post& post) {
  Game& g = game();
  MapContext& c = context_;
  MapPost request;
  // A visit that brings another kind of post, or none, goes on with a default MapPost.
  if (const auto* given = std::get_if<MapPost>(&post)) request = *given;
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);

  Toolkit& kit = g.kit;
  MapLayers& layers = c.layers;
  layers.root = kit.display.group();
  g.scenes.layers().camera.insert(layers.root);
  kit.display.addGroups(layers.root, {&layers.bgGroup, &layers.sclGroup, &layers.overlayGroup, &layers.popupGroup,
                                      &layers.tutorial, &layers.title, &layers.noopGroup});
  // The spot draws into layers.tutorial, so it can be made only after the groups exist.
  c.tutorial = std::make_unique<TutorialSpot>(kit, layers.tutorial);
  c.viewPopup = [this](int node) { stageList_.open(node); };
  c.tapNode = [this](int node) { tapNode(node); };

  if (request.target) {
    c.targetStage = request.target->stage;
    c.targetPos = Point{request.target->x, request.target->y};
  }
  if (request.viewStage) {
    stageList_.open(*request.viewStage);
    // The request to reopen the list is used up here. Left in the back stack's entry, it would
    // open the list again at each later return; StageList::enterStage writes it anew when a stage
    // is entered.
    if (g.navigation.backStack && !g.navigation.backStack->empty()) g.navigation.backStack->front().post = NoPost{};
    // While the list was reopened, the back key leads to the plain map instead of home. That fresh
    // visit sets the key to home again.
    setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_map);
  }
  if (request.chapter) {
    // Set before askMap runs, since a chapter other than 0 there means that the card has already
    // had its turn and the answer can be drawn at once.
    c.nowChapter = *request.chapter;
    chapterTitleView(*request.chapter, [this, chapter = *request.chapter] { askMap(chapter); });
  } else {
    // A saved chapter is only a wish passed to the server: nowChapter stays 0, so the card still
    // waits for the answer and names the chapter that really comes. A missing or empty save asks
    // without a chapter.
    const std::optional<std::string> last = g.keys.dataLoadSys(kLastChapter, KeyScope::perServer);
    askMap(last && !last->empty() ? Json(*last).integer() : std::nullopt);
  }
  installDrag();
}

// Without a chapter the server chooses, and the title card waits for its answer.
void MapScene::askMap(std::optional<int> chapter) {
  Game& g = game();
  // Read before the request, because the answer itself writes nowChapter.
  const bool chosen = context_.nowChapter != 0;
  g.asker.ask(
      ChapterMapAsk{.aid = playerAid(g), .chapter = chapter}, visit(),
      [this, chosen](ChapterMap map) {
        if (chosen) return buildChapterMap(map);
        context_.nowChapter = map.chapter;
        // Shared by the two callbacks below: one fills it when the white stands, the other removes
        // it before the real map is drawn. When the card is skipped or its name cannot be had, it
        // is never filled and still holds the default Node.
        auto ready = std::make_shared<Node>();
        chapterTitleView(
            context_.nowChapter,
            [this, ready, map] {
              ready->remove();
              buildChapterMap(map);
            },
            [this, ready, map] { *ready = readyChapterPictures(map); });
      },
      [this](Trouble) { context_.notice(game().text(text::requestFailed)); });
}

// The map is laid out as the card goes, in one frame. The pictures it shows first are placed below the canvas once
// the card's white stands whole (its own page read by then), where they are read and uploaded behind the card's
// frames, so that frame reads none: the strip's screens alone take some 15 ms each to read.
Node MapScene::readyChapterPictures(const ChapterMap& map) {
  Toolkit& kit = game().kit;
  Node ready = kit.display.group();
  context_.layers.title.insert(ready);
  // Far below, so that no picture of the map, whatever its size, reaches the canvas.
  ready.y(kCanvasHeight * 8);
  for (const std::string& image : map.images) ready.insert(setImage(kit, mapPicture(image)));
  for (const MapNode& node : map.nodes) {
    // The same test as in buildChapterMap, so only pictures that will be drawn are read; the two
    // must change together. The "dsoul" test below likewise matches the one in drawNode.
    if (!node.position || node.mapState > map.mapState) continue;
    ready.insert(setImage(kit, mapPicture(node.img, nodeLook(node.open, node.flag).played)));
    for (const std::string& entry : node.info) {
      if (entry.find("dsoul") != std::string::npos) continue;
      if (const std::optional<int> item = Json(entry).integer()) makeItemThum(kit, ready, *item);
    }
  }
  // And what every chapter shows: the name bar and its buttons, the marker and the arrows.
  makeTitleWindow(kit, ready, 0, 0, 200);
  for (const std::string& picture : {std::string(kButton), std::string(kArrow), markerFrame(0)}) {
    ready.insert(setImage(kit, picture));
  }
  return ready;
}

void MapScene::chapterTitleView(int chapter, std::function<void()> done, std::function<void()> covered) {
  Game& g = game();
  const std::optional<int> shown = markFlag(g.db, kTitleMark);
  // With 3 stored, chapters 1 to 3 go straight on and chapter 4 gets its card. On this way done
  // runs before the function returns, and covered is not called.
  if (shown && *shown >= chapter) return done();
  // From here on the bar must come back by one of three ways: the end of the card, the failed
  // request, or final() when the visit is left in between.
  context_.showTopLayer(false);
  g.asker.ask(
      ChapterNameAsk{.aid = playerAid(g), .chapter = chapter}, visit(),
      [this, chapter, done, covered](std::string name) {
        Toolkit& kit = game().kit;
        Node card = kit.display.group();
        context_.layers.title.insert(card);
        Node white = blocker(kit, card, 0, 0, 320, 480, {255, 255, 255, 255});
        white.alpha(0.01);
        const std::vector<std::string> lines = titleLines(name);
        // The chapter's name on a page of the storybook, between two flourishes, over the white. The page comes in
        // with the white and stays until the card goes, so the white is never seen bare.
        const double middle = 220 + 20.0 * static_cast<double>(lines.size() - 1);
        const double tall = 40.0 * static_cast<double>(lines.size()) + 96;
        Node page = kit.display.group();
        card.insert(page);
        page.insert(setImage(kit, kChapterPage).at(160, middle).scale(0.5, tall / 320));
        page.insert(setImage(kit, kFlourish).at(160, middle - tall / 2 + 26).scale(0.5));
        // The negative vertical scale mirrors the lower flourish, so the pair frames the name
        // evenly.
        page.insert(setImage(kit, kFlourish).at(160, middle + tall / 2 - 26).scale(0.5, -0.5));
        page.alpha(0.01);
        kit.tweens.to(page, {.alpha = 1}, {.time = 500, .lifetime = visit()});
        kit.tweens.to(
            white, {.alpha = 1},
            {.time = 500, .lifetime = visit(), .onComplete = [this, card, lines, chapter, done, covered] {
               Toolkit& kit = game().kit;
               // The parameter defaults to an empty function, and calling an empty std::function
               // throws, hence the test.
               if (covered) covered();
               for (std::size_t i = 0; i < lines.size(); ++i) {
                 Node line =
                     drawText(kit, card, lines[i], {.size = 24, .color = {96, 34, 22, 255}, .outline = Outline::none});
                 line.at(160, 220 + 40.0 * static_cast<double>(i)).alpha(0);
                 kit.tweens.to(line, {.alpha = 1}, {.time = 500, .lifetime = visit()});
                 // Counted from the full white, the lines are in at 500 ms, start to fade at 3500
                 // and are gone at 4000. The card itself fades from 4500 to 5000, so the name
                 // never vanishes together with its page.
                 kit.tweens.to(line, {.alpha = 0}, {.time = 500, .delay = 3500, .lifetime = visit()});
               }
               kit.tweens.to(
                   card, {.alpha = 0},
                   {.time = 500, .delay = 4500, .lifetime = visit(), .onComplete = [this, card, chapter, done] {
                      Node(card).remove();
                      TableCalls& db = game().db;
                      // The mark is written only when the card has run to its end, so a visit left
                      // halfway shows it again. An UPDATE changes nothing when the row is missing,
                      // so the first card ever has to insert it.
                      if (markFlag(db, kTitleMark)) {
                        (void)db.execute("tutoChecks", "UPDATE tutoChecks SET flag = ? WHERE no = ?",
                                         {Json(chapter), Json(kTitleMark)});
                      } else {
                        (void)db.execute("tutoChecks", "INSERT INTO tutoChecks (no, flag) VALUES (?, ?)",
                                         {Json(kTitleMark), Json(chapter)});
                      }
                      // Shown before done and not after, since done may build the map and start a
                      // production that hides the bar itself; the reverse order would undo that.
                      context_.showTopLayer(true);
                      done();
                    }});
             }});
      },
      // Without its name the chapter is shown without its card, which then comes at the next visit.
      [this, done](Trouble) {
        context_.notice(game().text(text::requestFailed));
        context_.showTopLayer(true);
        done();
      },
      {.cover = Cover::none});
}

void MapScene::buildChapterMap(const ChapterMap& map) {
  MapContext& c = context_;
  // The answer or the card's end can arrive when the layers are already gone, and there is then
  // nothing to draw into.
  if (!c.layers.overlayGroup.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  // Only these two timings are kept. If two "mapSelect" productions name the same mapno, the later
  // one replaces the earlier.
  for (const MapProduction& production : map.productions) {
    if (production.timing == "mapInit") c.mapInit = production;
    if (production.timing == "mapSelect") c.mapSelect[production.mapno] = production;
  }
  // The number in the answer counts, not the one asked for, and it is also what gets saved, so the
  // next visit without a chapter asks for the map that was really shown.
  c.nowChapter = map.chapter;
  (void)g.keys.dataSaveSys(kLastChapter, std::to_string(map.chapter), KeyScope::perServer);
  c.yetList = map.miPlay;

  makeTitleWindow(kit, c.layers.overlayGroup, 110, 58, 200);
  drawText(kit, c.layers.overlayGroup, map.name, {.size = 14, .outline = Outline::full}).at(110, 58);

  c.mapImgNum = 0;
  for (const std::string& image : map.images) {
    Node picture = setImage(kit, mapPicture(image));
    c.layers.bgGroup.insert(picture);
    // Each picture is centred in a screen width of its own: the first at half a width, the second
    // at one and a half.
    picture.at((c.mapImgNum + 0.5) * kScreenWidth, 240).scale(0.5);
    ++c.mapImgNum;
  }
  for (const MapNode& node : map.nodes) {
    // A node left out here gets no entry in c.nodes and does not stretch max_open_x, so the strip
    // cannot be dragged on its account.
    if (node.position && node.mapState <= map.mapState) drawNode(node, map);
  }
  c.blindMapDisable();
  productions_.playMapProduction("mapInit", 0, {});
  stack();
  drawButtons(map);
  // Last, because it takes the strip back to its start and so must override the centring done
  // while the nodes were drawn.
  mapTutorial();
}

void MapScene::drawNode(const MapNode& node, const ChapterMap& map) {
  MapContext& c = context_;
  Toolkit& kit = game().kit;
  // The position is read unchecked; buildChapterMap passes only nodes that have one.
  const Point at = *node.position;
  c.max_open_x = std::max(c.max_open_x, at.x);
  const NodeLook look = nodeLook(node.open, node.flag);
  const bool mini = node.type == -1;
  DrawnNode& drawn = c.nodes[node.no];
  drawn = {.node = node, .at = at};
  drawn.picture = setImage(kit, mapPicture(node.img, look.played));
  c.layers.bgGroup.insert(drawn.picture);
  const double scale = mini ? 0.48 : 0.6;
  drawn.picture.at(at.x, at.y).scale(scale);
  // Half the height as seen on screen: a picture 100 high at scale 0.6 gives 30. hitCentre needs
  // it, so the picture must be made and measured before the hit area.
  drawn.halfHeight = drawn.picture.height() * scale / 2;
  const double radius = mini ? 20 : 25;
  if (look.tappable) c.addHitArea(drawn, hitCentre(at, drawn.halfHeight, radius), radius);
  if (look.grey) drawn.picture.effect({.kind = Effect::grayscale});

  const int n = static_cast<int>(node.info.size());
  // k and n count the skipped entries too. With three entries of which the second is skipped,
  // rewardX is asked for places 1 and 3 of 3, so the others keep their places.
  for (int k = 1; k <= n; ++k) {
    const std::string& entry = node.info[static_cast<std::size_t>(k - 1)];
    if (entry.find("dsoul") != std::string::npos) continue;
    const std::optional<int> item = Json(entry).integer();
    if (!item) continue;
    Thumbnail thumb = makeItemThum(kit, c.layers.bgGroup, *item);
    thumb.group.at(rewardX(at.x, k, n), at.y - 30).scale(0.5);
  }
  if (const auto unplayed = map.miPlay.find(node.no); unplayed != map.miPlay.end() && !unplayed->second.empty()) {
    drawn.badge = kit.display.group();
    c.layers.bgGroup.insert(drawn.badge);
    drawn.badge.at(at.x, at.y + 35);
    Node dot = kit.display.circle(0, 0, 9);
    drawn.badge.insert(dot);
    dot.color({200, 30, 30, 255}).stroke({255, 240, 220, 255}, 1.5);
    drawText(kit, drawn.badge, static_cast<double>(unplayed->second.size()), {.size = 11, .outline = Outline::none});
  }
  if (map.orePos == node.no) {
    c.placeMarker(at);
    // Nodes come in the server's order, so the player's node may be drawn before or after the
    // target. If the target came first, this test keeps the view on it; if it comes later, its own
    // setOffset below wins.
    if (!c.scrolledToTarget) c.setOffset(centreOffset(at.x));
  }
  // The target is found by its position, not by a number, and the comparison is exact, so the post
  // must carry the very coordinates the map sends.
  if (c.targetStage != 0 && c.targetPos && c.targetPos->x == at.x && c.targetPos->y == at.y) {
    c.ring = setImage(kit, "image/ui/map/ring.png");
    c.layers.bgGroup.insert(c.ring);
    c.ring.at(at.x, at.y).scale(0.5);
    repeatMotionB(kit, c.ring, 700, {.xScale = 0.55, .yScale = 0.55, .alpha = 0.8});
    c.finger = makeTutorialFinger(kit, c.layers.bgGroup, {at.x + 22, at.y + 28});
    c.setOffset(centreOffset(at.x));
    c.scrolledToTarget = true;
  }
  if (std::find(map.nextPos.begin(), map.nextPos.end(), node.no) != map.nextPos.end()) c.addArrow(drawn);
}

// A node's event plays first; then a node opens its list and a mini node its stage.
void MapScene::tapNode(int node) {
  productions_.playMapProduction("mapSelect", node, [this, node] {
    MapContext& c = context_;
    if (c.tutorial && c.tutorial->shown()) c.tutorial->remove();
    // Only a drawn node of type 0 opens a list. For any other, the node's number itself serves as
    // the stage number.
    const auto drawn = c.nodes.find(node);
    if (drawn != c.nodes.end() && drawn->second.node.type == 0) return c.viewPopup(node);
    game().scenes.setView(routes::mode_battle_prepare,
                          PrepareRequest{.kind = "campaign", .stage = std::to_string(node), .mini = true}, Slide::up);
  });
}

// Each toFront lands on top of the ones before, so the order of these calls is the stacking:
// thumbnails, arrows of nodes higher up than the marker's, the marker, the other arrows, badges,
// ring, finger. It has to run once everything is drawn, as later insertions would not be sorted.
void MapScene::stack() {
  MapContext& c = context_;
  for (Node child : c.layers.bgGroup.children()) {
    // The thumbnails have no handle in the context, so they are found by elimination: groups that
    // are neither the marker nor a badge.
    if (child.kind() == NodeKind::group && child != c.marker) {
      bool badge = false;
      for (const auto& [no, drawn] : c.nodes) badge = badge || drawn.badge == child;
      if (!badge) child.toFront();  // the thumbnails
    }
  }
  // An arrow hangs 60 above its node and the marker 10, so adding 50 compares the two nodes'
  // heights. With the marker's node at 200 the marker is at 190; an arrow for a node at 150 is at
  // 90, and 140 < 190 puts it behind. On equal height the arrow goes in front.
  const double markerY = c.marker.live() ? c.marker.y() : 0;
  for (auto& [no, drawn] : c.nodes)
    if (drawn.arrow.live() && c.marker.live() && drawn.arrow.y() + 50 < markerY) drawn.arrow.toFront();
  c.marker.toFront();
  for (auto& [no, drawn] : c.nodes)
    if (drawn.arrow.live() && !(c.marker.live() && drawn.arrow.y() + 50 < markerY)) drawn.arrow.toFront();
  for (auto& [no, drawn] : c.nodes) drawn.badge.toFront();
  c.ring.toFront();
  c.finger.toFront();
}

void MapScene::drawButtons(const ChapterMap& map) {
  Toolkit& kit = game().kit;
  // The next free height in the column, moved on by whatever is placed. With everything shown, the
  // chapter button is at 58, the arrow at 96 and the spin-off button at 130; without the arrow the
  // latter is at 96.
  double y = 58;
  const auto button = [&](TextId caption, std::function<void()> action) {
    GeneralButton made =
        makeGeneralButton(kit, context_.layers.overlayGroup, kButton, {268, y}, game().text(caption), {.size = 13});
    push(kit, made.group, std::move(action), {.lifetime = visit()});
    y += 38;
  };
  if (map.newChapNo > 1) button(text::chapterButton, [this] { lists_.askChapters(); });
  // A chapter whose road is walked points on to the next one, which only the chapter list opens.
  if (pointsOnToNextChapter(map)) {
    Node arrow = setImage(kit, kArrow);
    context_.layers.overlayGroup.insert(arrow);
    arrow.at(268, y).scale(0.5).rotation(180);
    repeatMotionB(kit, arrow, 500, {.y = y - 10, .alpha = 0.1});
    // The spin-off button steps down out of the arrow's way.
    y += 34;
  }
  if (map.spinoff > 0) button(text::spinoffButton, [this] { lists_.askSpinoffs(); });
}

void MapScene::installDrag() {
  Toolkit& kit = game().kit;
  Node band = kit.display.rect(0, 90, 320, 340);
  // dragTouch gives the touch focus to child 0 of this group, so the band has to stay its first
  // child.
  context_.layers.sclGroup.insert(band);
  band.alpha(0).hitTestable(true);
  band.onTouch([this](const TouchEvent& event) { return dragTouch(event); });
}

bool MapScene::dragTouch(const TouchEvent& event) {
  MapContext& c = context_;
  Display& display = game().kit.display;
  // The touch is swallowed, so the strip cannot be dragged away from under the tutorial.
  if (c.tutoSclFlag) return true;
  switch (event.phase) {
    case TouchPhase::began:
      display.setFocus(c.layers.sclGroup.child(0));
      c.touching = true;
      c.scl_vector = {event.x, event.y};
      c.scroll.scl_delta = 0;
      return true;
    case TouchPhase::moved:
      // A finger that leaves this area ends the drag at once. Clearing touching tells play's glide
      // that the strip is free again.
      if (!(event.x > 0 && event.x <= 320 && event.y > 80 && event.y <= 420)) {
        display.setFocus({});
        c.touching = false;
        return false;
      }
      // The step since the last event, not since the touch began, because scl_vector is moved
      // along below. A touch at 200 that goes to 190 and then 170 gives -10 and -20, which add up
      // in the offset.
      c.scroll.scl_delta = event.x - c.scl_vector.x;
      // The offset runs from 0 at the left end down to the limit. std::clamp is undefined when its
      // lower bound exceeds the upper, so a limit above 0 is brought down to 0 and the strip stays
      // put.
      c.setOffset(std::clamp(c.scroll.offset + c.scroll.scl_delta, std::min(c.scl_disable_x_down, 0.0), 0.0));
      c.scl_vector = {event.x, event.y};
      return true;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
      // scl_delta is left as it is: the last step stays in the scroll state that play hands to
      // glide.
      display.setFocus({});
      c.touching = false;
      return true;
  }
  return true;
}

void MapScene::play() {
  MapContext& c = context_;
  // During the tutorial a tween moves the group's x, and writing the stored offset here would
  // fight with it.
  if (c.tutoSclFlag || !c.layers.bgGroup.live()) return;
  c.scroll = glide(c.scroll, c.scl_disable_x_down, !c.touching);
  c.layers.bgGroup.x(c.scroll.offset);
}

void MapScene::mapTutorial() {
  MapContext& c = context_;
  Game& g = game();
  // Only a row with flag 0 starts the tutorial. An empty result also differs from 0, so without
  // the row, or when the query fails, nothing is shown.
  if (markFlag(g.db, kTutorialMark) != 0) return;
  c.tutoSclFlag = true;
  // The stored offset is reset along with the tween; otherwise play would jump back to the centred
  // node as soon as the flag drops.
  c.scroll = {};
  g.kit.tweens.to(c.layers.bgGroup, {.x = 0}, {.time = 1000, .lifetime = visit()});
  c.tutorial->set(
      kTutorialHole, {2, 2},
      [this](Node group) {
        drawSpotMessage(game().kit, group, game().text(text::mapTutorial), {160, 330}, 13);
      },
      [this] {
        // Scrolling is freed and the mark written together, only here, so a tutorial left
        // unfinished comes again at the next visit.
        context_.tutoSclFlag = false;
        (void)game().db.execute("tutoChecks", "UPDATE tutoChecks SET flag = ? WHERE no = ?",
                                {Json(1), Json(kTutorialMark)});
      });
}

void MapScene::final() {
  if (context_.layers.root) context_.layers.root.remove();
  // The chapter card and the map's production hide the top bar and the footer; a visit left before they end (the
  // back key, a banner's way elsewhere) must not leave the next screen without them.
  context_.showTopLayer(true);
}

}  // namespace hm
