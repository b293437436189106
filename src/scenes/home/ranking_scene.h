// `mode_ranking`: the arena, grand-arena and guild-war rankings, each in two orders. A column of tabs on the right
// chooses the ranking and its order; the list shows the player's own place above the ranked rows, medals for the
// first three and drawn digits for the rest; a tap on a row opens that player's or guild's profile.
#pragma once

#include "base/language.h"
#include "core/net/request.h"

#include <optional>
#include <string_view>

#include "core/scene.h"
#include "core/ui/popup.h"
#include "core/ui/scroll_view.h"
#include "platform/display.h"
#include "scenes/home/ranking_rules.h"

namespace hm {

class RuleHelp;

std::optional<RankingList> readPlayerRanking(std::string_view reply);
// The profile requests the rows open, and the list request.
struct RankingListAsk : Request<"ranking.php", readPlayerRanking> {
  int aid = 0;
  std::string_view tab;
  std::string_view mode;
  // Guild names are written in the game's language.
  Language language = Language::ja;
  std::string payload() const {
    return hm::payload({{"t", tab}, {"mid", aid}, {"mode", mode}, {"lang", languageCode(language)}});
  }
};
struct GuildListAsk : RankingListAsk {
  static std::optional<RankingList> parse(std::string_view reply) { return readRankingList(reply, true); }
};
struct GuildProfileAsk : Request<"ranking.php", readGuildProfile> {
  int aid = 0;
  int gid = 0;
  Language language = Language::ja;
  std::string payload() const;
};
std::optional<PlayerProfile> readRankedPlayer(std::string_view reply);
std::optional<PlayerProfile> readGrandPlayer(std::string_view reply);
struct PlayerProfileAsk : Request<"getEnemyData.php", readRankedPlayer> {
  int aid = 0;
  int eid = 0;
  std::string payload() const;
};
struct GrandProfileAsk : Request<"getEnemyData.php", readGrandPlayer> {
  int aid = 0;
  int eid = 0;
  std::string payload() const;
};

class RankingScene : public Scene {
 public:
  explicit RankingScene(Game& game);
  ~RankingScene() override;

  void init(const Post& post) override;
  void final() override;

  void drawTabButtons(const RankingTab& tab, std::optional<TextId> label = std::nullopt);
  void loadRankingList(const RankingTab& tab, std::string_view mode);
  void rankDetailView(const RankingTab& tab, const RankingRow& row);

  // For tests and the driver.
  Node list() const { return list_; }
  Node popup() const { return popup_; }
  const Popup& profile() const { return profile_; }

 private:
  void drawList(const RankingTab& tab, const RankingList& list);
  Node drawRow(Node content, const RankingTab& tab, const RankingRow& row, int place, double y, std::size_t nameBytes);
  void drawGuildProfile(const GuildInfo& profile);
  void drawPlayerProfile(const PlayerProfile& profile);
  Node openProfile(double height);

  Node root_, buttons_, list_, popup_;
  std::optional<ScrollView> scroll_;
  Popup profile_;
  std::unique_ptr<RuleHelp> help_;
};

}  // namespace hm
