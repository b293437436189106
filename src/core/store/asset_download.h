// The asset download: brings the device's copy of the server's files (masters, pictures, music, level tables) up to
// date. One pass asks which files of the given asset types changed since the last complete pass, fetches those the
// device lacks or holds in an older version ten at a time behind the progress screen, and opens every master database
// it lists. Stamps move only when a pass completes; the check maps of fetched files are written as it goes, so an
// interrupted pass goes on where it stopped.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/random.h"
#include "core/store/asset_list.h"
#include "core/store/download_screen.h"
#include "core/ui/toolkit_base.h"
#include "platform/alert.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"

namespace hm {

class BgmPlayer;

inline constexpr int kDownloadSlots = 10;
inline constexpr int kFileTries = 10;
inline constexpr int kTokenTries = 4;

using ServiceAnswer = std::function<void(ServiceReply reply)>;

// What a pass needs from the rest of the game. The request hooks are the request layer's (their replies come after its
// resends); the rest are the platform's pieces and the game's state.
struct DownloadServices {
  Toolkit& kit;
  KeyValues keys;
  Files& files;
  HttpClient& http;
  Alerts& alerts;
  Device& device;
  Random& random;
  // The layer the progress screen is drawn in, above the scenes.
  Node layer;
  // The statement `loadfiles` with its parameters.
  std::function<void(const Json& args, ServiceAnswer answer)> listing;
  // filedl.php on the login host: where the files come from.
  std::function<void(ServiceAnswer answer)> location;
  // The network alert that leads back to server choice.
  std::function<void()> networkError;
  // The loading indicator while the token is fetched.
  std::function<void(bool shown)> loading;
  // Holds a master database under its name, in place of any handle under that name; the path is the file's in the
  // documents folder, relative to it, as the tables open their files.
  std::function<void(std::string_view name, const std::string& path)> openMaster;
  // Whether a master the device keeps (its path in the documents folder) is damaged, and so fetched again.
  std::function<bool(const std::string& path)> damaged;
  // A file was written again: the display forgets what it knew of it, so a picture looked for before it came (and
  // found missing) shows once it is here. The path is the file's in the documents folder.
  std::function<void(const std::string& path)> written;
  // After a pass that opened masters: the item and hero lookups are filled from them, so they read the language
  // copies whatever order the files came in.
  std::function<void()> mastersOpened;
  // Closing the alert of a file that failed for good.
  std::function<void()> toTitle;
  BgmPlayer* music = nullptr;
  // Gets `fileDLurl` and `tokenurl` when they are known.
  std::optional<Json>* appMasters = nullptr;
  // The phone systems whose backups would copy the files; the desktop has none.
  bool keepOutOfBackup = false;
};

struct DownloadPass {
  std::vector<int> types;  // none: every offered file
  TipsMode tips = TipsMode::none;
  // Once, when the pass ends without failure: all done, nothing listed, or the sound prompt declined.
  std::function<void()> done;
};

class AssetDownload {
 public:
  explicit AssetDownload(DownloadServices services);
  ~AssetDownload();
  AssetDownload(const AssetDownload&) = delete;
  AssetDownload& operator=(const AssetDownload&) = delete;

  // A pass asked for while one runs waits for it and then starts.
  void networkFileDL(DownloadPass pass);
  bool running() const { return pass_ != nullptr; }
  // Drops the pass under way, its screen and the passes waiting, calling nothing back: the game goes back to its
  // title, which asks for passes of its own, and a reply the pass waits for may never come.
  void abandon();

 private:
  struct Pass;
  struct Slot;

  void begin(DownloadPass request);
  void listed(ServiceReply reply);
  void goOn();
  void located(ServiceReply reply);
  void fetchToken(int tries);
  void afterToken();
  void network_fileDL();
  bool network_fileDLfunc(std::size_t position, int slot);
  void send(int slot);
  void network_fileDL_Listener(std::uint64_t passId, int slot, const HttpReply& reply);
  void openMaster(const AssetFile& file);
  void saveCheckMap(int key);
  void complete();
  void finish();
  void fail();
  // Ends the pass with an alert whose button leads to the title: the server error, or the storage's when a file
  // could not be kept.
  void failForGood(bool storageFull = false);
  void startWaiting();
  // Runs the callback only if it belongs to the pass that is running now.
  template <class Callback>
  auto forThisPass(Callback callback);

  DownloadServices services_;
  std::unique_ptr<Pass> pass_;
  std::deque<DownloadPass> waiting_;
  std::uint64_t lastPass_ = 0;
};

}  // namespace hm
