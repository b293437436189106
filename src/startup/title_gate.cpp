/*
 * Weighs the settings row against the running version and the account, the version first, so an
 * outdated game is told to update even while the gate is closed. The row's keys end in the
 * flavour.
 */
#include "startup/title_gate.h"

#include "base/numbers.h"
#include "base/strings.h"

namespace hm {
namespace {

// Takes a number or trimmed numeric text; anything else is empty.
std::optional<double> decimal(const Json& value) {
  if (value.isNumber()) return value.number();
  const std::optional<std::string> text = value.text();
  return text ? toNumber(trim(*text)) : std::nullopt;
}

bool listed(const Json& masters, std::string_view flavour, int aid) {
  const Json accounts = masters.decoded()[flavour].decoded();
  for (const Json& entry : accounts.items()) {
    if (decimal(entry) == static_cast<double>(aid)) return true;
  }
  return false;
}

}  // namespace

GateAnswer passGate(const Json& settings, std::string_view flavour, std::string_view appVersion, int aid) {
  const std::string dc(flavour);
  const std::optional<double> wanted = decimal(settings["ver" + dc]);
  const std::optional<double> running = toNumber(appVersion);
  // An unreadable running version counts as 0. A wanted "1.2" stops "1.10", since 1.2 > 1.1; a
  // missing one stops nobody.
  if (wanted && *wanted > running.value_or(0)) {
    return {.gate = Gate::update,
            .message = settings["updateMessage" + dc].text(""),
            .storeUrl = settings["url" + dc].text("")};
  }
  const std::optional<double> open = decimal(settings["open" + dc]);
  // Only a readable 0 closes the gate, and listed accounts still pass.
  if (open && *open == 0 && !listed(settings["masterAID"], flavour, aid)) {
    return {.gate = Gate::closed, .message = settings["closeMessage" + dc].text("")};
  }
  return {};
}

std::vector<int> downloadTypes(bool newPlayer, int campState) {
  if (newPlayer) return {5};
  // 99 gives {5, 6}; 100 adds 8.
  if (campState >= 100) return {5, 6, 8};
  return {5, 6};
}

}  // namespace hm
