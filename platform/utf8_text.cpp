#include "platform/text.h"

// The character set of the module's texts in the browser: UTF-8. The
// browser's C library cannot write GBK and misreads part of GB18030, so
// the module there works on the page's own UTF-8 (encoding_utf8.cpp).
// Every byte of a UTF-8 character past its first is 0x80 or above and
// can never be read as a character of its own, so nothing is double-byte.

namespace platform {

namespace {
// U+3000, the ideographic space.
constexpr std::string_view ideographic_space = "\xE3\x80\x80";
}  // namespace

bool starts_double_byte(std::string_view, std::size_t) noexcept { return false; }

std::string remove_spaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, ideographic_space.size()) == ideographic_space) {
      i += ideographic_space.size();
    } else {
      if (text[i] != ' ') out.push_back(text[i]);
      ++i;
    }
  }
  return out;
}

}  // namespace platform
