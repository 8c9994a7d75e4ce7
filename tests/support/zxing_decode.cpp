/*
 * Decodes QR symbols from an 8-bit grey buffer with zxing-cpp, wrapping the pixels in a view
 * without copying, and keeps each valid result's raw bytes with its level, mirroring and ECI
 * flags; zxing_decode_gray narrows these to unmirrored bytes.
 */
#include "support/zxing_decode.h"

// Text as UTF-8 std::string in the library's headers; only raw bytes are used.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

std::vector<zxing_symbol> zxing_symbols_gray(const std::vector<std::uint8_t>& pixels, int width, int height) {
  std::vector<zxing_symbol> found;
  // Short buffers give an empty list before any view is built.
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return found;
  const ZXing::ImageView view(pixels.data(), width, height, ZXing::ImageFormat::Lum);
  const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode);
  for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints)) {
    if (!r.isValid()) continue;
    const ZXing::ByteArray& b = r.bytes();
    found.push_back({std::string(b.begin(), b.end()), r.ecLevel(), r.isMirrored(), r.hasECI()});
  }
  return found;
}

std::vector<std::string> zxing_decode_gray(const std::vector<std::uint8_t>& pixels, int width, int height) {
  std::vector<std::string> found;
  // Transposed readings are dropped, and the bytes are moved out of the temporary list.
  for (zxing_symbol& s : zxing_symbols_gray(pixels, width, height))
    if (!s.mirrored) found.push_back(std::move(s.bytes));
  return found;
}
