#pragma once
// Picture sizes in pixels or millimetres, the printing resolution, and the
// arithmetic between them. Pixels stay the default unit; a size in
// millimetres becomes whole pixels at the resolution, and everything
// physical (the PNG's resolution, the SVG's millimetres, the module size)
// follows from those pixels, so every format prints the same.

#include <cstdint>
#include <string>
#include <string_view>

namespace output {

inline constexpr std::int32_t default_size = 500;  // the window's picture, in pixels
inline constexpr std::int32_t largest_size = 16384;
inline constexpr int default_dpi = 96;
inline constexpr int largest_dpi = 9600;
inline constexpr double mm_per_inch = 25.4;
// Phones held at hand distance and hand scanners struggle to read smaller
// modules; GS1 asks at least 0.396 mm of QR codes scanned at a counter.
inline constexpr double smallest_module_mm = 0.4;

// A size as it was asked for.
struct size_request {
  double width = default_size;
  double height = default_size;
  bool millimetres = false;
};

struct pixel_size {
  std::int32_t width = default_size;
  std::int32_t height = default_size;
};

// "WxH" in whole pixels, or "S" or "WxH" followed by "mm" (decimals
// allowed; one number is a square). option_error with a text that follows
// the option's name ("wants WxH ...") for anything else.
size_request parse_size(std::string_view text);

// A whole number from 1 to largest_dpi; option_error as for parse_size.
int parse_dpi(std::string_view text);

// The size in pixels at the resolution: millimetres are rounded to the
// nearest pixel. option_error when a side is under one pixel or over
// largest_size.
pixel_size resolve(const size_request& size, int dpi);

// A length in millimetres as pixels at the resolution, rounded to the
// nearest, however many: what a front end shows when it is too many.
double whole_pixels(double mm, int dpi) noexcept;

// The same as a size's side: anything over largest_size is largest_size + 1.
std::int32_t pixels_from_mm(double mm, int dpi) noexcept;
double mm_from_pixels(double pixels, int dpi) noexcept;

// The value of digits with at most one decimal point and at most 12
// characters ("37", "63.5"), correctly rounded.
double decimal_value(std::string_view digits);

// Millimetres with at most the given decimals, trailing zeros left out:
// "29.97", "30".
std::string mm_text(double mm, int decimals = 2);

}  // namespace output
