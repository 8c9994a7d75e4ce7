#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "encoder/byte_array_class.h"
#include "reference/data_block.h"
#include "encoder_fixture.h"
#include "reedsolomon/field_global.h"
#include "reedsolomon/gfpp.h"
#include "reedsolomon/rs_encoder.h"
#include "tables/table_globals.h"
#include "support/failure_capture.h"

namespace {

using Interleaving = 编码器测试;

位向量类 字节位(const std::vector<int>& 字节) {
  位向量类 位;
  for (const int b : 字节) 位.追加位组(b, 8);
  return 位;
}

std::vector<int> 序列(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back((i * 37 + 11) & 0xFF);
  return v;
}

std::vector<int> 内容(const 字节数组类& a) {
  std::vector<int> v;
  for (std::int32_t i = 1; i <= a.取长度(); ++i) v.push_back(a.取字节(i));
  return v;
}

字节数组类 数组(const std::vector<int>& v) {
  字节数组类 a;
  a.置长度(static_cast<std::int32_t>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) a.置字节(static_cast<std::int32_t>(i + 1), v[i]);
  return a;
}

TEST_F(Interleaving, ErrorCorrectionBytesOfAKnownBlock) {
  const 字节数组类 数据 = 数组({32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17});
  EXPECT_EQ(内容(编码器.生成容错字节(数据, 10)), (std::vector<int>{196, 35, 39, 119, 235, 215, 231, 226, 93, 23}));
}

TEST_F(Interleaving, BlockSizes) {
  struct 例 {
    std::int32_t T, D, B, id, 数据, 容错;
  };
  for (const 例 e : {例{134, 62, 4, 0, 15, 18}, 例{134, 62, 4, 1, 15, 18}, 例{134, 62, 4, 2, 16, 18},
                     例{134, 62, 4, 3, 16, 18}, 例{292, 232, 2, 0, 116, 30}, 例{292, 232, 2, 1, 116, 30},
                     例{26, 19, 1, 0, 19, 7}, 例{3706, 1276, 81, 19, 15, 30}, 例{3706, 1276, 81, 20, 16, 30}}) {
    std::int32_t d = -1;
    std::int32_t ec = -1;
    编码器.根据块ID取数据字节数和容错字节数(e.T, e.D, e.B, e.id, d, ec);
    EXPECT_EQ(d, e.数据) << e.T << "/" << e.id;
    EXPECT_EQ(ec, e.容错) << e.T << "/" << e.id;
  }
}

TEST_F(Interleaving, BlockNumberPastTheLastIsReported) {
  std::int32_t d = 0;
  std::int32_t ec = 0;
  EXPECT_REPORT(编码器.根据块ID取数据字节数和容错字节数(134, 62, 4, 4, d, ec), "编码类",
                "根据块ID取数据字节数和容错字节数", "无效值");
}

TEST_F(Interleaving, OneBlockIsDataThenErrorCorrectionUnchanged) {
  const std::vector<int> 数据 = {32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17};
  位向量类 结果;
  编码器.交错容错字节(字节位(数据), 26, 16, 1, 结果);
  std::vector<int> 预期 = 数据;
  for (const int b : {196, 35, 39, 119, 235, 215, 231, 226, 93, 23}) 预期.push_back(b);
  EXPECT_EQ(码字(结果), 预期);
}

TEST_F(Interleaving, VersionFiveQReadsTheBlocksColumnByColumn) {
  const std::vector<int> 数据 = 序列(62);
  位向量类 结果;
  编码器.交错容错字节(字节位(数据), 134, 62, 4, 结果);
  const std::vector<int> 码 = 码字(结果);
  ASSERT_EQ(码.size(), 134u);

  // Blocks 0 and 1 hold 15 data codewords, blocks 2 and 3 hold 16.
  const std::vector<std::vector<int>> 块 = {{数据.begin(), 数据.begin() + 15},
                                            {数据.begin() + 15, 数据.begin() + 30},
                                            {数据.begin() + 30, 数据.begin() + 46},
                                            {数据.begin() + 46, 数据.end()}};
  std::vector<int> 预期;
  for (std::size_t i = 0; i < 16; ++i)
    for (const auto& b : 块)
      if (i < b.size()) 预期.push_back(b[i]);
  std::vector<std::vector<int>> 容错;
  for (const auto& b : 块) 容错.push_back(内容(编码器.生成容错字节(数组(b), 18)));
  for (std::size_t i = 0; i < 18; ++i)
    for (const auto& e : 容错) 预期.push_back(e[i]);
  EXPECT_EQ(码, 预期);
  EXPECT_EQ(码[60], 数据[45]);  // d2[16]
  EXPECT_EQ(码[61], 数据[61]);  // d3[16]
}

TEST_F(Interleaving, EqualBlocksWhenTheTotalDividesEvenly) {
  const std::vector<int> 数据 = 序列(232);
  位向量类 结果;
  编码器.交错容错字节(字节位(数据), 292, 232, 2, 结果);
  const std::vector<int> 码 = 码字(结果);
  ASSERT_EQ(码.size(), 292u);
  for (std::size_t i = 0; i < 116; ++i) {
    EXPECT_EQ(码[2 * i], 数据[i]);
    EXPECT_EQ(码[2 * i + 1], 数据[116 + i]);
  }
}

TEST_F(Interleaving, DataBitsThatAreNotDBytesAreReported) {
  位向量类 结果;
  EXPECT_REPORT(编码器.交错容错字节(字节位(序列(15)), 26, 16, 1, 结果), "编码类", "交错容错字节",
                "位数和数据字节数不匹配");
}

TEST_F(Interleaving, CountsThatDoNotAddUpAreReported) {
  // Ten codewords in two blocks make two equal blocks of 5 ÷ 2 = 2 data
  // codewords each, so the fifth data codeword belongs to no block.
  位向量类 结果;
  EXPECT_REPORT(编码器.交错容错字节(字节位(序列(5)), 10, 5, 2, 结果), "编码类", "交错容错字节",
                "数据字节数写偏移量不匹配");
  // A result that is not empty on entry does not end at T codewords.
  位向量类 已有 = 字节位({0xAA});
  EXPECT_REPORT(编码器.交错容错字节(字节位(序列(16)), 26, 16, 1, 已有), "编码类", "交错容错字节", "交错出错");
}

// Block sizes no version has still get the reports a block's Reed-Solomon
// encoder gives; a negative EC count is one without EC codewords, and
// sizes that reach past the data are the offset mismatch, said before
// anything past the data is read.
TEST_F(Interleaving, BlockSizesNoVersionHasAreReported) {
  struct 例 {
    std::int32_t T, D, B;
    const char* 来源;
    const char* 方法;
    const char* 信息;
  };
  for (const 例 e :
       {例{16, 16, 1, "RS编码器类", "编码", "没有容错字节"}, 例{10, 16, 1, "RS编码器类", "编码", "没有容错字节"},
        例{26, 0, 1, "RS编码器类", "编码", "未提供数据字节"}, 例{26, 1, 2, "RS编码器类", "编码", "未提供数据字节"},
        例{11, 4, 2, "编码类", "交错容错字节", "数据字节数写偏移量不匹配"}, 例{300, 10, 1, "无", "无", "无"}}) {
    SCOPED_TRACE(testing::Message() << e.T << "/" << e.D << "/" << e.B);
    位向量类 结果;
    EXPECT_REPORT(编码器.交错容错字节(字节位(序列(e.D)), e.T, e.D, e.B, 结果), e.来源, e.方法, e.信息);
  }
}

// More EC codewords than any QR block has: still the remainder of
// data·x^e divided by the generator, checked with the polynomial classes.
TEST_F(Interleaving, DegreesNoVersionHasGiveThePolynomialRemainder) {
  for (const std::int32_t e : {33, 64, 200, 256}) {
    SCOPED_TRACE(testing::Message() << "e = " << e);
    const std::vector<int> 数据 = 序列(20);
    RS编码器类 生成;
    生成.RS编码器(二维码域);
    GFPP 除法;
    除法.置被除式(GFP(GFP(多项式类(二维码域, std::vector<std::int32_t>(数据.begin(), 数据.end()))).叠加单项式(e, 1)));
    std::vector<多项式类> 商和余;
    除法.分离(生成.建立生成多项式(e), 商和余);
    std::vector<int> 预期(数据);
    预期.resize(数据.size() + static_cast<std::size_t>(e) - 商和余[1].系数().size(), 0);
    预期.insert(预期.end(), 商和余[1].系数().begin(), 商和余[1].系数().end());

    位向量类 结果;
    编码器.交错容错字节(字节位(数据), 20 + e, 20, 1, 结果);
    EXPECT_EQ(码字(结果), 预期);
  }
}

// 交错容错字节 places each codeword straight at its interleaved position.
// For every version and level, over random data, it must give what its
// steps as written give: cut each block, have a new encoder compute its EC
// codewords (生成容错字节), keep the blocks in a list, then read the data
// and the EC codewords column by column.
TEST_F(Interleaving, EveryVersionAndLevelEqualsTheStepsAsWritten) {
  std::mt19937 随机(20);
  for (const 版本类& 版本 : 版本表) {
    for (const 容错级别类& 级别 : 容错级别表.列表) {
      const 容错块类& 块 = 版本.容错块(级别);
      const std::int32_t T = 版本.取总字节数();
      const std::int32_t B = 块.取块数();
      const std::int32_t D = T - 块.取容错字节总数();
      SCOPED_TRACE(testing::Message() << "version " << 版本.取版本号() << " level " << 级别.取名称());
      std::vector<int> 数据(static_cast<std::size_t>(D));
      for (int& b : 数据) b = static_cast<int>(随机() & 0xFF);

      std::vector<数据块类> 块组;
      std::int32_t 偏移 = 0;
      std::int32_t 最大数据 = 0;
      std::int32_t 最大容错 = 0;
      for (std::int32_t id = 0; id < B; ++id) {
        std::int32_t d = 0;
        std::int32_t e = 0;
        编码器.根据块ID取数据字节数和容错字节数(T, D, B, id, d, e);
        字节数组类 块数据;
        块数据.截取字节(字节集(数据.begin(), 数据.end()), 偏移, d);
        const 字节数组类 块容错 = 编码器.生成容错字节(块数据, e);
        最大数据 = std::max(最大数据, 块数据.取长度());
        最大容错 = std::max(最大容错, 块容错.取长度());
        数据块类 一块;
        一块.置值(块数据, 块容错);
        块组.push_back(一块);
        偏移 += d;
      }
      std::vector<int> 预期;
      for (std::int32_t i = 1; i <= 最大数据; ++i)
        for (const 数据块类& b : 块组)
          if (i <= b.取数据字节().取长度()) 预期.push_back(b.取数据字节().取字节(i));
      for (std::int32_t i = 1; i <= 最大容错; ++i)
        for (const 数据块类& b : 块组)
          if (i <= b.取容错字节().取长度()) 预期.push_back(b.取容错字节().取字节(i));

      位向量类 结果;
      编码器.交错容错字节(字节位(数据), T, D, B, 结果);
      ASSERT_EQ(码字(结果), 预期);
    }
  }
}

}  // namespace
