#include "items/ods_sheet.h"

#include <utility>

namespace items {

ods_sheet::ods_sheet(chunk_source& content, std::optional<std::size_t> table, std::size_t field_limit,
                     const xml_bounds& bounds, std::string name)
    : parser_(
          content, [table](std::size_t index, const std::string&) { return table == index; }, field_limit, bounds,
          std::move(name)) {}

std::optional<raw_record> ods_sheet::next(const column_filter& keep) {
  if (repeats_left_ > 0) {
    // A row repeated: the same cells again, a row further down.
    --repeats_left_;
    ++row_.source;
    return row_;
  }
  if (!parser_.next_row(keep)) return std::nullopt;
  row_ = parser_.row().record(keep);
  repeats_left_ = parser_.row().repeats - 1;
  return row_;
}

}  // namespace items
