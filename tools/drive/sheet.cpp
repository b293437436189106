/*
 * Reads all the shots first, because the largest halved width and height among them set the one
 * cell size of the grid. It then lays them out row by row on a grey sheet and writes that as a
 * PNG. The first shot that cannot be read ends the call, before anything is written.
 */
#include "tools/drive/sheet.h"

#include <algorithm>

#include "platform/picture_file.h"

namespace hm::drive {
namespace {

constexpr int kGap = 4;
constexpr std::uint8_t kGapGrey = 24;

}  // namespace

Result<> joinShots(const std::string& out, int columns, const std::vector<std::string>& shots) {
  if (columns < 1 || shots.empty()) return Failure{"a sheet takes one column or more and one shot or more"};
  std::vector<RgbaImage> cells;
  int cellWidth = 0, cellHeight = 0;
  for (const std::string& path : shots) {
    Result<RgbaImage> shot = readPicture(path);
    if (!shot) return Failure{path + ": " + shot.error()};
    cellWidth = std::max(cellWidth, shot->width / 2);
    cellHeight = std::max(cellHeight, shot->height / 2);
    cells.push_back(std::move(*shot));
  }
  const int count = static_cast<int>(cells.size());
  // Rows round up and columns never exceed the shots: 7 shots in 3 columns give 3 across and 3
  // down, 2 shots in 5 columns give 2 across and 1 down.
  const int across = std::min(columns, count), down = (count + columns - 1) / columns;
  RgbaImage sheet{.width = across * cellWidth + (across + 1) * kGap, .height = down * cellHeight + (down + 1) * kGap};
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 4, kGapGrey);
  // The fill above put the grey into the alpha bytes too, so each fourth byte is set to opaque.
  for (std::size_t i = 3; i < sheet.pixels.size(); i += 4) sheet.pixels[i] = 255;
  for (int n = 0; n < count; ++n) {
    const RgbaImage& cell = cells[static_cast<std::size_t>(n)];
    // A shot smaller than the cell sits in its top left corner and leaves the rest grey.
    const int left = kGap + (n % columns) * (cellWidth + kGap), top = kGap + (n / columns) * (cellHeight + kGap);
    // Each pixel of the sheet is the mean of four of the shot's.
    for (int y = 0; y < cell.height / 2; ++y) {
      for (int x = 0; x < cell.width / 2; ++x) {
        std::uint8_t* to = &sheet.pixels[(static_cast<std::size_t>(top + y) * sheet.width + left + x) * 4];
        for (int c = 0; c < 4; ++c) {
          const int sum = cell.at(2 * x, 2 * y)[c] + cell.at(2 * x + 1, 2 * y)[c] + cell.at(2 * x, 2 * y + 1)[c] +
                          cell.at(2 * x + 1, 2 * y + 1)[c];
          // Adding 2 rounds to the nearest: a sum of 10 gives 3, where plain division would give
          // 2.
          to[c] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
      }
    }
  }
  return writePng(sheet, out);
}

}  // namespace hm::drive
