#pragma once
// Which character separates a text list's fields, found from its first
// lines: a comma (CSV), a tab (Excel's "Unicode Text", lists copied out of
// a spreadsheet) or a semicolon (CSV where the comma is the decimal point).

#include <string_view>

namespace items {

inline constexpr char separators[] = {',', '\t', ';'};

// The separator that most of the first lines hold (outside quotes), the
// comma when none does or on a tie. text is UTF-8 or GB18030, whose
// characters never hold these bytes.
char find_separator(std::string_view text) noexcept;

// "comma", "tab", "semicolon".
std::string_view separator_name(char separator) noexcept;

}  // namespace items
