// The picture drawn straight from the symbol against the routine's two
// steps (scale into a matrix, then turn the matrix into a bitmap), and the
// placement with quiet zones other than the routine's.

#include <gtest/gtest.h>

#include <string>

#include "qrcode/bitmap.h"
#include "reference/matrix_bitmap.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/placement.h"
#include "reference/scaling.h"
#include "qrcode/shared_record.h"
#include "support/failure_capture.h"
#include "tables/qr_code.h"

namespace {

TEST(Placement, QuietZoneIsAParameter) {
  struct 例 {
    std::int32_t 模块, 宽, 高, 静区;
    符号布局 预期;
  };
  const 例 例子[] = {
      {21, 500, 500, 2, {500, 500, 20, 40, 40}}, {21, 500, 500, 0, {500, 500, 23, 8, 8}},  // 500 / 21 is 23.8
      {21, 500, 500, 4, {500, 500, 17, 71, 71}},                                           // 500 / 29 is 17.2
      {37, 100, 100, 2, {100, 100, 2, 13, 13}},  {21, 300, 100, 2, {300, 100, 4, 108, 8}},
      {21, 10, 10, 2, {25, 25, 1, 2, 2}},  // never smaller than symbol and zone
      {21, 10, 10, 0, {21, 21, 1, 0, 0}},        {177, 500, 500, 2, {500, 500, 2, 73, 73}},
      {21, 101, 101, 2, {101, 101, 4, 8, 8}},  // the odd pixel goes right and down
  };
  for (const 例& e : 例子) {
    const 符号布局 b = 布置符号(e.模块, e.模块, e.宽, e.高, e.静区);
    SCOPED_TRACE(std::to_string(e.模块) + "@" + std::to_string(e.宽) + "x" + std::to_string(e.高) + " q" +
                 std::to_string(e.静区));
    EXPECT_EQ(b.输出宽, e.预期.输出宽);
    EXPECT_EQ(b.输出高, e.预期.输出高);
    EXPECT_EQ(b.因子, e.预期.因子);
    EXPECT_EQ(b.左, e.预期.左);
    EXPECT_EQ(b.上, e.预期.上);
  }
}

// Texts of growing length give versions from 1 to 40; the sizes include
// odd margins both ways, oblong pictures, the exact fit, and pictures too
// small for the symbol, which show its top left part.
TEST(SymbolToBitmap, SameBytesAsScalingAndMatrixToBitmap) {
  const std::int32_t 长度[] = {1, 30, 100, 400, 1000, 2900};
  const std::pair<std::int32_t, std::int32_t> 尺寸[] = {{500, 500}, {100, 100}, {101, 101}, {333, 250},
                                                        {332, 300}, {25, 25},   {10, 10},   {24, 500},
                                                        {500, 24},  {1000, 60}, {1, 1},     {183, 181}};
  for (const std::int32_t n : 长度) {
    编码二维码(std::string(static_cast<std::size_t>(n), 'a'), "L");
    for (const auto& [宽, 高] : 尺寸) {
      SCOPED_TRACE("version " + std::to_string(共享二维码.取版本号()) + " at " + std::to_string(宽) + "x" +
                   std::to_string(高));
      const 字节集 两步 = 矩阵到位图(缩放矩阵(共享二维码, 宽, 高).单元(), 宽, 高);
      ASSERT_EQ(符号到位图(共享二维码.矩阵(), 宽, 高), 两步);
    }
  }
  EXPECT_EQ(共享二维码.取版本号(), 40);
}

TEST(SymbolToBitmap, TheRoutineDrawsTheSameBytes) {
  const 字节集 图 = 创建二维码("HELLO WORLD", "Q", 333, 250);
  EXPECT_EQ(图, 矩阵到位图(缩放矩阵(共享二维码, 333, 250).单元(), 333, 250));
}

TEST(SymbolToBitmap, ABufferIsRefilledWhole) {
  编码二维码("a");
  字节集 文件(5'000'000, 7);
  符号到位图(共享二维码.矩阵(), 100, 60, 默认静区, 文件);
  EXPECT_EQ(文件, 符号到位图(共享二维码.矩阵(), 100, 60));
}

TEST(EncodeQrCode, ChecksLikeTheRoutineAndLeavesTheSameSymbol) {
  EXPECT_REPORT(编码二维码(" 　"), "二维码模块", "编码", "没有编码内容");
  EXPECT_REPORT(编码二维码(" ", "X"), "二维码模块", "编码", "没有编码内容");
  EXPECT_REPORT(编码二维码("A", "Q "), "二维码模块", "创建二维码", "容错等级必须为L、M、Q、H四个之一。");

  创建二维码("http://m.example.com/?k=雨靴", "m", 500, 500);
  const 二维码类 routine = 共享二维码;
  编码二维码("1");
  编码二维码("http://m.example.com/?k=雨靴", "m");
  EXPECT_TRUE(共享二维码 == routine);
  编码二维码("HELLO");
  EXPECT_EQ(共享二维码.取容错级别().取名称(), "L") << "L when no level is given";
}

}  // namespace
