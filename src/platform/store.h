// Purchases that charge nothing. The game's gem shop talks to it as it would to a platform's store: products are
// loaded, a purchase asks the player to confirm, and a confirmed one becomes a transaction with a receipt, pending
// until the game has recorded it with its server and finishes it. Pending transactions outlive the run when the
// store has a folder, as a platform's store keeps them until they are finished.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/alert.h"
#include "platform/files.h"

namespace hm {

struct Product {
  std::string id;
  std::string title;
  std::string price;  // as shown, currency included
};

enum class PurchaseState { purchased, cancelled, failed };

struct Transaction {
  std::string id;  // empty unless purchased
  std::string productId;
  PurchaseState state = PurchaseState::failed;
  std::string receipt;  // what the game sends its server as proof
};

// The confirmation's wording is the game's; the store has none of its own.
struct PurchaseConfirmation {
  std::string title;
  std::string message;
  std::string confirm;
  std::string decline;
};

struct StoreOptions {
  // The products the store sells: the caller's list stands in for the platform's catalogue.
  std::vector<Product> catalogue;
  std::function<PurchaseConfirmation(const Product&)> confirmation;
  // Called once for each purchase, whatever its end.
  std::function<void(const Transaction&)> onTransaction;
  // Transaction numbers start here, or past the last one numbered in an earlier run when `files` keeps them: the
  // server credits a transaction number once, so one used again would be paid for nothing.
  std::uint64_t firstTransaction = 1;
  // Where the next number and the pending transactions are kept between runs; none keeps nothing.
  Files* files = nullptr;
};

class Store {
 public:
  Store(Alerts& alerts, StoreOptions options);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The game's side, given once the game is up: the confirmation's wording and where transactions go.
  void setConfirmation(std::function<PurchaseConfirmation(const Product&)> confirmation);
  void setOnTransaction(std::function<void(const Transaction&)> onTransaction);

  // The products among `ids` that the catalogue has, in the order asked, and the ids it does not know.
  void loadProducts(const std::vector<std::string>& ids,
                    const std::function<void(const std::vector<Product>& found,
                                             const std::vector<std::string>& unknown)>& done) const;

  // Shows the confirmation; the transaction is reported once the player answers. An unknown id fails at once.
  void purchase(const std::string& productId);
  // Nothing here is ever restorable: every product is used up when bought.
  void restore(const std::function<void(const std::vector<Transaction>& restored)>& done) const;
  // The game recorded the purchase; it is no longer pending, in this run or the next.
  void finish(const std::string& transactionId);
  // Purchased and not finished yet, this run's and those an earlier run left, oldest first.
  const std::vector<Transaction>& pending() const { return pending_; }

 private:
  const Product* find(const std::string& id) const;
  void report(const Transaction& transaction);
  void loadPending();
  void keepPending() const;

  Alerts& alerts_;
  StoreOptions options_;
  std::vector<Transaction> pending_;
  std::vector<AlertId> asking_;
  std::uint64_t next_;
};

}  // namespace hm
