/*
 * Reads the stage check's one-word reply, ignoring space around it.
 */
#include "panels/stage_open.h"

#include "base/strings.h"

namespace hm {

std::optional<bool> readStageOpen(std::string_view reply) { return trim(reply) == "ok"; }

}  // namespace hm
