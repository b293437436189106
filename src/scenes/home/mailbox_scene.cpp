/*
 * Shows the player's letters as a scrolling list and the opened one in a popup over its own group,
 * with each step driven by a server reply. init builds the frame and asks for the list; the reply
 * replaces mailData_ and redraws every row. A tap on a row asks for that letter, and its button
 * asks for the gift. The receipt is credited to the local tables and the wallet, then the list is
 * asked for again, so rows take their state from the server and are never altered in place.
 */
#include "scenes/home/mailbox_scene.h"

#include "core/app_events.h"
#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/home_status.h"
#include "core/menu_calls.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/table_rebuild.h"
#include "core/ui/announcement.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/reward_row.h"
#include "core/ui/scroll_view.h"
#include "core/ui/text.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "core/wallet.h"
#include "rules/credit_rewards.h"
#include "scenes/home/board_frame.h"
#include "scenes/home/hero_grants.h"
#include "scenes/home/mission_requests.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr AskOptions kRetried{.retries = 5};
constexpr Color kInk{60, 30, 10, 255};
constexpr Color kPale{250, 238, 210, 255};
// The scroll area spans 90 to 410 (centre 250, height 320), so the rows' space starts 5 points
// below its top edge.
constexpr double kListTop = 95;
// The letter's content scrolls once it passes this height.
constexpr double kBodyVisible = 280;

}  // namespace

MailboxScene::MailboxScene(Game& game) : Scene(game) {}

void MailboxScene::init(const Post&) {
  Game& g = game();
  Toolkit& kit = g.kit;
  checkBGM(g.bgm, sessionAppMasters(g), "mailbox");
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);
  root_ = makeBoardFrame(kit, g.scenes.layers().camera, g.text(text::homeMail));
  kit.display.addGroups(root_, {&list_, &popup_});
  askList();
}

void MailboxScene::final() { root_.remove(); }

// The reply replaces the whole list: mailData_ is sorted and stored first, because makeListView
// reads only from there.
void MailboxScene::askList() {
  Game& g = game();
  auto mailCheckListener = [this](std::vector<MailEntry> mails) {
    mailData_ = newestFirst(std::move(mails));
    makeListView();
  };
  g.asker.ask(MailCheck{.aid = playerAid(g), .language = g.language.LangMaster}, visit(), mailCheckListener, {},
              kRetried);
}

// Runs again for each list reply, so the old rows are deleted before new ones are drawn.
void MailboxScene::makeListView() {
  Game& g = game();
  Toolkit& kit = g.kit;
  list_.allDelete();
  // This only clears the home badge; a letter that waits does not set it here. homeCache can be
  // unset, hence the test before it is used.
  if (!anyPending(mailData_) && g.navigation.homeCache) g.navigation.homeCache->status.mail = false;
  if (mailData_.empty()) {
    Node empty = drawText(kit, list_, g.text(text::mailEmpty), {.size = 14, .color = kInk, .outline = Outline::none});
    empty.at(160, 240);
    repeatMotionB(kit, empty, 500, {.alpha = 0.6});
    return;
  }
  Node content = kit.display.group();
  makeScrollList(kit, list_,
                 {.content = content,
                  .centreX = 160,
                  .centreY = 250,
                  .width = 310,
                  .height = 320,
                  .scrollHeight = mailScrollExtent(mailData_.size()),
                  .bar = ScrollBarStyle{.width = 3}});
  // The first row's centre lies at 95 + 35 = 130, the next ones at 197.5, 265 and so on.
  double y = kListTop + 35;
  for (const MailEntry& mail : mailData_) {
    Node row = kit.display.group();
    content.insert(row);
    row.at(160, y);
    Node base = setImage(kit, "image/ui/general/base_2.png");
    row.insert(base);
    base.scale(0.5);
    Node icon = setImage(kit, "image/ui/mailbox/thumb_mail.png");
    row.insert(icon);
    icon.at(-105, 0).scale(0.5);
    // For a letter with a gift field the gift alone decides: opened but still holding "gift" it
    // keeps the notice, and once the field says anything else it counts as done, whatever open
    // says.
    if (mail.pending()) {
      Node sign = setImage(kit, "image/ui/general/notice.png");
      row.insert(sign);
      sign.at(-88, -18).scale(0.5);
    } else {
      // A letter read, or its gift taken, steps back: a paler row and a tick on its envelope, so that what still
      // waits stands out at a glance.
      base.color({196, 188, 172, 255});
      icon.alpha(0.6);
      Node tick = setImage(kit, "image/ui/signin/check.png");
      row.insert(tick);
      tick.at(-92, 10).scale(0.28);
    }
    Node title = flexibleLengthText(kit, row, mail.title, 42, {.size = 12, .color = kInk, .outline = Outline::none});
    // Texts are placed by their centre, so half the measured width is added to line up the left
    // edges at -78: a title 60 wide goes to -48.
    title.at(-78 + title.contentBounds().width() / 2, -16);
    // Only a letter without a writer gets a sender line here; a named writer appears as the
    // signature inside the letter.
    if (!mail.writer) {
      Node from =
          drawText(kit, row, g.text(text::mailFromOffice), {.size = 10, .color = kInk, .outline = Outline::none});
      from.at(-78 + from.contentBounds().width() / 2, 2);
    }
    Node when = drawText(kit, row, g.text(text::mailSentLabel) + "  " + sentAt(mail.created),
                         {.size = 9, .color = kInk, .outline = Outline::none});
    when.at(-78 + when.contentBounds().width() / 2, 18);
    // The id is copied because mailData_, and the entry this loop refers to, is replaced by the
    // next list reply.
    push(kit, base, [this, id = mail.id] { open(id); }, {.pressEffect = false, .lifetime = visit()});
    y += kMailRowSpacing;
  }
}

