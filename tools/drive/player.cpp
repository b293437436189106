#include "tools/drive/player.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <tuple>
#include <utility>

#include "core/game.h"
#include "platform/clock.h"
#include "text/ids.h"

namespace hm::drive {
namespace {

// A player reads a screen in about half a second before the next touch.
constexpr int kLookFrames = 30;
// After this many moves on the same screen without a change it counts as stuck.
constexpr int kStuckMoves = 60;
// A player who has begun no fight for this long, whatever the screens did meanwhile, has lost the way on.
constexpr double kStuckMinutes = 6;
// Looks at a map with no arrow before the road counts as walked: a map being built shows none for a moment.
constexpr int kCalmLooks = 20;

std::string nameOf(const Json& node) { return node.has("text") ? node["text"].text("") : node["image"].text(""); }
bool isImage(const Json& node) { return node.has("image"); }
// A picture's name without the language mark that the Chinese screens' buttons carry ("next_zHs.png").
std::string unmarked(std::string name) {
  for (const std::string_view mark : {"_zHs.png", "_zHt.png", "_tw.png"})
    if (name.ends_with(mark)) return name.substr(0, name.size() - mark.size()) + ".png";
  return name;
}
bool endsWith(std::string_view text, std::string_view end) { return unmarked(std::string(text)).ends_with(end); }

// What a person takes in at a glance: the scene and the names shown, without the figures that tick.
std::string glance(const std::string& scene, const Json& alert, const std::vector<Json>& nodes) {
  std::string seen = scene + "|" + alert.dump();
  for (const Json& node : nodes) {
    for (const char c : nameOf(node))
      if (!std::isdigit(static_cast<unsigned char>(c))) seen += c;
    seen += ';';
  }
  return seen;
}

// The first whole number written in a text, as "第3章" holds 3.
std::optional<int> numberIn(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == text.size()) return std::nullopt;
  int value = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value < 100000)
    value = value * 10 + (text[at++] - '0');
  return value;
}

// The texts on show, each once, for a stuck report that says where the player stood.
std::string sightOf(const std::vector<Json>& nodes) {
  std::vector<std::string> texts;
  for (const Json& node : nodes) {
    const std::string text = nameOf(node);
    if (isImage(node) || text.empty() || std::find(texts.begin(), texts.end(), text) != texts.end()) continue;
    texts.push_back(text);
  }
  std::string sight;
  for (std::size_t i = 0; i < texts.size() && i < 12; ++i) sight += (i == 0 ? ": " : " / ") + texts[i];
  return sight;
}

}  // namespace

Json PlayOutcome::json() const {
  return Json::object({{"chapter", chapter},
                       {"stage", stage},
                       {"level", level},
                       {"minutes", std::round(minutes * 10) / 10},
                       {"gems_spent", static_cast<double>(gemsSpent)},
                       {"alerts", alerts},
                       {"stuck", Json::arrayOf(stuck)}});
}

Player::Player(Driver& driver, PlayOptions options, std::ostream& out)
    : driver_(driver), options_(std::move(options)), out_(out) {
  const Game& game = driver_.game();
  okWord_ = game.text(text::ok);
  confirmTitle_ = game.text(text::confirmTitle);
  campaignPlate_ = game.text(text::homeCampaign);
  chapterListTitle_ = game.text(text::chapterListTitle);
  staminaOffer_ = game.text(text::staminaChargeTitle);
  // A chapter's label, such as the one for chapter 3, is the words around its number.
  const std::string label = game.text(text::chapterLabel, {"\x01"});
  const std::size_t number = label.find('\x01');
  chapterLabelBefore_ = label.substr(0, number);
  if (number != std::string::npos) chapterLabelAfter_ = label.substr(number + 1);
}

double Player::minutes() const { return static_cast<double>(frames_) / kFramesPerSecond / 60; }

Player::Seen Player::look() {
  const Json state = driver_.run(Command{.verb = Verb::state});
  Seen seen{.scene = state["scene"].text(""), .alert = state["alert"], .player = state["player"]};
  seen.nodes = state["nodes"].items();
  // The phone's frame lies over everything and is no part of any screen.
  std::erase_if(seen.nodes, [](const Json& node) { return node["image"].text("") == "image/frame.png"; });
  seen.battle = state["battle"];
  return seen;
}

