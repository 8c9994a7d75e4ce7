// libFuzzer target for 创建二维码 that also reads the symbols back, for long
// runs (scripts/fuzz decoded_qr_code): sizes up to 200 pixels, one input in
// eight up to 1000. Every call must end in exactly the failure report the
// input calls for, or in a BMP whose every byte is what the record and the
// scaling rule give. One input in four is decoded by zbar and by zxing-cpp,
// which must both read exactly the UTF-8 form of the content, and zxing-cpp
// the level asked for.

#include <cstdint>
#include <string>
#include <vector>

#include "qr_request.h"
#include "qrcode/shared_record.h"
#include "support/gray_image.h"
#include "support/zbar_decode.h"
#include "support/zxing_decode.h"

namespace {

// Every pixel against the record's matrix scaled by the whole-number factor
// with the two-module quiet zone.
__attribute__((no_sanitize("coverage"))) void 检查位图(const 字节集& bmp, std::int32_t 宽, std::int32_t 高) {
  const std::int64_t 行 = fuzz::检查位图格式(bmp, 宽, 高);

  const 字节矩阵类& 符号 = 共享二维码.矩阵();
  const std::int32_t w = 符号.取宽度(), h = 符号.取高度();
  const auto [m, 左, 上] = fuzz::推算布局(w, 宽, 高);
  for (std::int32_t y = 0; y < 高; ++y) {
    const std::size_t 行首 = 54 + static_cast<std::size_t>(行) * static_cast<std::size_t>(高 - 1 - y);
    for (std::int32_t x = 0; x < 宽; ++x) {
      bool 深 = false;
      if (x >= 左 && y >= 上 && x < 左 + w * m && y < 上 + h * m) 深 = 符号.取单元值((x - 左) / m, (y - 上) / m) == 1;
      const std::uint8_t 值 = 深 ? 0 : 255;
      const std::size_t p = 行首 + 3 * static_cast<std::size_t>(x);
      if (bmp[p] != 值 || bmp[p + 1] != 值 || bmp[p + 2] != 值) fuzz::不符("BMP pixel differs from the scaled matrix");
    }
  }
}

// The record's matrix at a size both decoders read surely (three pixels a
// module, zxing-cpp's least for version 40, and a four-module quiet zone),
// turned by quarter_turns.
decoders::gray_image 符号图(int quarter_turns) {
  const 字节矩阵类& 符号 = 共享二维码.矩阵();
  return decoders::turned(decoders::draw_modules(
                              符号.取宽度(), [&](int x, int y) { return 符号.取单元值(x, y) == 1; }, 3, 4),
                          quarter_turns);
}

// zbar misses now and then a valid symbol that it reads when the same image
// is turned a quarter: its finder search scans rows and columns, and a run
// of data modules can mislead it. The pixels are already checked against
// the matrix, so what is left to check is the symbol itself.
std::vector<std::string> zbar读(const decoders::gray_image& 图) {
  std::vector<std::string> 读出 = zbar_decode_gray(图.pixels, 图.width, 图.height);
  for (int 转 = 0; 转 < 4 && 读出.size() != 1; ++转) {
    const decoders::gray_image g = 符号图(转);
    读出 = zbar_decode_gray(g.pixels, g.width, g.height);
  }
  return 读出;
}

std::vector<zxing_symbol> zxing读(const decoders::gray_image& 图) {
  std::vector<zxing_symbol> 读出 = zxing_symbols_gray(图.pixels, 图.width, 图.height);
  if (读出.size() != 1) {
    const decoders::gray_image g = 符号图(0);
    读出 = zxing_symbols_gray(g.pixels, g.width, g.height);
  }
  return 读出;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::启动();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::请求 r = fuzz::读请求(data, size, 200, 1000);
  const fuzz::期望 e = fuzz::推算(r);
  const std::optional<字节集> bmp = fuzz::调用(r, e);
  if (!bmp) return 0;
  fuzz::检查记录(e);
  检查位图(*bmp, e.宽, e.高);

  // The decoders need the whole symbol with its quiet zone and a few pixels a module.
  const std::int32_t 全宽 = 共享二维码.取维长度() + 4;
  if (!r.解码 || e.宽 < 3 * 全宽 || e.高 < 3 * 全宽) return 0;
  const std::optional<decoders::gray_image> 图 = decoders::gray_from_bmp(*bmp);
  if (!图) fuzz::不符("the BMP does not read as one");
  const std::vector<std::string> z = zbar读(*图);
  if (z.size() != 1) fuzz::不符("zbar found no symbol (or several):", fuzz::描述(r));
  if (z.front() != *e.utf8) fuzz::不符("zbar read something else than the UTF-8 content:", fuzz::描述(r));
  const std::vector<zxing_symbol> x = zxing读(*图);
  if (x.size() != 1) fuzz::不符("zxing-cpp found no symbol (or several):", fuzz::描述(r));
  if (x.front().bytes != *e.utf8) fuzz::不符("zxing-cpp read something else than the UTF-8 content:", fuzz::描述(r));
  if (x.front().level != e.级别->名称() || x.front().mirrored || x.front().eci)
    fuzz::不符("zxing-cpp read another level, a transposed symbol or an ECI header:", fuzz::描述(r));
  return 0;
}
