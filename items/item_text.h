#pragma once
// What a keyword or an item ID may hold. Both go into an address that a
// phone opens: a control character (a tab, a line break, DEL) breaks the
// address or hides what follows it, so it is refused; an invisible or
// direction-changing character goes in but misleads whoever reads the
// text beside the code, so it is warned of. UTF-8 texts throughout.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "findings/finding.h"

namespace items {

struct found_character {
  char32_t code = 0;
  std::size_t position = 0;  // the character's number in the text, from 1
};

// Nothing but spaces and tabs (an ID of one tab is empty).
bool is_blank(std::string_view text) noexcept;

// The first C0 or C1 control character, or DEL.
std::optional<found_character> first_control_character(std::string_view text) noexcept;

// Zero-width characters, the byte-order mark and the marks and overrides
// that change the direction of text.
bool is_invisible(char32_t code) noexcept;
bool changes_direction(char32_t code) noexcept;
// Each invisible character of the text once, in the order found.
std::vector<char32_t> invisible_characters(std::string_view text);

// Why a keyword or ID of a list cannot go into an address: it is blank
// (cell_empty) or holds a control character (cell_control_character, with
// the character and its place); nothing when it can. The caller names the
// column.
std::optional<findings::finding> cell_text_fault(std::string_view text);
// The same for an option's value (option_empty, option_control_character).
std::optional<findings::finding> option_text_fault(std::string_view option, std::string_view text);

}  // namespace items
