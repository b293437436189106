// What the game does with the application's own events: the language it speaks from the device's, the back key's
// decisions, the dim cover while the app is suspended, the clock read again on resume, the tables closed on exit,
// and the simulator's memory read-out.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/ids.h"
#include "base/language.h"
#include "platform/alert.h"
#include "platform/events.h"

namespace hm {

struct Navigation;

struct LanguageChoice {
  Language LangMaster = Language::ja;
  // "ja" for a Japanese interface, else the interface language as reported.
  std::string LangMasterMaster;
  bool isJapan = false;
};

// From the interface language preference and, for a preference that names Chinese alone, the locale's
// country. The simulator always plays Japanese,
// and the traditional-Chinese build setting overrides both.
LanguageChoice chooseLanguage(std::string_view preference, std::string_view country, bool simulator,
                              bool autoTraditional);

// The choice the game plays with: a language given on the command line wins. The flag that tells the server to answer
// in Japanese then follows the language shown, as it does when the device speaks none of the game's languages and
// the game falls back to Japanese; otherwise a screen would mix Japanese with the server's Chinese texts.
LanguageChoice settleLanguage(LanguageChoice device, std::optional<Language> commandLine);

enum class BackKeyAction {
  nothing,
  askQuit,           // on the title screen
  askReturnToTitle,  // on the home screen
  goHome,            // from any screen with a way back; it does not retrace the way
};

// The line the simulator's log gets on start: the interface language as reported and whether it is Japanese.
std::string languageLogLine(std::string_view preference, bool isJapan);

// The release of the back key. `coverShown`: the loading cover is up; `changing`: a scene change runs.
BackKeyAction backKeyAction(const Navigation& navigation, bool coverShown, bool changing);

class LocalDb;
class SceneManager;
class TableService;
class TextTable;
class Device;
struct Session;
struct Toolkit;

class AppEvents {
 public:
  struct Parts {
    Toolkit& kit;
    Alerts& alerts;
    SceneManager& scenes;
    Navigation& navigation;
    Session& session;
    TableService& tables;
    LocalDb& db;
    const TextTable& texts;
    const Device& device;
  };

  explicit AppEvents(Parts parts);
  ~AppEvents();
  AppEvents(const AppEvents&) = delete;
  AppEvents& operator=(const AppEvents&) = delete;

  // True when the key was consumed: the release of "back" always is, so the system's own back action never runs.
  bool onKeyEvent(const KeyEvent& event);
  // After the scene manager has had the event.
  void onSystem(SystemEvent event);
  // Once a frame in the simulator.
  void monitorMem();

  bool suspended() const { return SuspendRect.live(); }
  // Where the quit prompt's yes leads on a device, where the game then ends; nothing in the simulator, where it stays.
  std::function<void()> quit;
  // The simulator's log; unset on a device, where nothing is logged.
  std::function<void(std::string_view line)> print;
  // The bytes of the textures the renderer holds, as its last frame counted them; unset where nothing draws.
  std::function<std::size_t()> textureBytes;

 private:
  void ask(TextId message, std::function<void()> onYes);

  Parts parts_;
  Node SuspendRect;
  Node MprintText;
  AlertId prompt_;
};

}  // namespace hm
