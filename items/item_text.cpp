#include "items/item_text.h"

#include <algorithm>
#include <cstdio>

namespace items {

namespace {

// Decodes valid UTF-8 a character at a time; a byte that starts no
// character is passed on as itself, which is never a control or an
// invisible character past U+00FF.
template <typename Visit>
void each_character(std::string_view text, Visit visit) {
  std::size_t position = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    std::size_t used = 1;
    while (used < length && i + used < text.size() && (static_cast<unsigned char>(text[i + used]) & 0xC0) == 0x80) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + used]) & 0x3F);
      ++used;
    }
    if (used != length) code = lead;
    if (!visit(code, ++position)) return;
    i += used;
  }
}

bool is_control(char32_t code) noexcept { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

}  // namespace

bool changes_direction(char32_t code) noexcept {
  return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

bool is_blank(std::string_view text) noexcept { return text.find_first_not_of(" \t") == std::string_view::npos; }

std::optional<found_character> first_control_character(std::string_view text) noexcept {
  std::optional<found_character> found;
  each_character(text, [&](char32_t code, std::size_t position) {
    if (is_control(code)) found = found_character{code, position};
    return !found;
  });
  return found;
}

bool is_invisible(char32_t code) noexcept {
  return code == 0x00AD || code == 0x180E || (code >= 0x200B && code <= 0x200D) || (code >= 0x2060 && code <= 0x2064) ||
         code == 0xFEFF || changes_direction(code);
}

std::vector<char32_t> invisible_characters(std::string_view text) {
  std::vector<char32_t> found;
  each_character(text, [&](char32_t code, std::size_t) {
    if (is_invisible(code) && std::find(found.begin(), found.end(), code) == found.end()) found.push_back(code);
    return true;
  });
  return found;
}

namespace {

std::optional<findings::finding> text_fault(std::string_view text, findings::kind empty, findings::kind control) {
  findings::finding f;
  if (is_blank(text)) {
    f.what = empty;
    return f;
  }
  if (const std::optional<found_character> c = first_control_character(text)) {
    f.what = control;
    f.code_point = c->code;
    f.count = c->position;
    return f;
  }
  return std::nullopt;
}

}  // namespace

std::optional<findings::finding> cell_text_fault(std::string_view text) {
  return text_fault(text, findings::kind::cell_empty, findings::kind::cell_control_character);
}

std::optional<findings::finding> option_text_fault(std::string_view option, std::string_view text) {
  std::optional<findings::finding> f =
      text_fault(text, findings::kind::option_empty, findings::kind::option_control_character);
  if (f) f->part = option;
  return f;
}

}  // namespace items
