/*
 * Turns the text of each server reply into a plain struct, or into nothing when no object can be
 * read from it. Single fields such as the power stay optional, so a caller must test them before
 * use.
 */
#include "scenes/heroes/hero_requests.h"

#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/net/reply_object.h"
#include "core/net/reply_words.h"
#include "rules/stats.h"

namespace hm {
namespace {

StatGains gains(const Json& list) {
  StatGains read;
  for (const Json& entry : list.items()) {
    const std::optional<std::string> key = entry.at(0).text();
    const std::optional<double> gain = entry.at(1).number();
    if (!key || !gain) break;
    read.emplace_back(*key, *gain);
  }
  return read;
}

}  // namespace

std::optional<Equipped> readEquip(std::string_view reply) {
  // The bare word is tested before the reply is read as an object, so a level refusal comes back
  // as a result of its own, without power or gains.
  if (replySays(reply, "lvshort")) return Equipped{.levelShort = true};
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  return Equipped{.power = (*r)["power"].int64(), .status = gains((*r)["status"])};
}

std::optional<QualityUp> readQualityUp(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  QualityUp up{.power = (*r)["power"].int64(),
               .skill2lv = (*r)["skill2lv"].integer(),
               .skill3lv = (*r)["skill3lv"].integer(),
               .upparam = gains((*r)["upparam"])};
  for (const Json& dust : (*r)["dusts"].items()) {
    const std::optional<int> no = dust["no"].integer();
    const std::optional<std::int64_t> qty = dust["qty"].int64();
    // An entry without a number or count, or with a number of 0 or less, is skipped and reading
    // goes on, whereas gains() stops at its first bad entry.
    if (no && qty && *no > 0) up.dusts.emplace_back(*no, *qty);
  }
  return up;
}

std::optional<RankUpQuest> readRankUpCheck(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  // A text wins over a stage number in the same reply, and `stage` then stays 0.
  if (const std::optional<std::string> txt = (*r)["txt"].text()) return RankUpQuest{.refusal = *txt};
  const int stage = (*r)["no"].integer(0);
  // A missing number reads as 0 and, like a negative one, counts as no answer.
  if (stage <= 0) return std::nullopt;
  return RankUpQuest{.stage = stage};
}

}  // namespace hm
