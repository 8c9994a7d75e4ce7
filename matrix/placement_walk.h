#pragma once
// The order in which the data bits go into a symbol: column pairs from the
// right edge leftwards, up the first pair, down the next, and so on; the
// vertical timing column 6 is passed over, so the pairs left of it are
// (5, 4), (3, 2), (1, 0).

#include <cstdint>

// Calls 访问(x, y, d) for each row of each pair in walk order, x the right
// column of the pair and d the direction (-1 up, +1 down); the visitor
// takes the cells (x, y), then (x - 1, y).
template <typename 访问类>
void 按放置顺序(std::int32_t 宽, std::int32_t 高, 访问类&& 访问) {
  std::int32_t d = -1;
  std::int32_t y = 高 - 1;
  for (std::int32_t x = 宽 - 1; x > 0; x -= 2) {
    if (x == 6) x = 5;
    for (; y >= 0 && y < 高; y += d) 访问(x, y, d);
    d = -d;
    y += d;
  }
}
