#include "print/module_rectangles.h"

#include <cstddef>

namespace output {

std::vector<module_rectangle> dark_rectangles(const 字节矩阵类& symbol) {
  std::vector<module_rectangle> done;
  // The rectangles that reach the row above, by their left edge.
  std::vector<module_rectangle> open;
  std::vector<module_rectangle> next;
  const std::int32_t width = symbol.取宽度();
  const std::uint8_t* cells = symbol.单元().单元.data();
  for (std::int32_t y = 0; y < symbol.取高度(); ++y) {
    const std::uint8_t* row = cells + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    next.clear();
    std::size_t above = 0;
    for (std::int32_t x = 0; x < width;) {
      if (row[x] != 1) {
        ++x;
        continue;
      }
      std::int32_t end = x + 1;
      while (end < width && row[end] == 1) ++end;
      // Rectangles above that end before this run are finished.
      while (above < open.size() && open[above].x < x) done.push_back(open[above++]);
      if (above < open.size() && open[above].x == x && open[above].width == end - x) {
        module_rectangle grown = open[above++];
        ++grown.height;
        next.push_back(grown);
      } else {
        next.push_back({x, y, end - x, 1});
      }
      x = end;
    }
    while (above < open.size()) done.push_back(open[above++]);
    open.swap(next);
  }
  done.insert(done.end(), open.begin(), open.end());
  return done;
}

}  // namespace output
