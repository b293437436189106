// The top bar's three values, which the screens name when they tell the bar what a reply changed.
#pragma once

namespace hm {

enum class TopValue { money, gem, stamina };

}  // namespace hm
