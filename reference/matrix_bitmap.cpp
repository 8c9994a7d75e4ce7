#include "reference/matrix_bitmap.h"

#include <cstddef>

#include "qrcode/bitmap.h"

字节集 矩阵到位图(const 字节网格& 单元, std::int32_t 宽度, std::int32_t 高度) {
  字节集 文件;
  开始位图文件(文件, 宽度, 高度);
  const auto 行长 = static_cast<std::size_t>(位图行字节数(宽度));
  // The bottom row comes first in the file.
  for (std::int32_t y = 高度 - 1; y >= 0; --y) {
    字节集 行(行长, 0);
    for (std::int32_t x = 0; x < 宽度; ++x) {
      const bool 暗 =
          y < 单元.行数 && x < 单元.列数 &&
          单元.单元[static_cast<std::size_t>(y) * static_cast<std::size_t>(单元.列数) + static_cast<std::size_t>(x)] ==
              1;
      const std::uint8_t 值 = 暗 ? 0 : 255;
      for (std::size_t c = 0; c < 3; ++c) 行[static_cast<std::size_t>(x) * 3 + c] = 值;
    }
    文件.insert(文件.end(), 行.begin(), 行.end());
  }
  return 文件;
}
