#include "server/masters/stories.h"

#include <algorithm>
#include <string>
#include <vector>

#include "server/world.h"

namespace hm::server {
namespace {

// Pictures are drawn at twice the stage's size; a figure is half the stage wide and stands on its bottom edge.
// Figures are drawn facing right, so one on the right half of the stage is turned round to face the middle.
Json pictureParams(double x, double alpha) {
  return Json::object({{"x", x}, {"y", 240}, {"xScale", x > 160 ? -0.5 : 0.5}, {"yScale", 0.5}, {"alpha", alpha}});
}

std::string spoken(const Json& cast, const Json& line, std::size_t language) {
  const std::string said = line.at(1 + language).text("");
  const std::string who = line.at(0).text("");
  if (who.empty()) return said;
  // The player has no name plate, so the speaker's name heads the line.
  return "【" + cast[who]["name"].at(language).text("") + "】￥ｎ" + said;
}

}  // namespace

Json storySteps(const World& world, const Json& story, std::string_view language) {
  const Json& stories = world.file("stories");
  const Json& cast = stories["cast"];
  const std::size_t other = languageIndex(language);
  Json steps = Json::array();
  std::vector<std::string> onStage;
  for (const Json& scene : story["scenes"].items()) {
    bool opening = true;
    for (const Json& line : scene["lines"].items()) {
      const std::string who = line.at(0).text("");
      const Json& options = line.at(4);
      Json step = Json::object();
      Json gone = Json::array(), shown = Json::array(), moves = Json::array();
      if (opening) {
        // A new scene clears the stage of the last one's figures and lays its backdrop.
        for (const std::string& name : onStage) gone.push(Json::object({{"name", name}}));
        onStage.clear();
        const std::string backdrop = stories["backdrops"][scene["bg"].text("")].text("");
        shown.push(Json::object({{"name", "bg"}, {"file", backdrop}, {"params", pictureParams(160, 1)}}));
        if (scene.has("bgm")) step.set("bgm", scene["bgm"]);
        opening = false;
      }
      for (const Json& leaving : options["leave"].items()) {
        const std::string name = leaving.text("");
        if (std::erase(onStage, name) > 0) gone.push(Json::object({{"name", name}}));
      }
      if (!who.empty() && std::find(onStage.begin(), onStage.end(), who) == onStage.end()) {
        const Json& figure = cast[who];
        shown.push(Json::object({{"name", who},
                                 {"file", figure["picture"].text("")},
                                 {"params", pictureParams(figure["x"].number(80), 0)}}));
        moves.push(Json::object({{"name", who}, {"params", Json::object({{"alpha", 1}, {"time", 400}})}}));
        onStage.push_back(who);
      }
      if (options.has("m") && !who.empty()) moves.push(Json::object({{"name", who}, {"macro", options["m"]}}));
      if (gone.size() > 0) step.set("del", gone);
      if (shown.size() > 0) step.set("newimg", shown);
      if (moves.size() > 0) step.set("transition", moves);
      if (!who.empty()) step.set("pos", Json::array({Json::object({{"name", who}})}));
      step.set("text", spoken(cast, line, 0));
      if (other != 0) step.set("text2", spoken(cast, line, other));
      if (options["auto"].flag()) step.set("auto", 1);
      steps.push(std::move(step));
    }
  }
  return steps;
}

}  // namespace hm::server
