#include "scenes/heroes/develop_requests.h"

#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/net/reply_object.h"
#include "core/net/reply_words.h"
#include "core/net/wire_form.h"

namespace hm {
namespace {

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

std::string CraftAsk::payload() const {
  return hm::payload({{"proc", "composition"}, {"mid", std::to_string(aid)}, {"cno", std::to_string(item.value)}});
}

std::optional<Crafted> CraftAsk::parse(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  const Json& made = (*r)["composition"];
  const std::optional<std::int64_t> money = made["money"].int64();
  const std::optional<int> no = made["no"].integer();
  if (!money || !no) return std::nullopt;
  Crafted crafted{.money = *money, .item = ItemId{*no}, .qty = made["qty"].int64(0)};
  for (const Json& entry : (*r)["material"].items()) {
    if (const std::optional<int> used = entry["no"].integer())
      crafted.used.push_back({ItemId{*used}, entry["qty"].int64(0)});
  }
  return crafted;
}

std::string SkillPointCheckAsk::payload() const { return hm::payload({{"t", "check"}, {"mid", std::to_string(aid)}}); }

std::optional<SkillPointState> SkillPointCheckAsk::parse(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  SkillPointState state{.points = (*r)["skillPoint"].integer(0),
                        .nextAt = (*r)["skillTime"].int64(-1),
                        .openLevel = (*r)["openLv"].integer(7),
                        .canBuy = (*r)["skillBuy"].integer(0) != 0};
  const std::optional<int> vip = (*r)["skillvip"].integer();
  const std::optional<std::string> text = (*r)["skillviptxt"].text();
  if (vip && text) {
    state.vipLevel = vip;
    state.vipText = text;
  }
  return state;
}

std::string SkillPointOfferAsk::payload() const {
  return hm::payload({{"t", "buy"}, {"p", "check"}, {"mid", std::to_string(aid)}});
}

std::optional<SkillPointOffer> SkillPointOfferAsk::parse(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  const Json& third = (*r)["skillReset"];
  return SkillPointOffer{.gems = (*r)["useGem"].int64(0),
                         .points = (*r)["buypoint"].int64(0),
                         .third = third.isText() ? third.text("") : numberText(third.number(0))};
}

std::string SkillPointBuyAsk::payload() const {
  return hm::payload({{"t", "buy"}, {"p", "buy"}, {"mid", std::to_string(aid)}});
}

std::optional<SkillPointsBought> SkillPointBuyAsk::parse(std::string_view reply) {
  if (trim(reply) == "gem") return SkillPointsBought{.gemsShort = true};
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  const std::optional<std::int64_t> gem = (*r)["gem"].int64();
  const std::optional<int> points = (*r)["skillPoint"].integer();
  if (!gem || !points) return std::nullopt;
  return SkillPointsBought{.gem = *gem, .points = *points};
}

std::string SkillUpAsk::payload() const {
  return hm::payload({{"proc", "skillup"},
                      {"mid", std::to_string(aid)},
                      {"cno", std::to_string(hero)},
                      {"sno", std::to_string(skill)}});
}

std::optional<SkillRaised> SkillUpAsk::parse(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  if ((*r)["result"].text("") == "lv not enough") return SkillRaised{.playerLevelShort = true};
  const std::optional<int> level = (*r)["aLv"].integer();
  const std::optional<std::int64_t> money = (*r)["money"].int64();
  if (!level || !money) return std::nullopt;
  return SkillRaised{.level = *level, .money = *money, .power = (*r)["power"].int64()};
}

std::string SummonAsk::payload() const {
  return hm::payload({{"t", "getHero"}, {"mid", std::to_string(aid)}, {"no", std::to_string(hero)}});
}

std::optional<Summoned> SummonAsk::parse(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  Summoned summoned{.story = (*r)["Adv"].integer(), .laterStory = (*r)["plusAdv"].integer()};
  summoned.heroes = readHeroGrants((*r)["Hero"].decoded());
  return summoned;
}

std::string StoneSourcesAsk::payload() const {
  return hm::payload({{"t", "info"}, {"mid", std::to_string(aid)}, {"hid", std::to_string(hero)}});
}

std::optional<std::vector<StageRef>> StoneSourcesAsk::parse(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  return stageList((*r)["campaign"]);
}

std::vector<StageRef> readDropList(std::string_view drop) {
  const Result<Json> parsed = Json::parse(drop);
  if (!parsed) return {};
  return stageList(*parsed);
}

}  // namespace hm
