// The guild chat's requests and their replies: the lines, a post and the deletion of one's own line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"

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

std::optional<ChatPage> readChatView(std::string_view reply);
struct ChatViewAsk : Request<"guild_chat.php", readChatView> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "view"}, {"mid", aid}}); }
};

enum class PostAnswer { tooLong, refused, posted, other };

std::optional<PostAnswer> readChatPost(std::string_view reply);
struct ChatPostAsk : Request<"guild_chat.php", readChatPost> {
  int aid = 0;
  std::string text;  // as typed
  std::string payload() const;
};

enum class DeleteAnswer { noData, otherUser, deleted, other };

std::optional<DeleteAnswer> readChatDelete(std::string_view reply);
struct ChatDeleteAsk : Request<"guild_chat.php", readChatDelete> {
  int aid = 0;
  std::string id;
  std::string payload() const;
};

}  // namespace hm
