#pragma once
// What the tool says on standard error besides its results.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "address/address_characters.h"
#include "output/image_options.h"

namespace cli {

// "quorvane-cli: " and the text, as one line on stderr.
void complain(std::string_view text);

// For a physical size: a warning line when a module prints smaller than
// phones read well at hand distance.
void warn_if_modules_small(const output::image_options& options, double module_mm, std::int32_t scale);

// For a printed code (PDF, labels): a warning line when its modules print
// under 0.4 mm; larger names what gives them room ("larger labels").
void warn_if_printed_modules_small(double module_mm, std::string_view larger);

// A warning line when a caption has characters that no installed font has,
// which print as boxes.
void warn_of_unknown_glyphs(std::size_t count);

// The same for a batch, once at its end: how many captions, and the first
// row with one.
std::string unknown_glyphs_warning(std::size_t captions, std::size_t first_row);

// The same for a batch, once at its end: how many codes have small
// modules, and the smallest.
std::string small_modules_warning(std::size_t small, std::size_t made, double smallest_mm,
                                  std::string_view larger = "a larger --size");

// One warning line for a code whose keyword or ID holds characters that
// change the address, saying what each will do; empty when none does.
std::string address_warning(const std::vector<output::address_character>& found);

// The same for a batch, one line a kind, naming its first rows.
std::string address_warning(const output::address_character_tally::kind& kind);

}  // namespace cli
