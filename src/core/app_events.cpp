/*
 * Turns the platform's events into the game's reactions. The language and back-key rules are free
 * functions that decide from their arguments alone; AppEvents carries the decisions out, opening a
 * prompt through ask or changing the scene. A language choice passes through chooseLanguage first
 * and settleLanguage second. Between events, prompt_ and SuspendRect remember what is on screen,
 * which keeps it to one prompt and one cover.
 */
#include "core/app_events.h"

#include <fmt/core.h>

#include "core/loading_indicator.h"
#include "core/navigation.h"
#include "core/net/table_service.h"
#include "core/routes/startup.h"
#include "core/scene_manager.h"
#include "core/store/local_db.h"
#include "core/store/text_table.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "platform/device.h"
#include "text/ids.h"

namespace hm {
namespace {

// Some devices report their interface language by its own name rather than by a code.
constexpr std::string_view kJapaneseName = "日本語";  // in its own script: the system's word
// Does not say which script is meant, so chooseLanguage needs the country to decide.
constexpr std::string_view kChineseName = "中文";     // in its own script: the system's word
constexpr std::string_view kJapanMark = "日本";       // in its own script: the system's word

}  // namespace

// The order of the steps is the precedence: preference, then simulator, then autoTraditional. A
// simulator set to "zh-Hant" ends with Language::ja, but with autoTraditional it ends with
// Language::zHt.
LanguageChoice chooseLanguage(std::string_view preference, std::string_view country, bool simulator,
                              bool autoTraditional) {
  // A preference matched by no branch keeps these defaults: "en" plays in Language::ja with
  // isJapan false, which settleLanguage then corrects.
  LanguageChoice choice{.LangMaster = Language::ja, .LangMasterMaster = std::string(preference), .isJapan = false};
  if (preference == "ja" || preference == kJapaneseName) {
    choice.LangMasterMaster = "ja";
  } else if (preference == "zh-Hans") {
    choice.LangMaster = Language::zHs;
  } else if (preference == "zh-Hant") {
    choice.LangMaster = Language::zHt;
  } else if (preference == kChineseName) {
    // With the bare name, "CN" gives the simplified script and any other country, an empty one
    // included, the traditional.
    choice.LangMaster = country == "CN" ? Language::zHs : Language::zHt;
  }
  if (simulator) choice.LangMaster = Language::ja;
  for (std::string_view mark :
       {kJapanMark, std::string_view("JP"), std::string_view("jp"), std::string_view("ja"), std::string_view("1041")}) {
    // A mark may stand anywhere in the preference, so "ja-JP" sets the flag although it failed the
    // exact comparison with "ja" above.
    if (preference.find(mark) != std::string_view::npos) choice.isJapan = true;
  }
  if (autoTraditional) {
    choice.LangMaster = Language::zHt;
    choice.isJapan = false;
  }
  return choice;
}

LanguageChoice settleLanguage(LanguageChoice device, std::optional<Language> commandLine) {
  if (commandLine) device.LangMaster = *commandLine;
  const bool spokenByDevice = device.LangMasterMaster == "ja" || device.LangMasterMaster.starts_with("zh") ||
                              device.LangMasterMaster == kChineseName;
  // "en" without a command line fell back to Language::ja, so the flag turns true; "zh-Hans" keeps
  // the flag it came with. A Japanese device started with Language::zHs turns it to false.
  if (commandLine || !spokenByDevice) device.isJapan = device.LangMaster == Language::ja;
  return device;
}

std::string languageLogLine(std::string_view preference, bool isJapan) {
  return fmt::format("country:{} / isJP:{}", preference, isJapan ? 1 : 0);
}

BackKeyAction backKeyAction(const Navigation& navigation, bool coverShown, bool changing) {
  if (!navigation.backKeyActive) return BackKeyAction::nothing;
  // With no way back, only the title and home screens react. The cover and a running scene change
  // hold back goHome alone, not the two prompts.
  if (!navigation.backStack) {
    if (navigation.buttonCase == "title") return BackKeyAction::askQuit;
    if (navigation.buttonCase == "home") return BackKeyAction::askReturnToTitle;
    return BackKeyAction::nothing;
  }
  if (coverShown || changing) return BackKeyAction::nothing;
  return BackKeyAction::goHome;
}

AppEvents::AppEvents(Parts parts) : parts_(parts) {}

AppEvents::~AppEvents() {
  // The prompt's answer callback holds this object, so the prompt must not outlive it.
  if (prompt_) parts_.alerts.close(prompt_);
}

void AppEvents::ask(TextId message, std::function<void()> onYes) {
  // One prompt at a time, however often the key is pressed.
  if (prompt_ && parts_.alerts.isOpen(prompt_)) return;
  const TextTable& texts = parts_.texts;
  prompt_ = parts_.alerts.show({.title = texts.getTextData(text::confirmTitle),
                                .message = texts.getTextData(message),
                                .buttons = {texts.getTextData(text::decline), texts.getTextData(text::agree)},
                                .onAnswer = [this, onYes = std::move(onYes)](int button) {
                                  // Cleared before onYes runs, so that the action finds no prompt
                                  // on record and may open another.
                                  prompt_ = {};
                                  // Buttons count from 1 in the order listed above, so 2 is agree;
                                  // any other answer only forgets the prompt.
                                  if (button == 2) onYes();
                                }});
}

bool AppEvents::onKeyEvent(const KeyEvent& event) {
  // The press itself is left unconsumed; only the release goes further.
  if (event.keyName != "back" || event.phase != KeyPhase::up) return false;
  SceneManager& scenes = parts_.scenes;
  Navigation& navigation = parts_.navigation;
  switch (backKeyAction(navigation, scenes.loading().shown(), scenes.changing())) {
    case BackKeyAction::nothing: break;
    case BackKeyAction::askQuit:
      ask(text::askQuitGame, [this] {
        // Comes before quit, because on a device the game ends there.
        parts_.scenes.final();
        if (quit) quit();
      });
      break;
    case BackKeyAction::askReturnToTitle:
      ask(text::askReturnToTitle, [this] {
        // Without the "home" mark, another release while the title is still on its way yields
        // nothing instead of a second prompt.
        parts_.navigation.buttonCase = std::string();
        parts_.scenes.layers().front_message.allDelete();
        parts_.scenes.setViewWhenFree(routes::mode_title);
      });
      break;
    case BackKeyAction::goHome:
      // Cleared before the scene change, so a second release no longer finds a way back and cannot
      // start goHome twice.
      navigation.backStack.reset();
      scenes.setView(routes::mode_home);
      break;
  }
  return true;
}

void AppEvents::onSystem(SystemEvent event) {
  switch (event) {
    case SystemEvent::applicationSuspend:
      // A second suspend without a resume between them keeps the one cover.
      if (SuspendRect.live()) return;
      SuspendRect = blocker(parts_.kit, parts_.kit.display.stage(), -100, -100, 680, 680, {0, 0, 0, 150});
      break;
    case SystemEvent::applicationResume:
      SuspendRect.remove();
      SuspendRect = {};
      // Runs on each resume, whether or not a cover was up.
      parts_.tables.SuspendtimeCheckFnc(parts_.session);
      break;
    case SystemEvent::applicationExit:
      for (const std::string& name : parts_.db.openNames()) {
        parts_.db.close(name);
        if (print) print(fmt::format("db [{}] close!", name));
      }
      break;
    case SystemEvent::applicationStart: break;
  }
}

void AppEvents::monitorMem() {
  Display& display = parts_.kit.display;
  // The group is made once and then emptied and refilled on later calls, so lines do not pile up
  // frame after frame.
  if (!MprintText.live()) {
    MprintText = display.group();
  } else {
    MprintText.allDelete();
  }
  const Color red{255, 50, 50, 200};
  const auto line = [&](const std::string& words, double y) {
    Node text = display.text(words, {.font = "sans", .size = 12});
    MprintText.insert(text);
    text.color(red).anchor(0, 0.5).at(5, y);
  };
  line(fmt::format("MemUsage: {}", Device::memoryInUse() / 1024), 425);
  // Counts in millions of bytes, so 2,500,000 shows as 2.50; with no counter set it shows 0.00.
  const double textureMegabytes = textureBytes ? static_cast<double>(textureBytes()) / 1'000'000 : 0;
  line(fmt::format("TexMem:   {:.2f} _ {}", textureMegabytes, parts_.device.maxTextureSize()), 438);
  // Raised on each call, since nodes added to the stage meanwhile would otherwise cover it.
  MprintText.toFront();
}

}  // namespace hm
