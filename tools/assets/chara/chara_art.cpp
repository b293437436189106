#include "assets/chara/chara_art.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>

#include <fmt/core.h>

#include "assets/chara/script_art.h"
#include "assets/paint/canvas.h"
#include "assets/paint/marks.h"
#include "base/file_io.h"
#include "base/hash.h"
#include "motion/model/chara_library.h"
#include "motion/model/chara_pictures.h"
#include "motion/model/sheet_family.h"
#include "skills/script_art.h"

namespace hm::assets {
namespace {

struct Drawing {
  std::string output;
  std::string recipe;  // What, besides the looks, decides the picture.
  std::function<void(Canvas&)> paint;
  int width = 0, height = 0;
};

void backdrop(Canvas& canvas, Colour colour) {
  cairo_t* c = canvas.context();
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, canvas.height());
  const Colour top = palette::deepTeal, bottom = colour.lighter(-0.35);
  cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(c, sky);
  cairo_paint(c);
  cairo_pattern_destroy(sky);
  glow(canvas, canvas.width() / 2.0, canvas.height() * 0.45, canvas.width() * 0.5, colour.withAlpha(0.45));
}

// The shapes of a creature's body and head, from its sheet, for the pictures that show its face.
struct CreatureParts {
  std::string body = "body", head;  // A creature without a head (a slime) shows its eyes, or nothing.
};

void composite(Canvas& canvas, std::string_view shape, const CharaLook& look, Box box) {
  Canvas part(std::max(2, static_cast<int>(box.w)), std::max(2, static_cast<int>(box.h)));
  paintPart(part, shape, look);
  cairo_t* c = canvas.context();
  cairo_set_source_surface(c, part.surface(), box.x, box.y);
  cairo_paint(c);
}

void portrait(Canvas& canvas, const CharaLook& look, const CreatureParts& parts, Box box) {
  if (!look.creature) {
    paintFigure(canvas, box, look.figure);
    return;
  }
  // A creature fills its picture with its body and looks out of it.
  composite(canvas, parts.body, look, {box.x, box.y + box.h * 0.3, box.w, box.h * 0.65});
  if (!parts.head.empty())
    composite(canvas, parts.head, look, {box.x + box.w * 0.35, box.y + box.h * 0.08, box.w * 0.62, box.h * 0.5});
}

}  // namespace

Colour elementColour(Element element) {
  switch (element) {
    case Element::fire: return rgb(0xff7a2a);
    case Element::ice: return rgb(0x8ad8ff);
    case Element::lightning: return rgb(0xfff06a);
    case Element::healing: return rgb(0x7ae89a);
    case Element::dark: return rgb(0x9a5ad8);
  }
  return palette::gold;
}

Mark elementMark(Element element) {
  switch (element) {
    case Element::fire: return Mark::flame;
    case Element::ice: return Mark::frost;
    case Element::lightning: return Mark::bolt;
    case Element::healing: return Mark::leaf;
    case Element::dark: return Mark::moon;
  }
  return Mark::flame;
}

// A skill's sign says what it does, read from the powers its script takes: a ward, a boost, a healing, a curse, or
// a blow, which the first skill strikes with the hero's own kind of weapon and the others with the element.
Mark skillMark(const CharaLook& look, int skill, const Json& powers) {
  static constexpr std::array<std::string_view, 6> kCasting{"staff", "wand", "orb", "book", "lamp", "broom"};
  bool damage = false, heal = false, ward = false, boost = false, curse = false;
  for (const Json& power : powers.items()) {
    const std::string name = power.text("");
    damage |= name == "damage";
    heal |= name == "heal" || name == "up:hpRecover";
    ward |= name == "barrier" || name == "up:def" || name == "up:mr";
    boost |= name.starts_with("up:");
    curse |= name.starts_with("down:");
  }
  const Mark weapon = std::ranges::find(kCasting, look.weapon) != kCasting.end() ? Mark::staff : Mark::blade;
  if (powers.items().empty()) return skill == 1 ? weapon : skill == 2 ? elementMark(look.element) : Mark::shield;
  if (damage) return skill == 1 ? weapon : elementMark(look.element);
  if (heal) return Mark::leaf;
  if (ward) return Mark::shield;
  if (boost) return Mark::rising;
  if (curse) return Mark::vortex;
  return elementMark(look.element);
}

