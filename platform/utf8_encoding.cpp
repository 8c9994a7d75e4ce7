#include "platform/encoding.h"

#include <emscripten/emscripten.h>

// The browser's conversions. The module's texts there are the page's UTF-8
// (utf8_text.cpp): the browser's C library cannot write GBK or GB18030 and
// reads back part of GB18030 (its four-byte codes, every character beyond
// the BMP) as other characters, so a round trip through it would change
// what a code says. Every name of the module's encoding (GB2312, GBK,
// CP936) therefore means UTF-8 here, and a conversion checks the text and
// copies it. GB18030 is a list file's own encoding, read by the browser's
// decoder, which knows all of it.

namespace platform {

namespace {

bool module_encoding(std::string_view name) {
  return name == "GB2312" || name == "GBK" || name == "CP936" || name == "UTF-8";
}

// Decodes GB18030 bytes into out as UTF-8 (room: three bytes a byte, the
// most a character grows); the bytes written, or -1 when they are not
// GB18030 text.
EM_JS(int, browser_gb18030_to_utf8, (const char* bytes, int length, char* out, int room), {
  try {
    const text = new TextDecoder('gb18030', {fatal : true}).decode(HEAPU8.slice(bytes, bytes + length));
    return new TextEncoder().encodeInto(text, HEAPU8.subarray(out, out + room)).written;
  } catch (e) {
    return -1;
  }
});

std::optional<std::string> from_gb18030(std::string_view bytes) {
  std::string out(3 * bytes.size(), '\0');
  const int written =
      browser_gb18030_to_utf8(bytes.data(), static_cast<int>(bytes.size()), out.data(), static_cast<int>(out.size()));
  if (written < 0) return std::nullopt;
  out.resize(static_cast<std::size_t>(written));
  return out;
}

// Well-formed UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing
// past U+10FFFF.
bool valid_utf8(std::string_view text) noexcept {
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

std::optional<std::string> convert(std::string_view bytes, std::string_view from, std::string_view to) {
  if (from == "GB18030" && to == "UTF-8") return from_gb18030(bytes);
  if (!module_encoding(from) || !module_encoding(to) || !valid_utf8(bytes)) return std::nullopt;
  return std::string(bytes);
}

std::string convert_or_empty(std::string_view bytes, std::string_view from, std::string_view to) {
  return convert(bytes, from, to).value_or(std::string());
}

std::optional<std::string> gbk_to_utf8(std::string_view gbk) { return convert(gbk, "GBK", "UTF-8"); }

std::optional<std::string> utf8_to_gbk(std::string_view utf8) { return convert(utf8, "UTF-8", "GBK"); }

}  // namespace platform
