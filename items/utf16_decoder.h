#pragma once
// UTF-16 text (Excel's "Unicode Text": little-endian with a byte-order
// mark, tab-separated) turned into UTF-8 piece by piece. A surrogate
// without its partner comes out as 0xFF, never valid UTF-8, so that its
// row is refused while the rest is read.

#include <string>
#include <string_view>

#include "items/chunk_source.h"

namespace items {

inline constexpr std::string_view utf16le_byte_order_mark = "\xFF\xFE";
inline constexpr std::string_view utf16be_byte_order_mark = "\xFE\xFF";

class utf16_decoder final : public chunk_source {
 public:
  utf16_decoder(chunk_source& raw, bool big_endian) : raw_(raw), big_endian_(big_endian) {}
  std::string_view next_chunk() override;

 private:
  chunk_source& raw_;
  bool big_endian_;
  std::string carry_;  // an odd byte cut by the end of the last piece
  unsigned high_ = 0;  // a high surrogate waiting for its partner
  std::string out_;
};

// The same for a whole text in memory.
std::string utf16_to_utf8(std::string_view bytes, bool big_endian);

}  // namespace items
