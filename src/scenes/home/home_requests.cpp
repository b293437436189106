#include "scenes/home/home_requests.h"

#include "base/json.h"
#include "core/net/wire_form.h"

namespace hm {

std::optional<NewsList> readNews(std::string_view reply) { return NewsList{readNewsList(reply)}; }

std::optional<bool> readReview(std::string_view reply) {
  auto parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  return (*parsed)["result"].text("") == "ok";
}

}  // namespace hm
