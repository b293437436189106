// The news window over the home screen: the items the server publishes, newest first, in a list below, and the page
// of the chosen one above it, with its title, dates, pictures and text, fetched item by item.
#pragma once

#include <optional>
#include <vector>

#include "core/ui/popup.h"
#include "platform/display.h"
#include "scenes/home/news_rules.h"

namespace hm {

struct Game;
class Scene;

class NewsView {
 public:
  NewsView(Scene& scene, Node group) : scene_(scene), group_(group) {}

  // Opens it with the list the server sent; none shows the game's own notice.
  void eventView(const std::optional<std::vector<NewsEntry>>& entries);
  void close();

  Node body() const { return body_; }

 private:
  void choose(std::size_t index);
  void restoreTitleKey();
  void drawBody(const std::vector<NewsBlock>& blocks, bool fetchMissing);

  Scene& scene_;
  Node group_;
  Popup popup_;
  Node body_;
  std::vector<NewsEntry> entries_;
  std::vector<Node> rows_;
  NewsEntry current_;
};

}  // namespace hm
