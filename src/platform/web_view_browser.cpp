/*
 * Decides which addresses may go to the system browser and starts xdg-open for them. open() first
 * collects ended children, then has isBrowsableUrl check the scheme, the characters and the host,
 * and only then spawns. A started process stays in children_ until collect() finds it gone.
 */
#include "platform/web_view_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

extern char** environ;

namespace hm {
namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

std::string_view afterScheme(std::string_view url) {
  const std::size_t mark = url.find("://");
  return mark == std::string_view::npos ? std::string_view{} : url.substr(mark + 3);
}

}  // namespace

bool isBrowsableUrl(std::string_view url) {
  if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) return false;
  // A control character or blank has no place in an address, and could confuse what reads it next.
  if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; })) {
    return false;
  }
  return !urlHost(url).empty();
}

std::string urlHost(std::string_view url) {
  std::string_view rest = afterScheme(url);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  // An IPv6 host has colons of its own, so "[::1]:80" is cut after the bracket, giving "[::1]".
  if (!rest.empty() && rest.front() == '[') {
    const std::size_t close = rest.find(']');
    return std::string(rest.substr(0, close == std::string_view::npos ? rest.size() : close + 1));
  }
  return std::string(rest.substr(0, rest.find(':')));
}

SystemBrowser::~SystemBrowser() { collect(); }

void SystemBrowser::collect() {
  // WNOHANG returns 0 while the child runs, which keeps it listed; its id or an error drops it.
  std::erase_if(children_, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

Result<void> SystemBrowser::open(std::string_view url) {
  collect();
  if (!isBrowsableUrl(url)) return Failure{"only http and https addresses open in the browser"};
  std::string program = "xdg-open";
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // The error comes back as the result, not in errno; zero does not tell whether a page opened.
  const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) return Failure{std::string("could not start xdg-open: ") + std::strerror(error)};
  children_.push_back(child);
  return {};
}

}  // namespace hm
