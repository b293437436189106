#include "motion/model/roster.h"

namespace hm {
namespace {

struct Range {
  int first, last;
};

constexpr Range kCast[] = {{13, 13}, {10001, 10056}, {20001, 20049}, {20500, 20514}, {100521, 100521}};

}  // namespace

bool isKnownCharacter(HeroId id) {
  for (Range range : kCast) {
    if (id.value >= range.first && id.value <= range.last) return true;
  }
  return false;
}

std::vector<HeroId> wholeCast() {
  std::vector<HeroId> cast;
  for (Range range : kCast) {
    for (int id = range.first; id <= range.last; ++id) cast.emplace_back(id);
  }
  return cast;
}

}  // namespace hm
