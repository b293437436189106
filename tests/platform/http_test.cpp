/*
 * Runs the curl client against a real HTTP server on the loopback address. The server answers on
 * its own threads while the test thread polls the client as a frame loop would, and callbacks
 * store replies during those polls. Tests register handlers before sending, then poll until
 * nothing is out before they look at replies or at what a handler recorded. A gate lets a test
 * hold a reply back, so timing checks do not hang on how fast the server is.
 */
#include "platform/http_curl.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "base/file_io.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

// A server on a free loopback port, and a gate its handlers can wait at until the test opens it.
class LocalServer {
 public:
  // The port is bound before the thread starts, so url() has the real number as soon as the
  // constructor returns.
  LocalServer() : port_(server_.bind_to_any_port("127.0.0.1")) {
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  // The gate opens first so that no handler is still waiting at it; otherwise the join could last
  // until that handler's limit runs out.
  ~LocalServer() {
    open();
    server_.stop();
    thread_.join();
  }

  httplib::Server& operator*() { return server_; }
  std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

  // Returns when the gate opens or after `limit`.
  void waitAtGate(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The condition covers a gate opened before the wait began as well as wake-ups without cause.
    opened_.wait_for(lock, limit, [this] { return open_; });
  }
  void open() {
    {
      // Set under the lock, so a handler cannot check the flag, miss the notice and then sleep on.
      // Opening twice does no harm, which the destructor relies on.
      const std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }

 private:
  httplib::Server server_;
  // Must follow server_, since its initialiser binds that server.
  int port_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

class Http : public testing::Test {
 protected:
  // Polls as a frame loop would until nothing is out. The bound only keeps a broken build from hanging.
  void pollUntilIdle() {
    for (int frame = 0; client_.anyOut() && frame < 10'000; ++frame) {
      client_.poll();
      std::this_thread::sleep_for(1ms);
    }
    // A failed assertion here leaves only this helper, and the test carries on, so tests check the
    // number of replies themselves.
    ASSERT_FALSE(client_.anyOut());
  }

  // Replies are kept by the order of sending, since they come back in the order they complete.
  RequestId send(HttpRequest request, LifetimeId lifetime = kGameLifetime) {
    // The number is taken when the callback is made, at sending, not when it runs. The first
    // request gets key 0 even if its reply comes last.
    return client_.send(
        std::move(request), [this, sent = sent_++](HttpReply reply) { replies_.emplace(sent, std::move(reply)); },
        lifetime);
  }

  Lifetimes lifetimes_;
  LocalServer server_;
  // Declared after the server, so the client is gone before the server stops.
  CurlHttpClient client_{lifetimes_};
  int sent_ = 0;
  std::map<int, HttpReply> replies_;
  TemporaryFolder folder_;
};

TEST_F(Http, APostCarriesItsBodyAndHeaders) {
  std::string body, player, type;
  (*server_).Post("/login.php", [&](const httplib::Request& request, httplib::Response& response) {
    body = request.body;
    player = request.get_header_value("X-Player");
    type = request.get_header_value("Content-Type");
    response.set_content("{\"result\":1}", "application/json");
  });
  send({.method = HttpMethod::post,
        .url = server_.url("/login.php"),
        .headers = {{"X-Player", "12"}, {"Content-Type", "application/x-www-form-urlencoded"}},
        .body = "aid=12&name=%E6%B9%96"});
  pollUntilIdle();
  // Checked before indexing, because the map's operator[] would make up a blank reply for a
  // missing number.
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_EQ(replies_[0].status, 200);
  EXPECT_EQ(replies_[0].body, "{\"result\":1}");
  EXPECT_FALSE(replies_[0].networkFailure);
  EXPECT_EQ(body, "aid=12&name=%E6%B9%96");
  EXPECT_EQ(player, "12");
  EXPECT_EQ(type, "application/x-www-form-urlencoded");
}

TEST_F(Http, AnErrorStatusIsAReplyAndAnUnreachableServerIsNot) {
  send({.url = server_.url("/missing.php")});
  // Neither this refused connection nor the unsupported scheme below yields an HTTP status, yet
  // both must still call back, with status 0 and an error text.
  send({.url = "http://127.0.0.1:1/refused.php"});
  send({.url = "gopher://127.0.0.1/1"});
  pollUntilIdle();
  ASSERT_EQ(replies_.size(), 3u);
  EXPECT_EQ(replies_[0].status, 404);
  EXPECT_FALSE(replies_[0].networkFailure);
  for (const HttpReply& failed : {replies_[1], replies_[2]}) {
    EXPECT_EQ(failed.status, 0);
    EXPECT_TRUE(failed.networkFailure);
    EXPECT_FALSE(failed.error.empty());
  }
}

TEST_F(Http, ARequestGivesUpAtItsTotalTimeOut) {
  (*server_).Get("/slow.php", [&](const httplib::Request&, httplib::Response& response) {
    // The test does not open this gate, so the reply is held for a second, well past the request's
    // limit of 0.2 seconds.
    server_.waitAtGate(1s);
    response.set_content("late", "text/plain");
  });
  send({.url = server_.url("/slow.php"), .totalTimeout = 0.2});
  pollUntilIdle();
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_TRUE(replies_[0].networkFailure);
  EXPECT_EQ(replies_[0].status, 0);
  EXPECT_TRUE(replies_[0].body.empty());
}

TEST_F(Http, PollingNeverWaitsForTheServer) {
  (*server_).Get("/held.php", [&](const httplib::Request&, httplib::Response& response) {
    // Held until the test has polled; if a poll waited for this reply, the request would time out instead.
    server_.waitAtGate(5s);
    response.set_content("held", "text/plain");
  });
  send({.url = server_.url("/held.php"), .totalTimeout = 3});
  // Twenty polls with no sleep between them; with the gate shut, the request must still be pending
  // afterwards.
  for (int frame = 0; frame < 20; ++frame) client_.poll();
  EXPECT_THAT(replies_, IsEmpty());
  EXPECT_EQ(client_.pending(), 1u);
  server_.open();
  pollUntilIdle();
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_EQ(replies_[0].status, 200);
  EXPECT_EQ(replies_[0].body, "held");
}

TEST_F(Http, ADownloadAppearsWholeAndOnlyOnSuccess) {
  (*server_).Get("/ok.bin", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(100'000, 'z'), "application/octet-stream");
  });
  (*server_).Get("/broken.bin", [](const httplib::Request&, httplib::Response& response) {
    response.status = 500;
    response.set_content("server error", "text/plain");
  });
  (*server_).Get("/cut.bin", [](const httplib::Request&, httplib::Response& response) {
    response.set_content_provider(100'000, "application/octet-stream",
                                  [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write("partial", 7);
                                    return false;  // the connection closes 99,993 bytes early
                                  });
  });
  const std::string kept = folder_.path() + "/sound/kept.wav";
  // An earlier file at the destination shows whether a failed download damages what was there.
  ASSERT_TRUE(writeFile(kept, "old bytes"));
  send({.url = server_.url("/ok.bin"), .destination = folder_.path() + "/sound/new.wav"});
  send({.url = server_.url("/broken.bin"), .destination = folder_.path() + "/sound/failed.wav"});
  send({.url = server_.url("/broken.bin"), .destination = kept});
  send({.url = server_.url("/cut.bin"), .destination = kept});
  pollUntilIdle();

  ASSERT_EQ(replies_.size(), 4u);
  EXPECT_EQ(replies_[0].status, 200);
  EXPECT_EQ(readFile(folder_.path() + "/sound/new.wav")->size(), 100'000u);
  EXPECT_EQ(replies_[1].status, 500);
  // The cut transfer counts as a network failure although the server had begun to answer, because
  // fewer bytes came than were announced.
  EXPECT_TRUE(replies_[3].networkFailure);
  EXPECT_EQ(*readFile(kept), "old bytes");
  // The exact listing also proves that failed.wav was not made and that no partly written file was
  // left beside the others.
  EXPECT_EQ(listFolder(folder_.path() + "/sound"), (std::vector<std::string>{"kept.wav", "new.wav"}));
}

TEST_F(Http, ACancelledOrOrphanedRequestCallsNothingBack) {
  (*server_).Get("/held.php", [&](const httplib::Request&, httplib::Response& response) {
    server_.waitAtGate(5s);
    response.set_content("held", "text/plain");
  });
  Lifetime visit(lifetimes_);
  // Given a destination so that the end of the test can show that a cancelled download leaves no
  // file.
  const RequestId cancelled = send({.url = server_.url("/held.php"), .destination = folder_.path() + "/a.bin"});
  send({.url = server_.url("/held.php")}, visit.id());
  client_.poll();
  client_.cancel(cancelled);
  // An id that was not given out is ignored; the count below still finds the other request.
  client_.cancel(cancelled + 100);
  EXPECT_EQ(client_.pending(), 1u);
  // The visit ends while its request is held, so the reply arrives with no one left to hear it.
  // The request must still finish, or the polling below would not become idle.
  visit.end();
  server_.open();
  pollUntilIdle();
  EXPECT_THAT(replies_, IsEmpty());
  EXPECT_THAT(listFolder(folder_.path()), IsEmpty());
}

TEST_F(Http, ACallbackMaySendTheNextRequest) {
  (*server_).Get("/step.php", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.get_param_value("n"), "text/plain");
  });
  std::string first;
  // Sent through the client directly, so it takes no number; the request sent from the callback
  // becomes reply 0.
  client_.send({.url = server_.url("/step.php?n=1")}, [&](HttpReply reply) {
    first = reply.body;
    send({.url = server_.url("/step.php?n=2")});
  });
  // The second request is sent from inside a poll and must count as out by the next check, or the
  // loop would stop before its reply.
  pollUntilIdle();
  EXPECT_EQ(first, "1");
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_EQ(replies_[0].body, "2");
}

}  // namespace
}  // namespace hm
