#pragma once
// The colours of the dark and light modules, and whether a phone can tell
// them apart.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "findings/finding.h"

namespace output {

struct colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const colour&, const colour&) = default;
};

inline constexpr colour black{0, 0, 0};
inline constexpr colour white{255, 255, 255};

// "RRGGBB", with or without a leading '#', hex digits in either case.
std::optional<colour> parse_colour(std::string_view text);

// "RRGGBB" in capitals.
std::string hex_text(colour c);

// Relative luminance from 0 (black) to 1 (white): sRGB made linear and
// weighted as Rec. 709 does. Stands in for the reflectance a print has.
double relative_luminance(colour c) noexcept;

// The least symbol contrast accepted: the light colour's luminance less
// the dark one's. Print quality grading (ISO/IEC 15415) calls 40% grade C,
// the lowest that labels are commonly accepted at; phone readers fail more
// and more often below it.
inline constexpr double least_contrast = 0.40;

// Nothing when dark modules on the light colour can be read; otherwise why
// not, naming both colours: an inverted code (dark lighter than light),
// which many phone readers do not read at all, or too little contrast.
std::optional<findings::finding> contrast_problem(colour dark, colour light);

}  // namespace output
