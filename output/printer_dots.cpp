#include "output/printer_dots.h"

#include <cmath>

#include "output/physical_size.h"

namespace output {

namespace {
// Millimetres given to a hundredth land a hair under a whole dot.
constexpr double slack = 1e-6;
}  // namespace

double dot_mm(int dpi) noexcept { return mm_per_inch / dpi; }

double on_dots(double mm, int dpi) noexcept { return std::round(mm / dot_mm(dpi)) * dot_mm(dpi); }

std::int32_t nearest_module_dots(double side_mm, std::int32_t across, int dpi) noexcept {
  const double dots = std::round(side_mm / dot_mm(dpi) / across);
  return dots < 1 ? 1 : static_cast<std::int32_t>(std::fmin(dots, largest_size));
}

std::int32_t module_dots_within(double side_mm, std::int32_t across, int dpi) noexcept {
  const double dots = std::floor(side_mm / dot_mm(dpi) / across + slack);
  return dots < 0 ? 0 : static_cast<std::int32_t>(std::fmin(dots, largest_size));
}

std::int32_t smallest_good_dots(int dpi) noexcept {
  return static_cast<std::int32_t>(std::ceil(smallest_module_mm / dot_mm(dpi) - slack));
}

}  // namespace output
