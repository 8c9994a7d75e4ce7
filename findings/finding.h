#pragma once
// What a library found, without words: a kind and its values. The front
// ends word it through the table of their language (wording/), so a
// library never writes a sentence and a window never matches one.

#include <cstdint>
#include <string>
#include <string_view>

#include "findings/kinds.h"

namespace findings {

enum class kind : std::uint16_t {
#define QUORVANE_FINDING_KIND(name) name,
  QUORVANE_FINDING_KINDS(QUORVANE_FINDING_KIND)
#undef QUORVANE_FINDING_KIND
};

// The fields a kind may fill; kinds.h says which. Texts are UTF-8 as the
// seller gave them (a file name, a cell, a sheet), never a sentence.
struct finding {
  kind what{};
  std::string file;         // the list, image or folder concerned
  std::string part;         // inside it: a workbook part, a sheet, a column, an option
  std::string text;         // the value at fault: a cell, a keyword, an option's value
  std::string detail;       // another program's own reason (the system's, libzip's)
  std::string other;        // a second value where a kind needs one (kinds.h says which)
  std::uint64_t row = 0;    // the list's row, counted as the seller sees them; 0 for several
  std::uint64_t line = 0;   // the file's line, where it differs from the row
  std::uint64_t limit = 0;  // the bound passed or the most that fits
  std::uint64_t count = 0;  // how many: rows, codes, bytes found
  char32_t code_point = 0;  // a character at fault
};

// The kind's name as written in kinds.h, for logs and test names.
std::string_view name(kind k) noexcept;

// Every kind, in the order kinds.h lists them.
const kind* begin_kinds() noexcept;
const kind* end_kinds() noexcept;

}  // namespace findings
