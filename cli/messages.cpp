#include "cli/messages.h"

#include <cstdio>

#include "cli/language.h"
#include "output/physical_size.h"
#include "output/printer_dots.h"
#include "wording/say.h"

namespace cli {

std::string words(const findings::finding& found) { return wording::say(found, cli_language()); }

std::string words(const findings::failure& failed) { return wording::say(failed, cli_language()); }

void complain(std::string_view text) {
  std::fputs("quorvane-cli: ", stderr);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}

void complain(const findings::finding& found) { complain(words(found)); }

void complain(const findings::failure& failed) { complain(words(failed)); }

void warn(const findings::finding& found) {
  complain(words({.what = findings::kind::warning, .detail = words(found)}));
}

void warn_if_modules_small(const output::image_options& options, double module_mm, std::int32_t scale) {
  if (!options.physical || module_mm >= output::smallest_module_mm) return;
  warn({.what = findings::kind::modules_small,
        .text = output::mm_text(output::smallest_module_mm),
        .detail = output::mm_text(module_mm),
        .limit = static_cast<std::uint64_t>(options.dpi),
        .count = static_cast<std::uint64_t>(scale)});
}

void warn_if_printed_modules_small(double module_mm, std::string_view larger) {
  if (module_mm >= output::smallest_module_mm) return;
  warn({.what = findings::kind::printed_modules_small,
        .part = std::string(larger),
        .text = output::mm_text(output::smallest_module_mm),
        .detail = output::mm_text(module_mm)});
}

void warn_if_dots_small(const output::image_options& options, std::int32_t dots, std::int32_t across,
                        std::string_view larger) {
  const int dpi = options.printer_dpi;
  const std::int32_t good = output::smallest_good_dots(dpi);
  if (dots >= good) return;
  warn({.what = findings::kind::printer_modules_small,
        .file = output::mm_text(good * across * output::dot_mm(dpi)),
        .part = std::string(larger),
        .text = output::mm_text(output::smallest_module_mm),
        .detail = output::mm_text(dots * output::dot_mm(dpi)),
        .other = std::to_string(good),
        .limit = static_cast<std::uint64_t>(dpi),
        .count = static_cast<std::uint64_t>(dots)});
}

void warn_of_unknown_glyphs(std::size_t count) {
  if (count > 0) warn({.what = findings::kind::unknown_glyphs, .count = count});
}

}  // namespace cli
