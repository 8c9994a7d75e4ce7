#pragma once
// Where a batch's rows come from, one at a time, as the item-list library's
// rows. The batch knows rows only through this; item_rows reads them from a
// CSV file or a workbook.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "findings/finding.h"
#include "items/item_row.h"

namespace output {

class row_source {
 public:
  virtual ~row_source() = default;
  // The next row; nothing after the last. items::error when the list turns out
  // to be unreadable while it is read (it passes a bound, its file breaks).
  virtual std::optional<items::item_row> next() = 0;
  // How many rows there are, where that can be known before reading them
  // (for a progress bar); nothing where it cannot.
  virtual std::optional<std::size_t> count() { return std::nullopt; }
  // Lines that could not be read as rows at all (a quote never closed
  // swallows the rest of a CSV file); known at the end.
  virtual std::size_t unread_lines() const { return 0; }
  // What the list's reader wants said, including what it found while the
  // rows were read (a header repeated inside the list).
  virtual std::vector<findings::finding> notices() const { return {}; }
};

}  // namespace output
