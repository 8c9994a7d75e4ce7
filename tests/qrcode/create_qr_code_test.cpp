#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/event_pump.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/shared_record.h"
#include "qrcode/symbol.h"
#include "support/failure_capture.h"
#include "support/decoders.h"
#include "tables/qr_code.h"

namespace {

std::uint32_t 读32(const 字节集& b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}

std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

TEST(CreateQrCode, ContentOfOnlySpacesIsEmpty) {
  for (const std::string 内容 : {"", " ", "   ", "　", " 　 　"}) {
    EXPECT_REPORT(创建二维码(内容), "二维码模块", "编码", "没有编码内容");
  }
  // The empty content is reported before a bad level is looked at.
  EXPECT_REPORT(创建二维码(" ", "X"), "二维码模块", "编码", "没有编码内容");
}

TEST(CreateQrCode, ControlCharactersAreNotSpaces) {
  const 字节集 bmp = 创建二维码("\t");
  EXPECT_EQ(bmp.size(), 54u + 300u * 100u);
  EXPECT_TRUE(decoders::both_read_bmp(创建二维码("\t", "L", 500, 500), "\t"));
}

TEST(CreateQrCode, LevelLetters) {
  struct 例 {
    std::optional<std::string_view> 级别;
    std::string 名称;
  };
  for (const 例& e : {例{std::nullopt, "L"}, 例{"L", "L"}, 例{"m", "M"}, 例{"q", "Q"}, 例{"Q", "Q"}, 例{"h", "H"}}) {
    创建二维码("HELLO", e.级别);
    EXPECT_EQ(共享二维码.取容错级别().取名称(), e.名称) << e.名称;
  }
}

TEST(CreateQrCode, OtherLevelTextsAreRefused) {
  for (const std::string 级别 : {"", "Q ", " Q", "LM", "X", "l\x81", "Ｌ"}) {
    EXPECT_REPORT(创建二维码("HELLO", 级别), "二维码模块", "创建二维码", "容错等级必须为L、M、Q、H四个之一。");
  }
}

TEST(CreateQrCode, MissingOrNonPositiveSizesBecomeOneHundred) {
  struct 例 {
    std::optional<std::int64_t> 宽;
    std::optional<std::int32_t> 高;
    std::uint32_t 预期宽, 预期高;
  };
  for (const 例& e : {例{std::nullopt, std::nullopt, 100, 100}, 例{0, -5, 100, 100}, 例{-1, 300, 100, 300},
                      例{std::numeric_limits<std::int64_t>::min(), 7, 100, 7}, 例{250, std::nullopt, 250, 100}}) {
    const 字节集 bmp = 创建二维码("A", "L", e.宽, e.高);
    EXPECT_EQ(读32(bmp, 18), e.预期宽);
    EXPECT_EQ(读32(bmp, 22), e.预期高);
    EXPECT_EQ(bmp.size(), 54 + (e.预期宽 * 24 + 31) / 32 * 4 * e.预期高);
  }
}

TEST(CreateQrCode, SizesABitmapCannotHoldAreRefused) {
  // Past 32 bits the width would wrap; past 2 GiB the file size field would.
  EXPECT_REPORT(创建二维码("A", "L", std::int64_t{1} << 32), "二维码模块", "创建二维码", "图像尺寸过大");
  EXPECT_REPORT(创建二维码("A", "L", std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1), "二维码模块",
                "创建二维码", "图像尺寸过大");
  EXPECT_REPORT(创建二维码("A", "L", 40000, 40000), "二维码模块", "创建二维码", "图像尺寸过大");
}

TEST(CreateQrCode, SizeBoundsAtTheirEdges) {
  constexpr std::int32_t 最大 = std::numeric_limits<std::int32_t>::max();
  struct 例 {
    std::int64_t 宽;
    std::int32_t 高;
  };
  // Each is refused before any work: the largest sides (whose file size
  // would not fit 64 bits either), the first height whose file passes
  // 2 GiB at 26754 wide (80264 bytes a row), and thin images whose scaled
  // matrix, at least 181 cells across, would pass 2 GiB.
  for (const 例 e : {例{最大, 最大}, 例{1, 最大}, 例{26754, 26756}, 例{11864551, 1}, 例{1, 11864551}}) {
    SCOPED_TRACE(std::to_string(e.宽) + "x" + std::to_string(e.高));
    EXPECT_REPORT(创建二维码("A", "L", e.宽, e.高), "二维码模块", "创建二维码", "图像尺寸过大");
  }
  // Large but sensible sizes, thin ones included, are drawn in full.
  for (const 例 e : {例{1000000, 1}, 例{1, 1000000}, 例{3000, 2000}}) {
    const 字节集 bmp = 创建二维码("A", "L", e.宽, e.高);
    EXPECT_EQ(读32(bmp, 18), static_cast<std::uint32_t>(e.宽));
    EXPECT_EQ(读32(bmp, 22), static_cast<std::uint32_t>(e.高));
    EXPECT_EQ(bmp.size(),
              54 + (static_cast<std::uint64_t>(e.宽) * 24 + 31) / 32 * 4 * static_cast<std::uint64_t>(e.高));
  }
  EXPECT_TRUE(decoders::both_read_bmp(创建二维码("HELLO", "L", 3000, 2000), "HELLO"));
}

TEST(CreateQrCode, SpacesStayInTheEncodedContent) {
  const 字节集 bmp = 创建二维码("A B", std::nullopt, 500, 500);
  EXPECT_EQ(共享二维码.取模式().取名称(), "字母数字");
  EXPECT_TRUE(decoders::both_read_bmp(bmp, "A B"));
  EXPECT_TRUE(decoders::both_read_bmp(创建二维码(" 二维码 　", "H", 500, 500), U8(u8" 二维码 　")));
}

TEST(CreateQrCode, TextThatIsNotGbkBuildsNoSymbol) {
  创建二维码("1", "H");
  const 二维码类 之前 = 共享二维码;
  for (const std::string& 内容 : {std::string("abc\xFF"), std::string("\x81"), std::string("\xB0\x20")}) {
    EXPECT_REPORT(创建二维码(内容), "编码类", "追加八位字节", "文本无法转换为UTF-8");
    // The record still holds the last symbol that was built, untouched.
    EXPECT_EQ(共享二维码.取版本号(), 1);
    EXPECT_EQ(共享二维码.取模式().取名称(), "数字");
    EXPECT_EQ(共享二维码.取容错级别().取名称(), "H");
    EXPECT_TRUE(共享二维码.矩阵() == 之前.矩阵());
  }
}

TEST(CreateQrCode, CharactersOutsideGb2312AreEncoded) {
  // 镕 and 喆 are in GBK but not in GB2312; 0x81 0x30 0x81 0x30 is a
  // four-byte GB18030 character, U+0080.
  const std::string 内容 = std::string("镕喆") + "\x81\x30\x81\x30" + "A";
  const std::string utf8 = U8(u8"镕喆") +
                           "\xC2\x80"
                           "A";
  EXPECT_TRUE(decoders::both_read_bmp(创建二维码(内容, "M", 500, 500), utf8));
}

TEST(CreateQrCode, WindowSizeImageOfAVersionOneSymbol) {
  const 字节集 bmp = 创建二维码("a", std::nullopt, 500, 500);
  ASSERT_EQ(共享二维码.取版本号(), 1);
  ASSERT_EQ(bmp.size(), 54u + 1500u * 500u);
  // Module (x, y) covers pixels 40 + 20x .. 40 + 20x + 19; the image is stored bottom-up.
  const auto 像素 = [&](std::int32_t x, std::int32_t y) {
    return bmp[54 + static_cast<std::size_t>(499 - y) * 1500 + static_cast<std::size_t>(x) * 3];
  };
  for (std::int32_t y = 0; y < 21; ++y) {
    for (std::int32_t x = 0; x < 21; ++x) {
      const std::uint8_t 预期 = 共享二维码.矩阵().取单元值(x, y) == 1 ? 0 : 255;
      ASSERT_EQ(像素(40 + 20 * x, 40 + 20 * y), 预期) << x << "," << y;
      ASSERT_EQ(像素(59 + 20 * x, 59 + 20 * y), 预期) << x << "," << y;
    }
  }
  EXPECT_EQ(像素(39, 40), 255);
  EXPECT_EQ(像素(460, 459), 255);
}

TEST(CreateQrCode, SmallRequestShowsTheTopLeftOfTheSymbol) {
  const 字节集 bmp = 创建二维码("a", "L", 10, 10);
  ASSERT_EQ(bmp.size(), 54u + 32u * 10u);
  // Factor 1, two modules of quiet zone: pixel (2 + x, 2 + y) is module (x, y).
  for (std::int32_t y = 0; y < 8; ++y)
    for (std::int32_t x = 0; x < 8; ++x)
      EXPECT_EQ(bmp[54 + static_cast<std::size_t>(9 - (y + 2)) * 32 + static_cast<std::size_t>(x + 2) * 3],
                共享二维码.矩阵().取单元值(x, y) == 1 ? 0 : 255);
}

// 生成符号 is what every caller encodes with: the routines fill the
// shared record with the same symbol, and it leaves the record alone.
TEST(CreateQrCode, TheSymbolIsAValueTheRoutinesRecordAsIs) {
  struct 例 {
    std::string 内容;
    std::optional<std::string_view> 级别;
  };
  const 例 例表[] = {{"0", std::nullopt},
                     {"A B", "q"},
                     {"http://m.example.com/search_result.html?search_key=雨靴&gid=7", "M"},
                     {std::string(2900, 'x'), "L"},
                     {std::string(3000, '9'), "H"}};
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.内容.substr(0, 40));
    编码二维码("1", "H");
    const 二维码类 之前 = 共享二维码;
    const 二维码类 符号 = 生成符号(e.内容, e.级别);
    EXPECT_TRUE(共享二维码 == 之前);
    EXPECT_TRUE(符号.是否有效());

