/*
 * Parses and prints six-digit hex colours and judges whether dark modules on a light background
 * can be told apart: each channel is made linear as sRGB does, weighted into a relative luminance,
 * and the light colour's luminance less the dark one's is checked for sign and against
 * least_contrast.
 */
#include "output/colour.h"

#include <cmath>

namespace output {

namespace {

// -1 marks a character that is not a hex digit, which makes parse_colour reject the text.
int hex_digit(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

double linear(std::uint8_t value) noexcept {
  const double c = value / 255.0;
  // Values near black are scaled straight; e.g. 10 gives 10/255 ≈ 0.0392, below 0.04045, so
  // 0.0392/12.92 ≈ 0.0030.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Whole percent, rounded down, so a contrast just short of the least never
// reads as equal to it.
std::uint64_t percent(double fraction) { return static_cast<std::uint64_t>(std::floor(fraction * 100 + 1e-9)); }

}  // namespace

std::optional<colour> parse_colour(std::string_view text) {
  // Only one leading '#' is dropped; "##112233" then has seven characters and fails.
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  std::uint8_t parts[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const int high = hex_digit(text[2 * i]);
    const int low = hex_digit(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // Two digits make one channel; "7F" gives 7*16+15 = 127.
    parts[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return colour{parts[0], parts[1], parts[2]};
}

std::string hex_text(colour c) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  for (const std::uint8_t v : {c.red, c.green, c.blue}) {
    // High nibble then low: 0xAB gives "A" then "B".
    out += digits[v >> 4];
    out += digits[v & 0xF];
  }
  return out;
}

double relative_luminance(colour c) noexcept {
  return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

std::optional<findings::finding> contrast_problem(colour dark, colour light) {
  // Black on white gives 1 - 0 = 1, the most there can be; swapping them gives -1.
  const double contrast = relative_luminance(light) - relative_luminance(dark);
  // A negative difference means the dark colour is the lighter one.
  if (contrast < 0)
    return findings::finding{.what = findings::kind::colours_inverted, .part = hex_text(dark), .text = hex_text(light)};
  // Both percents round down: a contrast of 0.3999 reads as 39 against a limit of 40, never as 40.
  if (contrast < least_contrast)
    return findings::finding{.what = findings::kind::colours_low_contrast,
                             .part = hex_text(dark),
                             .text = hex_text(light),
                             .limit = percent(least_contrast),
                             .count = percent(contrast)};
  return std::nullopt;
}

}  // namespace output
