#include "motion/model/sheet_reader.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "base/numbers.h"
#include "base/strings.h"

namespace hm {
namespace {

const std::string baseName = "base";

Result<LayerTable> readLayers(const Json& sheet, const BodyPlan& plan, std::vector<std::string>& roles) {
  LayerTable rig;
  rig.CharaFolder = sheet["folder"].text("");
  if (!isIdentifier(rig.CharaFolder))
    return Failure{"the art folder \"" + rig.CharaFolder + "\" is no plain folder name"};
  // Art drawn on a grid of another size: every coordinate of the sheet, and of the plan it falls back to, counts in
  // steps of `unit` rig units, so that the rig keeps that grid's multiples.
  const double unit = sheet["unit"].number(1);
  if (!(unit > 0)) return Failure{"the unit of the coordinates must be above 0"};
  for (const Json& entry : sheet["layers"].items()) {
    Layer layer;
    layer.name = entry["name"].text("");
    const std::string role = entry["role"].text("");
    const BodyRole* defaults = plan.role(role);
    if (!role.empty() && !defaults)
      return Failure{fmt::format("layer \"{}\": the plan has no role \"{}\"", layer.name, role)};
    const BodyRole none;
    const BodyRole& d = defaults ? *defaults : none;
    layer.pivotX = unit * (entry["at"].at(0).number(d.pivotX) + entry["shift"].at(0).number(0));
    layer.pivotY = unit * (entry["at"].at(1).number(d.pivotY) + entry["shift"].at(1).number(0));
    layer.pGroup = entry["parent"].integer(0);
    layer.imageX = unit * entry["image"].at(0).number(d.imageX);
    layer.imageY = unit * entry["image"].at(1).number(d.imageY);
    layer.imageRotation = entry["turn"].number(0);
    layer.imageScale = entry["scale"].number(1);
    rig.layers.push_back(std::move(layer));
    roles.push_back(role);
  }
  for (Layer& layer : rig.layers) {
    if (layer.pGroup < 0 || layer.pGroup > static_cast<int>(rig.layers.size())) continue;  // checkTables names it.
    layer.restX = layer.pivotX - (layer.pGroup == kBase ? 0 : rig.layer(layer.pGroup).pivotX);
    layer.restY = layer.pivotY - (layer.pGroup == kBase ? 0 : rig.layer(layer.pGroup).pivotY);
  }
  return rig;
}

std::optional<int> frameNumber(const std::string& text) { return toInt(text); }

std::optional<Field> fieldNamed(std::string_view name) {
  static constexpr const char* kFields[] = {"x", "y", "rotation", "xScale", "yScale", "alpha"};
  for (std::size_t f = 0; f < kFieldCount; ++f) {
    if (name == kFields[f]) return static_cast<Field>(f);
  }
  return std::nullopt;
}

// How much of the pose each key names. By default every key is whole: every layer and the base with all six fields.
// A motion that lists its "whole" keys makes the others partial, naming only what stands away from the rest pose;
// "fields" names the only fields of the template's pose that some parts give at some keys ("*" for every key or every
// layer), none at all leaving a part out; what the sheet itself pins on a part is named regardless.
class KeyShapes {
 public:
  bool partial(int frame) const { return whole_ && !whole_->contains(frame); }
  // A key listed as whole also starts every layer on its image, as key 1 does.
  bool listedWhole(int frame) const { return whole_ && whole_->contains(frame); }
  std::optional<std::uint8_t> fields(int frame, PartIndex part) const {
    // The part's own entry before "*", which stands for every layer the entry does not name.
    for (PartIndex named : {part, part == kBase ? part : kEveryLayer}) {
      for (int at : {frame, kEveryKey}) {
        if (auto it = fields_.find({at, named}); it != fields_.end()) return it->second;
      }
    }
    return std::nullopt;
  }

