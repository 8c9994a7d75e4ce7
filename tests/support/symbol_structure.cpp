/*
 * Checks a QR matrix's fixed parts without a decoder: format_word and version_word compute the
 * expected BCH words, read_format and read_version gather both stored copies bit by bit, and fault
 * checks size, finders, timing, dark module, format and version in that order, returning a text
 * for the first mismatch or an empty string.
 */
#include "support/symbol_structure.h"

#include <algorithm>
#include <cstdlib>

namespace symbol_structure {

namespace {

// A module is dark exactly when its cell holds 1.
bool dark(const 字节矩阵类& m, std::int32_t x, std::int32_t y) { return m.取单元值(x, y) == 1; }

// Remainder of value (already shifted left by the degree) modulo generator.
std::int32_t bch_remainder(std::int32_t value, std::int32_t generator, int degree, int top_bit) {
  // Long division over GF(2): each set bit from top_bit down to degree is cancelled by XOR with
  // the generator shifted beneath it, leaving a remainder below degree bits.
  for (int i = top_bit; i >= degree; --i)
    if (value >> i & 1) value ^= generator << (i - degree);
  return value;
}

}  // namespace

std::int32_t format_word(char level, std::int32_t mask) {
  // Level bits are L=1, M=0, Q=3, H=2, and any other letter also gives 2. Example: 'M' with mask 0
  // gives data 0 and remainder 0, so the word is just 0x5412.
  const std::int32_t bits = level == 'L' ? 1 : level == 'M' ? 0 : level == 'Q' ? 3 : 2;
  const std::int32_t data = bits << 3 | mask;
  return (data << 10 | bch_remainder(data << 10, 0x537, 10, 14)) ^ 0x5412;
}

std::int32_t version_word(std::int32_t version) { return version << 12 | bch_remainder(version << 12, 0x1F25, 12, 17); }

std::pair<std::int32_t, std::int32_t> read_format(const 字节矩阵类& m) {
  const std::int32_t n = m.取宽度();
  std::int32_t a = 0, b = 0;
  const auto put = [&](std::int32_t& w, std::int32_t i, std::int32_t x, std::int32_t y) {
    w |= static_cast<std::int32_t>(dark(m, x, y)) << i;
  };
  // Bits 0 to 5 go down column 8, row 6 is skipped as timing, and bits 9 to 14 run leftward along
  // row 8 from x=5, skipping column 6.
  for (std::int32_t i = 0; i <= 5; ++i) put(a, i, 8, i);
  put(a, 6, 8, 7);
  put(a, 7, 8, 8);
  put(a, 8, 7, 8);
  for (std::int32_t i = 9; i <= 14; ++i) put(a, i, 14 - i, 8);
  // Second copy: bits 0 to 7 leftward along row 8 from the right edge, bits 8 to 14 down column 8
  // from row n-7, so the dark module at (8, n-8) is left out.
  for (std::int32_t i = 0; i <= 7; ++i) put(b, i, n - 1 - i, 8);
  for (std::int32_t i = 8; i <= 14; ++i) put(b, i, 8, n - 15 + i);
  return {a, b};
}

std::pair<std::int32_t, std::int32_t> read_version(const 字节矩阵类& m) {
  const std::int32_t n = m.取宽度();
  std::int32_t bottom_left = 0, top_right = 0;
  for (std::int32_t i = 0; i < 18; ++i) {
    // Bit i sits at column i/3, row n-11+i%3 of a 6 by 3 block; the top-right copy is the same
    // block transposed.
    bottom_left |= static_cast<std::int32_t>(dark(m, i / 3, n - 11 + i % 3)) << i;
    top_right |= static_cast<std::int32_t>(dark(m, n - 11 + i % 3, i / 3)) << i;
  }
  return {bottom_left, top_right};
}

std::string fault(const 字节矩阵类& m, char level, std::int32_t mask) {
  const std::int32_t n = m.取宽度();
  // Sides run from 21 to 177 in steps of 4, so n=25 gives version 2.
  if (n != m.取高度() || n < 21 || n > 177 || (n - 17) % 4 != 0) return "not the size of a QR symbol";
  const std::int32_t version = (n - 17) / 4;
  for (const auto& [cx, cy] : {std::pair{0, 0}, std::pair{n - 7, 0}, std::pair{0, n - 7}})
    for (std::int32_t dy = -1; dy <= 7; ++dy)
      for (std::int32_t dx = -1; dx <= 7; ++dx) {
        const std::int32_t x = cx + dx, y = cy + dy;
        if (x < 0 || y < 0 || x >= n || y >= n) continue;
        // Rings around the finder's centre: 0 and 1 dark, 2 light, 3 dark, 4 the light separator.
        const std::int32_t ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
        if (dark(m, x, y) != (ring != 2 && ring != 4))
          return "finder pattern or separator at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
  for (std::int32_t i = 8; i < n - 8; ++i)
    if (dark(m, i, 6) != (i % 2 == 0) || dark(m, 6, i) != (i % 2 == 0)) return "timing pattern at " + std::to_string(i);
  if (!dark(m, 8, n - 8)) return "the dark module is light";
  const std::int32_t format = format_word(level, mask);
  if (read_format(m) != std::pair{format, format}) return "format information differs from the level and mask";
  // Version information is checked only from version 7, as smaller symbols carry none.
  if (version >= 7 && read_version(m) != std::pair{version_word(version), version_word(version)})
    return "version information differs from the version";
  return {};
}

}  // namespace symbol_structure
