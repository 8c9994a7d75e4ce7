// The verify module's entry: zxing-cpp's reader behind the C boundary.
// Nothing but the entry is exported, and nothing thrown leaves it.

#include <cstdio>
#include <exception>

// Text as UTF-8 std::string in the library's headers.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "verify/verify_abi.h"

namespace {

int read_codes(const std::uint8_t* grey, int width, int height, int stride, qv_found_fn found, void* closure,
               char* error, std::size_t error_size) {
  try {
    const ZXing::ImageView view(grey, width, height, ZXing::ImageFormat::Lum, stride);
    // A printed code is read as a phone reads it: the whole picture,
    // pure or not, without trying harder than a scanner would.
    const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode);
    int count = 0;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints)) {
      // A transposed reading is of a symbol no writer of ours makes.
      if (!r.isValid() || r.isMirrored()) continue;
      const ZXing::ByteArray& b = r.bytes();
      const std::string text = r.text();
      found(closure, reinterpret_cast<const char*>(b.data()), b.size(), text.data(), text.size());
      ++count;
    }
    return count;
  } catch (const std::exception& e) {
    std::snprintf(error, error_size, "zxing-cpp: %s", e.what());
  } catch (...) {
    std::snprintf(error, error_size, "zxing-cpp failed");
  }
  return -1;
}

constexpr qv_verify_api api{QUORVANE_VERIFY_ABI, read_codes};

}  // namespace

extern "C" __attribute__((visibility("default"))) const qv_verify_api* quorvane_verify_entry() { return &api; }
