#include "batch/item_rows.h"

#include "items/error.h"
#include "output/error.h"

namespace output {

namespace {

items::item_reader open_list(const std::string& path, const items::read_options& options) {
  try {
    return items::item_reader::open_file(path, options);
  } catch (const items::error& e) {
    throw error({.what = findings::kind::items_sentence, .detail = e.what()});
  }
}

}  // namespace

item_rows::item_rows(const std::string& path, const items::read_options& options)
    : reader_(open_list(path, options)) {}

item_rows::item_rows(items::item_reader reader) noexcept : reader_(std::move(reader)) {}

std::optional<items::item_row> item_rows::next() {
  try {
    return reader_.next();
  } catch (const items::error& e) {
    throw error({.what = findings::kind::items_sentence, .detail = e.what()});
  }
}

std::optional<std::size_t> item_rows::count() {
  const std::optional<std::uint64_t> rows = reader_.row_count();
  if (!rows) return std::nullopt;
  return static_cast<std::size_t>(*rows);
}

std::size_t item_rows::unread_lines() const { return reader_.unread_lines(); }

std::vector<std::string> item_rows::notices() const { return reader_.notices(); }

}  // namespace output
