/*
 * Turns the server's news replies into plain records and works out what the view shows of them.
 * Both readers go through `listEntries`, so an array and an object of entries read alike, and a
 * missing field falls back to empty text or zero. Nothing here holds state; `localDate` alone
 * depends on the device, through its time zone.
 */
#include "scenes/home/news_rules.h"

#include <algorithm>
#include <ctime>

#include "base/json.h"
#include "base/json_lists.h"

namespace hm {
namespace {

NewsEntry readEntry(const Json& entry) {
  return {.id = entry["id"].text(""),
          .title = entry["title"].text(""),
          .start_time = entry["start_time"].int64(0),
          .end_time = entry["end_time"].int64(0),
          .modified = entry["modified"].number(0)};
}

}  // namespace

std::optional<std::vector<NewsEntry>> readNewsList(std::string_view reply) {
  auto parsed = Json::parse(reply);
  // A lone number or string can parse too, but is no list; it counts as no reply, unlike an empty
  // list.
  if (!parsed || !(parsed->isArray() || parsed->isObject())) return std::nullopt;
  std::vector<NewsEntry> entries;
  for (const Json* entry : listEntries(*parsed)) {
    if (entry->isObject()) entries.push_back(readEntry(*entry));
  }
  return entries;
}

std::vector<NewsBlock> readNewsBody(std::string_view reply) {
  std::vector<NewsBlock> blocks;
  auto parsed = Json::parse(reply);
  if (!parsed) return blocks;
  for (const Json* block : listEntries(*parsed)) {
    if (block->isObject()) blocks.push_back({.img = (*block)["img"].text(""), .text = (*block)["text"].text("")});
  }
  return blocks;
}

void sortNews(std::vector<NewsEntry>& entries) {
  // Stable, so items with the same `modified` keep the order the server sent.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const NewsEntry& a, const NewsEntry& b) { return a.modified > b.modified; });
}

MonthDay localDate(std::int64_t unixSeconds) {
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  // `tm_year` counts from 1900 and `tm_mon` from 0.
  return {.year = local.tm_year + 1900, .month = local.tm_mon + 1, .day = local.tm_mday};
}

std::string newsDateRange(const NewsEntry& entry, int currentYear, LocalDate date) {
  const auto monthDay = [](MonthDay d) { return std::to_string(d.month) + "/" + std::to_string(d.day); };
  const std::string start = entry.start_time > 0 ? monthDay(date(entry.start_time)) : std::string();
  const MonthDay end = date(entry.end_time);
  // With a current year of 2025, an end in 2029 shows and one in 2030 does not.
  const std::string finish = end.year < currentYear + 5 ? monthDay(end) : std::string();
  if (start.empty() && finish.empty()) return {};
  return start + " ～ " + finish;
}

std::string newsText(std::string_view text) {
  std::string out;
  constexpr std::string_view kBreak = "<br>";
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t found = text.find(kBreak, at);
    if (found == std::string_view::npos) {
      out.append(text.substr(at));
      break;
    }
    out.append(text.substr(at, found - at));
    out += '\n';
    // Goes on after the mark, so "a<br><br>b" gives two line breaks.
    at = found + kBreak.size();
  }
  return out;
}

double newsListScroll(std::size_t rows) {
  if (rows <= 1) return 0;
  // Two rows scroll 20 points, three rows 80.
  return std::max(0.0, static_cast<double>(rows - 1) * 60 - 40);
}

double newsBodyScroll(double contentHeight) { return std::max(0.0, contentHeight - 230); }

}  // namespace hm
