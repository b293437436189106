#include "assets/chara/chara_art.h"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>

#include <fmt/core.h>

#include "assets/chara/script_art.h"
#include "assets/paint/canvas.h"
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

// The highest variant number any key of the character's motions asks of each layer.
std::vector<int> variantsUsed(const CharaTables& tables) {
  std::vector<int> most(tables.rig.layers.size() + 1, 0);
  for (const Motion& motion : tables.motions) {
    for (const Key& key : motion.keys) {
      for (const ImageKey& image : key.images) {
        auto& top = most[static_cast<std::size_t>(image.part)];
        top = std::max({top, image.min.value_or(0), image.max.value_or(0)});
      }
    }
  }
  return most;
}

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

void portrait(Canvas& canvas, const CharaLook& look, Box box) {
  if (!look.creature) {
    paintFigure(canvas, box, look.figure);
    return;
  }
  paintPart(canvas, "body", look);  // a creature fills its picture with its body and face
  CharaLook face = look;
  Canvas head(static_cast<int>(box.w * 0.5), static_cast<int>(box.h * 0.4));
  paintPart(head, "head", face);
  cairo_t* c = canvas.context();
  cairo_set_source_surface(c, head.surface(), box.x + box.w * 0.45, box.y + box.h * 0.15);
  cairo_paint(c);
}

}  // namespace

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
  look.size = params["size"].number(1);
  return look;
}

void paintEffect(Canvas& canvas, Element element, int frame, int frames) {
  cairo_t* c = canvas.context();
  const double w = canvas.width(), h = canvas.height();
  const double t = frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0.5;
  const Colour colour = elementColour(element);
  // Effects stand on their point: the bright part sits low in the picture.
  glow(canvas, w / 2, h * 0.62, w * (0.25 + 0.2 * std::sin(t * std::numbers::pi)), colour.withAlpha(0.8));
  switch (element) {
    case Element::fire:
      for (int tongue = 0; tongue < 5; ++tongue) {
        const double x = w * (0.2 + 0.15 * tongue);
        const double top = h * (0.15 + 0.25 * std::fabs(std::sin(tongue * 1.7 + t * 6)));
        cairo_new_path(c);
        cairo_move_to(c, x - w * 0.1, h * 0.95);
        cairo_curve_to(c, x - w * 0.12, h * 0.6, x + w * 0.05, h * 0.5, x, top);
        cairo_curve_to(c, x + w * 0.12, h * 0.55, x + w * 0.12, h * 0.75, x + w * 0.1, h * 0.95);
        cairo_close_path(c);
        shadePath(canvas, {0, top, w, h - top}, {rgb(0xffe07a), rgb(0xd83a10), rgb(0x8a1a08), 1.5, 0.4});
      }
      break;
    case Element::ice:
      for (int shard = 0; shard < 4; ++shard) {
        const double x = w * (0.22 + 0.19 * shard), tall = h * (0.45 + 0.3 * std::fabs(std::sin(shard * 2.3 + t * 3)));
        cairo_new_path(c);
        cairo_move_to(c, x - w * 0.08, h * 0.95);
        cairo_line_to(c, x, h * 0.95 - tall);
        cairo_line_to(c, x + w * 0.08, h * 0.95);
        cairo_close_path(c);
        shadePath(canvas, {0, h * 0.2, w, h * 0.75}, {rgb(0xf0fcff), rgb(0x4aa8e0), rgb(0x1a4a7a), 1.5, 0.6});
      }
      break;
    case Element::lightning: {
      cairo_new_path(c);
      double x = w * (0.4 + 0.2 * std::sin(t * 9));
      cairo_move_to(c, x, 0);
      for (int bend = 1; bend <= 5; ++bend) {
        x += (bend % 2 ? 1 : -1) * w * 0.16;
        cairo_line_to(c, x, h * bend / 5.0);
      }
      cairo_set_source_rgb(c, 1, 1, 0.85);
      cairo_set_line_width(c, w * 0.07);
      cairo_stroke_preserve(c);
      cairo_set_source_rgba(c, 0.5, 0.6, 1, 0.6);
      cairo_set_line_width(c, w * 0.02);
      cairo_stroke(c);
      break;
    }
    case Element::healing:
      for (int sparkle = 0; sparkle < 4; ++sparkle) {
        const double x = w * (0.2 + 0.2 * sparkle), y = h * (0.85 - std::fmod(t + sparkle * 0.27, 1.0) * 0.7);
        shadedBox(canvas, {x - w * 0.03, y - h * 0.09, w * 0.06, h * 0.18}, 2, shade::leaf());
        shadedBox(canvas, {x - w * 0.09, y - h * 0.03, w * 0.18, h * 0.06}, 2, shade::leaf());
      }
      break;
    case Element::dark:
      for (int ring = 0; ring < 3; ++ring) {
        cairo_new_path(c);
        cairo_arc(c, w / 2, h * 0.62, w * (0.12 + 0.1 * ring), t * 6 + ring, t * 6 + ring + 4);
        cairo_set_source_rgba(c, 0.35, 0.15, 0.5, 0.9);
        cairo_set_line_width(c, w * 0.05);
        cairo_stroke(c);
      }
      break;
  }
}

