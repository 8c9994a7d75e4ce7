#pragma once
// Where raw records come from: a CSV text or a sheet of a workbook.

#include <cstddef>
#include <optional>

#include "items/raw_record.h"

namespace items {

class record_source {
 public:
  virtual ~record_source() = default;
  // The next record, keeping the columns the filter names; nothing at the
  // end. Empty lines are not records.
  virtual std::optional<raw_record> next(const column_filter& keep) = 0;
  // Non-empty lines that could not be read at all (swallowed by a quote
  // that is never closed).
  virtual std::size_t unread_lines() const noexcept { return 0; }
};

}  // namespace items
