/*
 * Draws the player's header and the profile window behind it. A tap on the header runs
 * `makePlayerDataView`, which asks the server for the record, copies it into the game's player and
 * hands it to `drawMenu`. That lays the window out from the top down, with a running `y` for the
 * profile and `by` for the buttons, so an optional block moves what follows it. Buttons lead
 * either to this class's own windows or to `hooks`, which the owner fills in. Taps and replies are
 * bound to the scene's visit.
 */
#include "scenes/home/player_menu.h"

#include "core/app_events.h"
#include "core/game.h"
#include "core/game_settings.h"
#include "core/home_status.h"
#include "core/menu_calls.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/player.h"
#include "core/player_data.h"
#include "core/player_fields.h"
#include "core/scene.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"
#include "rules/avatar.h"
#include "scenes/home/home_requests.h"
#include "scenes/home/home_rules.h"

namespace hm {
namespace {

// Rows of buttons stand close enough for five of them under the guild lines, inside the shorter window.
constexpr double kButtonRowGap = 36;
// A 276x78 button comes to about 116 by 33, which leaves some 3 points between rows and 14 between
// the columns at 95 and 225.
constexpr double kButtonScale = 0.42;
// Link buttons are flattened to 0.3 of their height, about 23 points, and so fit a closer row.
constexpr double kLinkRowGap = 25;

// A null `open` marks a button that needs an argument or a hook; `drawMenu` picks its action by
// the label.
struct MenuButton {
  TextId label;
  void (PlayerMenu::*open)();
};

}  // namespace

// Scene and layers are kept by reference, so both must outlive the menu.
PlayerMenu::PlayerMenu(Scene& scene, HomeLayers& layers) : scene_(scene), game_(scene.game()), layers_(layers) {}

// The text field belongs to the platform and not to the node tree, so deleting the layers would
// leave it behind. It may already have been removed, hence the check that it exists.
PlayerMenu::~PlayerMenu() {
  if (field_ && game_.platform.textFields.exists(field_)) game_.platform.textFields.remove(field_);
}

// Draws from the game's player as it stands, without asking the server. It adds a new group and
// removes none, so `buttonGroup` must be emptied before a second call or two headers lie on each
// other.
void PlayerMenu::drawHeader() {
  Toolkit& kit = game_.kit;
  const Player& player = game_.player;
  Node header = kit.display.group();
  layers_.buttonGroup.insert(header);
  Node frame = setImage(kit, player.vipLv > 0 ? "image/ui/home/avatar_vip.png" : "image/ui/home/avatar.png");
  // Avatar 0 has no picture of its own here and is shown as the default one.
  Node face = setImage(kit, "image/document/avatar/avatar_" +
                                std::to_string(player.avatar == 0 ? kDefaultAvatar : player.avatar) + ".png");
  header.insert(frame);
  frame.at(295, 60).scale(0.5);
  header.insert(face);
  // The negative x scale mirrors the face.
  face.at(295, 60).scale(-0.45, 0.45);
  const auto bar = [&](std::string_view image, double y) {
    Node plate = setImage(kit, image);
    header.insert(plate);
    plate.at(220, y).scale(0.5);
  };
  bar("image/ui/home/viplv_bar.png", 45);
  Node vip = setImage(kit, "image/ui/home/vip.png");
  header.insert(vip);
  vip.at(190, 45).scale(0.45);
  drawText(kit, header, std::to_string(player.vipLv), {.size = 11, .outline = Outline::full}).at(232, 45);
  bar("image/ui/home/viplv_bar.png", 66);
  drawText(kit, header, game_.text(text::levelLabel) + "  " + std::to_string(player.level),
           {.size = 11, .outline = Outline::full})
      .at(220, 66);
  bar("image/ui/home/name_bar.png", 88);
  // A player without a name is shown by number: `aid` 1234 gives "MID1234".
  const std::string name = player.name.empty() ? "MID" + std::to_string(player.aid) : player.name;
  flexibleLengthText(kit, header, name, 18, {.size = 11, .outline = Outline::full}).at(222, 88);
  // The frame, and an invisible area over the bars, open the menu; the header keeps touches off the map.
  Node area = kit.display.rect(295 - 80, 60 - 10, 100, 48);
  header.insert(area);
  area.color({0, 0, 0, 1});
  const auto open = [this] { makePlayerDataView(); };
  push(kit, frame, open, {.swallowTouches = true, .lifetime = scene_.visit()});
  push(kit, area, open, {.pressEffect = false, .swallowTouches = true, .lifetime = scene_.visit()});
}

// The window opens only once the reply is in, so it shows the server's values and not those the
// header was drawn with.
void PlayerMenu::makePlayerDataView() {
  Game& g = game_;
  const PlayerDataAsk ask{
      .aid = playerAid(g),
      .device = deviceWord(g.settings.values["deviceCase"].text("tester"), g.platform.device.platformName()),
      .japan = g.language.isJapan,
      .version = g.settings.values["AppVersion"].text("1.0"),
      .language = g.language.LangMaster};
  g.asker.ask(ask, scene_.visit(),
              [this](PlayerData data) {
                // Must come before `drawMenu`, which takes the name and levels from the record but
                // the avatar from the game's player.
                applyPlayerData(data, game_.player);
                drawMenu(data);
              },
              {}, {.retries = 5});
}

void PlayerMenu::drawMenu(const PlayerData& record) {
  Game& g = game_;
  Toolkit& kit = g.kit;
  setupBackKey(g.menu, scene_, BackButtonMode::set, routes::mode_home);
  // The links come with the cached home status; without a cache the window is drawn with none.
  const std::vector<HomeLink> links =
      g.navigation.homeCache ? g.navigation.homeCache->status.links : std::vector<HomeLink>{};
  // The taller window has room for a row of links; every further row of them makes it one row taller.
  const bool tall = !links.empty();
  // Whole-number division, two links to a row: 1 or 2 links add nothing, 3 or 4 add one row, 5 add
  // two. The test of `tall` also keeps `size() - 1` from wrapping round on an empty list.
  const double extraRows = tall ? static_cast<double>((links.size() - 1) / 2) : 0;
  // Half of the added height goes to the centre, so the window grows only downwards. No links: 215
  // - 325 / 2 = 52.5. Three links: centre 242.5, height 380, top again 52.5. Change centre and
  // height together, or the top edge moves.
  const double centre = (tall ? 230 : 215) + extraRows * kLinkRowGap / 2;
  const double height = (tall ? 355 : 325) + extraRows * kLinkRowGap;
  const double top = centre - height / 2;
  menu_.remove();
  layers_.popupGroup.allDelete();
  menu_ = openPopup(kit, layers_.popupGroup,
                    {.centre = {160, centre},
                     .size = {275, height},
                     .dimArea = DimArea::band,
                     .closeOnDim = false,
                     .closeButton = Point{290, top + 8},
                     .onClosed = [this] { restoreTitleKey(); },
                     .lifetime = scene_.visit()});
  Node window = menu_.window();

  // The profile.
  Node frame = setImage(kit, playerVipLv(g) > 0 ? "image/ui/mystatus/icon_vip.png" : "image/ui/mystatus/icon.png");
  Node face = setImage(kit, "image/document/avatar/avatar_" + std::to_string(g.player.avatar) + ".png");
  window.insert(frame);
  frame.at(70, top + 45).scale(0.3);
  window.insert(face);
  face.at(70, top + 45).scale(0.45);
  Node nameBar = setImage(kit, "image/ui/mystatus/name_bar.png");
  window.insert(nameBar);
  nameBar.at(190, top + 18).scale(0.5);
  drawText(kit, window, record.name, {.size = 12, .outline = Outline::full}).at(190, top + 18);
  const TextOptions line{.size = 10, .outline = Outline::full};
  const auto leftText = [&](const std::string& words, double y) {
    Node text = drawText(kit, window, words, line);
    // Text is placed by its centre, so half its width is added to line up the left edges at 118; a
    // text 60 wide goes to 148.
    text.at(118 + text.width() / 2, y);
  };
  leftText(g.text(text::levelLabel) + " : " + std::to_string(record.lv), top + 38);
  leftText(g.text(text::playerExpLabel) + " : " + std::to_string(record.exp) + "/" + std::to_string(record.nextExp),
           top + 52);
  leftText(g.text(text::playerUnitLvLabel) + " : " + std::to_string(record.unitLv), top + 66);
  leftText(g.text(text::playerMenuId, {std::to_string(record.mid)}), top + 80);
  double y = top + 92;
  window.insert(kit.display.line({40, y}, {280, y}, 1).color({200, 170, 110, 200}));
  // A guild id of 0 means no guild. The block pushes all the buttons down by 36: with `top` at
  // 52.5 the first row moves from 168.5 to 204.5 and the fifth ends near 365, still above the
  // shorter window's foot at 377.5.
  if (record.guildId != 0) {
    leftText(g.text(text::guildNameLabel) + " : " + record.guildName, y + 12);
    leftText(g.text(text::guildIdLabel) + " : " + std::to_string(record.guildId), y + 26);
    y += 36;
    window.insert(kit.display.line({40, y}, {280, y}, 1).color({200, 170, 110, 200}));
  }

  // The buttons, two to a row.
  const auto button = [&](TextId label, double x, double by, std::function<void()> onPush) {
    Node face = setImage(kit, "image/ui/general/button_276x78.png");
    window.insert(face);
    face.at(x, by).scale(kButtonScale);
    Node text = drawText(kit, window, g.text(label), {.size = 11, .outline = Outline::full});
    text.at(x, by);
    push(kit, face, std::move(onPush), {.lifetime = scene_.visit()});
    return face;
  };
  // Rename and gift code share `inputView` and differ in its argument, so they cannot be plain
  // member pointers. Any other null entry falls through to the support hook, so a new one needs
  // its own branch below.
  const MenuButton rows[][2] = {
      {{text::menuAvatar, &PlayerMenu::avatarView}, {text::menuRename, nullptr}},
      {{text::menuGiftCode, nullptr}, {text::menuSupport, nullptr}},
      {{text::menuOptions, &PlayerMenu::optionView}, {text::menuTransfer, &PlayerMenu::inheritingView}},
      {{text::menuSync, &PlayerMenu::syncView}, {text::menuCredits, &PlayerMenu::creditView}},
  };
  double by = y + 24;
  for (const auto& row : rows) {
    for (int side = 0; side < 2; ++side) {
      const MenuButton& entry = row[side];
      const double x = side == 0 ? 95 : 225;
      std::function<void()> action;
      if (entry.open) {
        // The pointer is copied into the action, because `rows` is a local table and gone by the
        // time of the tap.
        action = [this, open = entry.open] { (this->*open)(); };
      } else if (entry.label == text::menuRename) {
        action = [this] { inputView(true); };
      } else if (entry.label == text::menuGiftCode) {
        action = [this] { inputView(false); };
      } else {
        action = [this] {
          // Looked up at the tap and not when drawn, so a hook may be set after the window is
          // open.
          if (hooks.support) hooks.support();
        };
      }
      button(entry.label, x, by, action);
    }
    by += kButtonRowGap;
  }
  // When the pair is hidden, `by` still moves on below, so the links keep their place and the
  // window its height.
  if (!record.hideFlag) {
    // `invite` has three cases: no value does nothing, 0 opens the invite window, and another
    // number is put into the locked notice, so 10 tells the player about level 10.
    Node invite = button(text::menuInvite, 95, by, [this, invite = record.invite] {
      if (!invite) return;
      if (*invite == 0) {
        if (hooks.invite) hooks.invite();
      } else {
        makeNoticeWindow(game_.kit, game_.text(text::levelLocked, {std::to_string(*invite)}));
      }
    });
    // Greyed but still tappable, as the tap is what explains the lock.
    if (record.invite && *record.invite != 0) invite.effect({.kind = Effect::desaturate, .params = {1}});
    button(text::menuInviteCode, 225, by, [this] {
      if (hooks.inviteCode) hooks.inviteCode();
    });
  }
  by += kButtonRowGap;
  for (std::size_t i = 0; i < links.size(); ++i) {
    const HomeLink& link = links[i];
    // The window's height counts two links to a row, so `linkPlace` has to place them the same
    // way.
    const LinkPlace place = linkPlace(i);
    Node face = setImage(kit, "image/ui/general/button_276x78.png");
    window.insert(face);
    const double ly = by - 10 + kLinkRowGap * place.row;
    face.at(place.left ? 95 : 225, ly).scale(kButtonScale, 0.3);
    drawText(kit, window, link.name, {.size = link.size, .outline = Outline::full}).at(place.left ? 95 : 225, ly);
    // `link` is copied, since `links` is local to this call. A "view" link goes to the hook and an
    // "open" link to the device's browser; another type does nothing.
    push(kit, face,
         [this, link] {
           if (link.type == "view" && hooks.webPage) hooks.webPage(link.url);
           if (link.type == "open") (void)game_.platform.browser.open(link.url);
         },
         {.lifetime = scene_.visit()});
  }
}

// Runs when the profile window closes: the key set by `drawMenu` is taken off first, then the
// title one is put back.
void PlayerMenu::restoreTitleKey() {
  setupBackKey(game_.menu, scene_, BackButtonMode::del);
  setupBackKey(game_.menu, scene_, BackButtonMode::title);
}

void PlayerMenu::close() { menu_.close(); }

}  // namespace hm
