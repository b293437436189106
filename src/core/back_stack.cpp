/*
 * Keeps the visits newest first, with the current screen at index 0.
 */
#include "core/back_stack.h"

namespace hm {

void pushVisit(std::optional<std::vector<Visit>>& stack, const Visit& visit) {
  if (!stack) stack.emplace();
  stack->insert(stack->begin(), visit);
}

std::optional<Visit> popBack(std::optional<std::vector<Visit>>& stack) {
  if (!stack || stack->size() < 2) return std::nullopt;
  // [C, B, A] returns B and leaves [A].
  Visit previous = (*stack)[1];
  stack->erase(stack->begin(), stack->begin() + 2);
  return previous;
}

}  // namespace hm