CharaLook lookFromJson(const Json& params) {
  CharaLook look;
  look.figure = figureFromJson(params);
  look.weapon = params["weapon"].text("sword");
  const std::string element = params["element"].text("fire");
  look.element = element == "ice"         ? Element::ice
                 : element == "lightning" ? Element::lightning
                 : element == "healing"   ? Element::healing
                 : element == "dark"      ? Element::dark
                                          : Element::fire;
  look.creature = !params.has("hairStyle") && params.has("body");
  look.body = colourFromHex(params["body"].text(""), look.body);
  look.kind = params["kind"].text("");
  look.size = params["size"].number(1);
  return look;
}

namespace {

// The folder a picture lies in, "image/document/<Folder>/", from its path below the downloads.
std::string folderOf(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }

struct Character {
  std::string number;
  CharaLook look;
  const CharaTables* tables = nullptr;
  Json sheet;  // with its family's pattern
};

// A figure's face at rest, in rig units of the base, from its head layer: the circle the head picture draws.
struct Circle {
  double x, y, r;
};

std::pair<double, double> unitsOf(std::string_view shape, const CharaLook& look) {
  const auto [w, h] = partSize(shape, look);
  return {(w - 2) / 0.7, (h - 2) / 0.7};
}

std::optional<Circle> faceOf(const CharaTables& tables, const Json& sheet, const CharaLook& look) {
  if (look.creature) return std::nullopt;
  for (std::size_t i = 0; i < tables.LoadData.layers.size(); ++i) {
    const Json& entry = sheet["layers"].items().at(i);
    if (entry["role"].text("") != "head" || entry.has("shape")) continue;
    const Layer& head = tables.LoadData.layers[i];
    const auto [w, h] = unitsOf("head", look);
    const double scale = std::abs(head.imageScale);
    return Circle{head.pivotX + head.imageX, head.pivotY + head.imageY + 0.08 * h * scale, 0.33 * w * scale};
  }
  return std::nullopt;
}

// Whether the layer draws in front of the figure's head, in the rig's drawing order.
bool drawnAfterHead(const LayerTable& rig, const Json& sheet, std::size_t layer) {
  std::vector<PartIndex> order;
  auto visit = [&](auto&& self, PartIndex parent) -> void {
    for (PartIndex part : rig.drawingOrder(parent)) {
      if (part == kBase) {
        order.push_back(parent);
      } else {
        self(self, part);
      }
    }
  };
  for (PartIndex part : rig.drawingOrder(kBase)) visit(visit, part);
  std::size_t head = order.size(), self = 0;
  for (std::size_t at = 0; at < order.size(); ++at) {
    const std::size_t index = static_cast<std::size_t>(order[at] - 1);
    if (sheet["layers"].items().at(index)["role"].text("") == "head" && head == order.size()) head = at;
    if (index == layer) self = at;
  }
  return head < order.size() && self > head;
}

// Where that face lies in the picture of a layer drawn `w` by `h` pixels, in fractions of the picture.
PartDrawing::Ellipse faceUnder(const Layer& layer, int w, int h, const Circle& face) {
  const double scale = std::abs(layer.imageScale);
  const double units = scale / 0.7, width = (w - 2) * units, height = (h - 2) * units;
  const double left = layer.pivotX + layer.imageX - width / 2, top = layer.pivotY + layer.imageY - height / 2;
  return {(face.x - left) / width, (face.y - top) / height, face.r / width, face.r * 0.94 / height};
}

// The range of images each borrowed or own effect stem is asked for, over the whole cast, so that every frame of a
// flip-book is drawn as a step of the same run whoever asks first.
struct Run {
  int min = 0, max = 0;
};

Result<std::vector<Drawing>> drawings(const SourceFolders& sources) {
  const Result<Json> table = Json::parseFile(sources.assets + "/characters.json");
  if (!table) return table.failure();
  CharaLibrary library(sources.assets + "/../data");
  // The skills' powers choose their icons' signs; without the table every hero keeps the plain three.
  const Result<Json> skillsRead = Json::parseFile(sources.assets + "/../server/world/skills.json");
  const Json skillTable = skillsRead ? *skillsRead : Json();
  const std::string charaFolder = sources.assets + "/../data/chara";
  std::vector<Character> cast;
  // A picture in a character's folder is drawn in that character's element, whoever borrows it.
  std::map<std::string, Element> folderElement;
  std::map<std::string, Run> runs;
  for (const auto& [number, params] : (*table)["characters"].members()) {
    Character character{.number = number, .look = lookFromJson(params)};
    const Result<const CharaTables*> loaded = library.load(HeroId(std::stoi(number)));
    if (!loaded) return Failure{fmt::format("characters.json: {}: {}", number, loaded.error())};
    character.tables = *loaded;
    // A family member's sheet names only its folder: the layers and their shapes come from the family's pattern.
    const Result<Json> own = Json::parseFile(fmt::format("{}/{}/sheet.json", charaFolder, number));
    if (!own) return own.failure();
    Result<Json> sheet = withFamily(*own, charaFolder);
    if (!sheet) return sheet.failure();
    character.sheet = std::move(*sheet);
    folderElement.emplace("image/document/" + character.tables->LoadData.CharaFolder + "/", character.look.element);
    for (const auto& [name, set] : character.tables->effectSets) {
      const std::string folder = effectDownloadFolder(set);
      for (const auto& [motion, timeline] : set.timelines) {
        for (const EffectFrame& frame : timeline.frames) {
          for (const EffectSprite& sprite : frame.keyObj) {
            if (!sprite.image) continue;
            const auto [at, added] = runs.try_emplace(effectPicturePath(folder, sprite.image->baseImg, 0));
            const int low = std::min(sprite.image->AnimMin, sprite.image->AnimMax);
            const int high = std::max(sprite.image->AnimMin, sprite.image->AnimMax);
            at->second = added ? Run{low, high} : Run{std::min(at->second.min, low), std::max(at->second.max, high)};
          }
        }
      }
    }
    cast.push_back(std::move(character));
  }
  auto elementOf = [&](const std::string& path, Element borrower) {
    auto owner = folderElement.find(folderOf(path));
    return owner == folderElement.end() ? borrower : owner->second;
  };

  std::vector<Drawing> all;
  std::set<std::string> claimed;
  auto add = [&](std::string output, std::string recipe, int w, int h, std::function<void(Canvas&)> paint) {
    if (claimed.insert(output).second) all.push_back({std::move(output), std::move(recipe), std::move(paint), w, h});
  };
  // Under every unit in the battle and the previews, squeezed flat there (0.4 by 0.132).
  add("game/image/battle/bottom_shadow.png", "shadow", 256, 256,
      [](Canvas& canvas) { glow(canvas, 128, 128, 128, rgb(0x000000, 0.9)); });
  for (const Character& character : cast) {
    const CharaLook& look = character.look;
    const CharaTables& tables = *character.tables;
    // What the skill scripts show comes first, at the sizes the fight gives its sprites, even where an effect
    // timeline shows the same picture.
    if (const skills::CharaScripts* scripts = skills::scriptsOf(tables.id)) {
      for (const skills::ScriptPicture& picture : scripts->pictures) {
        const std::string path = skills::picturePath(tables, picture.name);
        const int frames = picture.to - picture.from + 1;
        const int w = std::max(2, static_cast<int>(picture.width)), h = std::max(2, static_cast<int>(picture.height));
        const Colour colour = elementColour(elementOf(path, look.element));
        for (int n = picture.from; n <= picture.to; ++n) {
          add(fmt::format("server/{}{}.png", path, n == 0 ? std::string() : std::to_string(n)),
              fmt::format("script {} {} {}", static_cast<int>(picture.shape), n - picture.from, frames), w, h,
              [shape = picture.shape, colour, k = n - picture.from, frames](Canvas& canvas) {
                paintScriptPicture(canvas, shape, colour, k, frames);
              });
        }
      }
    }
    const std::vector<int> variants = highestVariants(tables);
    const std::optional<Circle> face = faceOf(tables, character.sheet, look);
    const double unit = character.sheet["unit"].number(1);
    // A rig whose hat or crown is a layer of its own draws it there and leaves the head bare.
    bool ownHeadgear = false;
    for (const Json& layer : character.sheet["layers"].items()) ownHeadgear |= layer["shape"].text("") == "headgear";
    CharaLook bareHead = look;
    if (ownHeadgear) bareHead.figure.headgear = Headgear::none;
    CreatureParts parts;
    for (std::size_t i = 0; i < tables.LoadData.layers.size(); ++i) {
      const Json& layer = character.sheet["layers"].items().at(i);
      const std::string shape = layer["shape"].text(layer["role"].text(""));
      if (!knownShape(shape)) {
        return Failure{fmt::format("{}: layer \"{}\" has no shape or role the generator draws{}", character.number,
                                   tables.LoadData.layers[i].name, shape.empty() ? "" : " (\"" + shape + "\")")};
      }
      const std::string role = layer["role"].text("");
      if (role == "body") parts.body = shape;
      if (role == "head" || (role == "eye" && parts.head.empty())) parts.head = shape;
      std::optional<std::pair<double, double>> extent;
      // A size the sheet gives counts in its unit, as its coordinates do.
      if (layer.has("extent"))
        extent = std::pair{unit * layer["extent"].at(0).number(20), unit * layer["extent"].at(1).number(20)};
      const auto [w, h] = partSize(shape, look, extent);
      const int count = variants[i + 1] + 1;
      PartDrawing drawing{.variants = count};
      if ((shape == "hair" || shape == "headgear") && face)
        drawing.face = faceUnder(tables.LoadData.layers[i], w, h, *face);
      drawing.headgearOnTop =
          shape == "hair" && face && !ownHeadgear && drawnAfterHead(tables.LoadData, character.sheet, i);
      const CharaLook& drawn = shape == "head" && ownHeadgear ? bareHead : look;
      for (int n = 0; n < count; ++n) {
        drawing.variant = n;
        const std::string hole =
            drawing.face ? fmt::format(" {:.3f} {:.3f} {:.3f} {:.3f}{}", drawing.face->cx, drawing.face->cy,
                                       drawing.face->rx, drawing.face->ry, drawing.headgearOnTop ? " over" : "")
                         : "";
        add("server/" + layerPicturePath(tables.LoadData, static_cast<PartIndex>(i + 1), n),
            fmt::format("{} {} {}{}{}", shape, n, count, hole, &drawn == &bareHead ? " bare" : ""), w, h,
            [shape, drawn, drawing](Canvas& canvas) { paintPart(canvas, shape, drawn, drawing); });
      }
    }
    for (const auto& [name, set] : tables.effectSets) {
      const std::string folder = effectDownloadFolder(set);
      for (const auto& [motion, timeline] : set.timelines) {
        for (const EffectFrame& frame : timeline.frames) {
          for (const EffectSprite& sprite : frame.keyObj) {
            if (!sprite.image) continue;
            const std::string stem = sprite.image->baseImg;
            const Run run = runs.at(effectPicturePath(folder, stem, 0));
            const int frames = run.max - run.min + 1;
            const Element element = elementOf(effectPicturePath(folder, stem, 0), look.element);
            const auto [w, h] = effectSize(stem);
            for (int n = run.min; n <= run.max; ++n) {
              add("server/" + effectPicturePath(folder, stem, n),
                  fmt::format("effect {} {} {} {}", static_cast<int>(element), n - run.min, frames, stem), w, h,
                  [stem, element, k = n - run.min, frames](Canvas& canvas) {
                    paintEffect(canvas, stem, element, k, frames);
                  });
            }
          }
        }
      }
    }
    add(fmt::format("server/image/document/chara_thum/{}.png", character.number), "thumbnail", 128, 128,
        [look, parts](Canvas& canvas) {
          backdrop(canvas, elementColour(look.element));
          portrait(canvas, look, parts, {10, 8, 108, 120});
        });
    // The player's avatar may be any hero's or monster's face; the new player's own one is in the picture table.
    // It is a disc, so the round frame it sits on keeps its ring.
    if (character.number != "10031") {
      add(fmt::format("server/image/document/avatar/avatar_{}.png", character.number), "avatar", 110, 110,
          [look, parts](Canvas& canvas) {
            clipToAvatarDisc(canvas);
            backdrop(canvas, elementColour(look.element));
            portrait(canvas, look, parts, {8, 6, 94, 104});
          });
    }
    // The active skill's cut-in, heroes only: the hero large over a slanted band of its element's light, shown
    // 320 points wide behind the field.
    if (std::stoi(character.number) < 20000) {
      add(fmt::format("server/image/document/chara_b/{}.png", character.number), "cut-in", 640, 480,
          [look, parts](Canvas& canvas) {
            cairo_t* c = canvas.context();
            const Colour light = elementColour(look.element);
            cairo_move_to(c, 0, 200);
            cairo_line_to(c, 640, 90);
            cairo_line_to(c, 640, 330);
            cairo_line_to(c, 0, 440);
            cairo_close_path(c);
            cairo_set_source_rgba(c, light.r, light.g, light.b, 0.55);
            cairo_fill(c);
            portrait(canvas, look, parts, {170, 10, 300, 450});
          });
    }
    if (std::stoi(character.number) < 20000) {
      // The hero window's card: the hero from the waist up, at the card's right, over its element's sky.
      add(fmt::format("server/image/document/illust_thum/thum_{}.png", character.number), "card", 600, 328,
          [look, parts](Canvas& canvas) {
            backdrop(canvas, elementColour(look.element));
            portrait(canvas, look, parts, {330, 10, 240, 420});
          });
      // The three skill icons, one medallion over the hero's element: the first skill strikes with the hero's own
      // kind of weapon, the second carries the element's sign, the third is the ward.
      for (int skill = 1; skill <= 3; ++skill) {
        const Json& skills = skillTable["heroes"][character.number];
        const Mark mark = skillMark(
            look, skill, skills.isArray() && skills.items().size() >= 3 ? skills.items()[skill - 1]["powers"] : Json());
        add(fmt::format("server/image/document/skill_thum/{}_skill{}.png", character.number, skill),
            fmt::format("skill icon {}", static_cast<int>(mark)), 64, 64, [look, mark](Canvas& canvas) {
              const Box middle = medallion(canvas, {1, 1, 62, 62}, elementColour(look.element).lighter(-0.45), false);
              drawMark(canvas, mark, middle.cx(), middle.cy(), middle.w * 0.92);
            });
      }
    }
    add(fmt::format("server/image/document/illust/il_{}.png", character.number), "illustration", 384, 576,
        [look, parts](Canvas& canvas) {
          backdrop(canvas, elementColour(look.element));
          portrait(canvas, look, parts, {32, 96, 320, 480});
        });
  }
  return all;
}

}  // namespace

Result<std::vector<Job>> characterJobs(const SourceFolders& sources) {
  Result<std::vector<Drawing>> all = drawings(sources);
  if (!all) return all.failure();
  const Result<std::string> looks = readFile(sources.assets + "/characters.json");
  std::vector<Job> jobs;
  for (Drawing& drawing : *all) {
    Job job;
    job.outputs = {drawing.output};
    // The looks and the sheets shape every picture; the sheets are small, so any change redraws the cast.
    job.fingerprint = fmt::format("chara {} {} {}x{} {}", drawing.output, drawing.recipe, drawing.width, drawing.height,
                                  looks ? hashBytes(*looks) : 0);
    job.make = [drawing]() -> Result<std::vector<std::string>> {
      Canvas canvas(drawing.width, drawing.height);
      drawing.paint(canvas);
      return std::vector<std::string>{canvas.png()};
    };
    jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace hm::assets
