#pragma once
// Where a batch's rows come from, one at a time. The batch knows rows only
// through this; item_rows reads them from a CSV file or a workbook.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace output {

// One row of an item list.
struct batch_item {
  std::size_t line = 0;  // where the row starts: the CSV line, or the worksheet row
  // The row's number (from 1, a header not counted) and line for messages:
  // "row 5 (line 7)", "row 5 (sheet row 7)".
  std::string where;
  std::string keyword;   // UTF-8
  std::string gid;       // UTF-8
  std::optional<std::string> level;    // UTF-8; nothing when the row leaves it to the batch
  std::optional<std::string> caption;  // UTF-8; a label's text when the list has a caption column
  // Not empty when the row could not be read as an item: what is wrong
  // with it. The other fields then hold what could be read.
  std::string fault;
  // The fault without the row's own values, for telling rows that fail
  // alike together; empty when it is the fault itself.
  std::string fault_kind;
};

class row_source {
 public:
  virtual ~row_source() = default;
  // The next row; nothing after the last. error when the list turns out
  // to be unreadable while it is read (it passes a bound, its file breaks).
  virtual std::optional<batch_item> next() = 0;
  // How many rows there are, where that can be known before reading them
  // (for a progress bar); nothing where it cannot.
  virtual std::optional<std::size_t> count() { return std::nullopt; }
  // Lines that could not be read as rows at all (a quote never closed
  // swallows the rest of a CSV file); known at the end.
  virtual std::size_t unread_lines() const { return 0; }
  // What the list's reader wants said, including what it found while the
  // rows were read (a header repeated inside the list).
  virtual std::vector<std::string> notices() const { return {}; }
};

}  // namespace output
