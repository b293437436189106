#include "panels/stage_open.h"

#include "base/strings.h"
#include "core/net/wire_form.h"

namespace hm {

std::string StageOpenAsk::payload() const {
  return hm::payload({{"t", "opencheck"}, {"mid", std::to_string(aid)}, {"cid", std::to_string(stage)}});
}

std::optional<bool> StageOpenAsk::parse(std::string_view reply) { return trim(reply) == "ok"; }

}  // namespace hm
