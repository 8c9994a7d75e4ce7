#include "output/module_text.h"

#include <algorithm>

#include "output/error.h"
#include "platform/encoding.h"

namespace output {

namespace {

// ASCII is the same in UTF-8 and GBK; most keywords, IDs and hosts are
// ASCII, and they need no converter.
bool ascii(std::string_view text) noexcept {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string module_text(std::string_view utf8, std::string_view what) {
  if (ascii(utf8)) return std::string(utf8);
  auto gbk = platform::utf8_to_gbk(utf8);
  if (!gbk) throw error({.what = findings::kind::text_not_utf8, .part = std::string(what)});
  return std::move(*gbk);
}

std::string utf8_text(std::string_view gbk) {
  if (ascii(gbk)) return std::string(gbk);
  return platform::gbk_to_utf8(gbk).value_or(std::string(gbk));
}

}  // namespace output
