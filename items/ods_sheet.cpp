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
    // A row repeated: the same cells again, a row further down, with the
    // columns asked for now.
    --repeats_left_;
    raw_record copy = parser_.row().record(keep);
    copy.source = ++source_;
    return copy;
  }
  if (!parser_.next_row(keep)) return std::nullopt;
  repeats_left_ = parser_.row().repeats - 1;
  source_ = parser_.row().sheet_row;
  return parser_.row().record(keep);
}

}  // namespace items
