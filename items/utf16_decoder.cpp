#include "items/utf16_decoder.h"

#include "items/utf8.h"

namespace items {

namespace {

constexpr char not_text = '\xFF';

// Appends the UTF-8 of whole code units; returns the bytes used (even).
std::size_t decode(std::string_view in, bool big_endian, unsigned& high, std::string& out) {
  std::size_t i = 0;
  for (; i + 2 <= in.size(); i += 2) {
    const auto a = static_cast<unsigned char>(in[i]);
    const auto b = static_cast<unsigned char>(in[i + 1]);
    const unsigned unit = big_endian ? (a << 8 | b) : (b << 8 | a);
    if (high != 0) {
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        append_utf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        high = 0;
        continue;
      }
      out += not_text;
      high = 0;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      high = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      out += not_text;
    } else {
      append_utf8(out, unit);
    }
  }
  return i;
}

}  // namespace

std::string_view utf16_decoder::next_chunk() {
  out_.clear();
  while (out_.empty()) {
    const std::string_view piece = raw_.next_chunk();
    if (piece.empty()) {
      // A text that ends inside a character.
      if (high_ != 0 || !carry_.empty()) out_ += not_text;
      high_ = 0;
      carry_.clear();
      return out_;
    }
    std::string_view in = piece;
    if (!carry_.empty()) {
      carry_ += in.front();
      in.remove_prefix(1);
      decode(carry_, big_endian_, high_, out_);
      carry_.clear();
    }
    const std::size_t used = decode(in, big_endian_, high_, out_);
    carry_.assign(in.substr(used));
  }
  return out_;
}

std::string utf16_to_utf8(std::string_view bytes, bool big_endian) {
  std::string out;
  unsigned high = 0;
  const std::size_t used = decode(bytes, big_endian, high, out);
  if (high != 0 || used < bytes.size()) out += not_text;
  return out;
}

}  // namespace items
