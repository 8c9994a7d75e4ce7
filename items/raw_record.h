#pragma once
// One record of a list as read, before its columns mean anything: the
// fields of a CSV record or the cells of a sheet row, by column.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "findings/finding.h"

namespace items {

struct raw_field {
  std::string text;
  bool too_long = false;        // longer than the bytes kept of its column
  bool error_value = false;     // a sheet cell showing an error such as #N/A
  bool date_value = false;      // a number shown as a date, its cell formatted so
  bool unread_formula = false;  // a formula whose last value could not be read
};

struct raw_record {
  std::size_t source = 0;         // the CSV line where the record starts, or the sheet row
  std::vector<raw_field> fields;  // by column; only the kept columns hold text
  std::size_t width = 0;          // columns up to the last field (CSV) or non-empty cell (sheet)
  bool blank = true;              // every field empty, kept or not
  // Set when the record breaks the format; its fields are then whatever
  // was read before the fault.
  std::optional<findings::finding> fault;

  const raw_field* field(std::size_t column) const { return column < fields.size() ? &fields[column] : nullptr; }
};

// Which columns a reader keeps and how many bytes of each, so that columns
// nobody uses cost no memory, however long they are.
struct column_filter {
  // A spreadsheet has at most 16,384 columns; no list needs more.
  static constexpr std::size_t max_columns = 16384;

  std::vector<std::size_t> caps;  // bytes kept of column i; 0 keeps nothing
  std::size_t other_cap = 0;      // of every column past caps

  std::size_t cap(std::size_t column) const noexcept {
    if (column < caps.size()) return caps[column];
    return column < max_columns ? other_cap : 0;
  }
};

// Appends to a kept field, up to its cap.
inline void keep_text(raw_field& field, std::size_t cap, std::string_view piece) {
  const std::size_t room = cap > field.text.size() ? cap - field.text.size() : 0;
  if (piece.size() > room) {
    field.too_long = true;
    piece = piece.substr(0, room);
  }
  field.text.append(piece);
}

}  // namespace items