// Nothing changes on screen until the reply comes; then the popup is built from it. The list is
// not asked for again, so the row keeps its look until the next askList.
void MailboxScene::open(std::int64_t id) {
  Game& g = game();
  g.asker.ask(
      MailOpen{.aid = playerAid(g), .id = id, .language = g.language.LangMaster}, visit(),
      [this](MailBody body) { makeDetailView(body); }, {}, kRetried);
}

// Lays the letter out from top to bottom with a running y. The scroll list is made after the
// content because its extent is the final y.
void MailboxScene::makeDetailView(const MailBody& body) {
  Game& g = game();
  Toolkit& kit = g.kit;
  popup_.allDelete();
  blocker(kit, popup_, 0, 35, 320, 480 - 90, {0, 0, 0, 160});
  Node window = setImage(kit, "image/ui/general/base_4.png");
  popup_.insert(window);
  window.at(160, 240).size(280, 360);

  Node content = kit.display.group();
  Node text = kit.display.group();
  content.insert(text);
  double y = 12;
  flexibleLengthText(kit, text, body.title, 43, {.size = 13, .color = kPale, .outline = Outline::full}).at(0, y);
  y += 16;
  Node line = setImage(kit, "image/ui/general/line.png");
  text.insert(line);
  line.at(0, y).scale(0.5);
  std::string words = withLineBreaks(body.data);
  // The signature joins the letter's text, so both wrap at the same width and are measured as one
  // block.
  if (body.writer) words += "\n\n" + g.text(text::mailSignature, {*body.writer});
  Node said = drawText(kit, text, words, {.size = 11, .color = kPale, .outline = Outline::none, .boxWidth = 220});
  // Half the height goes before the text's centre and half after it. With a text 100 high, y goes
  // from 28 to 86 for the centre, then to 146 for the closing line.
  y += 8 + said.contentBounds().height() / 2;
  said.at(0, y);
  y += said.contentBounds().height() / 2 + 10;
  Node closing = setImage(kit, "image/ui/general/line.png");
  text.insert(closing);
  closing.at(0, y).scale(0.5);
  y += 14;

  // Stays unset both for a letter without a gift and for a gift text that does not decode; the
  // receive button below depends on it.
  std::optional<std::vector<RewardEntry>> gift;
  if (!body.gift.empty()) {
    drawText(kit, text, g.text(text::mailGiftCaption), {.size = 12, .color = color::yellow, .outline = Outline::full})
        .at(0, y);
    y += 24;
    gift = readGift(body.gift);
    if (gift) {
      // Two to a row.
      for (std::size_t i = 0; i < gift->size(); ++i) {
        const RewardEntry& reward = (*gift)[i];
        Node entry = kit.display.group();
        text.insert(entry);
        // The integer division gives the row: entries 0 and 1 share the first, entry 3 stands on
        // the right, 36 points lower.
        entry.at(i % 2 == 0 ? -80 : 30, y + static_cast<double>(i / 2) * 36);
        // The count stands beside the icon, so not on it as well.
        Node icon = makeRewardIcon(kit, entry, reward, false);
        // Kinds that makeRewardIcon gives no picture for get one by name, brought to the same
        // nominal size so that the scaling below suits both.
        if (!icon) {
          icon = setImage(kit, mailGiftPicture(reward));
          entry.insert(icon);
          icon.size(kRewardIconSize, kRewardIconSize);
        }
        if (icon) {
          // Multiplies the scale the icon already has, since the picture may have been scaled to
          // reach kRewardIconSize; setting 30 / kRewardIconSize outright would lose that.
          icon.scale(icon.xScale() * 30 / kRewardIconSize, icon.yScale() * 30 / kRewardIconSize);
        } else {
          drawText(kit, entry, rewardName(kit, reward), {.size = 10, .color = kPale}).at(0, 0);
        }
        Node amount = drawText(kit, entry, "×" + std::to_string(reward.quantity), {.size = 11, .color = kPale});
        amount.at(22 + amount.contentBounds().width() / 2, 0);
      }
      // Rounds up to whole rows: three entries take two rows, 72 points.
      y += static_cast<double>((gift->size() + 1) / 2) * 36;
    }
  }
  makeScrollList(kit, popup_,
                 {.content = content,
                  .centreX = 160,
                  .centreY = 220,
                  .width = 260,
                  .height = kBodyVisible,
                  .scrollHeight = std::max(0.0, y - kBodyVisible)});
  // The content's rows count from the canvas's top; the area's top is 80 points down.
  text.at(160, 220 - kBodyVisible / 2);

  if (gift) {
    Node button = kit.display.group();
    popup_.insert(button);
    button.at(160, 388);
    Node face = setImage(kit, "image/ui/general/button_120x40.png");
    button.insert(face);
    drawText(kit, button, g.text(text::mailReceiveButton),
             {.size = 13, .color = color::white, .outline = Outline::full});
    // The id is copied, as body is only borrowed for the length of this call while the button
    // lives on.
    push(kit, button,
         [this, id = body.id] {
           Game& g = game();
           g.asker.ask(
               MailGift{.aid = playerAid(g), .id = id}, visit(),
               [this](GiftReceipt receipt) { giftReceiveListener(receipt); }, {}, kRetried);
         },
         {.lifetime = visit()});
  }
  Node close = setImage(kit, "image/ui/general/close_button.png");
  popup_.insert(close);
  close.at(288, 70).scale(0.5);
  push(kit, close, [this] { popup_.allDelete(); }, {.lifetime = visit()});
}

