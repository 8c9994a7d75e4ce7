// zxing-cpp's writer through MultiFormatWriter: UTF-8 text, the level
// forced, no margin, one pixel a module. Its API has no version setting.

#define ZX_USE_UTF8
#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <vector>

#include "bench/peers.h"

namespace {

// The writer takes 0..8; these give L, M, Q and H (checked at start-up
// with the reader).
constexpr int 对等级别[] = {0, 4, 6, 8};

ZXing::BitMatrix 写(const 工作负载& 负载) {
  return ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
      .setEncoding(ZXing::CharacterSet::UTF8)
      .setEccLevel(对等级别[负载.级别序号])
      .setMargin(0)
      .encode(负载.对等字节, 0, 0);
}

}  // namespace

int zxing编码(const 工作负载& 负载, int /*版本号*/) {
  try {
    return 写(负载).width();
  } catch (...) {
    return 0;
  }
}

std::string zxing所写级别(const 工作负载& 负载) {
  const ZXing::BitMatrix 符号 = 写(负载);
  // Four pixels a module and a four-module quiet zone, for the reader.
  constexpr int 倍 = 4;
  const int 边 = (符号.width() + 8) * 倍;
  std::vector<std::uint8_t> 像素(static_cast<std::size_t>(边) * static_cast<std::size_t>(边), 255);
  for (int y = 0; y < 符号.height(); ++y)
    for (int x = 0; x < 符号.width(); ++x)
      if (符号.get(x, y))
        for (int dy = 0; dy < 倍; ++dy)
          for (int dx = 0; dx < 倍; ++dx)
            像素[static_cast<std::size_t>((y + 4) * 倍 + dy) * static_cast<std::size_t>(边) +
                 static_cast<std::size_t>((x + 4) * 倍 + dx)] = 0;
  return ZXing::ReadBarcode(ZXing::ImageView(像素.data(), 边, 边, ZXing::ImageFormat::Lum)).ecLevel();
}
