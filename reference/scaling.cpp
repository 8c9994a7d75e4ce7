#include "reference/scaling.h"

#include "encoder/encoder.h"
#include "qrcode/placement.h"
#include "qrcode/qr_matrix.h"
#include "tables/qr_code.h"

字节矩阵类 缩放矩阵(const 二维码类& 记录, std::int32_t 宽度, std::int32_t 高度) {
  const 字节矩阵类& 符号 = 记录.矩阵();
  const 符号布局 布局 = 布置符号(符号.取宽度(), 符号.取高度(), 宽度, 高度);
  const std::int32_t m = 布局.因子;
  const std::int32_t 左 = 布局.左;
  const std::int32_t 上 = 布局.上;

  字节矩阵类 输出;
  输出.置尺寸(布局.输出宽, 布局.输出高);
  // The new matrix is all light, so only the dark modules are drawn. The
  // matrix takes its cells one at a time, so this is as fast as it gets;
  // the routine itself draws its picture straight from the symbol.
  for (std::int32_t y = 0; y < 符号.取高度(); ++y) {
    for (std::int32_t x = 0; x < 符号.取宽度(); ++x) {
      if (符号.取单元值(x, y) != 1) continue;
      const std::int32_t 列 = 左 + x * m;
      const std::int32_t 行 = 上 + y * m;
      for (std::int32_t dy = 0; dy < m; ++dy) {
        for (std::int32_t dx = 0; dx < m; ++dx) 输出.置单元值(列 + dx, 行 + dy, 1);
      }
    }
  }
  return 输出;
}

字节矩阵类 生成二维码矩阵(std::string_view 内容, const 容错级别类& 级别, std::int32_t 宽度, std::int32_t 高度,
                          二维码类& 记录) {
  编码类 编码器;
  初始化编码器(编码器);
  编码器.编码(内容, 级别, 记录);
  return 缩放矩阵(记录, 宽度, 高度);
}
