// Seeded random texts of every kind a seller might type (digits, the
// alphanumeric set, ASCII with control bytes, Chinese, emoji and all of
// them mixed), at every level and at lengths across all 40 versions, go
// through 创建二维码 as the window and the tool call it. Two decoders that
// share no code, zbar and zxing-cpp, must each read back exactly the UTF-8
// bytes of the text, and the record must hold the mode and the smallest
// version whose data capacity is at least the data bytes plus 3.
//
// Text i is made from the seed and i alone, so a failure names the text
// to replay. QUORVANE_DIFFERENTIAL_TEXTS sets how many texts run (the
// sanitizer build defaults to a slice), QUORVANE_DIFFERENTIAL_SEED another
// seed for a wider search.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "containers/byte_array.h"
#include "platform/encoding.h"
#include "platform/text.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/shared_record.h"
#include "tables/table_globals.h"
#include "support/decoders.h"
#include "support/failure_capture.h"
#include "support/symbol_structure.h"
#include "support/zxing_decode.h"

namespace {

// Runs split the texts between them so that ctest keeps both cores busy.
constexpr int 分片数 = 8;

#if defined(__SANITIZE_ADDRESS__)
constexpr int 默认条数 = 800;
#else
constexpr int 默认条数 = 5000;
#endif

int 环境整数(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

enum class 种类 { 数字, 字母数字, ASCII, 中文, 表情, 混合 };
constexpr const char* 种类名[] = {"digits", "alphanumeric", "ASCII", "Chinese", "emoji", "mixed"};

void 追加UTF8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | c >> 6);
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | c >> 12);
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | c >> 18);
    s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

constexpr std::string_view 字母数字集 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

struct 区间 {
  char32_t 起, 止;
};

// Code points in ranges whose every character GB18030 holds, so the text
// reaches the module whole whatever it is.
constexpr 区间 中文区[] = {{0x4E00, 0x9FA5}, {0x3001, 0x3011}, {0xFF01, 0xFF5E}};
constexpr 区间 表情区[] = {{0x1F300, 0x1F5FF}, {0x1F600, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F900, 0x1F9FF},
                           {0x2600, 0x26FF},   {0xFE0F, 0xFE0F},   {0x200D, 0x200D}};
constexpr 区间 其他区[] = {{0xA0, 0xFF},     {0x391, 0x3C9},     {0x410, 0x44F},   {0x3041, 0x30FF},
                           {0xAC00, 0xD7A3}, {0x20000, 0x2A6DF}, {0x20AC, 0x20AC}, {0x3000, 0x3000}};

template <std::size_t N>
char32_t 取自(std::mt19937_64& rng, const 区间 (&区)[N]) {
  const 区间& r = 区[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
  return std::uniform_int_distribution<char32_t>(r.起, r.止)(rng);
}

char32_t 取ASCII(std::mt19937_64& rng) {
  // Mostly printable, now and then a control byte (tab, CR, LF, NUL, ...).
  return std::uniform_int_distribution<int>(0, 15)(rng) == 0 ? std::uniform_int_distribution<char32_t>(0, 0x1F)(rng)
                                                             : std::uniform_int_distribution<char32_t>(0x20, 0x7E)(rng);
}

char32_t 取字符(种类 k, std::mt19937_64& rng) {
  switch (k) {
    case 种类::数字: return static_cast<char32_t>('0' + std::uniform_int_distribution<int>(0, 9)(rng));
    case 种类::字母数字:
      return static_cast<char32_t>(字母数字集[std::uniform_int_distribution<std::size_t>(0, 44)(rng)]);
    case 种类::ASCII: return 取ASCII(rng);
    case 种类::中文: return 取自(rng, 中文区);
    case 种类::表情: return 取自(rng, 表情区);
    case 种类::混合: break;
  }
  switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
    case 0: return 取字符(种类::字母数字, rng);
    case 1: return 取ASCII(rng);
    case 2:
    case 3: return 取自(rng, 中文区);
    case 4: return 取自(rng, 表情区);
    default: return 取自(rng, 其他区);
  }
}