// Credits what the server has granted, in this order: heroes, the gift's entries, the wallet. Only
// then is the popup closed and the list asked for again, which redraws the row and looks at the
// badge anew.
void MailboxScene::giftReceiveListener(const GiftReceipt& receipt) {
  Game& g = game();
  const GiftHeroes heroes = creditGiftHeroes(g.db, playerAid(g), receipt.heroes);
  Node layer = g.scenes.layers().front_message;
  // The heroes' announcements open together, the later above the earlier; the opened stages one after another.
  for (const std::string& key : heroes.announcements) makeRareShopView(g.kit, layer, key, {}, visit());
  std::vector<std::string> stages;
  for (int stage : receipt.heroQuests) stages.push_back("campopen_" + std::to_string(stage));
  announce(std::move(stages), 0);
  // A new hero is owned from now on: the heroes table is read again rather than waiting for the next title.
  if (heroes.newHero) g.rebuilds.localDBreload(OwnedTable::heroes, playerAid(g));

  creditRewards(g.db, playerAid(g), receipt.gift);
  // A copy, not a reference: addGiftToWallet changes the wallet in place, and the comparison below
  // needs the old numbers.
  const Wallet before = playerWallet(g);
  if (addGiftToWallet(playerWallet(g), receipt.gift)) {
    const Wallet& after = playerWallet(g);
    // Names just the values that differ, while the call below still receives all the totals.
    std::vector<TopValue> changed;
    if (after.money != before.money) changed.push_back(TopValue::money);
    if (after.gem != before.gem) changed.push_back(TopValue::gem);
    if (after.stamina != before.stamina) changed.push_back(TopValue::stamina);
    drawTopValue(g.menu, after.money, after.gem, after.stamina, after.staminaMax, changed);
  }
  popup_.allDelete();
  askList();
  makeNoticeWindow(g.kit, g.text(text::mailGiftReceived));
}

// Opens the announcement at next and hands it a callback that opens the following one. The keys
// are copied into each callback, so the chain does not depend on the receipt; an empty list ends
// at once.
void MailboxScene::announce(std::vector<std::string> keys, std::size_t next) {
  if (next >= keys.size()) return;
  Game& g = game();
  makeRareShopView(
      g.kit, g.scenes.layers().front_message, keys[next], [this, keys, next] { announce(keys, next + 1); }, visit());
}

}  // namespace hm
