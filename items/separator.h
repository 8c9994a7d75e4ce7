#pragma once
// Which character separates a text list's fields, found from its first
// lines: a comma (CSV), a tab (Excel's "Unicode Text", lists copied out of
// a spreadsheet) or a semicolon (CSV where the comma is the decimal point).

#include <string>
#include <string_view>

namespace items {

inline constexpr char separators[] = {',', '\t', ';'};

struct separator_guess {
  char separator = ',';
  // False when the lines do not tell: two separators on as many lines, or
  // a quote never closed hiding the lines after it, and no one of the
  // separators seen makes a column of digits on every line.
  bool sure = true;
  std::string seen;  // the separators seen, when not sure
};

// The separator that most of the first lines hold (outside quotes), the
// comma when none does. A tie, or a sample cut short by a quote (an inch
// mark: 12"), goes to the separator that gives a column of digits (the
// item IDs) on every line but a header. text is UTF-8 or GB18030, whose
// characters never hold these bytes.
separator_guess guess_separator(std::string_view text);
char find_separator(std::string_view text);

// "comma", "tab", "semicolon".
std::string_view separator_name(char separator) noexcept;

}  // namespace items
