/*
 * Checks how the encoder builds one segment: mode choice, the alphanumeric code table, numeric,
 * alphanumeric and byte data bits, and the count width at each version. It also checks the reports
 * for text that is not GBK, counts too wide for their field and bytes with no alphanumeric code.
 * The 段 helper joins the mode indicator and count bits, a "|", then the data bits, so one string
 * shows a whole segment. Byte mode turns GBK text into UTF-8 and counts those bytes.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "encoder_fixture.h"
#include "support/failure_capture.h"
#include "tables/mode.h"

namespace {

using DataEncoding = 编码器测试;

// Mode indicator, count and data bits of one segment at a version.
std::string 段(编码类& 编码器, const std::string& 文本, std::int32_t 版本号) {
  const 模式类 模式 = 编码器.选择模式(文本);
  位向量类 数据;
  编码器.追加数据字节(文本, 模式, 数据);
  位向量类 头;
  编码器.追加模式信息(模式, 头);
  // A byte segment counts its UTF-8 bytes, six for 中文. The other modes count the text's bytes,
  // which for digits or the 45-character set is also the character count.
  const std::int32_t 数目 = 模式.取名称() == "字节" ? 数据.取字节长度() : static_cast<std::int32_t>(文本.size());
  编码器.追加长度信息(数目, 版本号, 模式, 头);
  return 位串(头) + "|" + 位串(数据);
}

TEST_F(DataEncoding, SegmentBitsOfTheWorkedExamples) {
  // Groups 012, 345 and 678 take 10 bits each (12, 345, 678), and the lone 9 takes 4 bits. The
  // count of 10 takes 10 bits at version 1.
  EXPECT_EQ(段(编码器, "0123456789", 1),
            "0001"
            "0000001010|"
            "0000001100"
            "0101011001"
            "1010100110"
            "1001");
  // The pair AC is 45·10+12 = 462 and -4 is 45·41+4 = 1849, each in 11 bits. The lone 2 takes 6
  // bits, and the count of 5 takes 9 bits.
  EXPECT_EQ(段(编码器, "AC-42", 1),
            "0010"
            "000000101|"
            "00111001110"
            "11100111001"
            "000010");
  EXPECT_EQ(段(编码器, "a", 1),
            "0100"
            "00000001|"
            "01100001");
  EXPECT_EQ(段(编码器, "1", 1),
            "0001"
            "0000000001|"
            "0001");
  // Two leftover digits take 7 bits: 12 = 0001100.
  EXPECT_EQ(段(编码器, "12", 1),
            "0001"
            "0000000010|"
            "0001100");
}

TEST_F(DataEncoding, ModeChoice) {
  struct 例 {
    std::string 文本;
    std::string 模式;
  };
  // A space stays alphanumeric, but a tab, a lowercase letter or any byte outside the 45-character
  // set makes byte mode, as does an empty text.
  const std::vector<例> 例子 = {
      {"0123456789", "数字"},
      {"1A", "字母数字"},
      {"a1", "字节"},
      {"12 ", "字母数字"},
      {"HTTP://X.CN/$%*+-.:", "字母数字"},
      {"ABC", "字母数字"},
      {"", "字节"},
      {"12\t", "字节"},
      {std::string("1\x80"), "字节"},
      {"中文", "字节"},
      {"A中", "字节"},
      {"{", "字节"},
  };
  for (const 例& e : 例子) {
    const 模式类 模式 = 编码器.选择模式(e.文本);
    EXPECT_EQ(模式.取名称(), e.模式) << e.文本;
    // The mode bits 1, 2 and 4 are the indicators 0001, 0010 and 0100 seen in the segment strings.
    EXPECT_EQ(模式.取模式位(), e.模式 == "数字" ? 1 : e.模式 == "字母数字" ? 2 : 4) << e.文本;
  }
}

TEST_F(DataEncoding, AlphanumericTable) {
  struct 例 {
    std::int32_t 代码, 值;
  };
  // Only the 45 characters get a code, 0 to 44. Lowercase letters, other punctuation, zero,
  // negative values and values above 127 all give -1.
  for (const 例 e : {例{'0', 0},  例{'9', 9},  例{'A', 10}, 例{'Z', 35}, 例{' ', 36}, 例{'$', 37},  例{'%', 38},
                     例{'*', 39}, 例{'+', 40}, 例{'-', 41}, 例{'.', 42}, 例{'/', 43}, 例{':', 44},  例{'a', -1},
                     例{'#', -1}, 例{0, -1},   例{95, -1},  例{96, -1},  例{-1, -1},  例{-128, -1}, 例{200, -1}}) {
    EXPECT_EQ(编码器.取字母数字代码(e.代码), e.值) << e.代码;
  }
}

TEST_F(DataEncoding, ByteModeCountsUtf8BytesOfChineseText) {
  // Two GBK characters, four bytes, become six UTF-8 bytes.
  const std::string 文本 = "中文";
  位向量类 数据;
  编码器.追加八位字节(文本, 数据);
  EXPECT_EQ(数据.取字节长度(), 6);
  EXPECT_EQ(码字(数据), (std::vector<int>{0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87}));
  // The first 13 characters are the 4-bit indicator 0100, the 8-bit count 6, and the separator.
  EXPECT_EQ(段(编码器, 文本, 1).substr(0, 13),
            "0100"
            "00000110|");
}

TEST_F(DataEncoding, EmptyTextIsAByteSegmentOfCountZero) {
  EXPECT_EQ(段(编码器, "", 1),
            "0100"
            "00000000|");
}

TEST_F(DataEncoding, TextThatIsNotGbkIsRefusedNotEncodedAsNothing) {
  // A lone 0xFF, a trailing 0x81, and 0x81 followed by a space are each not GBK. The report comes
  // before any data bit is appended.
  for (const std::string& 文本 : {std::string("\xFF"), std::string("ab\x81"), std::string("\x81\x20")}) {
    位向量类 数据;
    EXPECT_REPORT(编码器.追加八位字节(文本, 数据), "编码类", "追加八位字节", "文本无法转换为UTF-8");
    EXPECT_EQ(数据.取长度(), 0);
  }
}

TEST_F(DataEncoding, CountWidthStepsAtVersionsTenAndTwentySeven) {
  struct 例 {
    std::string 模式文本;  // a text of that mode
    std::int32_t 版本号;
    std::int32_t 位数;
  };
  // Numeric counts take 10, 12 or 14 bits, alphanumeric 9, 11 or 13, and byte 8, 16 or 16. The
  // steps fall at versions 10 and 27. A count of 5 always ends in 101.
  for (const 例& e :
       {例{"1", 9, 10}, 例{"1", 10, 12}, 例{"1", 26, 12}, 例{"1", 27, 14}, 例{"1", 40, 14}, 例{"A", 9, 9},
        例{"A", 10, 11}, 例{"A", 27, 13}, 例{"a", 9, 8}, 例{"a", 10, 16}, 例{"a", 27, 16}, 例{"a", 40, 16}}) {
    位向量类 头;
    编码器.追加长度信息(5, e.版本号, 编码器.选择模式(e.模式文本), 头);
    EXPECT_EQ(头.取长度(), e.位数) << e.模式文本 << " v" << e.版本号;
    EXPECT_EQ(位串(头).substr(static_cast<std::size_t>(e.位数 - 3)), "101");
  }
}

TEST_F(DataEncoding, CountThatDoesNotFitItsWidthIsReported) {
  const 模式类 字节 = 编码器.选择模式("a");
  位向量类 头;
  // 255 fills the 8-bit byte count at version 9. 256 needs a ninth bit and is reported, and 1024
  // needs 11 bits against numeric's 10 at version 1.
  编码器.追加长度信息(255, 9, 字节, 头);
  EXPECT_EQ(位串(头), "11111111");
  EXPECT_REPORT(编码器.追加长度信息(256, 9, 字节, 头), "编码类", "追加长度信息", "要添加信息过多");
  EXPECT_REPORT(编码器.追加长度信息(1024, 1, 编码器.选择模式("1"), 头), "编码类", "追加长度信息", "要添加信息过多");
}

TEST_F(DataEncoding, AlphanumericAppenderRefusesBytesWithoutACode) {
  位向量类 位;
  EXPECT_REPORT(编码器.追加字母数字字节("Ab", 位), "编码类", "追加字母数字字节", "无效值");
  EXPECT_REPORT(编码器.追加字母数字字节("a", 位), "编码类", "追加字母数字字节", "无效值");
}

TEST_F(DataEncoding, DataAppenderDispatchesOnTheModeName) {
  位向量类 位;
  编码器.追加数据字节("12", 编码器.选择模式("A"), 位);  // alphanumeric: 45 * 1 + 2
  EXPECT_EQ(位串(位), "00000101111");
}

// Digits go in three groups to an append; each group keeps its own low 10
// bits, as one append per group does, whatever the bytes are.
TEST_F(DataEncoding, NumericGroupsEqualOneAppendPerGroupForAnyBytes) {
  std::mt19937 随机(31);
  for (int n = 0; n < 300; ++n) {
    std::string 文本(随机() % 40, '0');
    // Every third text takes arbitrary bytes, so a "digit" d can fall outside 0–9 and a group can
    // pass its field width.
    for (char& c : 文本) c = n % 3 == 0 ? static_cast<char>(随机()) : static_cast<char>('0' + 随机() % 10);
    位向量类 位;
    编码器.追加数字字节(文本, 位);
    位向量类 预期;
    const auto d = [&](std::size_t i) { return static_cast<unsigned char>(文本[i]) - 48; };
    // Full groups of three come first, then a last group of two digits in 7 bits or one digit in 4
    // bits.
    for (std::size_t p = 0; p < 文本.size();) {
      if (p + 3 <= 文本.size()) {
        预期.追加位组(100 * d(p) + 10 * d(p + 1) + d(p + 2), 10);
        p += 3;
      } else if (p + 2 <= 文本.size()) {
        预期.追加位组(10 * d(p) + d(p + 1), 7);
        p += 2;
      } else {
        预期.追加位组(d(p), 4);
        p += 1;
      }
    }
    ASSERT_EQ(位串(位), 位串(预期)) << n;
  }
}

}  // namespace
