#include "assets/check.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>

#include "assets/chara/chara_check.h"
#include "assets/paint/marks.h"
#include "assets/picture_table.h"
#include "assets/script_check.h"
#include "assets/texts/text_table.h"
#include "base/file_io.h"
#include "base/json.h"
#include "base/strings.h"
#include "skills/script_art.h"

namespace hm::assets {
namespace {

// What the game's code and data live in; the generator's own folder names paths only as the table does.
constexpr const char* kScannedFolders[] = {"src", "server", "data", "tools/drive", "tools/sim"};

bool scanned(const std::string& file) {
  return file.ends_with(".cpp") || file.ends_with(".h") || file.ends_with(".json") || file.ends_with(".txt") ||
         !contains(file.substr(file.rfind('/') + 1), ".");
}

}  // namespace

namespace {

Result<PictureSize> jpegSize(const std::string& bytes) {
  auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  // Markers follow one another, each with its length, until a frame header gives the size.
  std::size_t at = 2;
  while (at + 9 < bytes.size()) {
    if (byte(at) != 0xff) return Failure{"a JPEG file whose markers are broken"};
    const unsigned marker = byte(at + 1);
    const std::size_t length = (byte(at + 2) << 8) | byte(at + 3);
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) return PictureSize{(byte(at + 7) << 8) | byte(at + 8), (byte(at + 5) << 8) | byte(at + 6)};
    at += 2 + length;
  }
  return Failure{"a JPEG file without a frame header"};
}

// The downloaded pictures the server's world implies without naming them: each item's icon, each dragon soul's
// three tiers, each chapter's strip, each place on the maps, each stage's battle backgrounds. Hero art (thumbnails,
// illustrations, rigs) comes with the characters.
std::vector<std::pair<std::string, std::string>> worldPictures(const std::string& sourceTree) {
  std::vector<std::pair<std::string, std::string>> wanted;  // path, the file that asks for it
  const std::string world = sourceTree + "/server/world/";
  if (const Result<Json> items = Json::parseFile(world + "items.json")) {
    for (const Json& item : (*items)["items"].items())
      wanted.emplace_back(fmt::format("image/document/item/{}.png", item["no"].text("")), "server/world/items.json");
  }
  if (const Result<Json> souls = Json::parseFile(world + "souls.json")) {
    for (const Json& soul : (*souls)["souls"].items())
      for (int tier = 1; tier <= 3; ++tier)
        wanted.emplace_back(fmt::format("image/document/soul/{}_{}.png", soul["no"].text(""), tier),
                            "server/world/souls.json");
  }
  if (const Result<Json> campaign = Json::parseFile(world + "campaign.json")) {
    // Each chapter's strip, and each place as it stands and as played.
    for (const Json& chapter : (*campaign)["chapters"].items())
      for (const Json& image : chapter["images"].items())
        wanted.emplace_back(fmt::format("image/document/map/{}.png", image.text("")), "server/world/campaign.json");
    for (const Json& map : (*campaign)["maps"].items()) {
      wanted.emplace_back(fmt::format("image/document/map/{}.png", map["img"].text("")), "server/world/campaign.json");
      if (map.has("stages"))
        wanted.emplace_back(fmt::format("image/document/map/{}_p.png", map["img"].text("")),
                            "server/world/campaign.json");
    }
    // Each stage's battle backgrounds, listed with commas; a name may carry the "@" that mirrors it.
    for (const Json& stage : (*campaign)["stages"].items()) {
      for (std::string name : split(stage["battleImg"].text(""), ",")) {
        std::erase(name, '@');
        if (!name.empty())
          wanted.emplace_back(fmt::format("image/document/battle_bg/{}.png", name), "server/world/campaign.json");
      }
    }
  }
  return wanted;
}

}  // namespace

Result<PictureSize> pictureSize(const std::string& bytes) {
  static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  if (bytes.size() >= 4 && static_cast<unsigned char>(bytes[0]) == 0xff && static_cast<unsigned char>(bytes[1]) == 0xd8)
    return jpegSize(bytes);
  if (bytes.size() < 24 || bytes.compare(0, kSignature.size(), kSignature) != 0) return Failure{"neither PNG nor JPEG"};
  auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  return PictureSize{static_cast<int>(word(16)), static_cast<int>(word(20))};
}

std::vector<std::string> assetPathsIn(const std::string& text) {
  static const std::regex kPath(R"re("((?:image|sound|bgm|extension)/[^"<>{}%\s]*\.(?:png|jpg|wav))")re");
  std::vector<std::string> paths;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kPath); match != std::sregex_iterator(); ++match) {
    // "image/document/....png" in a comment stands for any path; no real asset path holds "..".
    if (!contains((*match)[1].str(), "..")) paths.push_back((*match)[1]);
  }
  return paths;
}

