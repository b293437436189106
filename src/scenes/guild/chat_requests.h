// The guild chat's requests and their replies: the lines, a post and the deletion of one's own line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

struct ChatLine {
  std::string id;   // sent back to delete it
  std::string mid;  // the author, as the reply wrote it
  std::string name;
  int avatar = 0;
  int lv = 0;
  bool vip = false;
  std::string time;  // "2016-05-12 13:45:10"
  std::string text;
  std::string replay;  // "<replay id>_<look id>", empty for a plain line
};

struct ChatPage {
  std::vector<ChatLine> list;
  std::optional<std::int64_t> largeID;  // the guild's newest line
};

struct ChatViewAsk {
  using Reply = ChatPage;
  static constexpr std::string_view script = "guild_chat.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

enum class PostAnswer { tooLong, refused, posted, other };

struct ChatPostAsk {
  using Reply = PostAnswer;
  static constexpr std::string_view script = "guild_chat.php";
  int aid = 0;
  std::string text;  // as typed
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

enum class DeleteAnswer { noData, otherUser, deleted, other };

struct ChatDeleteAsk {
  using Reply = DeleteAnswer;
  static constexpr std::string_view script = "guild_chat.php";
  int aid = 0;
  std::string id;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

}  // namespace hm
