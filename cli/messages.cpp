#include "cli/messages.h"

#include <cstdio>

#include "output/physical_size.h"

namespace cli {

namespace {
const std::string struggle = "phones at hand distance struggle below " + output::mm_text(output::smallest_module_mm) +
                             " mm: give ";
const std::string why = struggle + "a larger --size or a lower --level";  // for pixels
const std::string font_advice =
    "install a font that has them (for Chinese: fonts-noto-cjk or fonts-wqy-zenhei; for emoji: "
    "fonts-noto-color-emoji)";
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

void warn_if_printed_modules_small(double module_mm, std::string_view larger) {
  if (module_mm >= output::smallest_module_mm) return;
  complain("warning: the modules are " + output::mm_text(module_mm) + " mm; " + struggle + std::string(larger) +
           " or a lower --level");
}

void warn_of_unknown_glyphs(std::size_t count) {
  if (count == 0) return;
  complain("warning: " + std::to_string(count) +
           (count == 1 ? " character of the caption is" : " characters of the caption are") +
           " in no installed font and print as boxes; " + font_advice);
}

std::string unknown_glyphs_warning(std::size_t captions, std::size_t first_row) {
  return "quorvane-cli: warning: " + std::to_string(captions) + (captions == 1 ? " caption has" : " captions have") +
         " characters in no installed font, printed as boxes (the first in row " + std::to_string(first_row) + "); " +
         font_advice + "\n";
}

std::string small_modules_warning(std::size_t small, std::size_t made, double smallest_mm, std::string_view larger) {
  return "quorvane-cli: warning: " + std::to_string(small) + " of " + std::to_string(made) +
         " codes have modules under " + output::mm_text(output::smallest_module_mm) + " mm (the smallest " +
         output::mm_text(smallest_mm) + " mm); " + struggle + std::string(larger) + " or a lower --level\n";
}

}  // namespace cli
