#pragma once
// An Excel 97-2003 workbook (.xls) walked record by record before
// libfreexl opens it, reading the stream libfreexl would read (the first
// "Workbook" or "Book" entry of the directory's first sector; a stream up
// to the mini-stream cutoff taken from the start of the mini stream).
//
// What libfreexl would take unbounded memory for, misread or read past
// its buffers on is refused here with a finding; what it reads wrongly
// (error and TRUE/FALSE cells as 0 and 1, formulas as empty cells) is
// given here as the cell's value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/byte_source.h"

namespace items {

// A cell libfreexl does not give as it is.
struct xls_cell {
  std::uint16_t row = 0;
  std::uint16_t column = 0;
  std::string text;          // UTF-8: the value shown, or an error's name
  bool error_value = false;  // #N/A, #DIV/0! and the like
  bool unread = false;       // a formula whose last value the file does not hold in a form read here
};

struct xls_sheet {
  std::string name;  // UTF-8
  // Cells libfreexl makes room for: every DIMENSIONS record's, or the
  // rows and columns the sheet's cells reach.
  std::uint64_t cells = 0;
  std::uint32_t rows = 0;  // as its last DIMENSIONS record says
  std::uint32_t columns = 0;
  std::uint32_t reach = 0;       // rows down to its last cell record
  std::vector<xls_cell> values;  // of the sheet asked for, by row and column
};

// libfreexl makes room for every cell of every sheet, 16 bytes each: a
// sheet of 2,000,000 cells takes 32 MB, a workbook of 8,000,000 half the
// list's budget.
inline constexpr std::uint64_t most_xls_cells = 2'000'000;
inline constexpr std::uint64_t most_xls_book_cells = 8'000'000;

// The sheets in the workbook's order. items::error naming the file, and
// where it can the sheet, for what is refused; values_of names the sheet
// whose cells are kept in values.
std::vector<xls_sheet> scan_xls(const byte_source& source, std::optional<std::size_t> values_of = std::nullopt);

}  // namespace items
