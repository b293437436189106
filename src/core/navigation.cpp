/*
 * Writes the navigation's marks and deletes the home cache, which needs the complete HomeCache
 * type that home_status.h brings in.
 */
#include "core/navigation.h"

#include <utility>

#include "core/home_status.h"
#include "core/navigation_marks.h"

namespace hm {

void HomeCacheDeleter::operator()(HomeCache* cache) const { delete cache; }

void setButtonCase(Navigation& navigation, std::string key) { navigation.buttonCase = std::move(key); }

void markHomeStale(Navigation& navigation) { navigation.homeStateStale = true; }

}  // namespace hm
