#include "output/item_rows.h"

#include "items/error.h"
#include "output/error.h"

namespace output {

namespace {

items::item_reader open_list(const std::string& path, const items::read_options& options) {
  try {
    return items::item_reader::open_file(path, options);
  } catch (const items::error& e) {
    throw error(e.what());
  }
}

}  // namespace

item_rows::item_rows(const std::string& path, const items::read_options& options)
    : reader_(open_list(path, options)) {}

item_rows::item_rows(items::item_reader reader) noexcept : reader_(std::move(reader)) {}

std::optional<batch_item> item_rows::next() {
  std::optional<items::item_row> row;
  try {
    row = reader_.next();
  } catch (const items::error& e) {
    throw error(e.what());
  }
  if (!row) return std::nullopt;
  batch_item item;
  item.line = row->source;
  item.where = items::where(*row);
  item.keyword = std::move(row->keyword);
  item.gid = std::move(row->gid);
  item.level = std::move(row->level);
  item.caption = std::move(row->caption);
  item.fault = std::move(row->fault);
  item.fault_kind = std::move(row->fault_kind);
  return item;
}

std::optional<std::size_t> item_rows::count() {
  const std::optional<std::uint64_t> rows = reader_.row_count();
  if (!rows) return std::nullopt;
  return static_cast<std::size_t>(*rows);
}

std::size_t item_rows::unread_lines() const { return reader_.unread_lines(); }

std::vector<std::string> item_rows::notices() const { return reader_.notices(); }

}  // namespace output
