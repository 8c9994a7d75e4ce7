#include "batch/item_rows.h"

namespace output {

item_rows::item_rows(const std::string& path, const items::read_options& options)
    : reader_(items::item_reader::open_file(path, options)) {}

item_rows::item_rows(items::item_reader reader) noexcept : reader_(std::move(reader)) {}

std::optional<items::item_row> item_rows::next() { return reader_.next(); }

std::optional<std::size_t> item_rows::count() {
  const std::optional<std::uint64_t> rows = reader_.row_count();
  if (!rows) return std::nullopt;
  return static_cast<std::size_t>(*rows);
}

std::size_t item_rows::unread_lines() const { return reader_.unread_lines(); }

std::vector<findings::finding> item_rows::notices() const { return reader_.notices(); }

}  // namespace output