// The mode the bytes call for, and the bytes its data bits take: all
// digits numeric, all in the 45-character set alphanumeric, anything else
// the UTF-8 bytes. Kept up to date character by character, so building a
// long text stays linear.
class 数据量 {
 public:
  void 加(std::string_view utf8) {
    for (const char c : utf8) {
      全数字_ = 全数字_ && c >= '0' && c <= '9';
      全字母数字_ = 全字母数字_ && 字母数字集.find(c) != std::string_view::npos;
    }
    长度_ += static_cast<std::int32_t>(utf8.size());
  }
  const char* 模式名() const { return 全数字_ ? "数字" : 全字母数字_ ? "字母数字" : "字节"; }
  std::int32_t 字节数() const {
    const std::int32_t n = 长度_;
    if (全数字_) return (10 * (n / 3) + (n % 3 == 2 ? 7 : n % 3 == 1 ? 4 : 0) + 7) / 8;
    if (全字母数字_) return (11 * (n / 2) + 6 * (n % 2) + 7) / 8;
    return n;
  }

 private:
  bool 全数字_ = true;
  bool 全字母数字_ = true;
  std::int32_t 长度_ = 0;
};

const 容错级别类& 级别(int i) {
  const 容错级别类* const 表[] = {&容错级别表.L, &容错级别表.M, &容错级别表.Q, &容错级别表.H};
  return *表[i];
}

std::int32_t 容量(std::int32_t 版本号, const 容错级别类& l) {
  const 版本类& v = 版本表[static_cast<std::size_t>(版本号 - 1)];
  return v.取总字节数() - v.容错块(l).取容错字节总数();
}

// The smallest version whose data capacity is at least n + 3; 0 when none.
std::int32_t 应选版本(std::int32_t n, const 容错级别类& l) {
  for (std::int32_t v = 1; v <= 40; ++v)
    if (容量(v, l) >= n + 3) return v;
  return 0;
}

struct 样本 {
  std::string utf8;
  种类 k;
  int 级别序号;
};

// Text i of the seed: a level, a version drawn evenly from 1 to 40 and a
// data length inside that version's range (often right at its top or its
// bottom), filled with characters of one kind up to that length.
样本 生成(std::uint64_t 种子, int i) {
  std::seed_seq 播种{static_cast<std::uint32_t>(种子), static_cast<std::uint32_t>(种子 >> 32),
                     static_cast<std::uint32_t>(i)};
  std::mt19937_64 rng(播种);
  样本 s;
  s.k = static_cast<种类>(std::uniform_int_distribution<int>(0, 5)(rng));
  s.级别序号 = std::uniform_int_distribution<int>(0, 3)(rng);
  const 容错级别类& l = 级别(s.级别序号);
  const std::int32_t v = std::uniform_int_distribution<std::int32_t>(1, 40)(rng);
  const std::int32_t 上 = 容量(v, l) - 3, 下 = v == 1 ? 1 : 容量(v - 1, l) - 2;
  const int 落点 = std::uniform_int_distribution<int>(0, 7)(rng);
  const std::int32_t 目标 = 落点 < 2 ? 上 : 落点 == 2 ? 下 : std::uniform_int_distribution<std::int32_t>(下, 上)(rng);

  // The first character is never a space, so no text is empty once spaces
  // are removed. A character that does not fit is drawn again a few times
  // (an emoji may not, a digit may) before the text is closed; a text with
  // room for less than one character of its kind gets a digit.
  数据量 已有;
  for (int 失败 = 0; 失败 < 8;) {
    const char32_t c = s.utf8.empty() && 失败 == 7 ? U'7' : 取字符(s.k, rng);
    if (s.utf8.empty() && (c == U' ' || c == U'\u3000')) continue;
    std::string 字符;
    追加UTF8(字符, c);
    数据量 加长 = 已有;
    加长.加(字符);
    if (加长.字节数() > 目标) {
      ++失败;
      continue;
    }
    已有 = 加长;
    s.utf8 += 字符;
  }
  return s;
}

