#pragma once
// One item of a list: what a code is made from, where it came from, and
// why it cannot be used when it cannot.

#include <cstddef>
#include <optional>
#include <string>

#include "findings/finding.h"

namespace items {

enum class list_format { csv, xlsx, xls, ods };

struct item_row {
  std::size_t ordinal = 0;  // the data row's number, from 1; a header is not counted
  std::size_t source = 0;   // the CSV line where the record starts, or the sheet row
  list_format format = list_format::csv;
  std::string keyword;  // UTF-8, as in the list
  std::string gid;
  std::optional<std::string> level;    // when the list has a level column and the cell is not empty
  std::optional<std::string> caption;  // likewise
  std::optional<std::size_t> copies;   // labels of the row, 1 to largest_copies, when the list says
  // Why the row cannot be used, with its row and line; nothing when it can.
  std::optional<findings::finding> fault;

  bool usable() const noexcept { return !fault; }
};

// Where the row is, to put before its fault: row_place ("row 5 (line 7)")
// or, in a workbook, sheet_row_place ("row 5 (sheet row 7)").
findings::finding where(const item_row& row);

}  // namespace items