void Player::wait(int frames) {
  driver_.run(Command{.verb = Verb::step, .number = frames});
  frames_ += frames;
  clockFrames_ += frames;
  if (const std::int64_t seconds = clockFrames_ / kFramesPerSecond; seconds > 0) {
    driver_.run(Command{.verb = Verb::clock, .number = static_cast<int>(seconds)});
    clockFrames_ -= seconds * kFramesPerSecond;
  }
}

void Player::tapAt(double x, double y) {
  driver_.run(Command{.verb = Verb::tap, .at = {x, y}});
  wait(kLookFrames);
}

bool Player::tapImage(const Seen& seen, std::string_view ending) {
  for (auto node = seen.nodes.rbegin(); node != seen.nodes.rend(); ++node) {
    if (isImage(*node) && endsWith(nameOf(*node), ending)) {
      tapAt((*node)["x"].number(0), (*node)["y"].number(0));
      return true;
    }
  }
  return false;
}

bool Player::tapText(const Seen& seen, std::string_view text) {
  for (auto node = seen.nodes.rbegin(); node != seen.nodes.rend(); ++node) {
    if (!isImage(*node) && nameOf(*node) == text) {
      tapAt((*node)["x"].number(0), (*node)["y"].number(0));
      return true;
    }
  }
  return false;
}

void Player::milestone(const std::string& what, Json extra) {
  extra.set("milestone", what)
      .set("minutes", std::round(minutes() * 10) / 10)
      .set("chapter", outcome_.chapter)
      .set("level", outcome_.level);
  out_ << extra.dump() << std::endl;
}

bool Player::goalReached() const {
  if (options_.until == "first-win") return wonAfterNaming_;
  if (options_.until.starts_with("chapter:")) {
    const std::optional<int> wanted = numberIn(options_.until);
    return wanted && outcome_.chapter >= *wanted;
  }
  return campaignDone_;
}

// The numbers a person keeps an eye on: level, gems and what a fight came to.
void Player::track(const Seen& seen) {
  const int level = seen.player["LEVEL"].integer(0);
  if (level > lastLevel_ && lastLevel_ > 0) {
    outcome_.level = level;
    milestone("level");
  }
  if (level > 0) lastLevel_ = level, outcome_.level = level;
  const std::int64_t gems = seen.player["GEM"].int64(0);
  if (lastGems_ && gems < *lastGems_) outcome_.gemsSpent += *lastGems_ - gems;
  if (seen.player.has("GEM")) lastGems_ = gems;
  const std::string fight = seen.battle.isObject() ? seen.battle["outcome"].text("") : std::string();
  if (fight != lastOutcome_ && (fight == "won" || fight == "lost")) {
    if (fight == "won" && named_) {
      outcome_.stage = pickedStage_;
      if (!wonAfterNaming_) milestone("first_win", Json::object({{"stage", pickedStage_}}));
      wonAfterNaming_ = true;
      milestone("won", Json::object({{"stage", pickedStage_}}));
    } else if (fight == "lost" && named_) {
      milestone("lost", Json::object({{"stage", pickedStage_}}));
    }
  }
  lastOutcome_ = fight;
  if (seen.scene == "mode_map") {
    // The name bar says which chapter is shown.
    for (const Json& node : seen.nodes) {
      const std::string text = nameOf(node);
      if (isImage(node) || node["y"].number(0) > 90 || text.find(' ') == std::string::npos) continue;
      const std::optional<int> chapter = numberIn(text);
      if (!chapter || *chapter >= 100) continue;
      shownChapter_ = *chapter;
      if (*chapter > outcome_.chapter) {
        outcome_.chapter = *chapter;
        milestone("chapter");
      }
    }
  }
}

