// Writes the letter tables the game and the server share (base/letter_tables.h): how each character folds to its
// compatibility form, how marks order and compose, which characters count as blank, which are never text, and which
// the game's faces draw. Read from the Unicode data files the system installs and from the world's list of faces.
//
// Usage: letter-tables UNICODE_FOLDER FACES_FILE OUT.cpp
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Point = std::uint32_t;
using Ranges = std::vector<std::pair<Point, Point>>;

// An empty field between separators is kept, but one after the last separator is dropped: "a;;b"
// gives three fields and "a;b;" two. An empty line gives none, so callers check the count before
// indexing.
std::vector<std::string> fields(const std::string& line, char separator) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, separator)) out.push_back(field);
  return out;
}

// Cuts from the first '#' before trimming, so a line holding only a comment or blanks comes back
// empty and callers can skip it. The '\r' covers files with Windows line ends.
std::string stripped(std::string text) {
  if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// std::stoul stops at the first character that is not a hex digit and throws when there is none to
// read; main's handler turns that into exit code 1.
Point hex(const std::string& text) { return static_cast<Point>(std::stoul(text, nullptr, 16)); }

// Both ends are inclusive, and a lone point is a range of one: "0041..005A" gives {0x41, 0x5A},
// "00AD" gives {0xAD, 0xAD}. The separator is passed in because the property files write ".." and
// the faces file "-".
std::pair<Point, Point> range(const std::string& text, const std::string& between) {
  const auto at = text.find(between);
  if (at == std::string::npos) return {hex(text), hex(text)};
  return {hex(text.substr(0, at)), hex(text.substr(at + between.size()))};
}

// The points of a property file's lines "RANGE ; NAME".
std::set<Point> property(const std::string& path, const std::string& name) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::set<Point> points;
  std::string line;
  while (std::getline(in, line)) {
    line = stripped(line);
    if (line.empty()) continue;
    const auto parts = fields(line, ';');
    // The name must match whole; fields after the second are ignored.
    if (parts.size() < 2 || stripped(parts[1]) != name) continue;
    const auto [first, last] = range(stripped(parts[0]), "..");
    for (Point p = first; p <= last; ++p) points.insert(p);
  }
  return points;
}

// Relies on the set being ascending and free of duplicates, so each point need only be compared
// with the end of the last range: 9, A, B, 20 become {9, B} and {20, 20}.
Ranges merged(const std::set<Point>& points) {
  Ranges out;
  for (const Point p : points) {
    if (!out.empty() && out.back().second + 1 == p) {
      out.back().second = p;
    } else {
      out.emplace_back(p, p);
    }
  }
  return out;
}

// The decomposition is a single step, as the data file gives it; `compatibility` marks one that
// carried a <tag>, and so is not canonical.
struct Character {
  std::string category;
  int combining = 0;
  bool compatibility = false;
  std::vector<Point> decomposition;
};

