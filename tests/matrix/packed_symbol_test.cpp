// The packed symbol places the data once into a version's template and
// gives every mask's symbol by XOR. For every version, level and mask, on
// streams full, short, with stray stored bits and with storage set short,
// the symbol it writes must be the one 构建矩阵 builds cell by cell; the
// transposition it relies on must be the plain one; and what it cannot
// place is reported as the placement reports it.

#include <gtest/gtest.h>

#include <random>

#include "matrix/bit_lines.h"
#include "matrix/mask_selection.h"
#include "matrix/matrix_builder.h"
#include "matrix/packed_symbol.h"
#include "matrix/symbol_template.h"
#include "matrix_fixtures.h"
#include "support/failure_capture.h"

namespace {

TEST(PackedSymbol, TranspositionMovesEveryCell) {
  std::mt19937_64 随机(5);
  for (std::size_t 字数 = 1; 字数 <= 线字数; ++字数) {
    位线组 行{};
    for (std::size_t i = 0; i < 64 * 字数; ++i)
      for (std::size_t w = 0; w < 字数; ++w) 行[i].字[w] = 随机();
    位线组 列{};
    转置(行, 列, 字数);
    for (std::size_t i = 0; i < 64 * 字数; ++i)
      for (std::size_t j = 0; j < 64 * 字数; ++j) ASSERT_EQ(列[j].取(i), 行[i].取(j)) << i << "," << j;
  }
}

// A stream for the version: all its data cells' worth of random bits, or
// fewer; now and then with bits stored past its length, or its storage set
// shorter than its bits (those read as zero).
位向量类 随机流(std::mt19937& 随机, std::int32_t 格数, int 种) {
  位向量类 v;
  const std::int32_t n = 种 == 1 ? static_cast<std::int32_t>(随机() % static_cast<unsigned>(格数)) : 格数;
  for (std::int32_t i = 0; i < n; ++i) v.追加位(static_cast<std::int32_t>(随机() & 1));
  字节集 存储 = v.取字节数组();
  if (种 == 2) {
    for (std::size_t i = static_cast<std::size_t>(v.取字节长度()); i < 存储.size(); ++i) 存储[i] = 0xFF;
    if ((n & 7) != 0) 存储[static_cast<std::size_t>(n >> 3)] |= static_cast<std::uint8_t>(0xFF >> (n & 7));
    v.置字节数组(存储);
  }
  if (种 == 3) {
    存储.resize(static_cast<std::size_t>(v.取字节长度() / 2));
    v.置字节数组(存储);
  }
  return v;
}

TEST(PackedSymbol, EveryMaskOfEveryVersionAndLevelIsTheBuildersSymbol) {
  std::mt19937 随机(2026);
  const 矩阵应用类 构建器;
  for (std::int32_t v = 1; v <= 40; ++v) {
    const std::int32_t 格数 = 符号模板::取(v).数据格数;
    for (const char 字母 : {'L', 'M', 'Q', 'H'}) {
      const 容错级别类 l = 级别(字母);
      const int 种 = (v + 字母) % 4;
      const 位向量类 流 = 随机流(随机, 格数, 种);
      SCOPED_TRACE(testing::Message() << "version " << v << " level " << 字母 << " stream kind " << 种);
      const 位压缩符号 符号(流, l.取格式位(), v);
      for (std::int32_t m = 0; m < 8; ++m) {
        字节矩阵类 预期;
        预期.置尺寸(维长度(v), 维长度(v));
        构建器.构建矩阵(流, l, v, m, 预期);
        字节矩阵类 写出;
        写出.置尺寸(维长度(v), 维长度(v));
        符号.写入矩阵(m, 写出);
        ASSERT_TRUE(写出 == 预期) << "mask " << m;
      }
    }
  }
}

TEST(PackedSymbol, TemplatesCountTheBuildersDataCells) {
  for (std::int32_t v = 1; v <= 40; ++v) {
    const 矩阵应用类 构建器;
    字节矩阵类 m = 空矩阵(v);
    构建器.插入基本图形(v, m);
    构建器.插入类型信息(级别('Q'), 3, m);
    构建器.插入版本信息(v, m);
    EXPECT_EQ(符号模板::取(v).数据格数, 计数(m, 255)) << v;
  }
}

TEST(PackedSymbol, BitsThatDoNotFitAreReportedAsThePlacementReportsThem) {
  const std::int32_t 格数 = 符号模板::取(2).数据格数;
  EXPECT_REPORT(位压缩符号(同值位流(格数 + 1, 1), 1, 2), "矩阵应用类", "插入数据信息位",
                "数据位未被全部填充，n：359；位向量大小：360");
}

// The encoder's one call: the mask 选择掩码 chooses and the symbol built
// with it, packed for the four levels and built the plain way for a level
// whose format bits are none of theirs.
TEST(PackedSymbol, BestSymbolIsTheSelectionThenTheBuild) {
  std::mt19937 随机(9);
  容错级别类 另类;
  另类.置值(1, 5, "L");
  for (const std::int32_t v : {1, 6, 7, 21, 40}) {
    for (const 容错级别类& l : {级别('L'), 级别('H'), 另类}) {
      const 位向量类 流 = 随机流(随机, 符号模板::取(v).数据格数, 0);
      字节矩阵类 工作;
      工作.置尺寸(维长度(v), 维长度(v));
      const std::int32_t 选中 = 选择掩码(流, l, v, 工作);
      字节矩阵类 预期;
      预期.置尺寸(维长度(v), 维长度(v));
      矩阵应用类().构建矩阵(流, l, v, 选中, 预期);
      字节矩阵类 最佳;
      最佳.置尺寸(维长度(v), 维长度(v));
      EXPECT_EQ(构建最佳符号(流, l, v, 最佳), 选中) << v;
      EXPECT_TRUE(最佳 == 预期) << v;
    }
  }
  字节矩阵类 错尺寸;
  错尺寸.置尺寸(25, 25);
  EXPECT_REPORT(构建最佳符号(同值位流(10, 0), 级别('L'), 1, 错尺寸), "矩阵应用类", "构建矩阵",
                "矩阵尺寸与版本号不符。版本号：1；宽度：25；高度：25");
}

}  // namespace