PlayOutcome Player::play() {
  std::string before;
  int sameMoves = 0;
  while (minutes() < options_.minutes && !goalReached()) {
    const Seen seen = look();
    track(seen);
    if (goalReached()) break;
    const std::string now = glance(seen.scene, seen.alert, seen.nodes);
    // A fight runs by itself on AUTO; it is no stuck screen while it lasts.
    const bool fighting = seen.battle.isObject() && seen.battle["outcome"].text("") == "undecided";
    sameMoves = (now == before && !fighting) ? sameMoves + 1 : 0;
    before = now;
    if (seen.scene == "mode_battle" && lastScene_ != "mode_battle") lastFightFrame_ = frames_;
    lastScene_ = seen.scene;
    const bool idleTooLong = minutes() - static_cast<double>(lastFightFrame_) / kFramesPerSecond / 60 >= kStuckMinutes;
    if (sameMoves == kStuckMoves || idleTooLong) {
      const std::string why = sameMoves == kStuckMoves ? "nothing on " + seen.scene + " led on"
                                                       : "no fight began for " + std::to_string(int(kStuckMinutes)) +
                                                             " minutes, last on " + seen.scene + sightOf(seen.nodes);
      outcome_.stuck.push_back(why + " at minute " + std::to_string(static_cast<int>(minutes())));
      milestone("stuck", Json::object({{"why", why}}));
      // HM_PLAY_SHOTS names a folder for a picture of every screen the player got stuck on.
      if (const char* folder = std::getenv("HM_PLAY_SHOTS"))
        driver_.run(Command{.verb = Verb::shot,
                            .text = std::string(folder) + "/stuck-" + std::to_string(outcome_.stuck.size()) + ".png"});
      if (outcome_.stuck.size() >= 3) break;
      driver_.run(Command{.verb = Verb::back});
      sameMoves = 0;
      lastFightFrame_ = frames_;
    }
    if (std::getenv("HM_PLAY_TRACE")) {
      std::string names;
      for (const Json& node : seen.nodes)
        if (nameOf(node).find("image/document/") == std::string::npos &&
            nameOf(node).find("gauge") == std::string::npos)
          names += nameOf(node).substr(0, 40) + "@" + std::to_string(static_cast<int>(node["x"].number(0))) + "," +
                   std::to_string(static_cast<int>(node["y"].number(0))) + " ";
      std::cerr << minutes() << " " << seen.scene << " " << seen.alert.dump() << " " << names << "\n";
    }
    if (!act(seen)) wait(kLookFrames);
  }
  outcome_.minutes = minutes();
  outcome_.goal = goalReached();
  return outcome_;
}

bool Player::act(const Seen& seen) {
  if (seen.alert.isObject()) return onAlert(seen);
  if (onQuestion(seen)) return true;
  // Every story is skipped.
  if (tapImage(seen, "image/ui/adv/skip.png")) return true;
  if (seen.scene == "mode_title_message") return tapAt(160, 240), true;
  if (seen.scene == "mode_title") {
    for (const Json& node : seen.nodes)
      if (nameOf(node) == "TOUCH TO START") return tapAt(160, 300), true;
    return false;
  }
  if (seen.scene == "mode_title_name") return onNaming(seen);
  if (seen.scene == "mode_battle") return onBattle(seen);
  if (seen.scene == "mode_map") return onMap(seen);
  if (seen.scene == "mode_battle_prepare") {
    // The stage's name stands in the plate at the top.
    for (const Json& node : seen.nodes)
      if (!isImage(node) && std::abs(node["x"].number(0) - 160) < 5 && node["y"].number(0) > 40 &&
          node["y"].number(0) < 70)
        pickedStage_ = nameOf(node);
    if (tapImage(seen, "image/ui/stage_info/qe_startbutton.png")) return true;
    return closeSomething(seen);
  }
  if (seen.scene == "mode_set_party") {
    // The party's start button stands where the stage screen's did.
    for (const Json& node : seen.nodes)
      if (isImage(node) && nameOf(node).find("startbutton") != std::string::npos)
        return tapAt(node["x"].number(0), node["y"].number(0)), true;
    return tapAt(268, 385), true;
  }
  if (seen.scene == "mode_home") return onHome(seen);
  return closeSomething(seen);
}

bool Player::onAlert(const Seen& seen) {
  const std::vector<Json> buttons = seen.alert["buttons"].items();
  const bool question = seen.alert["title"].text("") == confirmTitle_;
  if (!question) {
    ++outcome_.alerts;
    milestone("alert", Json::object({{"title", seen.alert["title"]}, {"message", seen.alert["message"]}}));
  }
  // A question is answered yes (its last button: take the sounds, go on); a notice by its only button.
  driver_.run(Command{.verb = Verb::answer, .number = std::max<int>(1, static_cast<int>(buttons.size()))});
  wait(kLookFrames);
  return true;
}

bool Player::onNaming(const Seen& seen) {
  bool prompt = false;
  for (const Json& node : seen.nodes) prompt = prompt || nameOf(node) == okWord_ || nameOf(node) == "OK";
  if (!prompt) return false;
  if (!named_) {
    // The pale box stands between the question and the button.
    tapAt(160, 176);
    driver_.run(Command{.verb = Verb::type, .text = options_.name});
    named_ = true;
    milestone("named");
  }
  return tapText(seen, "OK") || tapText(seen, okWord_);
}