  static Result<KeyShapes> read(const Json& entry, const LayerTable& rig) {
    KeyShapes shapes;
    if (entry.has("whole")) {
      shapes.whole_.emplace();
      for (const Json& frame : entry["whole"].items()) shapes.whole_->insert(frame.integer(0));
    }
    for (const Json::Member& at : entry["fields"].members()) {
      const std::optional<int> frame = at.key == "*" ? std::optional(kEveryKey) : frameNumber(at.key);
      if (!frame) return Failure{"the fields at \"" + at.key + "\" stand at no key"};
      for (const Json::Member& named : at.value.members()) {
        auto part = named.key == "*" ? std::optional(kEveryLayer) : rig.find(named.key);
        if (!part) return Failure{"no layer \"" + named.key + "\" whose fields to name"};
        std::uint8_t given = 0;
        for (const Json& field : named.value.items()) {
          auto f = fieldNamed(field.text(""));
          if (!f) return Failure{"no field \"" + field.text("") + "\" to name of \"" + named.key + "\""};
          given = static_cast<std::uint8_t>(given | (1 << static_cast<int>(*f)));
        }
        shapes.fields_[{*frame, *part}] = given;
      }
    }
    return shapes;
  }

 private:
  static constexpr int kEveryKey = 0;
  static constexpr PartIndex kEveryLayer = -1;
  std::optional<std::set<int>> whole_;
  std::map<std::pair<int, PartIndex>, std::uint8_t> fields_;
};

ImageKey readImage(PartIndex part, const Json& json) {
  ImageKey image{.part = part};
  if (json.has("min")) image.min = json["min"].integer(0);
  if (json.has("max")) image.max = json["max"].integer(0);
  if (json.has("spd")) image.spd = json["spd"].integer(0);
  return image;
}

Result<Motion> readMotion(const std::string& name, const Json& entry, const LayerTable& rig, const BodyPlan& plan,
                          const std::vector<std::string>& roles, AuthoringKit& kit) {
  const std::string where = "motion \"" + name + "\"";
  auto shape = kit.motionTemplate(entry["template"].text("still"));
  if (!shape) return Failure{where + ": " + shape.error()};
  Motion motion;
  motion.name = name;
  motion.loop = entry.has("loop") ? entry["loop"].flag() : (*shape)->loop;

  for (const Json::Member& judged : entry["judge"].members()) {
    auto frame = frameNumber(judged.key);
    if (!frame) return Failure{where + ": the judge frame \"" + judged.key + "\" is no number"};
    motion.actions.push_back({.frame = *frame, .values = judged.value.map([](const Json& v) { return v.integer(0); })});
  }
  std::sort(motion.actions.begin(), motion.actions.end(),
            [](const JudgeFrame& a, const JudgeFrame& b) { return a.frame < b.frame; });

  std::set<int> frames;
  for (const Json& frame : entry["keys"].items()) frames.insert(frame.integer(0));
  const bool keysGiven = !frames.empty();
  int length = keysGiven ? *frames.rbegin() : entry["length"].integer(0);
  if (length < 1) return Failure{where + ": give its \"keys\" or its \"length\""};
  const int strike = entry["strike"].integer(motion.actions.empty() ? (length + 1) / 2 : motion.actions.front().frame);
  if (!keysGiven) {
    frames = {1, length};
    for (const TemplateKey& key : (*shape)->keys) {
      const int at = key.at ? static_cast<int>(std::lround(1 + *key.at * (length - 1))) : strike + *key.fromStrike;
      if (at >= 1 && at <= length) frames.insert(at);
    }
  }

  std::set<PartIndex> hidden;
  for (const Json& layer : entry["hidden"].items()) {
    auto part = rig.find(layer.text(""));
    if (!part || *part == kBase) return Failure{where + ": no layer \"" + layer.text("") + "\" to hide"};
    hidden.insert(*part);
  }
  std::set<int> emptyKeys, bareKeys;
  for (const Json& frame : entry["emptyKeys"].items()) emptyKeys.insert(frame.integer(0));
  for (const Json& frame : entry["bareKeys"].items()) bareKeys.insert(frame.integer(0));
  if (!keysGiven) {
    frames.insert(emptyKeys.begin(), emptyKeys.end());
    frames.insert(bareKeys.begin(), bareKeys.end());
  }
  auto shapes = KeyShapes::read(entry, rig);
  if (!shapes) return Failure{where + ": " + shapes.error()};

  for (int frame : frames) {
    Key key{.frame = frame};
    const bool partial = shapes->partial(frame);
    if (bareKeys.contains(frame)) {
      key.partsGiven = false;
    } else if (!emptyKeys.contains(frame)) {
      const auto values = poseInRig(rig, plan, roles, sampleTemplate(**shape, frame, length, strike));
      for (std::size_t part = 0; part < values.size(); ++part) {
        const auto index = static_cast<PartIndex>(part);
        PartValues v = values[part];
        // What the sheet itself says of a layer, beside the template: hidden, held at every key, set at this one.
        std::uint8_t pinned = 0;
        auto pin = [&](Field field, double value) {
          v.set(field, value);
          pinned = static_cast<std::uint8_t>(pinned | (1 << static_cast<int>(field)));
        };
        if (hidden.contains(index)) pin(Field::alpha, 0);
        // Fields the sheet pins, such as an effect layer keyed away from its rest place, stand at every key.
        const std::string& name = part == kBase ? baseName : rig.layers[part - 1].name;
        // Then the values the sheet gives one key, such as the given lowering of a figure at one key of its idle.
        for (const Json* given : {&entry["hold"][name], &entry["set"][std::to_string(frame)][name]}) {
          for (const Json::Member& field : given->members()) {
            if (auto f = fieldNamed(field.key)) pin(*f, field.value.number(0));
          }
        }
        if (partial) {
          // A partial key names only what stands away from the rest pose, and what the sheet pins.
          std::uint8_t moved = pinned;
          for (std::size_t f = 0; f < kFieldCount; ++f) {
            const auto field = static_cast<Field>(f);
            if (std::abs(v.get(field) - restValue(rig, index, field)) > 1e-9)
              moved = static_cast<std::uint8_t>(moved | (1 << f));
          }
          v.given = moved;
        }
        // "fields" narrows what the template gives; what the sheet pins stays named.
        if (auto only = shapes->fields(frame, index)) v.given = static_cast<std::uint8_t>(*only | pinned);
        if (v.given != 0) key.parts.push_back({.part = index, .values = v});
      }
    }
    if ((frame == 1 && !emptyKeys.contains(1)) || shapes->listedWhole(frame)) {
      // Every layer starts on its first image, or on the flip-book the sheet starts there; a key 1 that poses nothing
      // switches no image either, and a partial one only the flip-books the sheet names.
      for (std::size_t i = 1; i <= rig.layers.size(); ++i) {
        const Json& flip = entry["flip"][rig.layers[i - 1].name];
        if (flip.isObject()) {
          key.images.push_back(readImage(static_cast<PartIndex>(i), flip));
        } else if (!partial) {
          key.images.push_back(ImageKey{.part = static_cast<PartIndex>(i), .min = 0});
        }
      }
    }
    // A given key that leaves layers out, so that they hold whatever pose they had (also no image at key 1).
    for (const Json& layer : entry["omit"][std::to_string(frame)].items()) {
      auto part = rig.find(layer.text(""));
      if (!part || *part == kBase) return Failure{where + ": no layer \"" + layer.text("") + "\" to leave out"};
      std::erase_if(key.parts, [&](const PartKey& k) { return k.part == *part; });
      std::erase_if(key.images, [&](const ImageKey& k) { return k.part == *part; });
    }
    motion.keys.push_back(std::move(key));
  }
  for (const Json::Member& at : entry["images"].members()) {
    auto frame = frameNumber(at.key);
    Key* key = nullptr;
    for (Key& k : motion.keys) {
      if (frame && k.frame == *frame) key = &k;
    }
    if (!key) return Failure{where + ": images at \"" + at.key + "\", which is no key"};
    auto give = [&](PartIndex part, const Json& image) {
      std::erase_if(key->images, [&](const ImageKey& k) { return k.part == part; });
      // null takes the layer's entry away, so that the key switches none of its images.
      if (!image.isNull()) key->images.push_back(readImage(part, image));
    };
    for (const Json::Member& image : at.value.members()) {
      if (image.key == "*") continue;
      auto part = rig.find(image.key);
      if (!part || *part == kBase) continue;  // An image entry for a layer the rig lacks is passed over.
      give(*part, image.value);
    }
    // "*" gives every layer that holds no entry at the key, such as a first key that poses only some layers but
    // starts each on its first image.
    if (const Json& every = at.value["*"]; every.isObject()) {
      for (std::size_t i = 1; i <= rig.layers.size(); ++i) {
        const auto part = static_cast<PartIndex>(i);
        const bool named = std::any_of(at.value.members().begin(), at.value.members().end(),
                                       [&](const Json::Member& m) { return m.key == rig.layers[i - 1].name; });
        const bool held =
            std::any_of(key->images.begin(), key->images.end(), [&](const ImageKey& k) { return k.part == part; });
        if (!named && !held) give(part, every);
      }
    }
    std::sort(key->images.begin(), key->images.end(),
              [](const ImageKey& a, const ImageKey& b) { return a.part < b.part; });
  }
  return motion;
}

EffectSprite readSprite(const Json& json) {
  EffectSprite sprite;
  sprite.id = json["id"].integer(1);
  sprite.label = json["label"].text("new" + std::to_string(sprite.id));
  if (json.has("image")) {
    sprite.image = EffectImage{.baseImg = json["image"].text(""),
                               .AnimMin = json["min"].integer(0),
                               .AnimMax = json["max"].integer(json["min"].integer(0)),
                               .AnimSpd = json["spd"].number(40)};
  }
  auto optional = [&](const char* field) -> std::optional<double> {
    return json.has(field) ? json[field].number() : std::nullopt;
  };
  sprite.x = optional("x");
  sprite.y = optional("y");
  sprite.xScale = optional("xScale");
  sprite.yScale = optional("yScale");
  sprite.rotation = optional("rotation");
  sprite.HitWidth = optional("hitWidth");
  sprite.HitHeight = optional("hitHeight");
  sprite.delFlag = json["remove"].flag();
  sprite.movFlag = json["keysOnly"].flag();
  return sprite;
}

// Puts a timeline's frames in frame order, once, as it is read.
void SortKeyFrameSkill(EffectTimeline& timeline) {
  std::sort(timeline.frames.begin(), timeline.frames.end(),
            [](const EffectFrame& a, const EffectFrame& b) { return a.frame < b.frame; });
}

Result<EffectTimeline> readTimeline(const std::string& motion, const Json& json) {
  EffectTimeline timeline;
  timeline.hasPlayFlags = !json["plain"].flag();
  timeline.frames.push_back({.frame = 1});
  for (const Json::Member& at : json["frames"].members()) {
    auto frame = frameNumber(at.key);
    if (!frame || *frame < 1) return Failure{"effect of \"" + motion + "\": the frame \"" + at.key + "\" is no number"};
    EffectFrame* entry = *frame == 1 ? &timeline.frames.front() : &timeline.frames.emplace_back(EffectFrame{*frame});
    for (const Json& sprite : at.value.items()) entry->keyObj.push_back(readSprite(sprite));
    std::sort(entry->keyObj.begin(), entry->keyObj.end(),
              [](const EffectSprite& a, const EffectSprite& b) { return a.id < b.id; });
    for (const EffectSprite& sprite : entry->keyObj) timeline.idMax = std::max(timeline.idMax, sprite.id + 1);
  }
  SortKeyFrameSkill(timeline);
  // A timeline may reserve ids beyond its objects; they only widen the sweep that removes its objects.
  timeline.idMax = std::max(timeline.idMax, json["idMax"].integer(0));
  return timeline;
}

void readVoices(HeroId id, const Json& json, VoiceLists& voices) {
  for (const Json::Member& occasion : json.members()) {
    std::vector<std::string> stems;
    for (const Json& stem : occasion.value.items()) {
      const std::string text = stem.text("");
      // "004" stands for the character's own line id_004; anything longer is written out whole.
      stems.push_back(isDigits(text) && text.size() == 3 ? fmt::format("{}_{}", id, text) : text);
    }
    voices.occasions.emplace_back(occasion.key, std::move(stems));
  }
}

}  // namespace

Result<CharaTables> readSheet(HeroId id, const Json& sheet, AuthoringKit& kit) {
  CharaTables tables;
  tables.id = id;
  auto plan = kit.plan(sheet["plan"].text("figure"));
  if (!plan) return plan.failure();
  std::vector<std::string> roles;
  auto rig = readLayers(sheet, **plan, roles);
  if (!rig) return rig.failure();
  tables.LoadData = std::move(*rig);
  if (auto checked = checkTables(tables); !checked) return checked.failure();  // The rig first: motions pose it.

  for (const Json::Member& entry : sheet["motions"].members()) {
    auto motion = readMotion(entry.key, entry.value, tables.LoadData, **plan, roles, kit);
    if (!motion) return motion.failure();
    tables.MotionData.push_back(std::move(*motion));
  }
  std::sort(tables.MotionData.begin(), tables.MotionData.end(),
            [](const Motion& a, const Motion& b) { return a.name < b.name; });

  EffectSet set{.folder = "image/" + sheet["effectFolder"].text(tables.LoadData.CharaFolder) + "/"};
  std::set<std::string> stems;
  for (const Json::Member& entry : sheet["effects"].members()) {
    auto timeline = readTimeline(entry.key, entry.value);
    if (!timeline) return timeline.failure();
    for (const EffectFrame& frame : timeline->frames) {
      for (const EffectSprite& sprite : frame.keyObj) {
        if (sprite.image) stems.insert(sprite.image->baseImg);
      }
    }
    set.timelines.emplace(entry.key, std::move(*timeline));
  }
  // The folder also lists images that no timeline shows (spare art the skill scripts may reach); the sheet names
  // them, so that the catalogue is whole.
  for (const Json& stem : sheet["effectImages"].items()) {
    const std::string name = stem.text("");
    if (name.empty()) return Failure{"an entry of \"effectImages\" names no image"};
    if (!stems.insert(name).second)
      return Failure{"\"effectImages\" lists \"" + name + "\" twice or beside a shown image"};
  }
  set.images.assign(stems.begin(), stems.end());

  // Unless the sheet lists them, a motion lists the set exactly when the set has something to show for it.
  const Json& lists = sheet["effectLists"];
  for (const char* motion : {"a.skill", "skill1", "skill2", "attack"}) {
    const EffectTimeline* timeline = set.timeline(motion);
    if (!lists.isObject() && timeline && !timeline->empty()) tables.effectData.byMotion[motion] = {"1"};
  }
  for (const Json::Member& entry : lists.members()) {
    if (entry.key == "change") {
      for (const Json& form : entry.value.items()) tables.effectData.secondForms.emplace_back(form.integer(0));
      continue;
    }
    auto names = entry.value.map([](const Json& name) { return name.text(""); });
    if (!names.empty()) tables.effectData.byMotion[entry.key] = std::move(names);
  }
  if (!set.timelines.empty() || !set.images.empty() || !tables.effectData.byMotion.empty())
    tables.effectSets.emplace("1", std::move(set));
  readVoices(id, sheet["voices"], tables.voices);
  return tables;
}

}  // namespace hm
