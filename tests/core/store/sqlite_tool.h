// Runs the sqlite3 command-line tool on a database file, as a player or a developer would to look inside it.
#pragma once

#include <cstdio>
#include <string>

namespace hm::test {

// What the tool prints for the statements, or "(failed)" when it cannot run.
inline std::string sqliteTool(const std::string& path, const std::string& statements) {
  auto quoted = [](const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
  };
  const std::string command = "sqlite3 -batch " + quoted(path) + " " + quoted(statements) + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return "(failed)";
  std::string out;
  char buffer[512];
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
  return ::pclose(pipe) == 0 ? out : "(failed) " + out;
}

}  // namespace hm::test
