// Two tabs of the guild front and the logo picker: founding a guild (name, manifest and logo, for gems), the search
// for one guild by its id with the same join request as the list, and the grid of downloaded pictures that a
// guild may take as its logo.
#pragma once

#include <functional>
#include <string>

#include "scenes/guild/guild_context.h"

namespace hm {

class GuildFounding {
 public:
  explicit GuildFounding(GuildContext& context) : context_(context) {}

  void setEstablishView();
  void setSearchView();
  // The chosen picture replaces the logo in `layer` where it stood.
  void setLogoSelectView(Node layer);
  // The chosen picture's stem goes to `chosen`.
  void setLogoSelectView(std::function<void(const std::string& stem)> chosen);

 private:
  void found();
  void search();
  void placeLogo(Node layer, const std::string& stem);

  GuildContext& context_;
  GuildTextBox name_, manifest_, searchId_;
  Node est_icon_;
  double logoX_ = 0, logoY_ = 0;
  std::string logo_;
  Node result_;
};

}  // namespace hm
