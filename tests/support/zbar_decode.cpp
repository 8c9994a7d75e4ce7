/*
 * Decodes QR symbols from an 8-bit grey buffer with zbar: a scanner limited to QR in binary mode
 * scans an image that borrows the caller's pixels, and each symbol's bytes are collected in the
 * order zbar lists them. The unique_ptr deleters free both zbar objects on every return path.
 */
#include "support/zbar_decode.h"

#include <zbar.h>

#include <memory>

using namespace zbar;  // zbar.h puts its C API in this namespace under C++

namespace {

struct scanner_deleter {
  void operator()(zbar_image_scanner_t* s) const noexcept { zbar_image_scanner_destroy(s); }
};
struct image_deleter {
  void operator()(zbar_image_t* i) const noexcept { zbar_image_destroy(i); }
};

}  // namespace

std::vector<std::string> zbar_decode_gray(const std::vector<std::uint8_t>& pixels, int width, int height) {
  std::vector<std::string> found;
  // With fewer pixels than width times height zbar would be handed a short buffer, so nothing is
  // scanned.
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return found;
  std::unique_ptr<zbar_image_scanner_t, scanner_deleter> scanner(zbar_image_scanner_create());
  // Every symbology is switched off first so that only QR is enabled.
  zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
  zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
  // Raw bytes: without this zbar guesses a charset and may re-encode UTF-8.
  zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);

  std::unique_ptr<zbar_image_t, image_deleter> image(zbar_image_create());
  zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
  zbar_image_set_size(image.get(), static_cast<unsigned>(width), static_cast<unsigned>(height));
  // The null cleanup handler leaves the memory to the vector; the image, declared after the
  // scanner, is destroyed first, while pixels still lives.
  zbar_image_set_data(image.get(), pixels.data(),
                      static_cast<unsigned long>(width) * static_cast<unsigned long>(height), nullptr);
  // zbar returns the number of symbols or a negative value on error; zero and errors both give an
  // empty list.
  if (zbar_scan_image(scanner.get(), image.get()) <= 0) return found;
  for (const zbar_symbol_t* s = zbar_image_first_symbol(image.get()); s != nullptr; s = zbar_symbol_next(s)) {
    if (zbar_symbol_get_type(s) != ZBAR_QRCODE) continue;
    // Taking the length keeps any bytes after an embedded zero.
    found.emplace_back(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s));
  }
  return found;
}
