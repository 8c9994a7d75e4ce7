// libFuzzer target for 创建二维码, lean enough for CI: small images and no
// decoder. Every call must end in exactly the failure report the input
// calls for, or in a BMP with the right header and size whose picture is
// the record's matrix, scaled by the whole-number rule with its quiet zone,
// checked module by module (two corner pixels of every module-sized cell of
// the image); the record itself is checked against the rules, down to the
// fixed patterns and the format and version information. Reading symbols
// back is the decoding target's work (decoded_qr_code_fuzzer.cpp).

#include <algorithm>
#include <cstdint>
#include <limits>

#include "qr_request.h"
#include "qrcode/shared_record.h"

namespace {

// Sizes up to this many pixels a side; a large-size input instead asks for
// anything up to the 64-bit limit, which mostly meets the size bound.
constexpr std::int32_t 小上限 = 96;
// An accepted size larger than this is left to the decoding target.
constexpr std::int64_t 最多像素 = 1 << 16;

std::int32_t 向下整除(std::int32_t a, std::int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

__attribute__((no_sanitize("coverage"))) void 检查位图(const 字节集& bmp, std::int32_t 宽, std::int32_t 高) {
  const std::int64_t 行 = fuzz::检查位图格式(bmp, 宽, 高);

  const 字节矩阵类& 符号 = 共享二维码.矩阵();
  const std::int32_t n = 符号.取宽度();
  const auto [m, 左, 上] = fuzz::推算布局(n, 宽, 高);
  const auto 暗 = [&](std::int32_t x, std::int32_t y) {
    const std::size_t p = 54 + static_cast<std::size_t>(行 * (高 - 1 - y) + 3 * x);
    if (bmp[p] != bmp[p + 1] || bmp[p] != bmp[p + 2] || (bmp[p] != 0 && bmp[p] != 255))
      fuzz::不符("BMP pixel neither black nor white");
    return bmp[p] == 0;
  };
  // Cells of the module grid laid over the whole image, margins included.
  for (std::int32_t ky = 向下整除(-上, m); ky <= 向下整除(高 - 1 - 上, m); ++ky)
    for (std::int32_t kx = 向下整除(-左, m); kx <= 向下整除(宽 - 1 - 左, m); ++kx) {
      const bool 应暗 = kx >= 0 && ky >= 0 && kx < n && ky < n && 符号.取单元值(kx, ky) == 1;
      const std::int32_t x0 = std::max(左 + kx * m, 0), x1 = std::min(左 + kx * m + m - 1, 宽 - 1);
      const std::int32_t y0 = std::max(上 + ky * m, 0), y1 = std::min(上 + ky * m + m - 1, 高 - 1);
      if (暗(x0, y0) != 应暗 || 暗(x1, y1) != 应暗) fuzz::不符("BMP differs from the scaled matrix");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::启动();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::请求 r = fuzz::读请求(data, size, 小上限, std::numeric_limits<std::int64_t>::max());
  const fuzz::期望 e = fuzz::推算(r);
  if (!e.失败 && std::int64_t{e.宽} * e.高 > 最多像素) return 0;
  const std::optional<字节集> bmp = fuzz::调用(r, e);
  if (!bmp) return 0;
  fuzz::检查记录(e);
  检查位图(*bmp, e.宽, e.高);
  return 0;
}
