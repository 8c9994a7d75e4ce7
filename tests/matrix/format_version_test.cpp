/*
 * Checks the builder's format and version words against arithmetic done independently here: a
 * local GF(2) long division recomputes every 15-bit format word and 18-bit version word. Fixed
 * example words and cell coordinates pin down where both copies land in the matrix. Tests start
 * from fixture matrices where 255 marks an unwritten cell, and count those cells to show nothing
 * else was touched. Error cases expect reports naming the class, method and message.
 */
#include <gtest/gtest.h>

#include <bit>
#include <tuple>
#include <vector>

#include "matrix/matrix_builder.h"
#include "matrix/unsigned_shift.h"
#include "matrix_fixtures.h"
#include "support/failure_capture.h"

namespace {

std::int32_t 字值(const 位向量类& v) {
  std::int32_t w = 0;
  // The first bit becomes the most significant, so bits 1,0,1 give 5; the words read here are at
  // most 18 bits, so they fit.
  for (std::int32_t i = 0; i < v.取长度(); ++i) w = (w << 1) | v.取位值(i);
  return w;
}

// Long division over GF(2) on coefficient lists, highest power first: the
// remainder of data x^(deg g) by g, appended to the data.
std::int32_t 多项式除法码字(std::int32_t 数据, int 数据位数, const std::vector<int>& 生成式) {
  const int 次数 = static_cast<int>(生成式.size()) - 1;
  std::vector<int> r;
  // Data bits go in highest first, then 次数 zeros follow, which multiplies by x^deg; 5 format bits
  // with the degree-10 generator make 15 entries.
  for (int i = 数据位数 - 1; i >= 0; --i) r.push_back((数据 >> i) & 1);
  r.resize(r.size() + static_cast<std::size_t>(次数), 0);
  // Each leading 1 is cancelled by XOR with the generator aligned under it, leaving only the last
  // 次数 entries possibly set.
  for (std::size_t i = 0; i + static_cast<std::size_t>(次数) < r.size(); ++i)
    if (r[i] == 1)
      for (std::size_t j = 0; j < 生成式.size(); ++j) r[i + j] ^= 生成式[j];
  std::int32_t 码字 = 数据;
  // The remainder is appended below the data; version 7 (6 bits) gives the 18-bit 0x07C94 checked
  // later.
  for (std::size_t i = static_cast<std::size_t>(数据位数); i < r.size(); ++i) 码字 = (码字 << 1) | r[i];
  return 码字;
}

// x^12 + x^11 + x^10 + x^9 + x^8 + x^5 + x^2 + 1
const std::vector<int> 版本生成式 = {1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1};
// x^10 + x^8 + x^5 + x^4 + x^2 + x + 1
const std::vector<int> 格式生成式 = {1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1};

TEST(BitRoutines, UnsignedShiftCountsAndBch) {
  // Zero-fill, unlike the arithmetic >> on a negative int.
  EXPECT_EQ(无符号右移(-1, 1), 0x7FFFFFFF);
  EXPECT_EQ(无符号右移(-8, 0), -8);
  EXPECT_EQ(无符号右移(-8, 31), 1);
  EXPECT_EQ(无符号右移(12, 2), 3);
  EXPECT_EQ(矩阵应用类::取有效位数(0), 0);
  EXPECT_EQ(矩阵应用类::取有效位数(1), 1);
  EXPECT_EQ(矩阵应用类::取有效位数(0x537), 11);
  // A set sign bit counts all 32 positions.
  EXPECT_EQ(矩阵应用类::取有效位数(-1), 32);
  EXPECT_EQ(矩阵应用类::计算BCH码(0, 0x537), 0);
  // 0xC94 is the low 12 bits of the version 7 word 0x07C94.
  EXPECT_EQ(矩阵应用类::计算BCH码(7, 0x1F25), 0xC94);
  EXPECT_EQ(矩阵应用类::计算BCH码(0x537, 0x537), 0);
  // Nothing divides by zero; the routine answers instead of looping.
  EXPECT_EQ(矩阵应用类::计算BCH码(5, 0), 0);
}

TEST(FormatInformation, WordsOfTheFourExamples) {
  const 矩阵应用类 b;
  const std::vector<std::tuple<char, int, std::int32_t, const char*>> 例 = {
      {'M', 0, 0x5412, "1,0,1,0,1,0,0,0,0,0,1,0,0,1,0"},
      {'L', 0, 0x77C4, "1,1,1,0,1,1,1,1,1,0,0,0,1,0,0"},
      {'Q', 7, 0x2BED, "0,1,0,1,0,1,1,1,1,1,0,1,1,0,1"},
      {'H', 7, 0x083B, "0,0,0,1,0,0,0,0,0,1,1,1,0,1,1"}};
  for (const auto& [字母, 掩码, 字, 文本] : 例) {
    位向量类 v;
    b.标记类型信息位(级别(字母), 掩码, v);
    EXPECT_EQ(v.取长度(), 15);
    EXPECT_EQ(字值(v), 字) << 字母 << 掩码;
    EXPECT_EQ(v.到字符串(), 文本);
  }
}

TEST(FormatInformation, AllThirtyTwoWordsMatchPolynomialDivision) {
  const 矩阵应用类 b;
  std::vector<std::int32_t> 字;
  for (const char 字母 : {'L', 'M', 'Q', 'H'}) {
    for (int 掩码 = 0; 掩码 < 8; ++掩码) {
      位向量类 v;
      b.标记类型信息位(级别(字母), 掩码, v);
      // Two level bits then three mask bits; M with mask 0 is datum 0, whose remainder is 0, so
      // its word is 0x5412 itself.
      const std::int32_t 数据 = (级别(字母).取格式位() << 3) | 掩码;
      EXPECT_EQ(字值(v), 多项式除法码字(数据, 5, 格式生成式) ^ 0x5412) << 字母 << 掩码;
      字.push_back(字值(v));
    }
  }
  // A (15, 5) BCH code: any two words differ in at least 7 bits.
  for (std::size_t i = 0; i < 字.size(); ++i)
    for (std::size_t j = i + 1; j < 字.size(); ++j) EXPECT_GE(std::popcount(static_cast<unsigned>(字[i] ^ 字[j])), 7);
}

TEST(FormatInformation, InvalidMaskIsReported) {
  const 矩阵应用类 b;
  for (const int 掩码 : {8, -1}) {
    位向量类 v;
    EXPECT_REPORT(b.标记类型信息位(级别('L'), 掩码, v), "矩阵应用类", "标记类型信息位", "掩图无效");
  }
  字节矩阵类 m = 空矩阵(1);
  // The report names 标记类型信息位, so insertion builds its word through it.
  EXPECT_REPORT(b.插入类型信息(级别('L'), 9, m), "矩阵应用类", "标记类型信息位", "掩图无效");
}

// The words are made in an empty vector; one that already holds bits
// cannot be masked, and the XOR reports it.
TEST(FormatInformation, AVectorThatWasNotEmptyIsReported) {
  const 矩阵应用类 b;
  位向量类 v;
  v.追加位(1);
  // One stray bit makes 16 bits against the 15-bit mask.
  EXPECT_REPORT(b.标记类型信息位(级别('M'), 0, v), "位向量子类", "异或", "两个位向量长度不同，不能做异或运算。");
}

TEST(FormatInformation, BothCopiesLandLeastSignificantBitFirst) {
  const 矩阵应用类 b;
  for (const int v : {1, 7}) {
    字节矩阵类 m = 空矩阵(v);
    b.插入类型信息(级别('L'), 0, m);
    const int w = 维长度(v);
    // Bit 0 of 0x77C4 is 0 and bit 14 is 1, so these are the two ends of each copy.
    EXPECT_EQ(m.取单元值(8, 0), 0);
    EXPECT_EQ(m.取单元值(w - 1, 8), 0);
    EXPECT_EQ(m.取单元值(0, 8), 1);
    EXPECT_EQ(m.取单元值(8, w - 1), 1);
    // Bit k (0 = least significant) of 0x77C4 in both copies.
    const std::vector<std::pair<int, int>> 第一份 = {{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 7}, {8, 8},
                                                     {7, 8}, {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8}};
    for (int k = 0; k < 15; ++k) {
      const int 位 = (0x77C4 >> k) & 1;
      EXPECT_EQ(m.取单元值(第一份[k].first, 第一份[k].second), 位) << k;
      if (k < 8) {
        // Bits 0 to 7 run leftward along row 8 from the right edge; bits 8 to 14 run down column 8
        // from W - 7, so bit 8 is (8, 14) in version 1.
        EXPECT_EQ(m.取单元值(w - 1 - k, 8), 位) << k;
      } else {
        EXPECT_EQ(m.取单元值(8, w - 15 + k), 位) << k;
      }
    }
    // 15 + 15 cells written and nothing else; (8, W - 8) is left to the dark module.
    EXPECT_EQ(计数(m, 255), w * w - 30);
    EXPECT_EQ(m.取单元值(8, w - 8), 255);
  }
}

TEST(FormatInformation, OverwritesWhateverTheCellsHeld) {
  const 矩阵应用类 b;
  字节矩阵类 m = 空矩阵(1);
  // Every cell starts at 1, so the 0 bits read back prove they were written over.
  m.清除(1);
  b.插入类型信息(级别('M'), 0, m);
  EXPECT_EQ(m.取单元值(8, 0), 0);
  // (20, 8) is W - 1 for version 1, holding bit 0 of 0x5412, which is 0.
  EXPECT_EQ(m.取单元值(20, 8), 0);
}

TEST(VersionInformation, WordsOfVersions7And40) {
  const 矩阵应用类 b;
  位向量类 v7;
  b.标记版本信息位(7, v7);
  EXPECT_EQ(v7.到字符串(), "0,0,0,1,1,1,1,1,0,0,1,0,0,1,0,1,0,0");
  EXPECT_EQ(字值(v7), 0x07C94);
  位向量类 v40;
  b.标记版本信息位(40, v40);
  EXPECT_EQ(字值(v40), 0x28C69);
}

TEST(VersionInformation, Versions7To40MatchPolynomialDivision) {
  const 矩阵应用类 b;
  for (int 版本 = 7; 版本 <= 40; ++版本) {
    位向量类 v;
    b.标记版本信息位(版本, v);
    ASSERT_EQ(v.取长度(), 18);
    EXPECT_EQ(字值(v), 多项式除法码字(版本, 6, 版本生成式)) << 版本;
  }
}

TEST(VersionInformation, AVectorThatWasNotEmptyIsReported) {
  const 矩阵应用类 b;
  位向量类 v;
  v.追加位(1);
  // A non-empty vector ends up longer than 18 bits and is reported.
  EXPECT_REPORT(b.标记版本信息位(7, v), "矩阵应用类", "标记版本信息位", "版本信息不为18位");
}

TEST(VersionInformation, Version7BlocksLandInBothCorners) {
  const 矩阵应用类 b;
  字节矩阵类 m = 空矩阵(7);
  b.插入版本信息(7, m);
  // 36 is the two 6 x 3 blocks on a 45-wide matrix.
  EXPECT_EQ(计数(m, 255), 45 * 45 - 36);
  int k = 0;
  // Bit k goes to column i, row 34 + j in one block and mirrored in the other, j advancing
  // fastest.
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 2; ++j, ++k) {
      const int 位 = (0x07C94 >> k) & 1;
      EXPECT_EQ(m.取单元值(i, 34 + j), 位) << i << "," << j;
      EXPECT_EQ(m.取单元值(34 + j, i), 位) << i << "," << j;
    }
  // The last bit of the word at (0, 34), the first at (5, 36).
  EXPECT_EQ(m.取单元值(0, 34), 0);
  EXPECT_EQ(m.取单元值(5, 36), 0);
  // Bit 2 of 0x07C94 is its lowest set bit.
  EXPECT_EQ(m.取单元值(0, 36), 1);
}

TEST(VersionInformation, Version6GetsNone) {
  const 矩阵应用类 b;
  字节矩阵类 m = 空矩阵(6);
  b.插入版本信息(6, m);
  // Below version 7 nothing is written, so all 41 x 41 cells stay 255.
  EXPECT_EQ(计数(m, 255), 41 * 41);
}

}  // namespace
