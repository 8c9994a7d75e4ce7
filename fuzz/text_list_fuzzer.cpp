// libFuzzer target for text lists in every form the sniffers meet: UTF-16
// with its byte-order mark (either order), UTF-8 or GB18030 without one,
// each separator set or found (ties and quotes never closed included).
// Besides what holds for any list (item_lists.h): a separator chosen is
// never guessed, and a list refused because its separator cannot be told
// is never refused so again once one is chosen.
//
// Input: two flag bytes, then the body.
//  - the first byte: the bounds and the source (item_lists.h, setting_from);
//  - the second byte: bits 0-1 the separator (found, comma, tab,
//    semicolon); bits 2-3 the body as it is, or its UTF-8 text written as
//    UTF-16 little-endian or big-endian with its mark, or its bytes after
//    a UTF-16 mark as they are (odd lengths, lone surrogates); bits 4-5 the
//    encoding (automatic, UTF-8, GB18030, automatic).

#include <cstdint>
#include <string>
#include <string_view>

#include "harness.h"
#include "item_lists.h"

namespace {

const std::string list_name = "items.txt";

// UTF-8 as UTF-16 with its byte-order mark; bytes that are no character
// are taken as Latin-1.
std::string as_utf16(std::string_view text, bool big_endian) {
  std::string out;
  const auto unit = [&](char16_t u) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    out += big_endian ? high : low;
    out += big_endian ? low : high;
  };
  unit(0xFEFF);
  while (!text.empty()) {
    const std::size_t n = fuzz::utf8_character(text);
    char32_t c = static_cast<unsigned char>(text.front());
    if (n > 1) {
      c &= 0x7F >> n;
      for (std::size_t i = 1; i < n; ++i) c = c << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    text.remove_prefix(n > 0 ? n : 1);
    if (c >= 0x10000) {
      unit(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      unit(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      unit(static_cast<char16_t>(c));
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr char chosen[] = {'\0', ',', '\t', ';'};
  static constexpr items::encoding_choice encodings[] = {items::encoding_choice::automatic,
                                                         items::encoding_choice::utf8, items::encoding_choice::gb18030,
                                                         items::encoding_choice::automatic};
  const fuzz::flagged_input in = fuzz::read_flags(data, size);
  fuzz::list_setting setting = fuzz::setting_from(in.a);
  setting.options.separator = chosen[in.b & 3];
  setting.options.encoding = encodings[in.b >> 4 & 3];
  std::string text;
  switch (in.b >> 2 & 3) {
    case 0: text = std::string(in.body); break;
    case 1: text = as_utf16(in.body, false); break;
    case 2: text = as_utf16(in.body, true); break;
    case 3: text = std::string("\xFF\xFE", 2) + std::string(in.body); break;
  }
  const fuzz::list_reading found = fuzz::read_list_both_ways(text, list_name, setting);
  const auto refused_for_separator = [](const fuzz::list_reading& r) {
    return r.error && r.error->starts_with(list_name + ": its fields may be separated by a ");
  };
  const bool unclear = refused_for_separator(found);
  if (setting.options.separator != '\0') {
    if (unclear) fuzz::violated("a separator chosen was still guessed", fuzz::printable(text));
    return 0;
  }
  if (!unclear || setting.source == fuzz::list_source::pipe) return 0;
  for (const char s : {',', '\t', ';'}) {
    fuzz::list_setting again = setting;
    again.options.separator = s;
    const fuzz::list_reading read = fuzz::read_list(text, list_name, again);
    if (refused_for_separator(read))
      fuzz::violated("a list refused for its separator was refused again with one chosen", fuzz::printable(text));
  }
  return 0;
}