bool Player::onBattle(const Seen& seen) {
  // The result: a level-up panel closes with a tap anywhere, then the green button goes on.
  if (tapImage(seen, "image/ui/result/next.png")) return true;
  const bool over = seen.battle.isObject() && seen.battle["outcome"].text("") != "undecided";
  if (over) {
    for (const Json& node : seen.nodes)
      if (nameOf(node).find("image/ui/result/") != std::string::npos) return tapAt(160, 300), true;
    return false;
  }
  // A tutorial's lesson: the highlighted face fires its hero's skill; a plain prompt closes with a tap.
  bool prompt = false;
  for (const Json& node : seen.nodes)
    prompt = prompt || (isImage(node) && endsWith(nameOf(node), "tutorial/finger.png"));
  // A face whose skill is ready is tapped, as the lesson asks.
  for (const Json& node : seen.nodes) {
    if (isImage(node) && endsWith(nameOf(node), "image/battle/skill_max.png"))
      return tapAt(node["x"].number(0), node["y"].number(0)), true;
  }
  // A lesson's dark box: a tap on it closes a plain one; the one that teaches a skill waits for the highlighted face,
  // the first hero's.
  const Json* lesson = nullptr;
  for (const Json& node : seen.nodes)
    if (!isImage(node) && nameOf(node).size() > 12 && std::abs(node["x"].number(0) - 160) < 4 &&
        std::abs(node["y"].number(0) - 340) < 60)
      lesson = &node;
  if (lesson) {
    // A box that points at AUTO waits for it.
    const int turn = lessonTaps_++ % 3;
    if (turn == 0) return tapAt((*lesson)["x"].number(0), (*lesson)["y"].number(0)), true;
    if (turn == 1 && (tapImage(seen, "image/battle/AUTO.png") || tapImage(seen, "image/battle/AUTO_on.png")))
      return true;
    double firstFace = 1e9, faceY = 0;
    for (const Json& node : seen.nodes)
      if (isImage(node) && nameOf(node).find("image/document/chara_thum/") != std::string::npos &&
          node["x"].number(0) < firstFace)
        firstFace = node["x"].number(0), faceY = node["y"].number(0);
    if (firstFace < 1e9) return tapAt(firstFace, faceY), true;
  }
  lessonTaps_ = 0;
  if (tapImage(seen, "image/battle/AUTO.png")) return true;
  if (tapImage(seen, "image/battle/speed1.png")) return true;
  (void)prompt;
  wait(kLookFrames);
  return true;
}

bool Player::onMap(const Seen& seen) {
  // A list open over the map comes first.
  for (const Json& node : seen.nodes)
    if (isImage(node) && endsWith(nameOf(node), "image/ui/map/namebar.png")) return onStageList(seen);
  if (onChapterList(seen)) return true;
  for (auto arrow = seen.nodes.rbegin(); arrow != seen.nodes.rend(); ++arrow) {
    if (!isImage(*arrow) || !endsWith(nameOf(*arrow), "image/ui/map/arrow.png")) continue;
    const double x = (*arrow)["x"].number(0), y = (*arrow)["y"].number(0);
    // Over the map it stands 60 points above the node it means (and bobs by 10); the one under the chapter button
    // points up at it.
    const auto nearest = [&](std::string_view kind, double wantedY) {
      const Json* best = nullptr;
      double bestDistance = 1e9;
      for (const Json& node : seen.nodes) {
        if (!isImage(node) || nameOf(node).find(kind) == std::string::npos) continue;
        const double d = std::hypot(node["x"].number(0) - x, node["y"].number(0) - wantedY);
        if (d < bestDistance) best = &node, bestDistance = d;
      }
      return std::pair{best, bestDistance};
    };
    auto [best, bestDistance] = nearest("image/document/map/node", y + 60);
    if (bestDistance > 25) std::tie(best, bestDistance) = nearest("image/ui/general/button", y - 40);
    if (best && bestDistance < 80) {
      calmMapLooks_ = 0;
      // A node may lead straight into a fight of its own story; a name from before would be wrong for it.
      pickedStage_.clear();
      return tapAt((*best)["x"].number(0), (*best)["y"].number(0)), true;
    }
  }
  if (closeSomething(seen)) return true;
  // No arrow on the newest chapter's map, look after look: the road is walked to its end.
  if (shownChapter_ > 0 && shownChapter_ >= outcome_.chapter && ++calmMapLooks_ >= kCalmLooks && !campaignDone_) {
    campaignDone_ = true;
    milestone("campaign_done");
  }
  return false;
}

