#pragma once
// Bounds on what one item list may hold, so that a wrong file (a disk
// image, /dev/zero, a runaway quote) is refused with a clear message
// instead of filling memory.

#include <cstddef>
#include <cstdint>

namespace items {

// No field longer than this can be part of any QR code. The densest mode
// per character is numeric: version 40 at level L holds 7089 digits, one
// byte each in UTF-8 or GB18030. Alphanumeric holds 4296 characters, byte
// mode 2953 bytes (at most 4429 UTF-8 bytes once GBK's two-byte
// characters are written as three), so 7089 bytes bounds every mode.
inline constexpr std::size_t largest_qr_field = 7089;
// Labels of one row: more is a slip of the keyboard, not a print run.
inline constexpr std::size_t largest_copies = 10000;

struct limits {
  std::uint64_t input_bytes = std::uint64_t{256} << 20;  // 256 MB
  std::uint64_t rows = 10'000'000;
  std::size_t field_bytes = largest_qr_field;
  // The longest tag of a workbook part, attributes and all; Excel's are a
  // few hundred bytes. Text between tags is read in pieces and is bounded
  // by field_bytes instead.
  std::size_t xml_tag_bytes = std::size_t{1} << 20;
};

}  // namespace items
