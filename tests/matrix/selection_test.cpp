#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "matrix/mask_helper.h"
#include "matrix/mask_selection.h"
#include "matrix/matrix_builder.h"
#include "matrix_fixtures.h"
#include "support/failure_capture.h"

namespace {

位向量类 随机码字(std::int32_t 字节数, unsigned 种子) {
  std::mt19937 随机(种子);
  位向量类 v;
  for (std::int32_t i = 0; i < 字节数; ++i) v.追加位组(static_cast<std::int32_t>(随机() & 0xFF), 8);
  return v;
}

// Each mask built in full and scored by the four rules walked cell by cell,
// not by the packed lines the selection uses.
std::array<std::int32_t, 8> 各掩码罚分(const 位向量类& 位, const 容错级别类& l, std::int32_t 版本号) {
  const 矩阵应用类 b;
  const 掩码辅助类 规则;
  std::array<std::int32_t, 8> 罚分{};
  for (int m = 0; m < 8; ++m) {
    字节矩阵类 矩阵;
    矩阵.置尺寸(维长度(版本号), 维长度(版本号));
    b.构建矩阵(位, l, 版本号, m, 矩阵);
    罚分[static_cast<std::size_t>(m)] =
        规则.罚分规则1(矩阵) + 规则.罚分规则2(矩阵) + 规则.罚分规则3(矩阵) + 规则.罚分规则4(矩阵);
  }
  return 罚分;
}

// Over many symbols the choice is always the first of the lowest scores,
// and some of them have a tie for the lowest.
TEST(MaskSelection, PicksTheLowestPenaltyAndTheLowestMaskOnATie) {
  int 平局 = 0;
  for (unsigned 种子 = 1; 种子 <= 400; ++种子) {
    const 位向量类 位 = 随机码字(26, 种子);
    const 容错级别类 l = 级别("LMQH"[种子 % 4]);
    const auto 罚分 = 各掩码罚分(位, l, 1);
    const auto 最低 = std::min_element(罚分.begin(), 罚分.end());
    if (std::count(罚分.begin(), 罚分.end(), *最低) > 1) ++平局;
    字节矩阵类 工作;
    工作.置尺寸(21, 21);
    ASSERT_EQ(选择掩码(位, l, 1, 工作), 最低 - 罚分.begin()) << "seed " << 种子;
  }
  EXPECT_GT(平局, 0);
}

TEST(MaskSelection, WorkingMatrixIsLeftWithTheBuildOfMask7) {
  const 位向量类 位 = 随机码字(196, 3);
  字节矩阵类 工作;
  工作.置尺寸(45, 45);
  const std::int32_t 选中 = 选择掩码(位, 级别('M'), 7, 工作);
  EXPECT_GE(选中, 0);
  EXPECT_LT(选中, 8);
  字节矩阵类 第七;
  第七.置尺寸(45, 45);
  矩阵应用类().构建矩阵(位, 级别('M'), 7, 7, 第七);
  EXPECT_EQ(工作, 第七);
}

// A build that cannot be made is reported as the builder reports it.
TEST(MaskSelection, FailuresAreTheBuildersOwn) {
  字节矩阵类 工作;
  工作.置尺寸(21, 21);
  EXPECT_REPORT(选择掩码(同值位流(209, 1), 级别('L'), 1, 工作), "矩阵应用类", "插入数据信息位",
                "数据位未被全部填充，n：208；位向量大小：209");
  字节矩阵类 错尺寸;
  错尺寸.置尺寸(25, 25);
  EXPECT_REPORT(选择掩码(随机码字(26, 1), 级别('L'), 1, 错尺寸), "矩阵应用类", "构建矩阵",
                "矩阵尺寸与版本号不符。版本号：1；宽度：25；高度：25");
}

TEST(MaskSelection, Version40ChoosesTheFirstLowest) {
  const 位向量类 位 = 随机码字(3706, 40);
  const auto 罚分 = 各掩码罚分(位, 级别('H'), 40);
  字节矩阵类 工作;
  工作.置尺寸(177, 177);
  EXPECT_EQ(选择掩码(位, 级别('H'), 40, 工作), std::min_element(罚分.begin(), 罚分.end()) - 罚分.begin());
}

// The cells left for data once the function patterns and the format and
// version information are in.
std::int32_t 数据字节容量(std::int32_t 版本号, const 容错级别类& l) {
  const 矩阵应用类 b;
  字节矩阵类 m;
  m.置尺寸(维长度(版本号), 维长度(版本号));
  b.清空矩阵(m);
  b.插入基本图形(版本号, m);
  b.插入类型信息(l, 0, m);
  b.插入版本信息(版本号, m);
  const auto& 格 = m.单元().单元;
  return static_cast<std::int32_t>(std::count(格.begin(), 格.end(), std::uint8_t{255})) / 8;
}

// Every version, full of random codewords: the mask chosen is the first of
// the lowest scores of the eight symbols built one by one, and the working
// matrix ends as the build with mask 7.
TEST(MaskSelection, EveryVersionAgreesWithBuildingEachMask) {
  for (std::int32_t v = 1; v <= 40; ++v) {
    const 容错级别类 l = 级别("LMQH"[v % 4]);
    const 位向量类 位 = 随机码字(数据字节容量(v, l), 1000U + static_cast<unsigned>(v));
    const auto 罚分 = 各掩码罚分(位, l, v);
    字节矩阵类 工作;
    工作.置尺寸(维长度(v), 维长度(v));
    EXPECT_EQ(选择掩码(位, l, v, 工作), std::min_element(罚分.begin(), 罚分.end()) - 罚分.begin()) << "version " << v;
    字节矩阵类 第七;
    第七.置尺寸(维长度(v), 维长度(v));
    矩阵应用类().构建矩阵(位, l, v, 7, 第七);
    EXPECT_EQ(工作, 第七) << "version " << v;
  }
}

// A level whose format bits are none of the four (a level value made by
// hand) is scored and built as 构建矩阵 builds it, mask by mask.
TEST(MaskSelection, LevelsOutsideTheFourAgreeWithBuildingEachMask) {
  for (const std::int32_t 格式位 : {4, 7, -1, 31}) {
    SCOPED_TRACE(testing::Message() << "format bits " << 格式位);
    容错级别类 l;
    l.置值(0, 格式位, "");
    const std::int32_t v = 格式位 == 4 ? 7 : 2;
    const 位向量类 位 = 随机码字(数据字节容量(v, l), 77U);
    const auto 罚分 = 各掩码罚分(位, l, v);
    const auto 最低 = static_cast<std::int32_t>(std::min_element(罚分.begin(), 罚分.end()) - 罚分.begin());

    字节矩阵类 工作;
    工作.置尺寸(维长度(v), 维长度(v));
    EXPECT_EQ(选择掩码(位, l, v, 工作), 最低);
    字节矩阵类 第七;
    第七.置尺寸(维长度(v), 维长度(v));
    矩阵应用类().构建矩阵(位, l, v, 7, 第七);
    EXPECT_EQ(工作, 第七);

    字节矩阵类 最佳;
    最佳.置尺寸(维长度(v), 维长度(v));
    EXPECT_EQ(构建最佳符号(位, l, v, 最佳), 最低);
    字节矩阵类 预期;
    预期.置尺寸(维长度(v), 维长度(v));
    矩阵应用类().构建矩阵(位, l, v, 最低, 预期);
    EXPECT_EQ(最佳, 预期);
  }
}

// The encoder's build reports what 构建矩阵 reports, for any level.
TEST(MaskSelection, BestSymbolFailuresAreTheBuildersOwn) {
  容错级别类 外级别;
  外级别.置值(0, 9, "");
  struct 例 {
    std::int32_t 版本号, 宽, 高, 字节数;
    const char* 方法;
    const char* 信息;
  };
  for (const 例 e : {例{1, 25, 25, 26, "构建矩阵", "矩阵尺寸与版本号不符。版本号：1；宽度：25；高度：25"},
                     例{0, 17, 17, 1, "构建矩阵", "矩阵尺寸与版本号不符。版本号：0；宽度：17；高度：17"},
                     例{41, 181, 181, 1, "构建矩阵", "矩阵尺寸与版本号不符。版本号：41；宽度：181；高度：181"},
                     例{2, 25, 21, 1, "构建矩阵", "矩阵尺寸与版本号不符。版本号：2；宽度：25；高度：21"},
                     例{1, 21, 21, 27, "插入数据信息位", "数据位未被全部填充，n：208；位向量大小：216"}}) {
    for (const 容错级别类& l : {级别('Q'), 外级别}) {
      SCOPED_TRACE(testing::Message() << "version " << e.版本号 << ", format bits " << l.取格式位());
      字节矩阵类 矩阵;
      矩阵.置尺寸(e.宽, e.高);
      EXPECT_REPORT(构建最佳符号(随机码字(e.字节数, 5), l, e.版本号, 矩阵), "矩阵应用类", e.方法, e.信息);
    }
  }
}

}  // namespace
