#pragma once
// What the tool says on standard error besides its results.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "output/image_options.h"

namespace cli {

// "quorvane-cli: " and the text, as one line on stderr.
void complain(std::string_view text);

// For a physical size: a warning line when a module prints smaller than
// phones read well at hand distance.
void warn_if_modules_small(const output::image_options& options, double module_mm, std::int32_t scale);

// The same for a batch, once at its end: how many codes have small
// modules, and the smallest.
std::string small_modules_warning(std::size_t small, std::size_t made, double smallest_mm);

}  // namespace cli
