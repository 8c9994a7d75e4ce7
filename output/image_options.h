#pragma once
// How a code is drawn into a picture: its size, quiet zone, colours and
// resolution, and which of them a format can carry.

#include <cstdint>
#include <string_view>

#include "output/colour.h"
#include "output/image_format.h"
#include "output/physical_size.h"

namespace output {

// The window's quiet zone, in modules on each side (the routine's own).
inline constexpr std::int32_t default_quiet_zone = 2;
inline constexpr std::int32_t largest_quiet_zone = 20;

struct image_options {
  pixel_size size;
  std::int32_t quiet_zone = default_quiet_zone;
  colour dark = black;
  colour light = white;
  int dpi = default_dpi;
  // A physical size was asked for (in millimetres, or with a resolution):
  // the SVG then gives its size in millimetres, and modules too small to
  // print well are warned of.
  bool physical = false;
  // The size was given in millimetres; messages then name both units.
  bool millimetres = false;
  // The size as asked for: a PDF keeps millimetres exactly.
  size_request requested;
  // The printer's resolution when it is known (0 otherwise): modules are
  // then a whole number of its dots, and a pixel picture is at its dpi.
  int printer_dpi = 0;
};

// A whole number of modules from 0 to largest_quiet_zone; option_error
// with a text that follows the option's name otherwise.
std::int32_t parse_quiet_zone(std::string_view text);

// option_error when the colours cannot be told apart well enough (see
// contrast_problem), or when the format cannot carry the options: a BMP is
// the window's own picture, black on white with a quiet zone of two
// modules, and carries no resolution.
void check_options(image_format format, const image_options& options);

}  // namespace output
