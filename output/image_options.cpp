#include "output/image_options.h"

#include <charconv>

#include "output/error.h"

namespace output {

std::int32_t parse_quiet_zone(std::string_view text) {
  std::int32_t modules = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), modules);
  if (text.empty() || text.front() == '-' || ec != std::errc{} || end != text.data() + text.size() ||
      modules > largest_quiet_zone)
    throw option_error("wants a whole number of modules from 0 to " + std::to_string(largest_quiet_zone) +
                       " (default " + std::to_string(default_quiet_zone) + "); got \"" + std::string(text) + "\"");
  return modules;
}

void check_options(image_format format, const image_options& options) {
  if (const std::string problem = contrast_problem(options.dark, options.light); !problem.empty())
    throw option_error(problem);
  if (format != image_format::bmp) return;
  const std::string bmp = "a .bmp file is the window's own picture, ";
  const std::string instead = "; write .png or .svg for ";
  if (options.quiet_zone != default_quiet_zone)
    throw option_error(bmp + "with a quiet zone of " + std::to_string(default_quiet_zone) + " modules" + instead +
                       "another quiet zone");
  if (options.dark != black || options.light != white)
    throw option_error(bmp + "black on white" + instead + "colours");
  if (options.physical) throw option_error(bmp + "which carries no resolution" + instead + "a printed size");
}

}  // namespace output
