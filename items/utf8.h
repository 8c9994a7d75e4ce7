#pragma once
// UTF-8 as RFC 3629 defines it: no overlong forms, no surrogates, nothing
// past U+10FFFF.

#include <string>
#include <string_view>

namespace items {

// U+FEFF at the start of a text: says it is UTF-8, is never part of it.
inline constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

// Checks UTF-8 a byte at a time, so that text in pieces can be checked
// without joining them.
class utf8_checker {
 public:
  // False when this byte breaks the text; the checker then starts afresh
  // (with this byte, when it can start a character).
  bool feed(unsigned char b) noexcept;
  // True between characters.
  bool complete() const noexcept { return need_ == 0; }

 private:
  bool start(unsigned char b) noexcept;
  unsigned need_ = 0;
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
};

bool is_utf8(std::string_view text) noexcept;

// Appends a code point's UTF-8.
void append_utf8(std::string& out, char32_t c);

// The text without a character cut short at its end.
std::string_view whole_characters(std::string_view text) noexcept;

}  // namespace items