    编码二维码(e.内容, e.级别);
    EXPECT_TRUE(共享二维码 == 符号);
    const 字节集 位图 = 创建二维码(e.内容, e.级别, 500, 500);
    EXPECT_TRUE(共享二维码 == 符号);
    编码二维码("1", "H");
    const 二维码图像 图像 = 创建二维码图像(e.内容, e.级别, 500, 500);
    EXPECT_TRUE(图像.符号 == 符号);
    EXPECT_TRUE(共享二维码 == 符号);
    EXPECT_EQ(图像.位图, 位图);
  }
}

TEST(CreateQrCode, TheSymbolIsRefusedAsTheRoutineRefusesIt) {
  EXPECT_REPORT(生成符号("  "), "二维码模块", "编码", "没有编码内容");
  EXPECT_REPORT(生成符号(" ", "X"), "二维码模块", "编码", "没有编码内容");
  EXPECT_REPORT(生成符号("1", "LM"), "二维码模块", "创建二维码", "容错等级必须为L、M、Q、H四个之一。");
  EXPECT_REPORT(生成符号("abc\xFF"), "编码类", "追加八位字节", "文本无法转换为UTF-8");
  EXPECT_REPORT(创建二维码图像("1", "H", 100000, 100000), "二维码模块", "创建二维码", "图像尺寸过大");
}

// A request started from the events the encoder lets through, as a second
// click would, while the first one counts its digits.
int 让出次数 = 0;
字节集 内层图像;

TEST(CreateQrCode, RequestStartedFromAPendingEventLeavesTheOuterSymbolWhole) {
  const std::string 外层(300, '5');  // numeric, version 6 at L
  让出次数 = 0;
  内层图像.clear();
  platform::set_event_pump([] {
    // The mode choice pumps twice per digit; the next pump is the count's.
    if (++让出次数 == 601) 内层图像 = 创建二维码("1", "H", 500, 500);
  });
  字节集 bmp;
  try {
    bmp = 创建二维码(外层, "L", 500, 500);
  } catch (...) {
    platform::set_event_pump(nullptr);
    throw;
  }
  platform::set_event_pump(nullptr);
  EXPECT_TRUE(decoders::both_read_bmp(内层图像, "1"));
  EXPECT_TRUE(decoders::both_read_bmp(bmp, 外层));
  EXPECT_EQ(共享二维码.取模式().取名称(), "数字");
  EXPECT_EQ(共享二维码.取容错级别().取名称(), "L");
  EXPECT_EQ(共享二维码.取版本号(), 6);
}

}  // namespace
