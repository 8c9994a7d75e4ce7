#pragma once
// What the tool says on standard error besides its results, in the
// language chosen at start (cli/language.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "findings/failure.h"
#include "findings/finding.h"
#include "output/image_options.h"

namespace cli {

// A finding or a failure in words.
std::string words(const findings::finding& found);
std::string words(const findings::failure& failed);

// "quorvane-cli: " and the text, as one line on stderr.
void complain(std::string_view text);
void complain(const findings::finding& found);
void complain(const findings::failure& failed);

// The same as a warning.
void warn(const findings::finding& found);

// For a physical size: a warning line when a module prints smaller than
// phones read well at hand distance.
void warn_if_modules_small(const output::image_options& options, double module_mm, std::int32_t scale);

// For a printed code (PDF, labels): a warning line when its modules print
// under 0.4 mm; larger names what gives them room ("labels" or "size").
void warn_if_printed_modules_small(double module_mm, std::string_view larger);

// For a code on a known printer (options.printer_dpi): a warning line when
// its modules of dots print under smallest_module_mm, saying the dots a
// module and the code's side that reach it. across counts the quiet zone.
void warn_if_dots_small(const output::image_options& options, std::int32_t dots, std::int32_t across,
                        std::string_view larger);

// A warning line when a caption has characters that no installed font has,
// which print as boxes.
void warn_of_unknown_glyphs(std::size_t count);

}  // namespace cli
