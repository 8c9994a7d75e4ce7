#include "items/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

// The browser's C++ library (emscripten's libc++) has no floating-point
// from_chars or to_chars. Its C library's strtod and "%.*G" read and write
// the same there, where the locale is always "C"; strtod's extra forms
// (spaces and '+' before the number, hexadecimal) are refused first.
#if defined(__EMSCRIPTEN__)
bool read_double(std::string_view s, double& value) {
  if (s.empty() || s.front() == ' ' || s.front() == '+' || s.find_first_of("xX \t\n\r\f\v") != std::string_view::npos)
    return false;
  const std::string text(s);
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

std::string written_double(double value) {
  char buffer[32];
  const int n = std::snprintf(buffer, sizeof buffer, "%.15G", value);
  return std::string(buffer, static_cast<std::size_t>(n));
}
#else
bool read_double(std::string_view s, double& value) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

std::string written_double(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}
#endif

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
  if (!read_double(stored, value) || !std::isfinite(value)) return std::string(stored);
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    const auto whole = static_cast<std::int64_t>(value);
    return std::to_string(whole == 0 ? 0 : whole);
  }
  return written_double(value);
}

}  // namespace items
