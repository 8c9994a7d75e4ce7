#pragma once
// A printer's dots: a label printer prints a module of 5.85 dots as
// modules of 5 and 6, unevenly, so codes for a known printer resolution
// get modules of a whole number of its dots, and their edges on its dot
// grid.

#include <cstdint>

namespace output {

// One dot of a printer of dpi dots an inch, in millimetres.
double dot_mm(int dpi) noexcept;

// A length in millimetres moved to the nearest whole dot.
double on_dots(double mm, int dpi) noexcept;

// Dots a module for a code side_mm across (quiet zone included) of across
// modules (quiet zone included): the nearest whole number, at least one;
// or, within, the most that does not pass side_mm (0 when not even one).
std::int32_t nearest_module_dots(double side_mm, std::int32_t across, int dpi) noexcept;
std::int32_t module_dots_within(double side_mm, std::int32_t across, int dpi) noexcept;

// The fewest dots a module that reach smallest_module_mm.
std::int32_t smallest_good_dots(int dpi) noexcept;

}  // namespace output
