#include "support/decoders.h"

#include <algorithm>
#include <optional>

#include "support/zbar_decode.h"
#include "support/zxing_decode.h"

namespace decoders {

const char* name(decoder d) { return d == decoder::zbar ? "zbar" : "zxing-cpp"; }

std::vector<std::string> read(decoder d, const gray_image& image) {
  return d == decoder::zbar ? zbar_decode_gray(image.pixels, image.width, image.height)
                            : zxing_decode_gray(image.pixels, image.width, image.height);
}

std::string read_alike(const gray_image& image) {
  const std::vector<std::string> zbar = read(decoder::zbar, image);
  return zbar.size() == 1 && read(decoder::zxing, image) == zbar ? zbar.front() : std::string();
}

std::string printable(std::string_view bytes, std::size_t limit) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string s;
  for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x20 && b < 0x7f && b != '\\') {
      s += static_cast<char>(b);
    } else {
      s += "\\x";
      s += hex[b >> 4];
      s += hex[b & 15];
    }
  }
  if (bytes.size() > limit) s += "... (" + std::to_string(bytes.size()) + " bytes)";
  return s;
}

namespace {

std::string first_difference(std::string_view got, std::string_view expected) {
  std::size_t i = 0;
  while (i < got.size() && i < expected.size() && got[i] == expected[i]) ++i;
  return "differs at byte " + std::to_string(i) + " of " + std::to_string(got.size()) + " (expected " +
         std::to_string(expected.size()) + "): " + printable(got.substr(i > 8 ? i - 8 : 0), 48);
}

// What went wrong with one decoder's reading; empty when nothing did.
std::string fault(decoder d, const gray_image& image, std::string_view expected) {
  std::vector<std::string> found;
  for (int turn = 0; turn < 4 && found.empty(); ++turn) found = read(d, turn == 0 ? image : turned(image, turn));
  if (found.size() == 1 && found.front() == expected) return {};
  std::string s = std::string("\n  ") + name(d) + ": ";
  if (found.empty()) {
    for (const zxing_symbol& z : d == decoder::zxing ? zxing_symbols_gray(image.pixels, image.width, image.height)
                                                     : std::vector<zxing_symbol>{})
      if (z.mirrored) return s + "only a transposed symbol found (rows and columns swapped)";
    return s + "no symbol found";
  }
  if (found.size() > 1) return s + std::to_string(found.size()) + " symbols found";
  return s + first_difference(found.front(), expected);
}

testing::AssertionResult verdict(const std::string& faults, std::string_view expected) {
  if (faults.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "expected " << printable(expected) << faults;
}

}  // namespace

testing::AssertionResult reads(decoder d, const gray_image& image, std::string_view expected) {
  return verdict(fault(d, image, expected), expected);
}

testing::AssertionResult reads_bmp(decoder d, std::span<const std::uint8_t> bmp, std::string_view expected) {
  const std::optional<gray_image> image = gray_from_bmp(bmp);
  if (!image) return testing::AssertionFailure() << "not a 24-bit BMP file";
  return reads(d, *image, expected);
}

testing::AssertionResult both_read(const gray_image& image, std::string_view expected) {
  return verdict(fault(decoder::zbar, image, expected) + fault(decoder::zxing, image, expected), expected);
}

testing::AssertionResult both_read_bmp(std::span<const std::uint8_t> bmp, std::string_view expected) {
  const std::optional<gray_image> image = gray_from_bmp(bmp);
  if (!image) return testing::AssertionFailure() << "not a 24-bit BMP file";
  return both_read(*image, expected);
}

testing::AssertionResult both_read_enlarging(const gray_image& image, int module_pixels, std::string_view expected) {
  const int factor = module_pixels >= 3 ? 1 : (3 + module_pixels - 1) / std::max(module_pixels, 1);
  return verdict(fault(decoder::zbar, image, expected) +
                     fault(decoder::zxing, factor == 1 ? image : enlarged(image, factor), expected),
                 expected);
}

}  // namespace decoders
