/*
 * Runs one download pass at a time. A pass asks for the listing, lets the player decline sounds,
 * gets the file address and perhaps a token, then keeps a fixed set of slots busy until the list
 * is used up, and stores the new stamps. It ends in finish or fail, and both destroy `pass_`, so
 * nothing may use the pass after a call that can end it. Replies carry their pass's number and are
 * dropped once that pass is over. Requests made meanwhile wait their turn: finish starts the next
 * one, fail discards them all.
 */
#include "core/store/asset_download.h"

#include <array>
#include <map>
#include <utility>

#include "base/strings.h"
#include "core/audio/bgm_player.h"
#include "text/ids.h"

namespace hm {
namespace {
// The failure alert's title: an id with no entry, which reads empty, so the title is only its code.
constexpr TextId kNoEntry{1};
// Finished transfers between two writes of the check maps.
constexpr int loadfilesCheckSaveCount = 10;
}  // namespace

// One of the parallel transfers. A retry keeps the slot, and with it the failure count; giving it
// a new entry or freeing it sets the count back to 0.
struct AssetDownload::Slot {
  std::optional<std::size_t> entry;  // the list position it works on; none when free
  int failures = 0;
  RequestId request = 0;
};

// All the state of one pass, gone when it ends. `screen` is the last member and so is destroyed
// before the `lifetime` whose id it was given.
struct AssetDownload::Pass {
  Pass(std::uint64_t id, DownloadPass request, Lifetimes& lifetimes)
      : id(id), request(std::move(request)), lifetime(lifetimes) {}

