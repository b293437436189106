/*
 * Turns the text of the server's replies into the typed records that the develop requests hand
 * back. The reply readers parse the object first and give nullopt when that fails; a field the
 * result cannot do without does the same, while others fall back to a default or stay empty.
 * Nothing is stored here, so applying a result is left to the caller.
 */
#include "scenes/heroes/develop_requests.h"

#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/net/reply_object.h"
#include "core/net/reply_words.h"

namespace hm {
namespace {

// An entry lacking its chapter or its stage is dropped and the others keep their order, so the
// result may be shorter than the list.
std::vector<StageRef> stageList(const Json& list) {
  std::vector<StageRef> stages;
  const Json decoded = list.decoded();
  for (const Json& entry : decoded.items()) {
    const std::optional<int> chapter = entry["chapter"].integer();
    const std::optional<int> stage = entry["stage"].integer();
    if (chapter && stage) stages.push_back({*chapter, *stage});
  }
  return stages;
}

}  // namespace

std::optional<Crafted> readCraft(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  const Json& made = (*r)["composition"];
  const std::optional<std::int64_t> money = made["money"].int64();
  const std::optional<int> no = made["no"].integer();
  // Gold and item number are required, since a default of 0 would read as a real balance or item;
  // a missing quantity merely counts as 0.
  if (!money || !no) return std::nullopt;
  Crafted crafted{.money = *money, .item = ItemId{*no}, .qty = made["qty"].int64(0)};
  for (const Json& entry : (*r)["material"].items()) {
    if (const std::optional<int> used = entry["no"].integer())
      crafted.used.push_back({ItemId{*used}, entry["qty"].int64(0)});
  }
  return crafted;
}

std::optional<SkillPointState> readSkillPointCheck(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  SkillPointState state{.skillPoint = (*r)["skillPoint"].integer(0),
                        .skillTime = (*r)["skillTime"].int64(-1),
                        .skillOpen = (*r)["openLv"].integer(7),
                        .skillBuy = (*r)["skillBuy"].integer(0) != 0};
  const std::optional<int> vip = (*r)["skillvip"].integer();
  const std::optional<std::string> text = (*r)["skillviptxt"].text();
  // The VIP level and its text are set together, so a caller that finds one may read the other.
  if (vip && text) {
    state.skillVipLv = vip;
    state.skillVipTxt = text;
  }
  return state;
}

std::optional<SkillPointOffer> readSkillPointOffer(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  const Json& third = (*r)["skillReset"];
  return SkillPointOffer{.gems = (*r)["useGem"].int64(0),
                         .points = (*r)["buypoint"].int64(0),
                         .skillReset = third.isText() ? third.text("") : numberText(third.number(0))};
}

std::optional<SkillPointsBought> readSkillPointBuy(std::string_view reply) {
  // The bare word is tested before parsing, so a shortage of gems comes back as a result of its
  // own, with gem and points left at 0, and not as an unreadable reply.
  if (trim(reply) == "gem") return SkillPointsBought{.gemsShort = true};
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  const std::optional<std::int64_t> gem = (*r)["gem"].int64();
  const std::optional<int> points = (*r)["skillPoint"].integer();
  if (!gem || !points) return std::nullopt;
  return SkillPointsBought{.gem = *gem, .points = *points};
}

std::optional<SkillRaised> readSkillUp(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  // This refusal returns before the level and gold are demanded, so it needs neither.
  if ((*r)["result"].text("") == "lv not enough") return SkillRaised{.playerLevelShort = true};
  const std::optional<int> level = (*r)["aLv"].integer();
  const std::optional<std::int64_t> money = (*r)["money"].int64();
  if (!level || !money) return std::nullopt;
  // An absent power stays empty, which writeSkillLevel takes as leaving the stored power alone.
  return SkillRaised{.level = *level, .money = *money, .power = (*r)["power"].int64()};
}

std::optional<Summoned> readSummon(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  Summoned summoned{.story = (*r)["Adv"].integer(), .plusAdv = (*r)["plusAdv"].integer()};
  summoned.heroes = readHeroGrants((*r)["Hero"].decoded());
  return summoned;
}

std::optional<std::vector<StageRef>> readStoneSources(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  return stageList((*r)["campaign"]);
}

std::vector<StageRef> readDropList(std::string_view drop) {
  // Text that does not parse gives an empty list, which the caller cannot tell from an item
  // without stages.
  const Result<Json> parsed = Json::parse(drop);
  if (!parsed) return {};
  return stageList(*parsed);
}

}  // namespace hm
