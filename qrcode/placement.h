#pragma once
// Where a finished symbol lands in a picture of a requested size: a light
// quiet zone around it, the largest whole scale at which symbol and zone
// fit, centred with any odd pixel to the right or bottom. The routine's
// scaling and every image writer use this one arithmetic, so their pixels
// agree.

#include <algorithm>
#include <cstdint>

#include "containers/byte_matrix.h"

// The routine's quiet zone, in modules on each side.
inline constexpr std::int32_t 默认静区 = 2;

struct 符号布局 {
  // The scaled symbol with its quiet zone: never smaller than that, so it
  // may be larger than the request, whose picture then shows only its top
  // left part.
  std::int32_t 输出宽 = 0;
  std::int32_t 输出高 = 0;
  std::int32_t 因子 = 1;  // pixels per module
  std::int32_t 左 = 0;    // pixels from the left edge to the first module
  std::int32_t 上 = 0;    // pixels from the top edge to the first module
};

// For a symbol of 模块宽 by 模块高 modules in a 宽度 by 高度 picture.
符号布局 布置符号(std::int32_t 模块宽, std::int32_t 模块高, std::int32_t 宽度, std::int32_t 高度,
                  std::int32_t 静区 = 默认静区) noexcept;

// The module row that picture row y shows, or -1 for a row of the quiet
// zone or the margin.
constexpr std::int32_t 图像行的模块行(const 符号布局& 布局, std::int32_t 模块高, std::int32_t y) noexcept {
  const std::int32_t 行 = y - 布局.上;
  if (行 < 0 || 行 >= 模块高 * 布局.因子) return -1;
  return 行 / 布局.因子;
}

// Calls 段(开始, 结束) for every run of dark modules in module row y, as
// the picture columns [开始, 结束) it covers, cut at the picture's width.
// A cell counts as dark only when it is 1.
template <class 处理>
void 遍历暗段(const 字节矩阵类& 符号, std::int32_t y, const 符号布局& 布局, std::int32_t 图像宽, 处理&& 段) {
  const std::int32_t 宽 = 符号.取宽度();
  const std::uint8_t* 行 = 符号.单元().单元.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(宽);
  for (std::int32_t x = 0; x < 宽;) {
    if (行[x] != 1) {
      ++x;
      continue;
    }
    std::int32_t 末 = x + 1;
    while (末 < 宽 && 行[末] == 1) ++末;
    const std::int32_t 开始 = 布局.左 + x * 布局.因子;
    if (开始 >= 图像宽) return;
    段(开始, std::min(布局.左 + 末 * 布局.因子, 图像宽));
    x = 末;
  }
}
