#include "harness.h"

#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define QUORVANE_FUZZ_HEAP 1
#endif
#endif

namespace fuzz {

void violated(std::string_view property, std::string_view detail) {
  std::fprintf(stderr, "\n*** %.*s\n%.*s\n", static_cast<int>(property.size()), property.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

std::string printable(std::string_view bytes, std::size_t limit) {
  static const char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == '"' || b == '\\') {
      out += '\\';
      out += static_cast<char>(b);
    } else if (b >= 0x20 && b < 0x7F) {
      out += static_cast<char>(b);
    } else {
      out += "\\x";
      out += hex[b >> 4];
      out += hex[b & 15];
    }
  }
  out += bytes.size() > limit ? "\"..." : "\"";
  return out;
}

flagged_input read_flags(const std::uint8_t* data, std::size_t size) {
  flagged_input in;
  if (size > 0) in.a = data[0];
  if (size > 1) in.b = data[1];
  const std::size_t used = size < 2 ? size : 2;
  in.body = std::string_view(reinterpret_cast<const char*>(data) + used, size - used);
  return in;
}

void run_list_input(const std::uint8_t* data, std::size_t size, void (*records)(const flagged_input&),
                    void (*as_given)(const flagged_input&)) {
  const flagged_input in = read_flags(data, size);
  ((in.b & 1) != 0 ? records : as_given)(in);
}

std::size_t utf8_character(std::string_view text) noexcept {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) return 0;
    code = code << 6 | (b & 0x3F);
  }
  static constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool valid_utf8(std::string_view text) noexcept {
  while (!text.empty()) {
    const std::size_t n = utf8_character(text);
    if (n == 0) return false;
    text.remove_prefix(n);
  }
  return true;
}

std::size_t heap_in_use() noexcept {
#ifdef QUORVANE_FUZZ_HEAP
  return __sanitizer_get_current_allocated_bytes();
#else
  return 0;
#endif
}

}  // namespace fuzz
