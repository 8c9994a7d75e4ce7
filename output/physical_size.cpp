#include "output/physical_size.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "output/error.h"

namespace output {

namespace {

findings::finding size_usage(std::string_view text) {
  return {.what = findings::kind::size_unusable, .text = std::string(text), .limit = largest_size};
}

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Digits with at most one decimal point and a digit before it.
bool decimal(std::string_view s) {
  const std::size_t point = s.find('.');
  if (point == std::string_view::npos) return all_digits(s);
  const std::string_view after = s.substr(point + 1);
  return all_digits(s.substr(0, point)) && (after.empty() || all_digits(after));
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

size_request parse_size(std::string_view text) {
  const std::string t = lower(text);
  std::string_view rest = t;
  size_request size;
  size.millimetres = rest.ends_with("mm");
  if (size.millimetres) rest.remove_suffix(2);
  const std::size_t x = rest.find('x');
  const std::string_view first = rest.substr(0, x);
  const std::string_view second = x == std::string_view::npos ? first : rest.substr(x + 1);
  if (x == std::string_view::npos && !size.millimetres) throw option_error(size_usage(text));

  auto number = [&](std::string_view part) {
    if (part.size() > 12 || !(size.millimetres ? decimal(part) : all_digits(part)))
      throw option_error(size_usage(text));
    const double value = decimal_value(part);
    if (value <= 0 || (!size.millimetres && value > largest_size)) throw option_error(size_usage(text));
    return value;
  };
  size.width = number(first);
  size.height = number(second);
  return size;
}

int parse_dpi(std::string_view text) {
  int dpi = 0;
  if (!all_digits(text) || text.size() > 5 ||
      std::from_chars(text.data(), text.data() + text.size(), dpi).ec != std::errc{} || dpi < 1 || dpi > largest_dpi)
    throw option_error({.what = findings::kind::dpi_unusable, .text = std::string(text), .limit = largest_dpi});
  return dpi;
}

// One division of two whole numbers that doubles hold exactly, so
// correctly rounded; the browser's C++ library has no from_chars for
// floating point.
double decimal_value(std::string_view s) {
  std::int64_t digits = 0;
  std::int64_t scale = 1;
  bool after_point = false;
  for (const char c : s) {
    if (c == '.') {
      after_point = true;
      continue;
    }
    digits = digits * 10 + (c - '0');
    if (after_point) scale *= 10;
  }
  return static_cast<double>(digits) / static_cast<double>(scale);
}

double whole_pixels(double mm, int dpi) noexcept { return std::round(mm * dpi / mm_per_inch); }

std::int32_t pixels_from_mm(double mm, int dpi) noexcept {
  const double pixels = whole_pixels(mm, dpi);
  return pixels > largest_size + 1.0 ? largest_size + 1 : static_cast<std::int32_t>(pixels);
}

double mm_from_pixels(double pixels, int dpi) noexcept { return pixels * mm_per_inch / dpi; }

pixel_size resolve(const size_request& size, int dpi) {
  if (!size.millimetres) return {static_cast<std::int32_t>(size.width), static_cast<std::int32_t>(size.height)};
  const pixel_size pixels{pixels_from_mm(size.width, dpi), pixels_from_mm(size.height, dpi)};
  const std::string asked = mm_text(size.width, 4) + "x" + mm_text(size.height, 4);
  const auto dots = static_cast<std::uint64_t>(dpi);
  if (pixels.width < 1 || pixels.height < 1)
    throw option_error({.what = findings::kind::size_below_pixel, .text = asked, .limit = dots});
  if (pixels.width > largest_size || pixels.height > largest_size)
    throw option_error(
        {.what = findings::kind::size_beyond_pixels, .text = asked, .limit = dots, .count = largest_size});
  return pixels;
}

std::string mm_text(double mm, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, mm);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

}  // namespace output
