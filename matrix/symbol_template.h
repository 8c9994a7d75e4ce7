#pragma once
// What a symbol of one version is before any data: its function patterns
// and version information, which cells carry data and in what order, and
// the format cells of every level and mask. Made once per version for the
// process, by the matrix builder's own operations, so every check they make
// runs on it once.

#include <array>
#include <cstdint>
#include <vector>

#include "matrix/bit_lines.h"

// A run of rows of one column pair, in walk order, whose cells take data
// alike: both cells of each row, or only the right or only the left one.
struct 放置段 {
  std::uint8_t 列;     // the right column of the pair
  std::uint8_t 起行;   // the first row reached
  std::uint8_t 行数;   // 1..32
  std::int8_t 方向;    // -1 up, +1 down
  std::uint8_t 格;     // 3 both cells, 1 the right one, 2 the left one
  std::uint32_t 起位;  // the stream bit of its first cell
};

// The dark cells of the format information of one level and mask.
struct 格式格组 {
  std::array<std::array<std::uint8_t, 2>, 30> 格{};  // x, y
  std::uint8_t 个数 = 0;
};

class 符号模板 {
 public:
  // The template of version 1..40, made on first use.
  static const 符号模板& 取(std::int32_t 版本号);

  explicit 符号模板(std::int32_t 版本号);

  std::int32_t 版本号;
  std::int32_t 宽;
  std::int32_t 数据格数 = 0;
  // Dark function and version cells; format and data cells are 0 here.
  位线组 功能行{};
  位线组 功能列{};
  // The cells the data fills.
  位线组 数据行{};
  位线组 数据列{};
  // [level's format bits 0..3][mask 0..7].
  std::array<std::array<格式格组, 8>, 4> 格式{};
  std::vector<放置段> 段;
};
