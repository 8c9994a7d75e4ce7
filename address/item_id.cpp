#include "address/item_id.h"

#include <array>

namespace output {

namespace {

constexpr std::array<std::string_view, 8> white_space = {" ", "\t", "\n", "\r", "\v", "\f", "\xC2\xA0", "\xE3\x80\x80"};

std::size_t leading_space(std::string_view text) noexcept {
  for (const std::string_view space : white_space)
    if (text.starts_with(space)) return space.size();
  return 0;
}

std::size_t trailing_space(std::string_view text) noexcept {
  for (const std::string_view space : white_space)
    if (text.ends_with(space)) return space.size();
  return 0;
}

}  // namespace

std::string_view trimmed_item_id(std::string_view utf8) noexcept {
  while (const std::size_t n = leading_space(utf8)) utf8.remove_prefix(n);
  while (const std::size_t n = trailing_space(utf8)) utf8.remove_suffix(n);
  return utf8;
}

bool all_digits(std::string_view text) noexcept {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace output
