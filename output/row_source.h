#pragma once
// Where a batch's rows come from, one at a time: a CSV file today, other
// item lists later. The batch knows rows only through this.

#include <cstddef>
#include <optional>
#include <string>

namespace output {

// One row of an item list.
struct batch_item {
  std::size_t line = 0;  // where the row starts in its file, from 1
  std::string keyword;   // UTF-8
  std::string gid;       // UTF-8
  std::optional<std::string> level;  // UTF-8; nothing when the row leaves it to the batch
  std::optional<std::string> caption;  // UTF-8; a label's text when the list has a caption column
  // Not empty when the row could not be read as an item: what is wrong
  // with it. The other fields then hold what could be read.
  std::string fault;
};

class row_source {
 public:
  virtual ~row_source() = default;
  // The next row; nothing after the last.
  virtual std::optional<batch_item> next() = 0;
  // How many rows there are, where that can be known before reading them
  // (for a progress bar); nothing where it cannot.
  virtual std::optional<std::size_t> count() { return std::nullopt; }
};

}  // namespace output