  std::uint64_t id;
  DownloadPass request;
  Lifetime lifetime;
  bool sound = false;
  std::map<int, std::int64_t> stamps;
  std::map<int, CheckMap> checks;
  // The masters' stamp as stored before this pass. listed raises `stamps` to the newest file, so
  // comparing masters with that value would find none of them newer.
  std::int64_t startMasterStamp = 0;
  std::vector<AssetFile> entries;
  std::size_t next = 0;  // entries left to take; they are taken from the end of the list
  std::string base;
  std::string token;
  std::array<Slot, kDownloadSlots> DLnowList;
  int loadfilesCheckSave = 0;
  bool openedMasters = false;
  bool failedForGood = false;
  std::unique_ptr<DownloadScreen> screen;
};

// Wraps a callback so that it runs only while the pass that made it is current: a reply to pass 3
// that comes during pass 4 does nothing. `pass_` must be set when this is called.
template <class Callback>
auto AssetDownload::forThisPass(Callback callback) {
  return [this, id = pass_->id, callback = std::move(callback)](auto&&... arguments) {
    if (pass_ && pass_->id == id) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

AssetDownload::AssetDownload(DownloadServices services) : services_(std::move(services)) {}

AssetDownload::~AssetDownload() {
  if (pass_) {
    for (const Slot& slot : pass_->DLnowList) services_.http.cancel(slot.request);
  }
}

// A request made during a pass is queued, not merged with it or refused, and its `done` runs after
// its own pass.
void AssetDownload::networkFileDL(DownloadPass pass) {
  if (pass_) {
    waiting_.push_back(std::move(pass));
    return;
  }
  begin(std::move(pass));
}

void AssetDownload::begin(DownloadPass request) {
  pass_ = std::make_unique<Pass>(++lastPass_, std::move(request), services_.kit.lifetimes);
  Pass& pass = *pass_;
  pass.sound = std::ranges::find(pass.request.types, kSoundType) != pass.request.types.end();
  services_.device.setIdleTimer(false);
  services_.layer.allDelete();

  const auto read = [&](const std::string& key) {
    return services_.keys.read ? services_.keys.read(key) : std::nullopt;
  };
  const auto write = [&](const std::string& key, std::string_view text) {
    if (services_.keys.write) services_.keys.write(key, text);
  };
  for (int key : kStampKeys) {
    const auto stamp = read(stampKeyName(key));
    // A key missing on this device is created at once, the stamp as "0" and the map as empty text.
    if (!stamp) write(stampKeyName(key), "0");
    pass.stamps[key] = parseStamp(stamp);
    const auto check = read(checkKeyName(key));
    if (!check) write(checkKeyName(key), "");
    // The masters' map lasts one pass: they are judged by their stamp alone.
    pass.checks[key] = key == kMasterStampKey || !check ? CheckMap{} : parseCheckMap(*check);
  }
  pass.startMasterStamp = pass.stamps[kMasterStampKey];

  Json typeStamps = Json::object();
  for (int type : pass.request.types) {
    // Types 1 and 2 both report the masters' single stamp; another type reports the stamp under
    // its own number, or 0 if kStampKeys has none for it.
    const int key = type == 1 || type == 2 ? kMasterStampKey : type;
    typeStamps.set(std::to_string(type), std::to_string(pass.stamps[key]));
  }
  const Json args = Json::object({{"typeStamps", typeStamps}, {"withMasters", pass.sound ? 0 : 1}});
  services_.listing(args, forThisPass([this](ServiceReply reply) { listed(std::move(reply)); }));
}

void AssetDownload::listed(ServiceReply reply) {
  Listing listing = parseListing(reply);
  if (listing.kind == ListingKind::failed) {
    services_.networkError();
    return fail();
  }
  if (listing.kind == ListingKind::nothing) return finish();
  Pass& pass = *pass_;
  for (const AssetFile& file : listing.files) {
    // Raised in memory only. complete writes the stamps once the whole list is done, so a pass cut
    // short leaves the stored ones as they were.
    std::int64_t& stamp = pass.stamps[file.stampKey()];
    stamp = std::max(stamp, file.modified);
  }
  pass.entries = std::move(listing.files);
  if (!pass.sound) return goOn();

  const auto text = [&](TextId id) { return services_.kit.lookup(id); };
  services_.alerts.show({.title = text(text::confirmTitle),
                         .message = text(text::askSoundDownload),
                         .buttons = {text(text::decline), text(text::agree)},
                         // Declining writes no stamp, so the next sound pass asks again.
                         .onAnswer = forThisPass([this](int button) { button == 1 ? finish() : goOn(); })});
}

void AssetDownload::goOn() {
  Pass& pass = *pass_;
  if (services_.loading) services_.loading(false);
  pass.screen = std::make_unique<DownloadScreen>(services_.kit, services_.layer, services_.random, pass.request.tips,
                                                 pass.lifetime.id());
  // A count, not an index: entries are taken from the last to the first, and 0 means that none is
  // left.
  pass.next = pass.entries.size();
  services_.location(forThisPass([this](ServiceReply reply) { located(std::move(reply)); }));
}

void AssetDownload::located(ServiceReply reply) {
  const auto location = parseFileLocation(reply);
  if (!location) {
    services_.networkError();
    return fail();
  }
  if (services_.appMasters && *services_.appMasters) {
    (*services_.appMasters)->set("fileDLurl", location->url);
    (*services_.appMasters)->set("tokenurl", location->token);
  }
  pass_->base = location->url;
  if (services_.loading) services_.loading(true);
  if (location->token.empty()) return afterToken();
  pass_->token = location->token;  // the address, until the token itself comes
  fetchToken(1);
}

// Asks again on any failure until kTokenTries requests were made, the first counted as 1. `token`
// still holds the address on a failed try, so the next one reads it from there; success overwrites
// it.
void AssetDownload::fetchToken(int tries) {
  const std::string address = pass_->token;
  services_.http.send({.method = HttpMethod::get, .url = address}, forThisPass([this, tries](HttpReply reply) {
                        if (!reply.networkFailure && reply.status >= 200 && reply.status < 300) {
                          pass_->token = std::move(reply.body);
                          return afterToken();
                        }
                        if (tries < kTokenTries) return fetchToken(tries + 1);
                        if (services_.loading) services_.loading(false);
                        services_.networkError();
                        fail();
                      }),
                      pass_->lifetime.id());
}

void AssetDownload::afterToken() {
  if (services_.loading) services_.loading(false);
  const bool sound = pass_->sound;
  // The pass may be over when this returns, when nothing needed fetching.
  network_fileDL();
  // The tracks being replaced may be playing; the shipped title music is not among them.
  if (sound && services_.music && services_.music->filename() != kTitleMusic) services_.music->free();
}

// Hands entries to the free slots; called once to start and again after each finished transfer.
// The loop tests `pass_` because complete may destroy it.
void AssetDownload::network_fileDL() {
  while (pass_) {
    Pass& pass = *pass_;
    // An empty list also ends here, before the division by its size below.
    if (pass.next == 0) {
      for (const Slot& slot : pass.DLnowList) {
        if (slot.entry) return;  // a finished transfer comes back here
      }
      return complete();
    }
    bool tookAny = false;
    bool started = false;
    for (int slot = 0; slot < kDownloadSlots && pass.next > 0; ++slot) {
      if (pass.DLnowList[slot].entry) continue;
      tookAny = true;
      started = network_fileDLfunc(pass.next, slot) || started;
      --pass.next;
    }
    const double DLindexMax = static_cast<double>(pass.entries.size());
    // One less than the entries taken, so the bar does not reach 100 while transfers run: with 10
    // entries and 6 left it shows (10 - 6 - 1) / 10 = 30, and with none left 90.
    const double taken = DLindexMax - static_cast<double>(pass.next) - 1;
    pass.screen->showProgress(taken / DLindexMax * 100);
    // Entries that need no transfer are worked through at once; with every slot busy, the next event comes back.
    if (started || !tookAny) return;
  }
}

// Decides whether one entry must be fetched and starts it if so; true means that a transfer began.
// `position` counts from 1, hence the - 1 for the index.
bool AssetDownload::network_fileDLfunc(std::size_t position, int slot) {
  Pass& pass = *pass_;
  const AssetFile& file = pass.entries[position - 1];
  const int key = file.stampKey();
  bool needed = false;
  if (key == kMasterStampKey) {
    // A master the device lacks or holds damaged is fetched whatever its stamp says.
    needed = file.modified > pass.startMasterStamp || !services_.files.doesFileExist(Folder::documents, file.path()) ||
             (services_.damaged && services_.damaged(file.path()));
  } else {
    const auto& check = pass.checks[key];
    const auto held = check.find(file.id);
    // Other files are judged one by one: held as of 100 and listed as 120 is fetched, listed as
    // 100 is skipped. This is what lets a repeated pass go on where the last one stopped.
    needed = held == check.end() || held->second < file.modified;
  }
  if (!needed) {
    // A master that is already up to date still has to be opened, as no transfer will do it.
    if (file.type == kMasterType) openMaster(file);
    return false;
  }
  pass.DLnowList[slot] = {.entry = position - 1};
  send(slot);
  return true;
}

void AssetDownload::send(int slot) {
  Pass& pass = *pass_;
  const AssetFile& file = pass.entries[*pass.DLnowList[slot].entry];
  const auto destination = services_.files.path(Folder::documents, *assetDestination(file));
  if (!file.dir.empty()) (void)services_.files.makeFolder(Folder::documents, file.dir);
  std::string url = pass.base + file.dir + file.name;
  if (!pass.token.empty()) url += "&token=" + pass.token;
  pass.DLnowList[slot].request = services_.http.send(
      {.method = HttpMethod::get, .url = std::move(url), .destination = destination ? *destination : std::string()},
      [this, id = pass.id, slot](HttpReply reply) { network_fileDL_Listener(id, slot, reply); }, pass.lifetime.id());
}

void AssetDownload::network_fileDL_Listener(std::uint64_t passId, int slotIndex, const HttpReply& reply) {
  // Checked before anything else, since the slot number alone could point into a later pass.
  if (!pass_ || pass_->id != passId || pass_->failedForGood) return;
  Pass& pass = *pass_;
  Slot& slot = pass.DLnowList[slotIndex];
  if (!slot.entry) return;
  const AssetFile& file = pass.entries[*slot.entry];
  // A file the device could not keep ends the pass at once with the storage's own message.
  if (reply.notKept) return failForGood(true);
  // An error status or a cut transfer leaves the old copy, and counts as a failed try.
  if (reply.networkFailure || reply.status < 200 || reply.status >= 300) {
    // The slot keeps its entry for another try; failure number kFileTries of the same file ends
    // the pass.
    if (++slot.failures < kFileTries) return send(slotIndex);
    return failForGood();
  }
  if (services_.keepOutOfBackup) (void)services_.files.keepOutOfBackup(Folder::documents, file.path());
  if (services_.written) services_.written(file.path());
  const int key = file.stampKey();
  CheckMap& check = pass.checks[key];
  const auto held = check.find(file.id);
  // A stamp only moves forward, so an older listing of the same file does not overwrite a newer
  // one.
  if (held == check.end() || held->second < file.modified) {
    check[file.id] = file.modified;
    // The first fetched file writes its map at once, then every tenth: an interrupted pass loses little.
    if (--pass.loadfilesCheckSave <= 0 && key != kMasterStampKey) {
      saveCheckMap(key);
      pass.loadfilesCheckSave = loadfilesCheckSaveCount;
    }
  }
  if (file.type == kMasterType) openMaster(file);
  // Freed before going on; otherwise the slot would look busy, take no further entry and keep the
  // pass from completing.
  slot = {};
  network_fileDL();
}

void AssetDownload::openMaster(const AssetFile& file) {
  if (!services_.files.doesFileExist(Folder::documents, file.path())) return;
  if (services_.openMaster) services_.openMaster(file.name, file.path());
  // Only noted here, so that `mastersOpened` is called once at the end of the pass and not for
  // each master.
  pass_->openedMasters = true;
}

void AssetDownload::saveCheckMap(int key) {
  if (services_.keys.write) services_.keys.write(checkKeyName(key), checkMapText(pass_->checks[key]));
}

void AssetDownload::complete() {
  // Maps before stamps: if the game stops between the two, the old stamps remain and the saved
  // maps still keep the next pass from fetching those files again.
  for (int key : kStampKeys) {
    if (key != kMasterStampKey) saveCheckMap(key);
  }
  for (const auto& [key, stamp] : pass_->stamps) {
    if (stamp > 0 && services_.keys.write) services_.keys.write(stampKeyName(key), std::to_string(stamp));
  }
  if (pass_->openedMasters && services_.mastersOpened) services_.mastersOpened();
  finish();
}

void AssetDownload::finish() {
  // Moved out because the pass that owns it is destroyed next. `pass_` is already empty when
  // `done` runs, so a request made from there begins at once, and startWaiting then leaves the
  // queue alone.
  auto done = std::move(pass_->request.done);
  pass_.reset();
  services_.layer.allDelete();
  services_.device.setIdleTimer(true);
  if (done) done();
  startWaiting();
}

// Ends the pass without calling its `done`, so whoever waits for that hears nothing. Needs a
// current pass.
void AssetDownload::fail() {
  for (const Slot& slot : pass_->DLnowList) services_.http.cancel(slot.request);
  pass_.reset();
  services_.layer.allDelete();
  services_.device.setIdleTimer(true);
  // The alert leads to the title, which asks for its own passes.
  waiting_.clear();
}

void AssetDownload::abandon() {
  if (pass_) fail();
  waiting_.clear();
}

void AssetDownload::failForGood(bool storageFull) {
  pass_->failedForGood = true;
  const auto text = [&](TextId id) { return services_.kit.lookup(id); };
  services_.alerts.show({.title = storageFull ? text(text::storeFailedTitle) : text(kNoEntry) + "t2022",
                         .message = text(storageFull ? text::storeFailed : text::serverError),
                         .buttons = {"ＯＫ"},
                         .onAnswer = [this](int) {
                           if (services_.toTitle) services_.toTitle();
                         }});
  fail();
}

void AssetDownload::startWaiting() {
  if (pass_ || waiting_.empty()) return;
  DownloadPass next = std::move(waiting_.front());
  // Taken off the queue before it begins, so a pass that ends at once cannot be started twice.
  waiting_.pop_front();
  begin(std::move(next));
}

}  // namespace hm
