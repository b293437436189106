// The news as the server lists them and as each item's page comes, read once from the replies, and what the news
// view decides from them: their order, the date range under a title, and how far the lists scroll.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

struct NewsEntry {
  std::string id;  // sent back as it came to fetch the item's page
  std::string title;
  std::int64_t start_time = 0;  // 0 or less: no start date
  std::int64_t end_time = 0;
  double modified = 0;
};

struct NewsBlock {
  std::string img;  // none when empty
  std::string text;
};

// A list of entries, or an object whose values are entries. Nothing for a reply that decodes to nothing (null, no
// JSON), for which the view shows its own notice; an empty list is no news at all.
std::optional<std::vector<NewsEntry>> readNewsList(std::string_view reply);
// The page's blocks in order; a reply that decodes to nothing is a page without blocks.
std::vector<NewsBlock> readNewsBody(std::string_view reply);

// The newest (highest `modified`) first.
void sortNews(std::vector<NewsEntry>& entries);

// A local date as month and day.
struct MonthDay {
  int year = 0;
  int month = 0;
  int day = 0;
};
using LocalDate = MonthDay (*)(std::int64_t unixSeconds);
MonthDay localDate(std::int64_t unixSeconds);

// "4/1 ～ 4/30": the start when there is one, the end unless it lies five or more years after `currentYear`;
// empty when neither shows.
std::string newsDateRange(const NewsEntry& entry, int currentYear, LocalDate date = localDate);

// Every "<br>" is a line break.
std::string newsText(std::string_view text);

// How far the list of rows scrolls: nothing for one row, and (rows - 1) x 60 - 40 for more; never below 0.
double newsListScroll(std::size_t rows);
// How far the page scrolls past its 230 visible points.
double newsBodyScroll(double contentHeight);

}  // namespace hm
