// The characters' pictures: every layer of each rig drawn from the character's look (assets/characters.json) and
// the role its sheet gives the layer, the pictures its skill effects name, its thumbnail and its illustration. All go
// to the local server's download folder.
#pragma once

#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "assets/jobs.h"
#include "assets/paint/figure.h"
#include "base/result.h"

namespace hm::assets {

enum class Element { fire, ice, lightning, healing, dark };

struct CharaLook {
  Figure figure;
  std::string weapon = "sword";  // sword, dagger, staff, whip, fan, fist, club
  Element element = Element::fire;
  Colour body = rgb(0x7a6a5a);  // a creature's hide, a rider's beast
  bool creature = false;
  double size = 1;  // how much larger than the plan the parts are drawn
};

CharaLook lookFromJson(const Json& params);

// One layer picture: `role` from the sheet, `w` and `h` its size in pixels.
void paintPart(Canvas& canvas, const std::string& role, const CharaLook& look);
// The size a role's picture is drawn at, in pixels (rig units times 0.7).
std::pair<int, int> partSize(const std::string& role, const CharaLook& look);
// One frame of an effect flip-book of the element, `frame` of `frames`.
void paintEffect(Canvas& canvas, Element element, int frame, int frames);

Result<std::vector<Job>> characterJobs(const SourceFolders& sources);
// The pictures the character jobs write, below the download folder, for the check.
Result<std::vector<std::string>> characterPictures(const SourceFolders& sources);

}  // namespace hm::assets
