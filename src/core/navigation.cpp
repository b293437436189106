#include "core/navigation.h"

#include "core/home_status.h"

namespace hm {

void HomeCacheDeleter::operator()(HomeCache* cache) const { delete cache; }

}  // namespace hm