class Differential : public testing::TestWithParam<int> {};

TEST_P(Differential, BothDecodersReadTheTextFromTheSmallestVersion) {
  const int 条数 = 环境整数("QUORVANE_DIFFERENTIAL_TEXTS", 默认条数);
  const auto 种子 = static_cast<std::uint64_t>(环境整数("QUORVANE_DIFFERENTIAL_SEED", 21));
  constexpr char 字母[] = "LMQH";
  int 读过 = 0;
  for (int i = GetParam(); i < 条数; i += 分片数) {
    const 样本 s = 生成(种子, i);
    数据量 d;
    d.加(s.utf8);
    const 容错级别类& l = 级别(s.级别序号);
    const std::int32_t 版本 = 应选版本(d.字节数(), l);
    const std::string 情形 = "text " + std::to_string(i) + " of seed " + std::to_string(种子) + ": " +
                             种类名[static_cast<int>(s.k)] + ", level " + 字母[s.级别序号] + ", " +
                             std::to_string(s.utf8.size()) + " UTF-8 bytes, " + std::to_string(d.字节数()) +
                             " data bytes: " + decoders::printable(s.utf8, 80);
    ASSERT_GT(版本, 0) << 情形;
    const std::optional<std::string> gbk = platform::utf8_to_gbk(s.utf8);
    ASSERT_TRUE(gbk && platform::gbk_to_utf8(*gbk) == s.utf8) << "GB18030 does not hold " << 情形;

    // Each decoder gets the image at the resolution it reads quickly and
    // surely: zbar two pixels a module, zxing-cpp three.
    const auto 图 = [&](std::int32_t 每模块像素) {
      const std::int32_t 边 = (17 + 4 * 版本 + 4) * 每模块像素;
      try {
        return 创建二维码(*gbk, std::string_view(&字母[s.级别序号], 1), 边, 边);
      } catch (const 捕获的报告& r) {
        ADD_FAILURE() << platform::convert_or_empty(r.文本, "GBK", "UTF-8") << "\n" << 情形;
        return 字节集{};
      }
    };
    const 字节集 小图 = 图(2);
    if (HasFailure()) return;
    EXPECT_TRUE(decoders::reads_bmp(decoders::decoder::zbar, 小图, s.utf8)) << 情形;
    EXPECT_EQ(共享二维码.取版本号(), 版本) << 情形;
    EXPECT_EQ(共享二维码.模式().名称(), d.模式名()) << 情形;
    EXPECT_EQ(共享二维码.容错级别().名称(), l.名称()) << 情形;
    EXPECT_EQ(symbol_structure::fault(共享二维码.矩阵(), 字母[s.级别序号], 共享二维码.取掩码()), "") << 情形;

    // zxing-cpp also says which level the format bits carry, and whether it
    // needed an ECI header or a transposed drawing to read the data.
    const std::optional<decoders::gray_image> 灰 = decoders::gray_from_bmp(图(3));
    ASSERT_TRUE(灰) << 情形;
    const std::vector<zxing_symbol> 读出 = zxing_symbols_gray(灰->pixels, 灰->width, 灰->height);
    ASSERT_EQ(读出.size(), 1u) << "zxing-cpp found " << 读出.size() << " symbols in " << 情形;
    EXPECT_TRUE(读出[0].bytes == s.utf8) << "zxing-cpp read " << decoders::printable(读出[0].bytes, 80) << " from "
                                         << 情形;
    EXPECT_EQ(读出[0].level, std::string(1, 字母[s.级别序号])) << 情形;
    EXPECT_FALSE(读出[0].mirrored) << 情形;
    EXPECT_FALSE(读出[0].eci) << 情形;
    ++读过;
    if (HasFailure()) return;  // one text's whole story is enough to go on
  }
  std::printf("[ covered  ] %d texts of seed %llu in this run (%d in all)\n", 读过,
              static_cast<unsigned long long>(种子), 条数);
}

INSTANTIATE_TEST_SUITE_P(Texts, Differential, testing::Range(0, 分片数));

}  // namespace
