/*
 * Checks 字节矩阵类 against 字节网格, the copy that 取数组 returns. 置尺寸 and 置单元值 take width or x first, while
 * 字节网格 is built and indexed rows first. A new matrix reports a width and height of 0 but still
 * holds one cell. 置字节矩阵 copies only the overlap into the top-left corner, and an array with no
 * rows or no columns is reported through EXPECT_REPORT.
 */
#include <gtest/gtest.h>

#include "containers/byte_matrix.h"
#include "support/failure_capture.h"

namespace {

TEST(ByteMatrix, NewMatrixHasNoSizeAndOneCell) {
  const 字节矩阵类 m;
  EXPECT_EQ(m.取宽度(), 0);
  EXPECT_EQ(m.取高度(), 0);
  const 字节网格 a = m.取数组();
  EXPECT_EQ(a.行数, 1);
  EXPECT_EQ(a.列数, 1);
  EXPECT_EQ(a(0, 0), 0);
  EXPECT_EQ(m.到文本(), "");
}

TEST(ByteMatrix, SizeAndCells) {
  字节矩阵类 m;
  m.置尺寸(21, 25);
  EXPECT_EQ(m.取宽度(), 21);
  EXPECT_EQ(m.取高度(), 25);
  EXPECT_EQ(m.取数组(), 字节网格(25, 21, 0));
  m.置单元值(3, 5, 1);
  const 字节网格 a = m.取数组();
  // Cells are stored row by row, so x 3 and y 5 at width 21 is index 5 * 21 + 3 = 108.
  for (std::size_t i = 0; i < a.单元.size(); ++i) EXPECT_EQ(a.单元[i], i == 5 * 21 + 3 ? 1 : 0) << i;
  // Only the low byte is kept, so 0x1FF reads back as 255.
  m.置单元值(0, 0, 0x1FF);
  EXPECT_EQ(m.取单元值(0, 0), 255);
}

TEST(ByteMatrix, ClearWithAndWithoutValue) {
  字节矩阵类 m;
  m.置尺寸(4, 3);
  m.清除(255);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(m.取单元值(x, y), 255);
  m.清除();
  EXPECT_EQ(m.取数组(), 字节网格(3, 4, 0));
}

TEST(ByteMatrix, GetArrayIsACopy) {
  字节矩阵类 m;
  m.置尺寸(2, 2);
  字节网格 a = m.取数组();
  a(1, 1) = 9;
  EXPECT_EQ(m.取单元值(1, 1), 0);
}

TEST(ByteMatrix, SetFromArrayCopiesIntoTheTopLeft) {
  字节矩阵类 m;
  m.置尺寸(3, 3);
  m.清除(7);
  字节网格 a(2, 1);
  a(0, 0) = 1;
  a(1, 0) = 2;
  // The array is two rows by one column, so it sets only the first column of the top two rows. The
  // other cells keep their 7.
  m.置字节矩阵(a);
  EXPECT_EQ(m.到文本(), "1,7,7\r\n2,7,7\r\n7,7,7");
}

// Wider or taller than the matrix: only the part that fits is copied, and
// nothing spills into the next row.
TEST(ByteMatrix, SetFromALargerArrayKeepsToTheCells) {
  字节矩阵类 m;
  m.置尺寸(2, 2);
  字节网格 a(3, 3);
  for (std::int32_t y = 0; y < 3; ++y)
    for (std::int32_t x = 0; x < 3; ++x) a(y, x) = static_cast<std::uint8_t>(10 * y + x);
  m.置字节矩阵(a);
  // The array is 3x3 and the matrix 2x2, so only values 0, 1, 10 and 11 are copied. Value 2 does
  // not spill into the next row.
  EXPECT_EQ(m.到文本(), "0,1\r\n10,11");
  EXPECT_EQ(m.取数组(), ([] {
              字节网格 g(2, 2);
              g(0, 1) = 1;
              g(1, 0) = 10;
              g(1, 1) = 11;
              return g;
            })());

  // A new matrix has a single cell, which a one-cell array sets.
  字节矩阵类 新;
  新.置字节矩阵(字节网格(1, 1, 5));
  EXPECT_EQ(新.取数组(), 字节网格(1, 1, 5));
  新.置字节矩阵(字节网格(4, 4, 6));
  // The larger array sets only the single cell, and the width stays 0.
  EXPECT_EQ(新.取数组(), 字节网格(1, 1, 6));
  EXPECT_EQ(新.取宽度(), 0);
}

TEST(ByteMatrix, TextForm) {
  字节矩阵类 m;
  m.置尺寸(2, 2);
  m.置单元值(0, 0, 1);
  // The arguments are x then y, so this sets the first value of the second text line.
  m.置单元值(0, 1, 255);
  m.置单元值(1, 1, 1);
  EXPECT_EQ(m.到文本(), "1,0\r\n255,1");
}

TEST(ByteMatrix, NotAMatrixIsReported) {
  字节矩阵类 m;
  m.置尺寸(5, 5);
  // An array with zero rows, zero columns, or both is refused with a report.
  EXPECT_REPORT(m.置字节矩阵(字节网格(0, 5)), "字节矩阵类", "置字节矩阵", "不是矩阵");
  EXPECT_REPORT(m.置字节矩阵(字节网格(5, 0)), "字节矩阵类", "置字节矩阵", "不是矩阵");
  EXPECT_REPORT(m.置字节矩阵(字节网格()), "字节矩阵类", "置字节矩阵", "不是矩阵");
}

}  // namespace
