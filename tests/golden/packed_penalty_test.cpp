// The packed scoring must give the rules' own sums on any 0/1 matrix,
// including the sizes where a line fills or just passes a word.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "containers/byte_matrix.h"
#include "matrix/mask_helper.h"
#include "matrix/mask_selection.h"
#include "matrix/matrix_builder.h"
#include "tables/table_globals.h"
#include "tests/golden/literal_penalty.h"

namespace {

std::int32_t 逐规则罚分(const 字节矩阵类& m) {
  const 掩码辅助类 h;
  return h.罚分规则1(m) + h.罚分规则2(m) + h.罚分规则3(m) + h.罚分规则4(m);
}

字节矩阵类 随机矩阵(std::int32_t 宽, std::int32_t 高, std::mt19937& 随机, int 暗比例) {
  字节矩阵类 m;
  m.置尺寸(宽, 高);
  std::uniform_int_distribution<int> d(0, 99);
  for (std::int32_t y = 0; y < 高; ++y)
    for (std::int32_t x = 0; x < 宽; ++x) m.置单元值(x, y, d(随机) < 暗比例 ? 1 : 0);
  return m;
}

TEST(PackedPenalty, EqualsTheRulesOnRandomMatrices) {
  std::mt19937 随机(20261211);
  const std::int32_t 尺寸[][2] = {{1, 1},   {7, 7},     {11, 3},   {21, 21},   {63, 64},   {64, 64}, {65, 65},
                                  {64, 65}, {128, 128}, {129, 40}, {177, 177}, {192, 192}, {193, 5}, {200, 200}};
  for (const auto& s : 尺寸) {
    // Mostly light, even and mostly dark cells give long runs, blocks and finder shapes.
    for (const int 暗 : {10, 50, 90}) {
      const 字节矩阵类 m = 随机矩阵(s[0], s[1], 随机, 暗);
      EXPECT_EQ(计算掩码惩罚(m), 逐规则罚分(m)) << s[0] << "x" << s[1] << " dark " << 暗 << "%";
    }
  }
}

TEST(PackedPenalty, CellsOtherThanZeroAndOneScoreAsTheRulesDo) {
  std::mt19937 随机(7);
  字节矩阵类 m = 随机矩阵(21, 21, 随机, 50);
  m.置单元值(3, 4, 255);
  m.置单元值(10, 10, 2);
  EXPECT_EQ(计算掩码惩罚(m), 逐规则罚分(m));
}

// Finder-like rows and columns need a light margin of four; random cells
// rarely give one, so some are written in, cut short by the edges too.
void 植入探测图样(字节矩阵类& m, std::mt19937& 随机) {
  static constexpr int 样式[15] = {0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0};
  const std::int32_t 宽 = m.取宽度();
  const std::int32_t 高 = m.取高度();
  const int 次数 = std::max(1, 宽 * 高 / 200);
  for (int n = 0; n < 次数; ++n) {
    const bool 水平 = 随机() % 2 == 0;
    // Start up to 4 cells before the line and end up to 4 cells past it.
    const std::int32_t 线 = static_cast<std::int32_t>(随机() % static_cast<unsigned>(水平 ? 高 : 宽));
    const std::int32_t 长 = 水平 ? 宽 : 高;
    const std::int32_t 起 = static_cast<std::int32_t>(随机() % static_cast<unsigned>(长 + 8)) - 8;
    // Sometimes only one side gets its light margin.
    const int 去边 = static_cast<int>(随机() % 3);
    for (int k = 0; k < 15; ++k) {
      const std::int32_t p = 起 + k;
      if (p < 0 || p >= 长) continue;
      int 值 = 样式[k];
      if ((去边 == 1 && k == 0) || (去边 == 2 && k == 14)) 值 = 1;
      if (水平) {
        m.置单元值(p, 线, 值);
      } else {
        m.置单元值(线, p, 值);
      }
    }
  }
}

// Each rule, and the total the selection uses, against the rules as
// defined, on sizes around the packed word lengths and the bounds of rule 3.
TEST(PackedPenalty, EachRuleEqualsTheRuleAsDefined) {
  std::mt19937 随机(4242);
  const 掩码辅助类 h;
  const std::int32_t 尺寸[][2] = {{1, 1},    {1, 12},    {12, 1},    {5, 5},     {7, 7},   {10, 11},   {11, 11},
                                  {21, 21},  {11, 3},    {63, 64},   {64, 64},   {65, 65}, {127, 129}, {128, 128},
                                  {129, 40}, {177, 177}, {191, 193}, {192, 192}, {193, 5}, {200, 200}};
  for (const auto& s : 尺寸) {
    for (const int 暗 : {0, 10, 50, 90, 100}) {
      for (const bool 植入 : {false, true}) {
        字节矩阵类 m = 随机矩阵(s[0], s[1], 随机, 暗);
        if (植入) 植入探测图样(m, 随机);
        SCOPED_TRACE(testing::Message() << s[0] << "x" << s[1] << " dark " << 暗 << "% planted " << 植入);
        EXPECT_EQ(h.罚分规则1_单向(m, true), 逐字规则::规则1单向(m, true));
        EXPECT_EQ(h.罚分规则1_单向(m, false), 逐字规则::规则1单向(m, false));
        EXPECT_EQ(h.罚分规则1(m), 逐字规则::规则1(m));
        EXPECT_EQ(h.罚分规则2(m), 逐字规则::规则2(m));
        EXPECT_EQ(h.罚分规则3(m), 逐字规则::规则3(m));
        EXPECT_EQ(h.罚分规则4(m), 逐字规则::规则4(m));
        EXPECT_EQ(计算掩码惩罚(m), 逐字规则::总分(m));
      }
    }
  }
}

位向量类 码字流(std::int32_t 字节数, unsigned 种子) {
  std::mt19937 随机(种子);
  位向量类 v;
  for (std::int32_t i = 0; i < 字节数; ++i) {
    // Seed 0 gives all-light data and seed 1 all-dark: long runs and blocks.
    const std::int32_t 字 = 种子 == 0 ? 0 : 种子 == 1 ? 0xFF : static_cast<std::int32_t>(随机() & 0xFF);
    v.追加位组(字, 8);
  }
  return v;
}

// The packed selection scores masks 1 to 7 from the mask-0 symbol. Every
// one of the eight scores must be the score of that mask's symbol built in
// full and scored as defined, for every version and level, and the working
// matrix must end as the build with mask 7.
TEST(PackedPenalty, EveryMasksScoreEqualsItsFullBuildScoredAsDefined) {
  const 矩阵应用类 构建器;
  for (std::int32_t v = 1; v <= 40; ++v) {
    const std::int32_t 边 = 17 + 4 * v;
    const std::int32_t 码字数 = 版本表[static_cast<std::size_t>(v - 1)].取总字节数();
    for (const 容错级别类& l : 容错级别表.列表) {
      // Random codewords for every version; all-light and all-dark data at
      // the versions around the packed word lengths.
      std::vector<unsigned> 种子 = {static_cast<unsigned>(100 * v + l.取序号())};
      if (v == 1 || v == 11 || v == 12 || v == 27 || v == 28 || v == 40) 种子.insert(种子.end(), {0U, 1U});
      for (const unsigned s : 种子) {
        SCOPED_TRACE(testing::Message() << "version " << v << " level " << l.取名称() << " seed " << s);
        const 位向量类 位 = 码字流(码字数, s);
        字节矩阵类 工作;
        工作.置尺寸(边, 边);
        const auto 罚分 = 各掩码罚分(位, l, v, 工作);
        字节矩阵类 逐个;
        逐个.置尺寸(边, 边);
        for (std::int32_t m = 0; m < 8; ++m) {
          构建器.构建矩阵(位, l, v, m, 逐个);
          EXPECT_EQ(罚分[static_cast<std::size_t>(m)], 逐字规则::总分(逐个)) << "mask " << m;
        }
        EXPECT_EQ(工作, 逐个);  // the last build above is mask 7
        字节矩阵类 再选;
        再选.置尺寸(边, 边);
        EXPECT_EQ(选择掩码(位, l, v, 再选), std::min_element(罚分.begin(), 罚分.end()) - 罚分.begin());
      }
    }
  }
}

}  // namespace
