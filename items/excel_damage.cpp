#include "items/excel_damage.h"

namespace items {

namespace {

bool digit(char c) noexcept { return c >= '0' && c <= '9'; }

std::size_t digits(std::string_view s, std::size_t i) noexcept {
  std::size_t n = 0;
  while (i + n < s.size() && digit(s[i + n])) ++n;
  return n;
}

// [+-]d[.d+]E+dd in either case, as Excel shows a long number and most
// programs write one: the exponent's sign and two digits keep codes such
// as "2E10" out.
bool scientific(std::string_view s) noexcept {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t whole = digits(s, i);
  if (whole == 0) return false;
  i += whole;
  if (i < s.size() && s[i] == '.') {
    const std::size_t part = digits(s, ++i);
    if (part == 0) return false;
    i += part;
  }
  if (i >= s.size() || (s[i] != 'E' && s[i] != 'e')) return false;
  ++i;
  if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return false;
  const std::size_t exponent = digits(s, ++i);
  return exponent >= 2 && i + exponent == s.size();
}

// Digits, a point and only zeros: "600123456789.0".
bool zero_decimals(std::string_view s) noexcept {
  const std::size_t whole = digits(s, 0);
  if (whole == 0 || whole + 1 >= s.size() || s[whole] != '.') return false;
  for (std::size_t i = whole + 1; i < s.size(); ++i) {
    if (s[i] != '0') return false;
  }
  return true;
}

// Groups of three digits after a first group of one to three: "1,234,567".
bool grouped_digits(std::string_view s) noexcept {
  const std::size_t first = digits(s, 0);
  if (first == 0 || first > 3 || first == s.size()) return false;
  std::size_t i = first;
  while (i < s.size()) {
    if (s[i] != ',' || digits(s, i + 1) != 3) return false;
    i += 4;
  }
  return true;
}

}  // namespace

std::optional<findings::kind> excel_damage(std::string_view id) {
  if (scientific(id)) return findings::kind::id_scientific;
  if (zero_decimals(id)) return findings::kind::id_decimal;
  if (grouped_digits(id)) return findings::kind::id_grouped;
  return std::nullopt;
}

}  // namespace items