namespace {

Result<std::vector<Drawing>> drawings(const SourceFolders& sources) {
  const Result<Json> table = Json::parseFile(sources.assets + "/characters.json");
  if (!table) return table.failure();
  CharaLibrary library(sources.assets + "/../data");
  std::vector<Drawing> all;
  std::set<std::string> claimed;
  auto add = [&](std::string output, std::string recipe, int w, int h, std::function<void(Canvas&)> paint) {
    if (claimed.insert(output).second) all.push_back({std::move(output), std::move(recipe), std::move(paint), w, h});
  };
  // Under every unit in the battle and the previews, squeezed flat there (0.4 by 0.132).
  add("game/image/battle/bottom_shadow.png", "shadow", 256, 256,
      [](Canvas& canvas) { glow(canvas, 128, 128, 128, rgb(0x000000, 0.9)); });
  for (const auto& [number, params] : (*table)["characters"].members()) {
    const CharaLook look = lookFromJson(params);
    const Result<const CharaTables*> loaded = library.load(HeroId(std::stoi(number)));
    if (!loaded) return Failure{fmt::format("characters.json: {}: {}", number, loaded.error())};
    const CharaTables& tables = **loaded;
    // A family member's sheet names only its folder: the layers and their roles come from the family's pattern.
    const std::string charaFolder = sources.assets + "/../data/chara";
    const Result<Json> own = Json::parseFile(fmt::format("{}/{}/sheet.json", charaFolder, number));
    if (!own) return own.failure();
    const Result<Json> sheet = withFamily(*own, charaFolder);
    if (!sheet) return sheet.failure();
    // What the skill scripts show comes first, at the sizes the fight gives its sprites, even where an effect
    // timeline shows the same picture.
    if (const skills::CharaScripts* scripts = skills::scriptsOf(HeroId(std::stoi(number)))) {
      for (const skills::ScriptPicture& picture : scripts->pictures) {
        const std::string path = skills::picturePath(tables, picture.name);
        const int frames = picture.to - picture.from + 1;
        const int w = std::max(2, static_cast<int>(picture.width)), h = std::max(2, static_cast<int>(picture.height));
        for (int n = picture.from; n <= picture.to; ++n) {
          const Colour colour = elementColour(look.element);
          add(fmt::format("server/{}{}.png", path, n == 0 ? std::string() : std::to_string(n)),
              fmt::format("script {} {} {}", static_cast<int>(picture.shape), n - picture.from, frames), w, h,
              [shape = picture.shape, colour, k = n - picture.from, frames](Canvas& canvas) {
                paintScriptPicture(canvas, shape, colour, k, frames);
              });
        }
      }
    }
    const std::vector<int> variants = variantsUsed(tables);
    for (std::size_t i = 0; i < tables.rig.layers.size(); ++i) {
      const std::string role = (*sheet)["layers"].items().at(i)["role"].text("effect");
      const auto [w, h] = partSize(role, look);
      for (int n = 0; n <= variants[i + 1]; ++n) {
        add("server/" + layerPicturePath(tables.rig, static_cast<PartIndex>(i + 1), n), role, w, h,
            [role, look](Canvas& canvas) { paintPart(canvas, role, look); });
      }
    }
    for (const auto& [name, set] : tables.effectSets) {
      const std::string folder = effectDownloadFolder(set);
      for (const auto& [motion, timeline] : set.timelines) {
        for (const EffectFrame& frame : timeline.frames) {
          for (const EffectSprite& sprite : frame.sprites) {
            if (!sprite.image) continue;
            const EffectImage& image = *sprite.image;
            const int frames = std::abs(image.max - image.min) + 1;
            for (int n = std::min(image.min, image.max); n <= std::max(image.min, image.max); ++n) {
              add("server/" + effectPicturePath(folder, image.stem, n), fmt::format("effect {} {}", n, frames), 96, 96,
                  [look, n, frames](Canvas& canvas) { paintEffect(canvas, look.element, n, frames); });
            }
          }
        }
      }
    }
    add(fmt::format("server/image/document/chara_thum/{}.png", number), "thumbnail", 128, 128, [look](Canvas& canvas) {
      backdrop(canvas, elementColour(look.element));
      portrait(canvas, look, {10, 8, 108, 120});
    });
    // The active skill's cut-in, heroes only: the hero large over a slanted band of its element's light, shown
    // 320 points wide behind the field.
    if (std::stoi(number) < 20000) {
      add(fmt::format("server/image/document/chara_b/{}.png", number), "cut-in", 640, 480, [look](Canvas& canvas) {
        cairo_t* c = canvas.context();
        const Colour light = elementColour(look.element);
        cairo_move_to(c, 0, 200);
        cairo_line_to(c, 640, 90);
        cairo_line_to(c, 640, 330);
        cairo_line_to(c, 0, 440);
        cairo_close_path(c);
        cairo_set_source_rgba(c, light.r, light.g, light.b, 0.55);
        cairo_fill(c);
        portrait(canvas, look, {170, 10, 300, 450});
      });
    }
    add(fmt::format("server/image/document/illust/il_{}.png", number), "illustration", 384, 576,
        [look](Canvas& canvas) {
          backdrop(canvas, elementColour(look.element));
          portrait(canvas, look, {32, 96, 320, 480});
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

Result<std::vector<std::string>> characterPictures(const SourceFolders& sources) {
  Result<std::vector<Drawing>> all = drawings(sources);
  if (!all) return all.failure();
  std::vector<std::string> paths;
  for (const Drawing& drawing : *all) paths.push_back(drawing.output);
  return paths;
}

}  // namespace hm::assets
