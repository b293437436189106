// Opening a page in the system's own browser, for the web view's button and for links the game sends out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace hm {

// Only http and https addresses go to the browser: anything else (file:, javascript:, the game's own commands)
// would let a page or a reply run something on the player's machine.
bool isBrowsableUrl(std::string_view url);
// "www.example.com" of "https://www.example.com:8080/news?id=3"; empty when it has none.
std::string urlHost(std::string_view url);

// Starts `xdg-open` with the address as its one argument, with no shell between. It does not wait: the children that
// have ended are collected on the next call and when the launcher goes.
class SystemBrowser {
 public:
  SystemBrowser() = default;
  ~SystemBrowser();
  SystemBrowser(const SystemBrowser&) = delete;
  SystemBrowser& operator=(const SystemBrowser&) = delete;

  Result<void> open(std::string_view url);

 private:
  void collect();
  std::vector<int> children_;
};

}  // namespace hm