std::vector<std::string> textNamesIn(const std::string& text) {
  static const std::regex kName(R"(\btext::([a-z][A-Za-z0-9]*)\b)");
  std::vector<std::string> names;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kName); match != std::sregex_iterator(); ++match)
    names.push_back((*match)[1]);
  return names;
}

std::vector<std::string> checkAssets(const SourceFolders& sources, const std::string& sourceTree,
                                     const std::string& shareFolder) {
  std::vector<std::string> problems;

  // Pictures of the table: present, and of their size.
  const Result<std::vector<Picture>> pictures = readPictureTable(sources.pictureTable());
  if (!pictures) problems.push_back(pictures.error());
  for (const Picture& picture : pictures ? *pictures : std::vector<Picture>{}) {
    // A sign the generator does not know would leave a bare plate where the item or the place should be.
    for (const char* key : {"mark", "of"}) {
      const std::string name = picture.params[key].text("");
      const bool ownLantern = picture.painter == "guildBanner" && name == "lantern";
      if (!name.empty() && !ownLantern && !markNamed(name))
        problems.push_back(fmt::format("{}: names the sign \"{}\", which is not drawn", picture.path, name));
    }
    const int number = std::atoi(picture.params["no"].text("0").c_str());
    const bool soulStone = number >= 70000 && number < 80000;
    if (picture.painter == "itemIcon" && !soulStone && picture.params["mark"].text("").empty())
      problems.push_back(fmt::format("{}: an item's picture names no sign", picture.path));
    const std::string file = shareFolder + "/" + shelfFolder(picture.shelf == Shelf::server) + "/" + picture.path;
    const Result<std::string> bytes = readFile(file);
    if (!bytes) {
      problems.push_back(fmt::format("{}: missing (assets/pictures.json lists it)", file));
      continue;
    }
    const Result<PictureSize> size = pictureSize(*bytes);
    if (!size) {
      problems.push_back(fmt::format("{}: {}", file, size.error()));
    } else if (size->width != picture.width || size->height != picture.height) {
      problems.push_back(fmt::format("{}: is {}x{}, assets/pictures.json says {}x{}", file, size->width, size->height,
                                     picture.width, picture.height));
    }
  }

  // Sounds, music and the text table.
  for (auto* family : {soundJobs, textJobs}) {
    const Result<std::vector<Job>> jobs = family(sources);
    if (!jobs) problems.push_back(jobs.error());
    for (const Job& job : jobs ? *jobs : std::vector<Job>{})
      for (const std::string& output : job.outputs)
        if (!fileExists(shareFolder + "/" + output))
          problems.push_back(fmt::format("{}/{}: missing", shareFolder, output));
  }

  const Result<std::vector<TextEntry>> texts = readTexts(sources.texts());
  if (!texts) problems.push_back(texts.error());
  std::set<std::string> textNames;
  for (const TextEntry& entry : texts ? *texts : std::vector<TextEntry>{}) textNames.insert(entry.name);
  for (const std::string& problem : textProblems(texts ? *texts : std::vector<TextEntry>{}))
    problems.push_back(problem);

  for (const auto& [path, where] : worldPictures(sourceTree)) {
    if (!fileExists(shareFolder + "/server/" + path))
      problems.push_back(fmt::format("{}: implies {}, which is not generated", where, path));
  }

  for (const std::string& problem : characterProblems(sourceTree + "/data", shareFolder + "/server"))
    problems.push_back(problem);
  // The scripts' steps are checked against the tree's own character data, when it has any.
  if (!listFolder(sourceTree + "/data/chara").empty()) {
    for (const std::string& problem : scriptStepProblems(sourceTree + "/data", skills::castScripts()))
      problems.push_back(problem);
  }

  // What code and data ask for by name.
  for (const char* folder : kScannedFolders) {
    const std::string root = sourceTree + "/" + folder;
    for (const std::string& file : listFilesBelow(root)) {
      if (!scanned(file)) continue;
      const Result<std::string> text = readFile(root + "/" + file);
      if (!text) continue;
      const std::string where = fmt::format("{}/{}", folder, file);
      for (const std::string& path : assetPathsIn(*text)) {
        if (!fileExists(shareFolder + "/game/" + path) && !fileExists(shareFolder + "/server/" + path))
          problems.push_back(fmt::format("{}: asks for {}, which is not generated", where, path));
      }
      for (const std::string& name : textNamesIn(*text)) {
        if (!textNames.contains(name))
          problems.push_back(fmt::format("{}: uses text::{}, which assets/texts does not define", where, name));
      }
    }
  }
  std::sort(problems.begin(), problems.end());
  problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
  return problems;
}

}  // namespace hm::assets
