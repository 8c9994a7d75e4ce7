#include "items/utf8.h"

namespace items {

bool utf8_checker::start(unsigned char b) noexcept {
  low_ = 0x80;
  high_ = 0xBF;
  if (b < 0x80) return true;
  if (b >= 0xC2 && b <= 0xDF) {
    need_ = 1;
  } else if (b == 0xE0) {
    need_ = 2;
    low_ = 0xA0;
  } else if (b == 0xED) {
    need_ = 2;
    high_ = 0x9F;
  } else if (b >= 0xE1 && b <= 0xEF) {
    need_ = 2;
  } else if (b == 0xF0) {
    need_ = 3;
    low_ = 0x90;
  } else if (b >= 0xF1 && b <= 0xF3) {
    need_ = 3;
  } else if (b == 0xF4) {
    need_ = 3;
    high_ = 0x8F;
  } else {
    return false;
  }
  return true;
}

bool utf8_checker::feed(unsigned char b) noexcept {
  if (need_ == 0) return start(b);
  if (b < low_ || b > high_) {
    need_ = 0;
    start(b);
    return false;
  }
  --need_;
  low_ = 0x80;
  high_ = 0xBF;
  return true;
}

bool is_utf8(std::string_view text) noexcept {
  utf8_checker check;
  for (const char c : text) {
    if (!check.feed(static_cast<unsigned char>(c))) return false;
  }
  return check.complete();
}

std::string_view whole_characters(std::string_view text) noexcept {
  // Step back over the continuation bytes to the last lead byte.
  std::size_t i = text.size();
  std::size_t continuation = 0;
  while (i > 0 && continuation < 4 && (static_cast<unsigned char>(text[i - 1]) & 0xC0) == 0x80) {
    --i;
    ++continuation;
  }
  if (i == 0) return text;
  const auto lead = static_cast<unsigned char>(text[i - 1]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length > continuation + 1) return text.substr(0, i - 1);
  return text;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace items
