#include "cli/messages.h"

#include <cstdio>

#include "output/physical_size.h"

namespace cli {

namespace {
const std::string why = "phones at hand distance struggle below " + output::mm_text(output::smallest_module_mm) +
                        " mm: give a larger --size or a lower --level";
}  // namespace

void complain(std::string_view text) {
  std::fputs("quorvane-cli: ", stderr);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}

void warn_if_modules_small(const output::image_options& options, double module_mm, std::int32_t scale) {
  if (!options.physical || module_mm >= output::smallest_module_mm) return;
  complain("warning: the modules are " + output::mm_text(module_mm) + " mm (" + std::to_string(scale) +
           (scale == 1 ? " pixel" : " pixels") + " at " + std::to_string(options.dpi) + " dpi); " + why);
}

std::string small_modules_warning(std::size_t small, std::size_t made, double smallest_mm) {
  return "quorvane-cli: warning: " + std::to_string(small) + " of " + std::to_string(made) +
         " codes have modules under " + output::mm_text(output::smallest_module_mm) + " mm (the smallest " +
         output::mm_text(smallest_mm) + " mm); " + why + "\n";
}

}  // namespace cli
