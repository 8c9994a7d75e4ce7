// The most a version-40 symbol holds with this encoder, at the exact edge
// for each mode and level: the longest text encodes at version 40, one unit
// more is the text-too-long report, and 计算文本容量 gives both numbers.

#include <gtest/gtest.h>

#include <string>

#include "platform/encoding.h"
#include "qrcode/capacity.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/shared_record.h"
#include "support/failure_capture.h"
#include "tables/qr_code.h"

namespace {

struct 边界格 {
  const char* 级别;
  容量单位 单位;
  std::int64_t 最大长度;
};

// A text of n units in the mode: digits, upper-case letters, or lower-case
// letters with one Chinese character (two GBK bytes, three in UTF-8) where
// the count allows, so that the UTF-8 length is what counts.
std::string 文本(容量单位 单位, std::int64_t n) {
  switch (单位) {
    case 容量单位::数字: return std::string(static_cast<std::size_t>(n), '7');
    case 容量单位::字符: return std::string(static_cast<std::size_t>(n), 'Q');
    case 容量单位::字节: return "码" + std::string(static_cast<std::size_t>(n - 3), 'q');
  }
  return {};
}

platform::failure_report 报告自(const 捕获的报告& 捕获) {
  return {捕获.记录.异常来源, 捕获.记录.方法名称, 捕获.记录.异常信息, 捕获.文本};
}

TEST(TextCapacity, ExactEdgeForEveryModeAndLevel) {
  const 边界格 表[] = {
      {"L", 容量单位::数字, 7087}, {"M", 容量单位::数字, 5594}, {"Q", 容量单位::数字, 3991},
      {"H", 容量单位::数字, 3055}, {"L", 容量单位::字符, 4295}, {"M", 容量单位::字符, 3390},
      {"Q", 容量单位::字符, 2418}, {"H", 容量单位::字符, 1851}, {"L", 容量单位::字节, 2953},
      {"M", 容量单位::字节, 2331}, {"Q", 容量单位::字节, 1663}, {"H", 容量单位::字节, 1273},
  };
  for (const 边界格& 格 : 表) {
    SCOPED_TRACE(std::string(格.级别) + " unit " + std::to_string(static_cast<int>(格.单位)));
    const std::string 最长 = 文本(格.单位, 格.最大长度);
    EXPECT_EQ(计算文本容量(最长, 格.级别), (文本容量{格.单位, 格.最大长度, 格.最大长度}));
    // A width of 1 keeps the scaling and the image small; the symbol is whole.
    创建二维码(最长, 格.级别, 1, 1);
    EXPECT_EQ(共享二维码.取版本号(), 40);

    const std::string 过长 = 文本(格.单位, 格.最大长度 + 1);
    EXPECT_EQ(计算文本容量(过长, 格.级别), (文本容量{格.单位, 格.最大长度 + 1, 格.最大长度}));
    try {
      创建二维码(过长, 格.级别, 1, 1);
      ADD_FAILURE() << "no failure was reported";
    } catch (const 捕获的报告& 报告) {
      EXPECT_TRUE(是文本过长报告(报告自(报告))) << 报告.文本;
    }
  }
}

TEST(TextCapacity, LevelLetterAsTheModuleTakesIt) {
  EXPECT_EQ(计算文本容量("123"), (文本容量{容量单位::数字, 3, 7087}));
  EXPECT_EQ(计算文本容量("123", "h"), (文本容量{容量单位::数字, 3, 3055}));
  for (const char* 级别 : {"", "X", "LM", "L "}) EXPECT_EQ(计算文本容量("123", 级别), std::nullopt) << 级别;
}

TEST(TextCapacity, ByteModeCountsTheUtf8Form) {
  // Four characters, eight GBK bytes, twelve UTF-8 bytes.
  EXPECT_EQ(计算文本容量("运动鞋码", "M"), (文本容量{容量单位::字节, 12, 2331}));
  // Lower case is not alphanumeric; an empty text is byte mode too.
  EXPECT_EQ(计算文本容量("abc", "Q"), (文本容量{容量单位::字节, 3, 1663}));
  EXPECT_EQ(计算文本容量("", "Q"), (文本容量{容量单位::字节, 0, 1663}));
  EXPECT_EQ(计算文本容量("\x81", "Q"), std::nullopt);
}

TEST(TextCapacity, OnlyTheEncodersEmptyMessageIsTheTooLongReport) {
  const std::string 编码类名 = "编码类";
  const std::string 方法 = "初始化二维码";
  EXPECT_TRUE(是文本过长报告({编码类名, 方法, "", ""}));
  EXPECT_FALSE(是文本过长报告({编码类名, 方法, "x", ""}));
  EXPECT_FALSE(是文本过长报告({编码类名, "编码", "", ""}));
  EXPECT_FALSE(是文本过长报告({"二维码模块", 方法, "", ""}));
}

}  // namespace
