#pragma once
// An item ID as a seller gives it: copied from a shop page or a sheet, it
// often brings spaces along, which would end up in the address. Both front
// ends take the ID without them, and warn (but go on) when what is left is
// not the digits shops' item IDs are made of.

#include <string_view>

namespace output {

// The UTF-8 text without the white space around it: ASCII spaces, tabs and
// line breaks, the no-break space and the ideographic (full-width) space.
std::string_view trimmed_item_id(std::string_view utf8) noexcept;

// One or more ASCII digits and nothing else.
bool all_digits(std::string_view text) noexcept;

}  // namespace output
