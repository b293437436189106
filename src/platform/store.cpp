/*
 * Turns an answered alert into a transaction and carries the purchased ones from run to run.
 * purchase() leaves a callback with the alert, and the answer goes through report(), which adds a
 * purchased transaction to pending_, writes the list and only then calls the game. finish() takes
 * it out and writes the list again. Two files hold the state, the next number and the pending
 * list, and the constructor reads both.
 */
#include "platform/store.h"

#include <algorithm>
#include <memory>

#include "base/json.h"
#include "base/numbers.h"

namespace hm {
namespace {

constexpr std::string_view kNumberFile = "store_transactions";
constexpr std::string_view kPendingFile = "store_pending";

}  // namespace

Store::Store(Alerts& alerts, StoreOptions options)
    : alerts_(alerts), options_(std::move(options)), next_(options_.firstTransaction) {
  // loadPending() uses the files without a check of its own, so this return must stay ahead of it.
  if (!options_.files) return;
  const Result<std::string> kept = options_.files->read(Folder::documents, kNumberFile);
  const std::optional<double> number = kept ? toNumber(*kept) : std::nullopt;
  // The kept number can only raise the start. With firstTransaction 1 and a file holding 8, the
  // next purchase is local.8; with firstTransaction 10 it stays local.10.
  if (number && *number > static_cast<double>(next_)) next_ = static_cast<std::uint64_t>(*number);
  loadPending();
}

// A file that does not read as a list of transactions keeps nothing; an entry without a number or a receipt could
// never be recorded, so it is left out.
void Store::loadPending() {
  const Result<std::string> kept = options_.files->read(Folder::documents, kPendingFile);
  if (!kept) return;
  const Result<Json> list = Json::parse(*kept);
  if (!list) return;
  for (const Json& entry : list->items()) {
    // The state is not in the file: report() lets only purchased transactions into the list, so it
    // is set here.
    Transaction transaction{.id = entry["id"].text(""),
                            .productId = entry["product"].text(""),
                            .state = PurchaseState::purchased,
                            .receipt = entry["receipt"].text("")};
    if (transaction.id.empty() || transaction.receipt.empty()) continue;
    // Of entries with the same id the first is kept, in the file's order.
    const bool seen = std::any_of(pending_.begin(), pending_.end(),
                                  [&](const Transaction& other) { return other.id == transaction.id; });
    if (!seen) pending_.push_back(std::move(transaction));
  }
}

void Store::keepPending() const {
  if (!options_.files) return;
  const Json list = Json::arrayOf(pending_, [](const Transaction& transaction) {
    return Json::object({{"id", transaction.id}, {"product", transaction.productId}, {"receipt", transaction.receipt}});
  });
  (void)options_.files->write(Folder::documents, kPendingFile, list.dump(), Flush::toDisk);
}

void Store::setConfirmation(std::function<PurchaseConfirmation(const Product&)> confirmation) {
  options_.confirmation = std::move(confirmation);
}

void Store::setOnTransaction(std::function<void(const Transaction&)> onTransaction) {
  options_.onTransaction = std::move(onTransaction);
}

Store::~Store() {
  // A confirmation left open would call back into a store that is gone.
  for (const AlertId id : asking_) alerts_.close(id);
}

const Product* Store::find(const std::string& id) const {
  const auto found = std::find_if(options_.catalogue.begin(), options_.catalogue.end(),
                                  [&id](const Product& product) { return product.id == id; });
  // The pointer goes into options_.catalogue, so it holds only while that list is left unchanged.
  return found == options_.catalogue.end() ? nullptr : &*found;
}

void Store::loadProducts(
    const std::vector<std::string>& ids,
    const std::function<void(const std::vector<Product>&, const std::vector<std::string>&)>& done) const {
  std::vector<Product> found;
  std::vector<std::string> unknown;
  for (const std::string& id : ids) {
    if (const Product* product = find(id)) {
      found.push_back(*product);
    } else {
      unknown.push_back(id);
    }
  }
  // The answer comes before this call returns. An id asked for twice is answered twice.
  if (done) done(found, unknown);
}

void Store::report(const Transaction& transaction) {
  if (transaction.state == PurchaseState::purchased) {
    pending_.push_back(transaction);
    // Kept before the game hears of it: a run that ends before the server has it sends it at the next.
    keepPending();
  }
  // The reference is to the caller's object, not to the element in pending_, so the game may call
  // finish() from within this callback.
  if (options_.onTransaction) options_.onTransaction(transaction);
}

void Store::purchase(const std::string& productId) {
  const Product* product = find(productId);
  if (product == nullptr || !options_.confirmation) {
    report({.productId = productId, .state = PurchaseState::failed});
    return;
  }
  PurchaseConfirmation texts = options_.confirmation(*product);
  // The callback needs the alert's id, which show() returns only after the callback is made; both
  // share this slot, filled in afterwards.
  const auto id = std::make_shared<AlertId>();
  *id = alerts_.show(
      {.title = std::move(texts.title),
       .message = std::move(texts.message),
       .buttons = {std::move(texts.decline), std::move(texts.confirm)},
       .onAnswer = [this, productId, id](int button) {
         // An answered alert leaves the list, so the destructor closes only those still open.
         std::erase(asking_, *id);
         // Buttons count from 1 in the order listed, decline then confirm; any answer but 2
         // cancels and uses up no number.
         if (button != 2) {
           report({.productId = productId, .state = PurchaseState::cancelled});
           return;
         }
         // With next_ at 7 this purchase becomes local.7 and the file then holds 8.
         const std::string number = "local." + std::to_string(next_++);
         // Kept before the purchase is told, so that no later run numbers another one the same.
         if (options_.files)
           (void)options_.files->write(Folder::documents, kNumberFile, std::to_string(next_), Flush::toDisk);
         report(
             {.id = number,
              .productId = productId,
              .state = PurchaseState::purchased,
              .receipt = Json::object({{"store", "local"}, {"product", productId}, {"transaction", number}}).dump()});
       }});
  asking_.push_back(*id);
}

void Store::restore(const std::function<void(const std::vector<Transaction>&)>& done) const {
  if (done) done({});
}

void Store::finish(const std::string& transactionId) {
  // An id that is unknown or already finished removes nothing, and the file is not written again.
  if (std::erase_if(pending_, [&](const Transaction& transaction) { return transaction.id == transactionId; }) > 0) {
    keepPending();
  }
}

}  // namespace hm