// The rows of a node: the first one whose three stars are still dark; else the list is closed.
bool Player::onStageList(const Seen& seen) {
  struct Row {
    double y = 0;
    int dark = 0;
    bool bar = false;
    std::string name;
  };
  std::vector<Row> rows;
  const auto rowAt = [&](double y) -> Row& {
    for (Row& row : rows)
      if (std::abs(row.y - y) < 30) return row;
    return rows.emplace_back(Row{.y = y});
  };
  for (const Json& node : seen.nodes) {
    const std::string name = nameOf(node);
    const double y = node["y"].number(0);
    // Every kind of row has a bar of its own: plain, a boss's, a wanted one's.
    if (isImage(node) && name.starts_with("image/ui/map/") && name.ends_with("bar.png") &&
        !endsWith(name, "namebar.png"))
      rowAt(y).bar = true;
  }
  for (const Json& node : seen.nodes) {
    const std::string name = nameOf(node);
    const double y = node["y"].number(0);
    if (isImage(node) && endsWith(name, "image/ui/result/star_b.png")) rowAt(y).dark += 1;
    if (!isImage(node) && std::abs(node["x"].number(0) - 142) < 30 && y > 90 && y < 420) {
      for (Row& row : rows)
        if (std::abs(row.y - y) < 30 && row.name.empty() && !name.empty()) row.name = name;
    }
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.y < b.y; });
  for (const Row& row : rows) {
    if (!row.bar || row.dark < 3 || row.y < 90 || row.y > 420) continue;
    pickedStage_ = row.name;
    return tapAt(160, row.y), true;
  }
  return tapImage(seen, "image/ui/general/close_button.png");
}

// The chapter list: the newest chapter, when it is not the one on show; else the list is closed.
bool Player::onChapterList(const Seen& seen) {
  bool open = false;
  for (const Json& node : seen.nodes) open = open || (!isImage(node) && nameOf(node) == chapterListTitle_);
  if (!open) return false;
  const Json* newest = nullptr;
  int highest = 0;
  for (const Json& node : seen.nodes) {
    const std::string text = nameOf(node);
    if (isImage(node) || !text.starts_with(chapterLabelBefore_) || !text.ends_with(chapterLabelAfter_) ||
        text.size() <= chapterLabelBefore_.size() + chapterLabelAfter_.size())
      continue;
    if (const std::optional<int> chapter = numberIn(text.substr(chapterLabelBefore_.size()));
        chapter && *chapter > highest) {
      highest = *chapter;
      newest = &node;
    }
  }
  if (newest && highest > shownChapter_) return tapAt((*newest)["x"].number(0), (*newest)["y"].number(0)), true;
  return tapImage(seen, "image/ui/general/close_button.png");
}

bool Player::onHome(const Seen& seen) {
  if (closeSomething(seen)) return true;
  for (const Json& node : seen.nodes) {
    // The plate stands under its building; the building takes the tap.
    if (!isImage(node) && nameOf(node) == campaignPlate_)
      return tapAt(node["x"].number(0), node["y"].number(0) - 35), true;
  }
  // The village is wider than the screen: drag it to find the tower.
  driver_.run(Command{.verb = Verb::drag, .number = 30, .at = {100, 250}, .to = {260, 250}});
  wait(kLookFrames);
  return true;
}

// A yes-or-no box of the game's own: its offer of stamina for gems is taken, since the game makes it just when the
// player ran short; any other question is declined, so no stray touch takes the player back to the title.
bool Player::onQuestion(const Seen& seen) {
  bool asked = false, staminaOffer = false;
  for (const Json& node : seen.nodes) {
    asked = asked || (isImage(node) && endsWith(nameOf(node), "/button_yes.png"));
    staminaOffer = staminaOffer || (!isImage(node) && nameOf(node).starts_with(staminaOffer_));
  }
  if (!asked) return false;
  if (staminaOffer) milestone("refill");
  return tapImage(seen, staminaOffer ? "/button_yes.png" : "/button_no.png");
}

// The popups a player closes on the way: a close button, an OK, a level-up panel tapped anywhere.
bool Player::closeSomething(const Seen& seen) {
  if (tapImage(seen, "close_button.png")) return true;
  if (tapText(seen, okWord_) || tapText(seen, "OK")) return true;
  for (const Json& node : seen.nodes) {
    const std::string name = nameOf(node);
    if (isImage(node) && (name.find("levelup") != std::string::npos || name.find("level_up") != std::string::npos))
      return tapAt(160, 300), true;
  }
  return false;
}

}  // namespace hm::drive
