// Copy and paste of text. Uses the system's clipboard while a window is open, so the player can paste a copied
// invite code elsewhere; without one, keeps the text itself.
#pragma once

#include <string>

namespace hm {

class Pasteboard {
 public:
  void copy(const std::string& text);
  std::string text() const;

 private:
  std::string kept_;
};

}  // namespace hm
