#include "items/gb18030_decoder.h"

#include <optional>

#include "platform/encoding.h"

namespace items {

namespace {

bool lead(unsigned char b) noexcept { return b >= 0x81 && b <= 0xFE; }
bool digit(unsigned char b) noexcept { return b >= 0x30 && b <= 0x39; }

// A four-byte character by its index: the BMP's characters outside GBK
// (up to 0x8431A439) and the supplementary planes (0x90308130 to
// 0xE3329A35); the rest of the four-byte space is unassigned.
bool assigned(unsigned char b1, unsigned char b2, unsigned char b3, unsigned char b4) noexcept {
  const long index = (((b1 - 0x81L) * 10 + (b2 - 0x30)) * 126 + (b3 - 0x81)) * 10 + (b4 - 0x30);
  return index <= 39419 || (index >= 189000 && index <= 1237575);
}

constexpr std::string_view euro = "\xE2\x82\xAC";
constexpr char not_text = '\xFF';

}  // namespace

int gb18030_length(std::string_view bytes) noexcept {
  if (bytes.empty()) return -1;
  const auto b1 = static_cast<unsigned char>(bytes[0]);
  if (b1 < 0x80) return 1;
  if (b1 == 0x80) return 1;
  if (!lead(b1)) return 0;
  if (bytes.size() < 2) return -1;
  const auto b2 = static_cast<unsigned char>(bytes[1]);
  if ((b2 >= 0x40 && b2 <= 0x7E) || (b2 >= 0x80 && b2 <= 0xFE)) return 2;
  if (!digit(b2)) return 0;
  if (bytes.size() < 3) return -1;
  const auto b3 = static_cast<unsigned char>(bytes[2]);
  if (!lead(b3)) return 0;
  if (bytes.size() < 4) return -1;
  const auto b4 = static_cast<unsigned char>(bytes[3]);
  if (!digit(b4) || !assigned(b1, b2, b3, b4)) return 0;
  return 4;
}

void gb18030_decoder::convert(std::string_view valid) {
  if (valid.empty()) return;
  if (const std::optional<std::string> text = platform::convert(valid, "GB18030", "UTF-8")) {
    out_ += *text;
    return;
  }
  // The converter refused a character the check let through: one at a
  // time, so only that character is lost.
  while (!valid.empty()) {
    const int n = gb18030_length(valid);
    const std::size_t size = n > 0 ? static_cast<std::size_t>(n) : 1;
    const std::optional<std::string> one = platform::convert(valid.substr(0, size), "GB18030", "UTF-8");
    if (one) {
      out_ += *one;
    } else {
      out_ += not_text;
    }
    valid.remove_prefix(size);
  }
}

std::string_view gb18030_decoder::next_chunk() {
  out_.clear();
  while (out_.empty()) {
    const std::string_view raw = raw_.next_chunk();
    const bool end = raw.empty();
    if (end && carry_.empty()) return {};
    work_.assign(carry_);
    work_.append(raw);
    carry_.clear();
    std::string_view rest = work_;
    std::size_t valid = 0;  // bytes of rest checked and fine, not yet converted
    while (valid < rest.size()) {
      const std::string_view at = rest.substr(valid);
      const int n = gb18030_length(at);
      if (n > 0 && !(n == 1 && at[0] == '\x80')) {
        valid += static_cast<std::size_t>(n);
        continue;
      }
      if (n < 0 && !end) {
        carry_.assign(at);
        break;
      }
      convert(rest.substr(0, valid));
      out_ += n == 1 ? euro : std::string_view(&not_text, 1);
      rest.remove_prefix(valid + 1);
      valid = 0;
    }
    if (carry_.empty()) {
      convert(rest);
    } else {
      convert(rest.substr(0, valid));
    }
  }
  return out_;
}

}  // namespace items
