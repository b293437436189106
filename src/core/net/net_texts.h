// The texts the request layer and the table routines show. The generated text names (text/ids.h) take these over
// once they list them; until then they are named here, so no code holds a bare number.
#pragma once

#include "base/ids.h"

namespace hm::nettext {

inline constexpr TextId ok{10001};
inline constexpr TextId requestFailed{10014};
inline constexpr TextId networkError{10017};
inline constexpr TextId networkErrorTitle{10056};
inline constexpr TextId serverError{600001};
inline constexpr TextId maintenanceTitle{600002};
inline constexpr TextId maintenanceMessage{600003};
inline constexpr TextId retryGaveUp{600004};
inline constexpr TextId bannedMessage{600167};

}  // namespace hm::nettext
