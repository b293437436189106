// `mode_mailbox`: the letters the server holds for the player, newest first. A tap opens a letter; one that carries a
// gift offers a button that receives it, after which the device credits its items, soul stones and wallet, announces
// its heroes and opened stages, and reads the list again. With nothing waiting, the home screen's mail badge goes.
#pragma once

#include <optional>
#include <vector>

#include "core/scene.h"
#include "platform/display.h"
#include "scenes/home/mail_list.h"

namespace hm {

class MailboxScene : public Scene {
 public:
  explicit MailboxScene(Game& game);

  void init(const Post& post) override;
  void final() override;

  // For tests and the driver.
  const std::vector<MailEntry>& mails() const { return mailData_; }
  Node popup() const { return popup_; }

 private:
  void askList();
  void makeListView();
  void open(std::int64_t id);
  void makeDetailView(const MailBody& body);
  void giftReceiveListener(const GiftReceipt& receipt);
  void announce(std::vector<std::string> keys, std::size_t next);

  Node root_;
  Node list_;
  Node popup_;
  std::vector<MailEntry> mailData_;
};

}  // namespace hm
