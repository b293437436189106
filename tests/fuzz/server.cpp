// One request to the local server as it comes off the wire: the script's name on the first line and the posted body
// after it. The server finds the script, decodes the body (the game's "key@value&..." payload percent-encoded as a
// form field, or a plain form), and runs the script on what it decoded. Any device may send anything, so the
// answer is a reply or "error", never a crash. The state stays between inputs, as it does between players.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/file_io.h"
#include "base/install.h"
#include "server/local_server.h"

namespace {

using namespace hm;

server::LocalServer& localServer() {
  static TemporaryFolder folder;
  static std::unique_ptr<server::LocalServer> shared = [] {
    auto opened = server::LocalServer::open({.dataFolder = folder.path() + "/data",
                                             .assetFolder = folder.path() + "/assets",
                                             .charaFolder = install::sourceFolder() + "/data",
                                             .clockStart = 1767225600});
    if (!opened) {
      std::fprintf(stderr, "the server does not open: %s\n", opened.error().c_str());
      std::abort();
    }
    return std::move(*opened);
  }();
  return *shared;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  localServer();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  if (end == std::string_view::npos) return 0;
  static_cast<void>(localServer().handle(input.substr(0, end), input.substr(end + 1)));
  return 0;
}
