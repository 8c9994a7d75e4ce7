/*
 * Formats counts with thousands commas and byte sizes with the largest unit that divides them
 * exactly; size_text builds on grouped.
 */
#include "wording/numbers.h"

namespace wording {

std::string grouped(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it: in 1500 it goes
    // before the 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string size_text(std::uint64_t bytes, language in) {
  constexpr std::uint64_t kb = 1024;
  constexpr std::uint64_t mb = kb * kb;
  // Only exact multiples take a unit, so 1536 falls through to "1,536 bytes".
  if (bytes >= mb && bytes % mb == 0) return grouped(bytes / mb) + " MB";
  if (bytes >= kb && bytes % kb == 0) return grouped(bytes / kb) + " KB";
  if (in == language::chinese) return grouped(bytes) + " 字节";
  return grouped(bytes) + (bytes == 1 ? " byte" : " bytes");
}

}  // namespace wording
