#include "output/image_options.h"

#include <charconv>

#include "output/error.h"

namespace output {

std::int32_t parse_quiet_zone(std::string_view text) {
  std::int32_t modules = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), modules);
  if (text.empty() || text.front() == '-' || ec != std::errc{} || end != text.data() + text.size() ||
      modules > largest_quiet_zone)
    throw option_error({.what = findings::kind::quiet_zone_unusable,
                        .text = std::string(text),
                        .limit = largest_quiet_zone,
                        .count = default_quiet_zone});
  return modules;
}

void check_options(image_format format, const image_options& options) {
  if (const std::optional<findings::finding> problem = contrast_problem(options.dark, options.light))
    throw option_error(*problem);
  if (format != image_format::bmp) return;
  if (options.quiet_zone != default_quiet_zone)
    throw option_error({.what = findings::kind::bmp_quiet_zone, .limit = default_quiet_zone});
  if (options.dark != black || options.light != white) throw option_error(bare(findings::kind::bmp_colours));
  if (options.physical) throw option_error(bare(findings::kind::bmp_printed_size));
}

}  // namespace output