// std::hex stays set on the stream, so each row goes back to std::dec; otherwise the count below
// would print in hex.
void writeRanges(std::ostream& out, const std::string& name, const Ranges& ranges) {
  out << "const LetterRange " << name << "[] = {\n";
  for (const auto& [first, last] : ranges)
    out << "    {0x" << std::hex << first << ", 0x" << last << std::dec << "},\n";
  out << "};\nconst std::size_t " << name << "Count = " << ranges.size() << ";\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: letter-tables UNICODE_FOLDER FACES_FILE OUT.cpp\n";
    return 2;
  }
  try {
    const std::string folder = argv[1];
    // Ordered by point, so the tables written by walking it come out ascending.
    std::map<Point, Character> characters;
    {
      std::ifstream in(folder + "/UnicodeData.txt");
      if (!in) throw std::runtime_error("cannot read " + folder + "/UnicodeData.txt (Debian's unicode-data package)");
      std::string line;
      Point first = 0;
      while (std::getline(in, line)) {
        const auto parts = fields(line, ';');
        if (parts.size() < 6) continue;
        const Point p = hex(parts[0]);
        Character c{.category = parts[2], .combining = std::stoi(parts[3])};
        // The big blocks come as a first and a last line.
        if (parts[1].ends_with("First>")) {
          // Held until the "Last>" line, whose loop stores this point too.
          first = p;
          continue;
        }
        if (parts[1].ends_with("Last>")) {
          // Copied before the decomposition is parsed, so points in a block get none. Hangul
          // syllables, listed as such a block, therefore have no folding or composition row.
          for (Point q = first; q <= p; ++q) characters[q] = c;
          continue;
        }
        // "<compat> 0020 0308" sets the flag and yields {0x20, 0x308}.
        std::istringstream decomposition(parts[5]);
        std::string piece;
        while (decomposition >> piece) {
          if (piece.front() == '<') {
            c.compatibility = true;
          } else {
            c.decomposition.push_back(hex(piece));
          }
        }
        characters[p] = c;
      }
    }
    const std::set<Point> excluded = property(folder + "/DerivedNormalizationProps.txt", "Full_Composition_Exclusion");
    const std::set<Point> white = property(folder + "/PropList.txt", "White_Space");
    const std::set<Point> ignorable = property(folder + "/DerivedCoreProperties.txt", "Default_Ignorable_Code_Point");

    // Every mapping followed to its end, so the game folds a character in one look-up.
    std::map<Point, std::vector<Point>> folded;
    // Depth first and in order, so the sequence is kept: 1EA4 is 00C2 0301, and 00C2 is 0041 0302,
    // giving 0041 0302 0301. A lambda cannot name itself, hence `self`.
    const auto fold = [&](auto&& self, Point p, std::vector<Point>& out) -> void {
      const auto found = characters.find(p);
      if (found == characters.end() || found->second.decomposition.empty()) {
        out.push_back(p);
        return;
      }
      for (const Point q : found->second.decomposition) self(self, q, out);
    };
    for (const auto& [p, c] : characters) {
      if (c.decomposition.empty()) continue;
      std::vector<Point> out;
      fold(fold, p, out);
      folded[p] = out;
    }

    // Never text: controls, format and bidirectional marks, surrogates, private use, unassigned points (the
    // non-characters among them), line and paragraph separators, and whatever a face draws as nothing.
    std::set<Point> refused;
    // Blank and refused may overlap: a tab is white space and also a control, so it lands in both.
    std::set<Point> blank(white.begin(), white.end());
    for (Point p = 0; p <= 0x10FFFF; ++p) {
      const auto found = characters.find(p);
      // The data file leaves out unassigned points, so absence means "Cn". This depends on the
      // blocks having been filled in above.
      const std::string category = found == characters.end() ? "Cn" : found->second.category;
      if (category == "Cc" || category == "Cf" || category == "Cs" || category == "Co" || category == "Cn" ||
          category == "Zl" || category == "Zp" || ignorable.contains(p)) {
        refused.insert(p);
      }
      if (ignorable.contains(p)) blank.insert(p);
    }

    std::set<Point> drawable;
    {
      std::ifstream in(argv[2]);
      if (!in) throw std::runtime_error(std::string("cannot read ") + argv[2]);
      std::string line;
      while (std::getline(in, line)) {
        line = stripped(line);
        if (line.empty()) continue;
        const auto [first, last] = range(line, "-");
        for (Point p = first; p <= last; ++p) {
          // Needs `refused` complete: a face range 0-7F leaves only 20-7E.
          if (!refused.contains(p)) drawable.insert(p);
        }
      }
    }

    // Opened only once every input has been read, so a bad input leaves an existing output file
    // untouched.
    std::ofstream out(argv[3]);
    out << "// Written by cmake/letter_tables.cpp from the Unicode data files and server/world/faces.txt.\n"
        << "#include \"base/letter_tables.h\"\n\nnamespace hm::letters {\n\n";
    // All foldings share one array; a row holds the point, its offset and its length. The offset
    // is taken before the points are appended: A0 (to 20) gets 0, 1, then A8 (to 20 308) gets 1,
    // 2.
    std::vector<Point> pool;
    out << "const Folding kFoldings[] = {\n";
    for (const auto& [p, to] : folded) {
      out << "    {0x" << std::hex << p << std::dec << ", " << pool.size() << ", " << to.size() << "},\n";
      pool.insert(pool.end(), to.begin(), to.end());
    }
    out << "};\nconst std::size_t kFoldingsCount = " << folded.size() << ";\n\n";
    out << "const char32_t kFoldedPoints[] = {\n";
    for (std::size_t i = 0; i < pool.size(); ++i)
      out << "0x" << std::hex << pool[i] << std::dec << ((i % 12 == 11) ? ",\n" : ", ");
    out << "};\n\n";

    out << "const MarkClass kMarkClasses[] = {\n";
    std::size_t marks = 0;
    for (const auto& [p, c] : characters) {
      // Points of class 0 get no row.
      if (c.combining == 0) continue;
      out << "    {0x" << std::hex << p << std::dec << ", " << c.combining << "},\n";
      ++marks;
    }
    out << "};\nconst std::size_t kMarkClassesCount = " << marks << ";\n\n";

    std::vector<std::pair<std::pair<Point, Point>, Point>> pairs;
    for (const auto& [p, c] : characters) {
      // Only canonical pairs can be put back together. The one-step decomposition is used, not the
      // full folding, so 41 + 302 gives C2, and C2 + 301 then gives 1EA4.
      if (c.compatibility || c.decomposition.size() != 2 || excluded.contains(p)) continue;
      pairs.push_back({{c.decomposition[0], c.decomposition[1]}, p});
    }
    // Gathered by composed point, but the table is ordered by the pair: {41, 304} to 100 must
    // precede {43, 327} to C7.
    std::sort(pairs.begin(), pairs.end());
    out << "const Composition kCompositions[] = {\n";
    for (const auto& [from, to] : pairs) {
      out << "    {0x" << std::hex << from.first << ", 0x" << from.second << ", 0x" << to << std::dec << "},\n";
    }
    out << "};\nconst std::size_t kCompositionsCount = " << pairs.size() << ";\n\n";

    writeRanges(out, "kBlank", merged(blank));
    writeRanges(out, "kRefused", merged(refused));
    writeRanges(out, "kDrawable", merged(drawable));
    out << "}  // namespace hm::letters\n";
    // A stream stays failed once it fails, so this one check covers the opening and the earlier
    // writes.
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "letter-tables: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
