#include "items/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace items {

namespace {

bool all_digits(std::string_view s) noexcept {
  if (s.starts_with('-')) s.remove_prefix(1);
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::string number_text(std::string_view stored) {
  // Digits as written are exact, however many there are.
  if (all_digits(stored)) {
    const bool negative = stored.starts_with('-');
    std::string_view digits = stored.substr(negative ? 1 : 0);
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    std::string out = negative && digits != "0" ? "-" : "";
    out += digits;
    return out;
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
  if (ec != std::errc() || end != stored.data() + stored.size() || !std::isfinite(value)) return std::string(stored);
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    const auto whole = static_cast<std::int64_t>(value);
    return std::to_string(whole == 0 ? 0 : whole);
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

}  // namespace items
